#pragma once
// Maps the design's face names onto the fonts that Debian ships.
void InstallFontSubstitutions();
