#!/usr/bin/env bash
# The Windows leg of ./test.sh: builds the program, its tests and the setup
# program for Windows (packaging/windows/build.sh), runs the tests under
# wine in a fresh prefix, then installs the setup program silently into
# another and walks one pupil through the installed program, then sets up
# a classroom of two computers on one shared folder. Each on an X
# display of its own from VORNALY_X11_DISPLAYS.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${VORNALY_WINDOWS_BUILD:-$root/build-windows}
jobs=${VORNALY_JOBS:-$(nproc)}
version=$(sed -n 's/^project(vornaly VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
started=$SECONDS

VORNALY_WINDOWS_TESTS=ON "$root/packaging/windows/build.sh" "$build"
echo "(Windows build: $((SECONDS - started)) s)"

"$root/tests/x11/run_x11.sh" -- bash -c '
    set -e
    "$1/packaging/windows/wine-prefix.sh" "$2/wine"
    ctest --test-dir "$2" --output-on-failure -j"$3"' _ "$root" "$build" "$jobs"

"$root/tests/x11/run_x11.sh" -- "$root/tests/wine/tst_installedwalk.sh" \
    "$root/Vornaly-$version-setup.exe" "$build/foregroundwindow.exe"
"$root/tests/x11/run_x11.sh" -- "$root/tests/wine/tst_classroomsetup.sh" \
    "$root/Vornaly-$version-setup.exe"
echo "(Windows leg: $((SECONDS - started)) s)"
