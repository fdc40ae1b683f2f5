#include "look/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>

void InstallFontSubstitutions() {
    QFont::insertSubstitutions("MS Sans Serif", QStringList{"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman", QStringList{"Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions("Courier New", QStringList{"Liberation Mono", "DejaVu Sans Mono"});
    QFont::insertSubstitutions("Tahoma", QStringList{"DejaVu Sans", "Liberation Sans"});
    QFont::insertSubstitutions("Monotype Corsiva", QStringList{"Z003", "Liberation Serif"});
    // The task pictures' labels ask for Debian's face; Windows has its twin.
    QFont::insertSubstitution("Liberation Sans", "Arial");
    // Belarusian and Latin text needs no shaping; laying it out without the
    // shaper halves the cost of drawing a screen full of labels and lists.
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    QGuiApplication::setFont(font);
}

QString InstalledFace(const QString& designFace) {
    // Looked up in the list of installed families: hasFamily() would first
    // run the font matching's substitution rules on every name it is asked.
    // A family that several foundries make is listed as "Family [foundry]".
    const QStringList installed = QFontDatabase::families();
    const auto isInstalled = [&installed](const QString& face) {
        return std::any_of(installed.begin(), installed.end(), [&face](const QString& listed) {
            return QStringView(listed)
                       .left(listed.indexOf(QLatin1String(" [")))
                       .compare(face, Qt::CaseInsensitive) == 0;
        });
    };
    if (isInstalled(designFace))
        return designFace;
    for (const QString& substitute : QFont::substitutes(designFace))
        if (isInstalled(substitute))
            return substitute;
    return designFace;
}
