#!/usr/bin/env bash
# Builds Vornaly for 64-bit Windows and its setup program,
# Vornaly-<version>-setup.exe in the checkout's root (or in
# VORNALY_SETUP_FOLDER; tools/package.sh windows puts it into dist/):
#   packaging/windows/build.sh [BUILD_FOLDER]   (build-windows by default)
# Qt's base for Windows comes from Debian's own source package, built once
# into /var/cache/vornaly (build-qt.sh; VORNALY_CACHE elsewhere) and reused.
# With VORNALY_WINDOWS_TESTS=ON the build folder holds the tests as well
# (tests/wine/run.sh runs them under wine).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(realpath -m "${1:-$root/build-windows}")
jobs=${VORNALY_JOBS:-$(nproc)}
version=$(sed -n 's/^project(vornaly VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
started=$SECONDS
phase() { echo "== Windows build: $* ($((SECONDS - started)) s)"; }

phase "Qt for Windows (built once into the cache, then reused)"
qt=$("$here/build-qt.sh")
gcc_lib=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
winpthread=/usr/x86_64-w64-mingw32/lib

phase "configuring $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" \
    -DBUILD_TESTING="${VORNALY_WINDOWS_TESTS:-OFF}" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$here/wine-run.sh;$qt;$build/wine;$build/qtenv.exe" \
    >/dev/null
targets=(vornaly vornaly-sheet vornaly-start)
[[ ${VORNALY_WINDOWS_TESTS:-OFF} == ON ]] && targets=(all)
phase "building ${targets[*]} with $jobs jobs"
cmake --build "$build" -j"$jobs" --target "${targets[@]}"

# The program's folder as the setup program installs it. Debian has no
# Windows deploy tool: what the programs load is listed here, and checked
# below against what they import.
phase "the program's folder"
stage=$build/stage
rm -rf "$stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/demo"
cp "$build/vornaly.exe" "$build/vornaly-sheet.exe" "$build/vornaly-start.exe" "$stage/"
cp "$qt/bin/Qt6Core.dll" "$qt/bin/Qt6Gui.dll" "$qt/bin/Qt6Widgets.dll" "$stage/"
cp "$gcc_lib/libgcc_s_seh-1.dll" "$gcc_lib/libstdc++-6.dll" "$winpthread/libwinpthread-1.dll" \
    "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp "$root"/demo/{9a.kl,9b.kl,9v.kl,bor6.bmp} "$stage/demo/"
cp "$root/packaging/debian/copyright" "$stage/copyright.txt"
x86_64-w64-mingw32-strip "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll

# Every DLL a staged file imports is staged or comes with Windows.
missing=()
for file in "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll; do
    while read -r dll; do
        case ${dll,,} in
        qt6* | libgcc* | libstdc* | libwinpthread*) [[ -f $stage/$dll ]] || missing+=("$dll") ;;
        esac
    done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/.*DLL Name: //p')
done
if ((${#missing[@]})); then
    echo "build.sh: not staged: ${missing[*]}" >&2
    exit 1
fi

phase "the setup program (NSIS)"
setup_folder=${VORNALY_SETUP_FOLDER:-$root}
mkdir -p "$setup_folder"
setup=$(realpath "$setup_folder")/Vornaly-$version-setup.exe
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$setup" "$here/vornaly.nsi"
echo "$setup: $(du -h "$setup" | cut -f1) (the program's folder $(du -sh "$stage" | cut -f1))"
