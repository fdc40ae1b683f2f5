#!/usr/bin/env bash
# Key to screen change of the Windows build under wine: builds the program
# for Windows (packaging/windows/build.sh) and the driver (bench_wine_screens,
# in build-bench), and walks ROUNDS pupils' turns through the program in a
# fresh wine prefix, on an X server of its own, without a window manager and
# under openbox. Prints the driver's table for each; logs in build-bench/logs/.
#   bench/wine/run.sh [ROUNDS] [WxH]      (10 turns at 1024x768 by default)
# Environment: BENCH_DISPLAYS (or VORNALY_X11_DISPLAYS) the X display numbers
# it may use, BENCH_CORES, BENCH_BUILD_JOBS as for bench/run.sh; WINEDEBUG
# for wine's own channels (off by default), e.g. fixme+event,+timestamp.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
rounds=${1:-10}
size=${2:-1024x768}
jobs=${BENCH_BUILD_JOBS:-4}
pin=()
[[ -n ${BENCH_CORES:-} ]] && pin=(taskset -c "$BENCH_CORES")
build=${VORNALY_WINDOWS_BUILD:-$root/build-windows}
VORNALY_JOBS=$jobs "$root/packaging/windows/build.sh" "$build" >/dev/null
cmake -S "$root" -B "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DVORNALY_EXTRAS=ON >/dev/null
cmake --build "$root/build-bench" -j"$jobs" --target bench_wine_screens >/dev/null
driver=$root/build-bench/bench/wine/bench_wine_screens
logs=$root/build-bench/logs
mkdir -p "$logs"

work=$(mktemp -d)
export WINEPREFIX=$work/wine WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LANG=be_BY.UTF-8
unset LC_ALL LANGUAGE
xvfb_pid='' wm_pid=''
cleanup() {
    [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    WINEDEBUG=-all wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
"$root/packaging/windows/wine-prefix.sh" "$WINEPREFIX"
export WINEDEBUG=${WINEDEBUG:--all}

displays=${BENCH_DISPLAYS:-${VORNALY_X11_DISPLAYS:-}}
[[ -n $displays ]] || { echo "set BENCH_DISPLAYS or VORNALY_X11_DISPLAYS" >&2; exit 2; }
# start_x: an X server on the first display of the range that nobody holds.
start_x() {
    local n
    for ((n = ${displays%-*}; n <= ${displays#*-}; ++n)); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        "${pin[@]}" Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        export DISPLAY=:$n
        for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
        kill "$xvfb_pid" 2>/dev/null
        xvfb_pid=''
    done
    echo "no free X display in $displays" >&2
    return 1
}

for wm in none openbox; do
    start_x
    if [[ $wm == openbox ]]; then
        "${pin[@]}" openbox --sm-disable >/dev/null 2>&1 &
        wm_pid=$!
        sleep 0.5
    fi
    rm -rf "$work/klas" && mkdir "$work/klas"
    cp "$root"/demo/{9a.kl,bor6.bmp} "$work/klas/"
    log=$logs/wine-$wm-$size
    (cd "$work/klas" && "${pin[@]}" "$driver" "$rounds" "$wm" \
        wine "$build/stage/vornaly.exe" >"$log.log" 2>"$log.err") || true
    cat "$log.log"
    [[ -s $log.log ]] || tail -n 20 "$log.err" >&2
    wineserver -k 2>/dev/null || true
    [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null
    wm_pid=''
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=''
done
