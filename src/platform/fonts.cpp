#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void InstallFontSubstitutions() {
    QFont::insertSubstitutions("MS Sans Serif", QStringList{"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman", QStringList{"Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions("Courier New", QStringList{"Liberation Mono", "DejaVu Sans Mono"});
    QFont::insertSubstitutions("Tahoma", QStringList{"DejaVu Sans", "Liberation Sans"});
    QFont::insertSubstitutions("Monotype Corsiva", QStringList{"Z003", "Liberation Serif"});
}

QString InstalledFace(const QString& designFace) {
    if (QFontDatabase::hasFamily(designFace))
        return designFace;
    // Order matters here: the first installed substitute in the list wins.
    for (const QString& substitute : QFont::substitutes(designFace))
        if (QFontDatabase::hasFamily(substitute))
            return substitute;
    return designFace;
}
