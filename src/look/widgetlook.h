#pragma once
// Labels and the colours of widgets, made the one way every screen makes them.
#include <QFont>
#include <QString>

class QColor;
class QLabel;
class QWidget;

namespace look {
// A label named `name` holding `text` as plain text (never markup), in its
// parent's font or in `font`.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text);
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font);

// The Window role, in every state, filled behind the widget (panels).
void SetWindowBackground(QWidget* widget, const QColor& colour);
// The Base role: where a list or a field shows its items or text.
void SetBaseBackground(QWidget* widget, const QColor& colour);
// The colour of button faces behind the whole screen, filled.
void SetButtonFaceBackground(QWidget* widget);

// The text colour of an enabled widget; a disabled one keeps the greyed text.
void SetTextColour(QWidget* widget, const QColor& colour);
// The text colour, enabled or disabled.
void SetTextColourInEveryState(QWidget* widget, const QColor& colour);
// The disabled widget keeps its enabled look (what sits on the disabled Panel1).
void KeepEnabledLook(QWidget* widget);
} // namespace look
