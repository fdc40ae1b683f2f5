#!/usr/bin/env bash
# The desktop entry's command in the folder situations a classroom meets,
# run as a click on the entry runs it: from an installed tree, on an X
# display, once without and once with a window manager. A folder that cannot
# be used must show a window that says why (and say it on standard error);
# a usable one must hold the program, started in it.
# Usage: tst_starter.sh BUILD_DIR [SCREENSHOT_DIR]. Run as root: the
# unwritable folders are a read-only mount and a file in the way, and the
# permission cases run as the user nobody.
set -uo pipefail
[[ $(id -u) == 0 ]] || { echo "SKIP: the starter cases need root"; exit 77; }
build=$(realpath "$1")
shots=${2:-}
work=$(mktemp -d /tmp/vornaly-starter.XXXXXX)
chmod 755 "$work"
failures=0
program_pids=()

cleanup() {
    for pid in "${program_pids[@]}"; do kill "$pid" 2>/dev/null; done
    mountpoint -q "$work/ro" && umount "$work/ro"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $case_name: $*"
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$work/usr" >/dev/null || exit 1
starter=$work/usr/bin/vornaly-start
settings=$work/usr/etc/vornaly/vornaly.conf

# Runs the starter in the background with the given environment settings.
start() {
    : >"$work/stderr"
    env -u VORNALY_DIR HOME="$work/home" LANG=be_BY.UTF-8 QT_QPA_PLATFORM=xcb "$@" \
        ${as_user:+setpriv --reuid=nobody --regid=nogroup --clear-groups} \
        "$starter" 2>"$work/stderr" &
    pid=$!
}

# The starter must have become the program, working in folder $1.
expect_program_in() {
    local folder=$1
    for _ in $(seq 300); do # up to 30 s on a loaded machine
        [[ $(readlink "/proc/$pid/exe") == "$work/usr/bin/vornaly" ]] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ $(readlink "/proc/$pid/exe") != "$work/usr/bin/vornaly" ]]; then
        fail "the program did not start: $(cat "$work/stderr")"
    elif [[ $(readlink "/proc/$pid/cwd") != "$folder" ]]; then
        fail "the program works in $(readlink "/proc/$pid/cwd"), not in $folder"
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

# The starter must show a window captioned Vornaly, say $1 on standard
# error, end when the window is closed with Enter, and leave no program.
expect_refusal() {
    local reason=$1 window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vornaly$' 2>/dev/null | head -1)
    if [[ -z $window ]]; then
        fail "no window; standard error: $(cat "$work/stderr")"
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        return
    fi
    [[ -n $shots ]] && import -window root "$shots/starter-$case_name$wm.png"
    local ended=0 attempt
    for attempt in 1 2 3; do # a key pressed before the box has the keyboard is lost
        xdotool windowfocus --sync "$window" 2>/dev/null
        xdotool key --clearmodifiers Return
        for _ in $(seq 20); do
            kill -0 "$pid" 2>/dev/null || { ended=1; break; }
            sleep 0.1
        done
        ((ended)) && break
    done
    if ((!ended)); then
        fail "Enter did not close the window"
        kill "$pid"
    fi
    wait "$pid"
    local status=$?
    ((status != 0)) || fail "ended with status 0"
    grep -q "$reason" "$work/stderr" || fail "standard error does not say \"$reason\": $(cat "$work/stderr")"
    # and in English for whoever set the computer up
    grep -q "^The test cannot start\.$\|^The class sheet cannot be shown\.$" "$work/stderr" ||
        fail "no English under the Belarusian: $(cat "$work/stderr")"
}

reset_home() {
    rm -rf "$work/home" "$settings"
    mkdir -p "$work/home"
    chmod 777 "$work/home"
}

run_cases() {
    case_name=new-folder-gets-the-samples
    reset_home
    start
    expect_program_in "$work/home/Vornaly"
    [[ $(cd "$work/home/Vornaly" && echo *) == "9a.kl 9b.kl 9v.kl bor6.bmp" ]] ||
        fail "the new folder holds: $(ls "$work/home/Vornaly")"

    case_name=existing-folder-is-left-as-it-is
    reset_home
    mkdir "$work/home/Vornaly" && echo "Пятроў" >"$work/home/Vornaly/10.kl"
    start
    expect_program_in "$work/home/Vornaly"
    [[ $(cd "$work/home/Vornaly" && echo *) == "10.kl" ]] || fail "samples were copied over"

    # An administrator who made the folder first, as for a classroom.
    case_name=empty-folder-gets-the-samples
    reset_home
    mkdir "$work/home/Vornaly"
    start
    expect_program_in "$work/home/Vornaly"
    [[ $(cd "$work/home/Vornaly" && echo *) == "9a.kl 9b.kl 9v.kl bor6.bmp" ]] ||
        fail "the empty folder holds: $(ls "$work/home/Vornaly")"

    case_name=the-schools-own-picture-stays
    reset_home
    mkdir "$work/home/Vornaly" && echo "own" >"$work/home/Vornaly/bor6.bmp"
    start
    expect_program_in "$work/home/Vornaly"
    [[ $(cd "$work/home/Vornaly" && echo *) == "9a.kl 9b.kl 9v.kl bor6.bmp" ]] ||
        fail "the folder holds: $(ls "$work/home/Vornaly")"
    [[ $(cat "$work/home/Vornaly/bor6.bmp") == own ]] || fail "the school's picture was replaced"
    [[ -z $(ls -A "$work/home/Vornaly" | grep '^\.') ]] ||
        fail "left in the folder: $(ls -A "$work/home/Vornaly" | grep '^\.')"

    case_name=system-wide-folder-with-home
    reset_home
    mkdir -p "${settings%/*}"
    printf '# the folder\nfolder = ~/Тэст па фізіцы\n' >"$settings"
    start
    expect_program_in "$work/home/Тэст па фізіцы"

    case_name=environment-overrides-the-setting
    reset_home
    mkdir -p "${settings%/*}" "$work/shared"
    echo "folder=$work/shared" >"$settings"
    start VORNALY_DIR="$work/own"
    expect_program_in "$work/own"
    start
    expect_program_in "$work/shared"

    case_name=a-file-in-the-way
    reset_home
    echo x >"$work/home/Vornaly"
    start
    expect_refusal "на гэтым месцы ўжо ёсць файл"

    case_name=a-file-in-the-path
    start VORNALY_DIR="$work/home/Vornaly/9a"
    expect_refusal "на гэтым месцы ўжо ёсць файл"

    case_name=read-only-disk
    reset_home
    mkdir -p "$work/ro"
    if mount -t tmpfs -o ro tmpfs "$work/ro" 2>/dev/null; then
        start VORNALY_DIR="$work/ro"
        expect_refusal "дыск толькі для чытання"
        case_name=read-only-disk-new-folder
        start VORNALY_DIR="$work/ro/new"
        expect_refusal "дыск толькі для чытання"
        umount "$work/ro"
    else
        echo "SKIP: $case_name: no mount here"
    fi

    case_name=no-permission-to-write
    mkdir -p "$work/locked/open"
    chmod 555 "$work/locked/open"
    as_user=1 start VORNALY_DIR="$work/locked/open"
    expect_refusal "няма дазволу"

    case_name=no-permission-to-enter
    mkdir -p "$work/closed"
    chmod 700 "$work/closed"
    as_user=1 start VORNALY_DIR="$work/closed"
    expect_refusal "няма дазволу"

    case_name=no-permission-to-make
    as_user=1 start VORNALY_DIR="$work/locked/new"
    expect_refusal "няма дазволу"

    case_name=teachers-sheet-opens-in-the-browser
    reset_home
    mkdir -p "$work/class" "$work/browser"
    printf '\xcf\xff\xf2\xf0\xee\xf3 \xcf\xb8\xf2\xf0 (9a) 2026-3-5 9:5; \xe1\xe0\xeb:17 \xe7 20; \xf7\xe0\xf1:412 \xe7 600; \xe0\xe4\xe7\xed\xe0\xea\xe0:9\r\n' \
        >"$work/class/klas-3"
    printf '#!/bin/sh\necho "$1" >"%s"\n' "$work/browser/opened" >"$work/browser/xdg-open"
    chmod +x "$work/browser/xdg-open"
    env -u VORNALY_DIR HOME="$work/home" LANG=be_BY.UTF-8 QT_QPA_PLATFORM=xcb \
        PATH="$work/browser:$PATH" VORNALY_DIR="$work/class" timeout 30 "$starter" --sheet \
        >/dev/null 2>"$work/stderr" || fail "ended with status $?: $(cat "$work/stderr")"
    sheet=$work/home/Documents/Vornaly/sheet.html
    grep -q "412" "$sheet" 2>/dev/null || fail "no sheet with the run in $sheet"
    [[ $(cat "$work/browser/opened" 2>/dev/null) == "file://$sheet" ]] ||
        fail "the browser was not asked to open the sheet"
    [[ $(ls "$work/class") == "klas-3" ]] || fail "the sheet was written into the pupils' folder"

    case_name=teachers-sheet-without-a-folder
    : >"$work/stderr"
    env HOME="$work/home" LANG=be_BY.UTF-8 QT_QPA_PLATFORM=xcb VORNALY_DIR="$work/nowhere" \
        "$starter" --sheet 2>"$work/stderr" &
    pid=$!
    expect_refusal "Працоўнай папкі"
    # The teacher asked for the sheet: nobody to call.
    grep -q "Паклічце настаўніка" "$work/stderr" && fail "the teacher is told to call the teacher"

    # Nothing to do with where the folder is set: no word of folder=.
    case_name=teachers-sheet-without-a-browser
    mkdir -p "$work/no-browser"
    : >"$work/stderr"
    env HOME="$work/home" LANG=be_BY.UTF-8 QT_QPA_PLATFORM=xcb VORNALY_DIR="$work/class" \
        PATH="$work/no-browser" "$starter" --sheet 2>"$work/stderr" &
    pid=$!
    expect_refusal "яго не ўдалося адкрыць: $sheet"
    grep -q "no browser opened it: $sheet" "$work/stderr" || fail "no English line: $(cat "$work/stderr")"
    grep -q "folder=" "$work/stderr" && fail "the folder setting named: $(cat "$work/stderr")"

    case_name=program-missing
    mkdir -p "$work/lonely/bin"
    cp "$starter" "$work/lonely/bin/"
    : >"$work/stderr"
    env HOME="$work/home" VORNALY_DIR="$work/own" QT_QPA_PLATFORM=xcb \
        "$work/lonely/bin/vornaly-start" 2>"$work/stderr" &
    pid=$!
    expect_refusal "Не ўдалося запусціць праграму"
}

# The same inner run once on a bare display and once under openbox, each on
# a display of its own from the X11 test runner.
if [[ -z ${VORNALY_STARTER_INNER:-} ]]; then
    export VORNALY_STARTER_INNER=1
    status=0
    runner=$(dirname "$(realpath "$0")")/../x11/run_x11.sh
    "$runner" --size 1024x768 -- "$0" "$@" || status=1
    "$runner" --wm --size 1024x768 -- "$0" "$@" || status=1
    # Without any display only standard error can tell.
    case_name=no-display
    reset_home
    echo x >"$work/home/Vornaly"
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" \
        timeout 10 "$starter" 2>&1)
    code=$?
    ((code == 1)) || fail "ended with status $code"
    grep -q "на гэтым месцы ўжо ёсць файл" <<<"$out" || fail "standard error says: $out"
    case_name=offscreen-platform
    out=$(env QT_QPA_PLATFORM=offscreen HOME="$work/home" timeout 10 "$starter" 2>&1)
    code=$?
    ((code == 1)) || fail "ended with status $code"
    ((failures == 0 && status == 0)) && echo "all starter cases passed"
    ((failures == 0 && status == 0))
    exit
fi

wm=
[[ ${VORNALY_TEST_WM:-} == openbox ]] && wm=-openbox
run_cases
echo "starter cases${wm:+ under openbox}: $failures failed"
((failures == 0))
