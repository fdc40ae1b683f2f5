#pragma once
// Maps the design's face names onto the fonts that Debian ships.
#include <QString>

void InstallFontSubstitutions();

// The face to ask for in place of a design face: the face itself when it is
// installed, otherwise its first installed substitute. Asked for by the
// installed name, a font is found without the font matching's search for
// fallbacks, which costs about a millisecond per face at start-up.
QString InstalledFace(const QString& designFace);
