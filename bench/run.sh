#!/usr/bin/env bash
# Builds the benchmarks in Release (in build-bench) and prints a short table
# of all of them; each benchmark's whole output is kept in build-bench/logs/.
#   bench/run.sh [LAUNCHES] [ROUNDS] [IDLE_SECONDS]
#     start-up figures are medians of LAUNCHES (default 20), key-to-frame
#     figures of ROUNDS pupils' turns (default 50), the idle title is watched
#     for IDLE_SECONDS (default 60) at each size.
set -euo pipefail
cd "$(dirname "$0")/.."
launches=${1:-20}
rounds=${2:-50}
idle_seconds=${3:-60}
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVORNALY_EXTRAS=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target bench_startup bench_bare_window \
    bench_bare_window_text bench_title_startup bench_title_phases bench_title bench_runs \
    bench_classlist bench_latency vornaly_probe vornaly bench_day bench_sheet >/dev/null
logs=build-bench/logs
mkdir -p "$logs"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
bin=$PWD/build-bench/bench
# The bare window that draws a line of text first: it is the yardstick of the
# ratios (the goals: first frame <= 1.15x, memory <= 1.2x).
startup=("$bin/startup/bench_bare_window_text" "$bin/startup/bench_bare_window"
    "$bin/startup/bench_title_startup" "$bin/startup/bench_title_phases")

QT_QPA_PLATFORM=offscreen "$bin/startup/bench_startup" "$launches" "$PWD/demo" offscreen \
    "${startup[@]}" >"$logs/startup-offscreen.log" 2>"$logs/startup-offscreen.err"
# One X server for all launches.
xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb \
    "$bin/startup/bench_startup" "$launches" "$PWD/demo" xvfb \
    "${startup[@]}" >"$logs/startup-xvfb.log" 2>"$logs/startup-xvfb.err"
QT_QPA_PLATFORM=offscreen "$bin/title/bench_title" >"$logs/title.log" 2>/dev/null
QT_QPA_PLATFORM=offscreen "$bin/core/bench_runs" >"$logs/core.log" 2>/dev/null
QT_QPA_PLATFORM=offscreen "$bin/registration/bench_classlist" >"$logs/classlist.log" 2>/dev/null
"$bin/sheet/bench_sheet" >"$logs/sheet.log" 2>&1

# A school day: 2,000 pupils in one process, in the classroom's locale.
(cd "$(mktemp -d)" && LANG=be_BY.UTF-8 QT_QPA_PLATFORM=offscreen "$bin/day/bench_day") 2>&1 |
    grep -o 'resident memory after.*\|[0-9]* pupils in .*' >"$logs/day.log" || true

# Key to frame, as a pupil goes through a turn, under a window manager as in
# the classroom; one X server per size.
for size in 1024x768 1920x1080; do
    xvfb-run -a -s "-screen 0 ${size}x24" bash -c \
        'openbox --sm-disable >/dev/null 2>&1 & sleep 0.5; exec "$@"' latency \
        "$bin/latency/bench_latency" "$bin/latency/vornaly_probe" "$PWD/demo/bor6.bmp" \
        "$rounds" "$size" >"$logs/latency-$size.log" 2>"$logs/latency-$size.err"
done
# The idle title: the program beside its own X server, both read from /proc.
: >"$logs/idle.log"
for size in 1024x768 1920x1080; do
    bench/idle/idle_title.sh "$PWD/build-bench/vornaly" "$PWD/demo" auto "$size" \
        "$idle_seconds" >>"$logs/idle.log"
done

echo "== start-up: launch to first painted frame, VmRSS then (ratio to the bare window) =="
cat "$logs/startup-offscreen.log" "$logs/startup-xvfb.log"
echo "== key to frame (ms): goal median <= 8, worst <= 16; a typed digit <= 2 =="
cat "$logs/latency-1024x768.log" "$logs/latency-1920x1080.log"
echo "== idle title screen, % of one core: goal program + X server <= 0.3 at 1920x1080 =="
cat "$logs/idle.log"
echo "== a school day in one process: goal growth <= 1 MiB from pupil 50 to pupil 2000 =="
tail -n 2 "$logs/day.log"
echo "== title screen drawing =="
cat "$logs/title.log"
echo "== test runs of the core =="
cat "$logs/core.log"
echo "== a 50 MB class list =="
cat "$logs/classlist.log"
echo "== the teacher's sheet over a school year =="
cat "$logs/sheet.log"
