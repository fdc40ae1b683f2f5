#!/usr/bin/env bash
# CPU time of the idle title screen: the program and its own X server, each
# read from /proc (schedstat of every thread) over SECONDS seconds once the title has been
# up for a while. Prints one line:
#   idle WxH program=<% of one core> xserver=<%> total=<%> wakeups=<program's per second>
#   bench/idle/idle_title.sh PROGRAM WORKDIR DISPLAY WxH [SECONDS]
# DISPLAY "auto" lets the X server take a free display number.
set -euo pipefail
program=$1 workdir=$2 display=$3 size=$4 seconds=${5:-60}
tmp=$(mktemp -d)
trap 'kill $app $xvfb 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$tmp"' EXIT
if [[ $display == auto ]]; then
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [[ -s $tmp/display ]] && break; sleep 0.1; done
    display=:$(head -n1 "$tmp/display")
else
    Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
fi
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
(cd "$workdir" && DISPLAY=$display QT_QPA_PLATFORM=xcb exec "$program") >/dev/null 2>&1 &
app=$!
sleep 3 # start-up and the first repaints are over
# Nanoseconds on a CPU, summed over all threads (schedstat is exact, the
# clock ticks of /proc/PID/stat only count in 10 ms steps).
ticks() { cat /proc/"$1"/task/*/schedstat | awk '{ns += $1} END {printf "%d\n", ns}'; }
# How often the program's threads were woken up (context switches).
switches() { cat /proc/"$1"/task/*/status | awk '/^(non)?voluntary_ctxt_switches/ {n += $2} END {print n}'; }
a0=$(ticks $app) x0=$(ticks $xvfb) w0=$(switches $app) t0=$(date +%s.%N)
sleep "$seconds"
a1=$(ticks $app) x1=$(ticks $xvfb) w1=$(switches $app) t1=$(date +%s.%N)
awk -v a=$((a1 - a0)) -v x=$((x1 - x0)) -v w=$((w1 - w0)) -v t0="$t0" -v t1="$t1" -v size="$size" \
    'BEGIN { s = t1 - t0; p = 100 * a / 1e9 / s; q = 100 * x / 1e9 / s;
             printf "idle %-9s program=%.3f%% xserver=%.3f%% total=%.3f%% wakeups=%.1f/s over %.0f s\n",
                    size, p, q, p + q, w / s, s }'
