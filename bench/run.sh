#!/usr/bin/env bash
# Builds the benchmarks in Release (in build-bench), runs them and prints one
# table of every figure beside its goal and, where there is one, its floor
# measured in the same run (a bare window for start-up and memory; for a
# screen change the same screen's widget shown alone in one window, for a box
# a bare child widget); then each benchmark's own figures. Each
# benchmark's whole output is kept in build-bench/logs/.
#   bench/run.sh [LAUNCHES] [ROUNDS] [IDLE_SECONDS]
#     start-up figures are medians of LAUNCHES (default 20), key-to-frame
#     figures of ROUNDS pupils' turns (default 50), the idle title is watched
#     for IDLE_SECONDS (default 60) at each size.
# Environment:
#   BENCH_DISPLAYS=FIRST-LAST  the X display numbers the script may start its
#                              own X servers on (default VORNALY_X11_DISPLAYS;
#                              without either, any free one)
#   BENCH_CORES=LIST           run every measured process (programs, X
#                              servers, window manager, drivers) under
#                              taskset -c LIST
#   BENCH_BUILD_CORES=LIST, BENCH_BUILD_JOBS=N   where and how wide to build
set -euo pipefail
cd "$(dirname "$0")/.."
launches=${1:-20}
rounds=${2:-50}
idle_seconds=${3:-60}
pin=()
[[ -n ${BENCH_CORES:-} ]] && pin=(taskset -c "$BENCH_CORES")
build_pin=()
[[ -n ${BENCH_BUILD_CORES:-} ]] && build_pin=(taskset -c "$BENCH_BUILD_CORES")
"${build_pin[@]}" cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DVORNALY_EXTRAS=ON >/dev/null
"${build_pin[@]}" cmake --build build-bench -j"${BENCH_BUILD_JOBS:-$(nproc)}" --target bench_startup \
    bench_bare_window bench_bare_window_text bench_title_startup bench_title_phases bench_title \
    bench_runs bench_classlist bench_latency bench_bare_screens bench_bare_child_screens \
    bench_screen_widgets vornaly_probe vornaly bench_day bench_sheet \
    bench_submit >/dev/null
logs=build-bench/logs
mkdir -p "$logs"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# Records the benchmarks keep wait here, never in the user's own spool.
export XDG_DATA_HOME=$PWD/build-bench/data
rm -rf "$XDG_DATA_HOME"
bin=$PWD/build-bench/bench

# The X servers: each on a display of the given range that nobody holds.
displays=${BENCH_DISPLAYS:-${VORNALY_X11_DISPLAYS:-}}
xvfb_pid='' wm_pid=''
trap '[[ -n $wm_pid ]] && kill $wm_pid 2>/dev/null; [[ -n $xvfb_pid ]] && kill $xvfb_pid 2>/dev/null; true' EXIT
# free_display: prints a display number of the range that no server holds.
free_display() {
    local n
    for ((n = ${displays%-*}; n <= ${displays#*-}; ++n)); do
        if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then
            echo "$n"
            return 0
        fi
    done
    echo "no free X display in $displays" >&2
    return 1
}
# start_x WxH: an X server of that size; sets DISPLAY and xvfb_pid.
start_x() {
    local n
    if [[ -n $displays ]]; then
        n=$(free_display)
        "${pin[@]}" Xvfb ":$n" -screen 0 "${1}x24" -nolisten tcp >/dev/null 2>&1 &
    else
        local fd_file
        fd_file=$(mktemp)
        "${pin[@]}" Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$fd_file" \
            >/dev/null 2>&1 &
        for _ in $(seq 50); do [[ -s $fd_file ]] && break; sleep 0.1; done
        n=$(head -n1 "$fd_file")
        rm -f "$fd_file"
    fi
    xvfb_pid=$!
    export DISPLAY=:$n
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
    echo "the X server on :$n did not come up" >&2
    return 1
}
stop_x() {
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=''
}

# The bare window that draws a line of text first: it is the yardstick of the
# ratios (the goals: first frame <= 1.15x, memory <= 1.2x).
startup=("$bin/startup/bench_bare_window_text" "$bin/startup/bench_bare_window"
    "$bin/startup/bench_title_startup" "$bin/startup/bench_title_phases")

QT_QPA_PLATFORM=offscreen "${pin[@]}" "$bin/startup/bench_startup" "$launches" "$PWD/demo" \
    offscreen "${startup[@]}" >"$logs/startup-offscreen.log" 2>"$logs/startup-offscreen.err"
# One X server for all launches.
start_x 1024x768
QT_QPA_PLATFORM=xcb "${pin[@]}" "$bin/startup/bench_startup" "$launches" "$PWD/demo" xvfb \
    "${startup[@]}" >"$logs/startup-xvfb.log" 2>"$logs/startup-xvfb.err"
stop_x
QT_QPA_PLATFORM=offscreen "${pin[@]}" "$bin/title/bench_title" >"$logs/title.log" 2>/dev/null
QT_QPA_PLATFORM=offscreen "${pin[@]}" "$bin/core/bench_runs" >"$logs/core.log" 2>/dev/null
QT_QPA_PLATFORM=offscreen "${pin[@]}" "$bin/registration/bench_classlist" \
    >"$logs/classlist.log" 2>/dev/null
"${pin[@]}" "$bin/sheet/bench_sheet" >"$logs/sheet.log" 2>&1

# A school day: 2,000 pupils in one process, in the classroom's locale.
(cd "$(mktemp -d)" && LANG=be_BY.UTF-8 QT_QPA_PLATFORM=offscreen "${pin[@]}" "$bin/day/bench_day") \
    2>&1 | grep -o 'resident memory after.*\|[0-9]* pupils in .*\|heap in use after.*' >"$logs/day.log" || true

# Key to frame, as a pupil goes through a turn, under a window manager as in
# the classroom; one X server per size. The driver also reads the X server's
# and the window manager's CPU time in each step.
for size in 1024x768 1920x1080; do
    start_x "$size"
    "${pin[@]}" openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    sleep 0.5
    BENCH_LATENCY_SERVER_PIDS="$xvfb_pid $wm_pid" "${pin[@]}" "$bin/latency/bench_latency" \
        "$bin/latency/vornaly_probe" "$PWD/demo/bor6.bmp" "$rounds" "$size" \
        >"$logs/latency-$size.log" 2>"$logs/latency-$size.err" || true
    # The floor: a bare window of the registration screen's size shown and
    # hidden the same way, on the same X server and window manager.
    BENCH_LATENCY_SERVER_PIDS="$xvfb_pid $wm_pid" "${pin[@]}" "$bin/latency/bench_latency" \
        "$bin/latency/bench_bare_screens" "$PWD/demo/bor6.bmp" "$rounds" "$size" bare \
        >"$logs/latency-bare-$size.log" 2>"$logs/latency-bare-$size.err" || true
    # The floors in one window: a bare child widget raised, and the screens'
    # own widgets shown alone, without the program's flow.
    BENCH_LATENCY_SERVER_PIDS="$xvfb_pid $wm_pid" "${pin[@]}" "$bin/latency/bench_latency" \
        "$bin/latency/bench_bare_child_screens" "$PWD/demo/bor6.bmp" "$rounds" "$size" bare \
        >"$logs/latency-child-$size.log" 2>"$logs/latency-child-$size.err" || true
    BENCH_LATENCY_SERVER_PIDS="$xvfb_pid $wm_pid" "${pin[@]}" "$bin/latency/bench_latency" \
        "$bin/latency/bench_screen_widgets" "$PWD/demo/bor6.bmp" "$rounds" "$size" widgets \
        >"$logs/latency-widgets-$size.log" 2>"$logs/latency-widgets-$size.err" || true
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
    wm_pid=''
    stop_x
done
# The idle title: the program beside its own X server, both read from /proc.
: >"$logs/idle.log"
for size in 1024x768 1920x1080; do
    idle_display=auto
    [[ -n $displays ]] && idle_display=:$(free_display)
    "${pin[@]}" bench/idle/idle_title.sh "$PWD/build-bench/vornaly" "$PWD/demo" "$idle_display" \
        "$size" "$idle_seconds" >>"$logs/idle.log"
done

# --- The one table --------------------------------------------------------
# A figure of the start-up log: startup_figure LOG PROGRAM WHAT, WHAT one of
# ms, ms_ratio, rss, rss_ratio, all, all_ratio.
startup_figure() {
    local line
    line=$(grep -E "^[a-z]+ +$(basename "$2") +first frame" "$1" || true)
    [[ -z $line ]] && { echo "?"; return; }
    case $3 in
    ms) sed -E 's/.*first frame +([0-9.]+) ms.*/\1/' <<<"$line" ;;
    ms_ratio) sed -E 's/.*first frame +[0-9.]+ ms \(x([0-9.]+)\).*/\1/' <<<"$line" ;;
    rss) sed -E 's/.*VmRSS +([0-9.]+) MiB.*/\1/' <<<"$line" ;;
    rss_ratio) sed -E 's/.*VmRSS +[0-9.]+ MiB \(x([0-9.]+)\).*/\1/' <<<"$line" ;;
    all) sed -E 's/.*all screens up +([0-9.]+) MiB.*/\1/' <<<"$line" ;;
    all_ratio) sed -E 's/.*all screens up +[0-9.]+ MiB \(x([0-9.]+)\).*/\1/' <<<"$line" ;;
    esac
}
# verdict VALUE GOAL: "met" when VALUE <= GOAL.
verdict() { awk -v v="$1" -v g="$2" 'BEGIN { print (v != "?" && v + 0 <= g + 0) ? "met" : "MISSED" }'; }
row() { printf '| %s | %s | %s | %s | %s |\n' "$@"; }

echo "== every figure beside its goal (Release; key to frame under Xvfb and openbox) =="
row "figure" "program" "floor (a bare window; in one window)" "ratio or figure" "goal"
row "---" "---" "---" "---" "---"
base=bench_bare_window_text title=bench_title_startup
for platform in xvfb offscreen; do
    log=$logs/startup-$platform.log
    ratio=$(startup_figure "$log" $title ms_ratio)
    row "first frame, $platform (ms)" "$(startup_figure "$log" $title ms)" \
        "$(startup_figure "$log" $base ms)" "x$ratio" "x1.15: $(verdict "$ratio" 1.15)"
done
log=$logs/startup-xvfb.log
ratio=$(startup_figure "$log" $title rss_ratio)
row "VmRSS at the first frame, xvfb (MiB)" "$(startup_figure "$log" $title rss)" \
    "$(startup_figure "$log" $base rss)" "x$ratio" "x1.2: $(verdict "$ratio" 1.2)"
ratio=$(startup_figure "$log" $title all_ratio)
row "VmRSS, all four screens up, xvfb (MiB)" "$(startup_figure "$log" $title all)" \
    "$(startup_figure "$log" $base all)" "x$ratio" "x1.2: $(verdict "$ratio" 1.2)"
# latency_figures LOG STEP: "median / worst" of a step of a latency log.
latency_figures() {
    grep -F "$2 " "$1" 2>/dev/null | head -n1 |
        sed -E 's/.* ([0-9.]+) +([0-9.]+) +[0-9.]+ +[0-9.]+ +[0-9.]+ +[0-9.]+ +(met|MISSED).*/\1 \/ \2/'
}
# median_of LOG STEP: the median of a step of a latency log.
median_of() { latency_figures "$1" "$2" | cut -d' ' -f1; }
for size in 1024x768 1920x1080; do
    child_log=$logs/latency-child-$size.log widgets_log=$logs/latency-widgets-$size.log
    # "<size> <step> median worst 1st-median 1st-worst cpu X+wm-cpu goal (n=N)"
    while IFS= read -r line; do
        step=$(sed -E "s/^$size +//; s/ +[0-9.]+ +[0-9.]+ +[0-9.]+ +[0-9.]+ +[0-9.]+ +[0-9.]+ +(met|MISSED).*//" <<<"$line")
        read -r median worst _ _ cpu server <<<"$(sed -E 's/.* ([0-9.]+ +[0-9.]+ +[0-9.]+ +[0-9.]+ +[0-9.]+ +[0-9.]+) +(met|MISSED).*/\1/' <<<"$line")"
        if [[ $step == digit* ]]; then goal_median=2 goal_worst=2; else goal_median=8 goal_worst=16; fi
        met=$(verdict "$median" $goal_median)/$(verdict "$worst" $goal_worst)
        # A screen beside the same screen's widget shown (or hidden) alone in
        # one window; a box beside a bare child widget shown or hidden.
        case $step in
        "title -> registration") floor_log=$widgets_log floor_step="registration alone shown" ;;
        "registration -> first task") floor_log=$widgets_log floor_step="test alone shown" ;;
        "last task -> results") floor_log=$widgets_log floor_step="results alone shown" ;;
        "results -> title") floor_log=$widgets_log floor_step="results alone hidden" ;;
        "early-finish box opened") floor_log=$child_log floor_step="bare window shown" ;;
        "early-finish box answered") floor_log=$child_log floor_step="bare window hidden" ;;
        *) floor_log='' floor_step='' ;;
        esac
        floor='' ratio=''
        if [[ -n $floor_log ]]; then
            floor="$floor_step: $(latency_figures "$floor_log" "$floor_step")"
            ratio=$(awk -v p="$median" -v f="$(median_of "$floor_log" "$floor_step")" \
                'BEGIN { if (f > 0) printf "%.2f", p / f }')
            met="$met; x$ratio of the floor, x1.25: $(verdict "${ratio:-?}" 1.25)"
            ratio="x$ratio, "
        fi
        row "key to frame $size: $step (ms, median / worst)" "$median / $worst" "$floor" \
            "${ratio}program cpu $cpu, X + wm cpu $server" "$goal_median / $goal_worst: $met"
    done < <(grep -E " (met|MISSED) \(n=" "$logs/latency-$size.log" || true)
done
while read -r _ size program xserver total _; do
    total=${total#total=}
    total=${total%\%}
    goal="" && [[ $size == 1920x1080 ]] && goal="0.3: $(verdict "$total" 0.3)"
    row "idle title $size, % of one core" "${program#program=} + X ${xserver#xserver=}" "" \
        "total $total %" "$goal"
done <"$logs/idle.log"
day=$(grep 'pupils in' "$logs/day.log" || true)
if [[ -n $day ]]; then
    read -r at50 atEnd <<<"$(sed -E 's/.*after pupil [0-9]+: ([0-9]+) KiB, after pupil [0-9]+: ([0-9]+) KiB.*/\1 \2/' <<<"$day")"
    growth=$(awk -v a="$at50" -v b="$atEnd" 'BEGIN { printf "%.2f", (b - a) / 1024 }')
    row "a school day, 2,000 pupils: resident growth from pupil 50 (MiB)" "$growth" "" \
        "$((atEnd / 1024)) MiB at the end" "1: $(verdict "$growth" 1)"
else
    row "a school day, 2,000 pupils" "?" "" "no figure (see $logs/day.log)" "1 MiB"
fi
heap=$(grep 'heap in use after' "$logs/day.log" || true)
if [[ -n $heap ]]; then
    read -r at50 atEnd <<<"$(sed -E 's/.*after pupil [0-9]+: ([0-9]+) KiB, after pupil [0-9]+: ([0-9]+) KiB.*/\1 \2/' <<<"$heap")"
    growth=$(awk -v a="$at50" -v b="$atEnd" 'BEGIN { printf "%.2f", (b - a) / 1024 }')
    row "a school day: heap in use, growth from pupil 50 (MiB)" "$growth" "" \
        "$((atEnd / 1024)) MiB at the end" ""
fi
echo

echo "== start-up: launch to first painted frame, VmRSS then (ratio to the bare window) =="
cat "$logs/startup-offscreen.log" "$logs/startup-xvfb.log"
echo "== key to frame (ms): goal median <= 8, worst <= 16; a typed digit <= 2 =="
cat "$logs/latency-1024x768.log" "$logs/latency-1920x1080.log"
echo "== the floors: a bare window shown and hidden (ms); a bare child widget raised in one window; the screens' own widgets alone in one window =="
for floor in bare child widgets; do
    cat "$logs/latency-$floor-1024x768.log" "$logs/latency-$floor-1920x1080.log"
done
echo "== idle title screen, % of one core: goal program + X server <= 0.3 at 1920x1080 =="
cat "$logs/idle.log"
echo "== a school day in one process: goal growth <= 1 MiB from pupil 50 to pupil 2000 =="
tail -n 3 "$logs/day.log"
echo "== title screen drawing =="
cat "$logs/title.log"
echo "== test runs of the core =="
cat "$logs/core.log"
echo "== a 50 MB class list =="
cat "$logs/classlist.log"
echo "== the teacher's sheet over a school year =="
cat "$logs/sheet.log"
