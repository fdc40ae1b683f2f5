#!/usr/bin/env bash
# Makes a package of the program into dist/ of the checkout:
#   tools/package.sh deb       dist/vornaly_<version>_amd64.deb (Release, every core)
#   tools/package.sh windows   dist/Vornaly-<version>-setup.exe (64-bit Windows)
# The packages the build needs are installed first, as ./run.sh does.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
started=$SECONDS
phase() { echo "== package: $* ($((SECONDS - started)) s)"; }
mkdir -p "$root/dist"
case ${1:-} in
deb)
    "$root/deps.sh" run
    build=$root/build-package
    phase "configuring $build (Release)"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DVORNALY_EXTRAS=OFF >/dev/null
    phase "building with $(nproc) jobs"
    cmake --build "$build" -j"$(nproc)" >/dev/null
    phase "cpack"
    (cd "$build" && cpack -G DEB >/dev/null)
    cp "$build"/vornaly_*_amd64.deb "$root/dist/"
    ;;
windows)
    "$root/deps.sh" windows
    VORNALY_SETUP_FOLDER=$root/dist "$root/packaging/windows/build.sh"
    ;;
*)
    echo "usage: $0 deb|windows" >&2
    exit 2
    ;;
esac
phase "done"
ls -l "$root/dist"
