/*
 * Builds the screens' fonts from a face, a size and style bits, measuring text where a label's
 * height limits the size.
 */
#include "look/designfonts.h"

#include <QFontMetrics>
#include <QStringList>

namespace look {
QFont PixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont DesignFont(int points, int styles) {
    QFont font(WindowFace, points);
    font.setBold(styles & Bold);
    font.setUnderline(styles & Underlined);
    return font;
}

QFont DesignFontFitting(int points, int lines, int height) {
    QFont font = DesignFont(points);
    // Line heights follow the font's ascent and descent, whatever the letters.
    const QString sample = QStringList(lines, QStringLiteral("Ўу(Й9")).join(u'\n');
    // For 8 points this tries 8, 7.75, 7.5, 7.25 and 7; if none fits, the font stays at 7.
    for (double size = points; size >= points - 1; size -= 0.25) {
        font.setPointSizeF(size);
        const QRect text =
            QFontMetrics(font).boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignTop, sample);
        if (text.height() <= height)
            break;
    }
    return font;
}
} // namespace look
