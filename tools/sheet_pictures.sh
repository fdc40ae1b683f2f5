#!/usr/bin/env bash
# Makes the README's pictures of the teacher's sheet again: one lesson's
# classroom made up by bench_sheet, the sheet made by vornaly-sheet, opened
# in headless Chromium on screen (1024 wide) and printed to A4 (first page).
# Needs the Debian packages chromium and poppler-utils.
#   tools/sheet_pictures.sh [OUTPUT_FOLDER]   (default docs/screenshots)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/docs/screenshots}")"
for tool in chromium pdftoppm; do
    command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install chromium poppler-utils)"; exit 1; }
done
cmake -S "$root" -B "$root/build" -DVORNALY_EXTRAS=ON >/dev/null
cmake --build "$root/build" --target vornaly-sheet bench_sheet >/dev/null
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$root/build/bench/sheet/bench_sheet" --lesson "$work/Vornaly"
(cd "$work/Vornaly" && "$root/build/vornaly-sheet" >/dev/null)
page="file://$work/Vornaly/sheet.html"
browser=(chromium --headless=new --no-sandbox --disable-gpu --hide-scrollbars
    --user-data-dir="$work/profile")
"${browser[@]}" --window-size=1024,900 --screenshot="$out/sheet-screen.png" "$page" 2>/dev/null
"${browser[@]}" --no-pdf-header-footer --print-to-pdf="$work/sheet.pdf" "$page" 2>/dev/null
pdftoppm -r 80 -png -f 1 -l 1 -singlefile "$work/sheet.pdf" "$out/sheet-print"
echo "pictures in $out: sheet-screen.png, sheet-print.png ($(pdfinfo "$work/sheet.pdf" | awk '/^Pages/ {print $2}') A4 pages)"
