/*
 * Builds the screen's fonts and changes widget colours through their palettes. Each colour
 * function copies the widget's palette, alters some entries and sets it back, so earlier settings
 * survive and the order of calls matters.
 */
#include "testscreen/screenlook.h"

#include <QFontMetrics>
#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace look {
QFont DesignFont(int points, int styles) {
    QFont font(QStringLiteral("MS Sans Serif"), points);
    font.setBold(styles & Bold);
    font.setUnderline(styles & Underlined);
    return font;
}

QFont DesignFontFitting(int points, int lines, int height) {
    QFont font = DesignFont(points);
    // Line heights follow the font's ascent and descent, whatever the letters.
    const QString sample = QStringList(lines, QStringLiteral("Ўу(Й9")).join(u'\n');
    // For 9 points the sizes tried are 9, 8.75, 8.5, 8.25 and 8. If none fits, the last and
    // smallest stays in the font.
    for (double size = points; size >= points - 1; size -= 0.25) {
        font.setPointSizeF(size);
        const QRect text =
            QFontMetrics(font).boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignTop, sample);
        if (text.height() <= height)
            break;
    }
    return font;
}

void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a child widget does not paint its Window colour.
    widget->setAutoFillBackground(true);
}

// The Disabled group is left alone, so a disabled label can still turn grey.
void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Copies the Active colours as they are now; call it after the colours are set, since a later
// SetTextColour does not reach the Disabled group.
void KeepEnabledLook(QWidget* widget) {
    QPalette palette = widget->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setColor(QPalette::Disabled, r, palette.color(QPalette::Active, r));
    }
    widget->setPalette(palette);
}
} // namespace look
