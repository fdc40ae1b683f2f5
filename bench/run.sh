#!/usr/bin/env bash
# Builds the benchmarks in Release (in build-bench) and prints a short table
# of all of them; each benchmark's whole output is kept in build-bench/logs/.
#   bench/run.sh [LAUNCHES]    start-up figures are medians of LAUNCHES (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
launches=${1:-20}
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target bench_startup bench_bare_window \
    bench_bare_window_text bench_title_startup bench_title_phases bench_title bench_runs \
    bench_classlist bench_sheet >/dev/null
logs=build-bench/logs
mkdir -p "$logs"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
bin=$PWD/build-bench/bench
# The bare window first: it is the yardstick of the ratios.
startup=("$bin/startup/bench_bare_window" "$bin/startup/bench_bare_window_text"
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

echo "== start-up: launch to first painted frame, VmRSS then (ratio to the bare window) =="
cat "$logs/startup-offscreen.log" "$logs/startup-xvfb.log"
echo "== title screen drawing =="
cat "$logs/title.log"
echo "== test runs of the core =="
cat "$logs/core.log"
echo "== a 50 MB class list =="
cat "$logs/classlist.log"
echo "== the teacher's sheet over a school year =="
cat "$logs/sheet.log"
