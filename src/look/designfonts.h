#pragma once
// The fonts of the design's screens: the window face and the sizes the
// screens give their labels, lists and buttons.
#include <QFont>
#include <QString>

namespace look {
// The face of every screen's window and most of its widgets.
inline const QString WindowFace = QStringLiteral("MS Sans Serif");

enum FontStyle { Regular = 0, Bold = 1, Underlined = 2 };

// `family` at a size in pixels, as the registration and results screens have
// their fonts, whatever the screen's resolution.
QFont PixelFont(const QString& family, int pixels, bool bold = false);

// The window's face ("MS Sans Serif", substituted where missing) at `points`.
QFont DesignFont(int points, int styles = Regular);

// DesignFont(points), made smaller in quarter points, by one point at most,
// until `lines` lines of it fit `height` pixels: the faces that stand in for
// the design's are taller, and the labels keep the design's sizes.
QFont DesignFontFitting(int points, int lines, int height);
} // namespace look
