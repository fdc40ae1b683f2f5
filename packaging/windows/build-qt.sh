#!/usr/bin/env bash
# Builds Qt's base for 64-bit Windows from Debian's own source package, once,
# into a cache outside the clone; prints the folder it is installed in.
# The folder's name carries Qt's version and a hash of the options, the
# toolchain and the compiler, so a change of any of them builds a new one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
jobs=${VORNALY_JOBS:-$(nproc)}
cache=${VORNALY_CACHE:-/var/cache/vornaly}
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
key=$( (cat "$here/qt-options.txt" "$here/mingw-toolchain.cmake"
    x86_64-w64-mingw32-g++-posix --version) | sha256sum | cut -c1-12)
prefix=$cache/qt-windows-${version%%+*}-$key

mkdir -p "$cache"
exec 9>"$cache/qt-windows.lock"
flock -n 9 || { echo "== Qt for Windows: waiting for the build of it that runs already" >&2; flock 9; }
if [[ -f $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
fi

rm -rf "$prefix"
# A line for each step on standard error (standard output is the folder):
# the whole build takes minutes, its output goes into the log.
phase() { echo "== Qt for Windows: $* ($((SECONDS - started)) s; the log: $log)" >&2; }
work=$(mktemp -d "$cache/qt-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
started=$SECONDS
log=$cache/qt-windows-$key.log
trap 'tail -40 "$log" >&2; rm -rf "$work"' ERR
cd "$work"
# The host's Qt tools (moc, rcc, uic) run the build: the source must be the
# very version they are.
phase "downloading Debian's source of qt6-base $version"
apt-get source -q --download-only "qt6-base=$version" >"$log" 2>&1
phase "unpacking it"
dpkg-source -q -x ./*.dsc src >>"$log" 2>&1
phase "configuring"
mapfile -t options < <(grep -v '^#' "$here/qt-options.txt")
cmake -S src -B build -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >>"$log" 2>&1
phase "building with $jobs jobs (5 minutes with 8 jobs, about 22 with 2)"
cmake --build build -j"$jobs" >>"$log" 2>&1
phase "installing into $prefix"
cmake --install build >>"$log" 2>&1
echo "Qt for Windows built in $((SECONDS - started)) s with -j$jobs" >&2
touch "$prefix/.complete"
echo "$prefix"
