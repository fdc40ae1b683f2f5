#!/usr/bin/env bash
# The whole program on screens larger than the design and at the desktop
# scales a school sets (QT_SCALE_FACTOR, Xft.dpi), on Xvfb without and with
# openbox: the title covers the screen exactly, and the registration and
# test screens lie within it, none a pixel wider or taller than the screen.
# Usage: tst_scaledscreens.sh PROGRAM DEMO_DIR [SCREENSHOT_DIR]; the script
# runs itself as `... --case SIZE HOW WM` inside the X11 test runner.
set -uo pipefail
program=$(realpath "$1")
demo=$(realpath "$2")
shots=${3:-}
work=$(mktemp -d /tmp/vornaly-scaled.XXXXXX)
failures=0
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
cp "$demo"/*.kl "$demo"/bor6.bmp "$work"/
runner=$(dirname "$(realpath "$0")")/../x11/run_x11.sh

# Waits until a window whose name starts with $1 is shown, and prints where
# it is on the screen as WxH+X+Y (a window manager's frame does not count).
wait_for() {
    local id
    for _ in $(seq 60); do
        id=$(xwininfo -root -tree | sed -n "s/^ *\(0x[0-9a-f]*\) \"$1[^\"]*\": (\"vornaly\".*/\1/p" | head -1)
        if [[ -n $id ]] && xwininfo -id "$id" | grep -q 'IsViewable'; then
            sleep 0.3 # the window manager has its say
            xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                /Width:/ {w = $NF} /Height:/ {h = $NF} END {print w "x" h "+" x "+" y}'
            return
        fi
        sleep 0.1
    done
}

# One case, on a display of its own from the X11 test runner.
check_case() {
    local size=$1 how=$2 wm=$3
    "$runner" ${wm:+--wm} --size "$size" -- "$0" "$program" "$demo" "$shots" --case "$size" "$how" "$wm" ||
        failures=$((failures + 1))
}

# Inside the runner: DISPLAY is set, with openbox when asked.
run_case() {
    local size=$1 how=$2 wm=$3
    local name="$size-$how${wm:+-$wm}"
    local env=()
    case $how in
    scale*) env=(QT_SCALE_FACTOR="${how#scale}") ;;
    dpi*) xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	${how#dpi}" ;;
    esac
    (cd "$work" && exec env "${env[@]}" LANG=be_BY.UTF-8 QT_QPA_PLATFORM=xcb "$program" 2>/dev/null) &
    local app=$!
    pids+=("$app")

    local title
    title=$(wait_for "Тытульная")
    [[ $title == "$size+0+0" ]] || { echo "FAIL: $name: the title is $title"; failures=$((failures + 1)); }
    sleep 0.3
    xdotool key space
    local registration
    registration=$(wait_for "Знаёмства")
    xdotool key Down Return Return
    sleep 0.3
    xdotool key Return
    local test
    test=$(wait_for "Тест")
    [[ -n $shots ]] && import -window root "$shots/scaled-$name.png"
    local w=${size%x*} h=${size#*x} geometry
    for geometry in "$registration" "$test"; do
        if [[ -z $geometry ]]; then
            echo "FAIL: $name: a screen did not come up"
            failures=$((failures + 1))
            continue
        fi
        local gw gh gx gy
        IFS='x+' read -r gw gh gx gy <<<"$geometry"
        if ((gx + gw > w || gy + gh > h)); then
            echo "FAIL: $name: a screen of $geometry passes the edge of the $size screen"
            failures=$((failures + 1))
        fi
    done
    echo "$name: title $title, registration $registration, test $test"
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
}

if [[ ${4:-} == --case ]]; then
    shift 4
    run_case "$@"
    ((failures == 0))
    exit
fi

check_case 3840x2160 plain ""
check_case 2560x1440 scale1.25 ""
check_case 2560x1440 scale2 ""
# The fractional scales, where a window manager may keep the size a window asks for.
for wm in "" openbox; do
    check_case 2560x1440 scale1.5 "$wm"
    check_case 2560x1440 dpi144 "$wm"
    check_case 1366x768 scale1.5 "$wm"
done
((failures == 0)) && echo "all scaled screens fit"
((failures == 0))
