#!/usr/bin/env bash
# wine-run.sh QT_PREFIX WINEPREFIX QTENV.exe PROGRAM.exe [ARGS...]: runs a program of
# the Windows build under wine (CTest's emulator of that build): Qt's DLLs
# and MinGW's run-time on the path, wine's own chatter off, and the QT_*
# settings of the test handed on through the build's qtenv.exe (wine drops
# every QT_* variable on its way to Windows).
set -euo pipefail
qt=$1 prefix=$2 launcher=$3 program=$4
shift 4
export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
gcc_lib=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
export WINEPATH="Z:${qt//\//\\}\\bin;Z:${gcc_lib//\//\\};Z:\\usr\\x86_64-w64-mingw32\\lib"
# Qt logs to a debugger where there is no console; CTest reads stderr.
export QT_FORCE_STDERR_LOGGING=1
# The offscreen platform's fonts (wine-prefix.sh).
fonts="Z:${prefix//\//\\}\\fonts"
export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-$fonts}
while IFS='=' read -r name _; do
    [[ $name == QT_* ]] && export "VORNALY_$name=${!name}"
done < <(env)
program=$(readlink -f "$program")
exec wine "$launcher" "Z:${program//\//\\}" "$@"
