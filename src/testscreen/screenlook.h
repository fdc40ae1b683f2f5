#pragma once
// The fonts and colours of the test screen's design.
#include <QColor>
#include <QFont>

class QWidget;

namespace look {
constexpr QColor Yellow(255, 255, 0), Aqua(0, 255, 255), Lime(0, 255, 0), Navy(0, 0, 128),
    Red(255, 0, 0), Black(0, 0, 0);

enum FontStyle { Regular = 0, Bold = 1, Underlined = 2 };

// The window's face ("MS Sans Serif", substituted where missing) at `points`.
QFont DesignFont(int points, int styles = Regular);

// DesignFont(points), made smaller in quarter points, by one point at most,
// until `lines` lines of it fit `height` pixels: the faces that stand in for
// the design's are taller, and the labels keep the design's sizes.
QFont DesignFontFitting(int points, int lines, int height);

// Fills the widget's background with `colour` (panels).
void SetBackground(QWidget* widget, const QColor& colour);
void SetTextColour(QWidget* widget, const QColor& colour);
// The disabled widget keeps its enabled look (what sits on the disabled Panel1).
void KeepEnabledLook(QWidget* widget);
} // namespace look
