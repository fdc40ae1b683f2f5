#include "look/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>

void InstallFontSubstitutions() {
    QFont::insertSubstitutions("MS Sans Serif", QStringList{"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman", QStringList{"Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions("Courier New", QStringList{"Liberation Mono", "DejaVu Sans Mono"});
    QFont::insertSubstitutions("Tahoma", QStringList{"DejaVu Sans", "Liberation Sans"});
    QFont::insertSubstitutions("Monotype Corsiva", QStringList{"Z003", "Liberation Serif"});
    // Belarusian and Latin text needs no shaping; laying it out without the
    // shaper halves the cost of drawing a screen full of labels and lists.
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    QGuiApplication::setFont(font);
}

QString InstalledFace(const QString& designFace) {
    if (QFontDatabase::hasFamily(designFace))
        return designFace;
    for (const QString& substitute : QFont::substitutes(designFace))
        if (QFontDatabase::hasFamily(substitute))
            return substitute;
    return designFace;
}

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
