#!/usr/bin/env bash
# wine-prefix.sh FOLDER: makes a fresh 64-bit wine prefix for the Windows
# tests. The design's faces, which every Windows computer has, are given
# the metric-compatible Liberation faces of Debian in their place. Qt's
# offscreen platform reads its fonts from one folder (no fontconfig on
# Windows): FOLDER/fonts gets the faces the Linux tests see.
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
key='HKCU\Software\Wine\Fonts\Replacements'
for pair in "Times New Roman=Liberation Serif" "Arial=Liberation Sans" \
    "Courier New=Liberation Mono"; do
    wine reg add "$key" /v "${pair%%=*}" /d "${pair#*=}" /f >/dev/null 2>&1
done
mkdir -p "$WINEPREFIX/fonts"
ln -sf /usr/share/fonts/truetype/liberation2/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf \
    /usr/share/fonts/opentype/urw-base35/Z003*.otf "$WINEPREFIX/fonts/"
wineserver -w
