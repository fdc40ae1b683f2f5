#include "look/widgetlook.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <initializer_list>

namespace look {
namespace {
void SetRoleColour(QWidget* widget, std::initializer_list<QPalette::ColorGroup> groups,
                   QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : groups)
        palette.setColor(group, role, colour);
    widget->setPalette(palette);
}
} // namespace

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(parent);
    // Plain text always: a pupil's name from a class list must never be read
    // as markup ("<font size=7>" would push the rest of a label out of view).
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font) {
    QLabel* label = MakeLabel(parent, name, text);
    label->setFont(font);
    return label;
}

void SetWindowBackground(QWidget* widget, const QColor& colour) {
    SetRoleColour(widget, {QPalette::All}, QPalette::Window, colour);
    widget->setAutoFillBackground(true);
}

void SetBaseBackground(QWidget* widget, const QColor& colour) {
    SetRoleColour(widget, {QPalette::All}, QPalette::Base, colour);
}

void SetButtonFaceBackground(QWidget* widget) {
    // Only the Window role changes: the labels keep their own WindowText colour.
    SetRoleColour(widget, {QPalette::All}, QPalette::Window,
                  widget->palette().color(QPalette::Button));
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    SetRoleColour(widget, {QPalette::Active, QPalette::Inactive}, QPalette::WindowText, colour);
}

void SetTextColourInEveryState(QWidget* widget, const QColor& colour) {
    SetRoleColour(widget, {QPalette::All}, QPalette::WindowText, colour);
}

void KeepEnabledLook(QWidget* widget) {
    QPalette palette = widget->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setColor(QPalette::Disabled, r, palette.color(QPalette::Active, r));
    }
    widget->setPalette(palette);
}
} // namespace look
