#include "look/fonts.h"

#include <QFont>
#include <QFontDatabase>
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
