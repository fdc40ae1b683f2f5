#!/usr/bin/env bash
# Makes the README's screenshots again: every screen, and the quit and
# early-finish boxes, at 1024x768, 800x600 and 1920x1080 under Xvfb, in a copy
# of demo/, with the same tasks and results every time (the tool pins its seed
# and clock).
#   tools/screenshots.sh [OUTPUT_FOLDER]   (default docs/screenshots)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/docs/screenshots}")"
cmake -S "$root" -B "$root/build" -DVORNALY_EXTRAS=ON >/dev/null
cmake --build "$root/build" --target screenshots >/dev/null
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for size in 1024x768 800x600 1920x1080; do
    rm -rf "$work/demo" && cp -r "$root/demo" "$work/demo"
    mkdir -p "$out/$size"
    # On a display of VORNALY_X11_DISPLAYS that nobody holds, as the tests take theirs.
    (cd "$work/demo" && "$root/tests/x11/run_x11.sh" --size "$size" -- \
        "$root/build/tools/screenshots/screenshots" "$out/$size")
done
echo "screenshots in $out"
