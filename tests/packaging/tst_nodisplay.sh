#!/usr/bin/env bash
# The program and the desktop entry's command started where there is no
# screen (a text console, an ssh session, a display that went away): each
# must say so in Belarusian, with an English line under it, on standard
# error and end with a failure status of its own, never by an abort that
# leaves a core file in the folder.
# Usage: tst_nodisplay.sh BUILD_DIR
set -uo pipefail
build=$(realpath "$1")
work=$(mktemp -d /tmp/vornaly-nodisplay.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0

cmake --install "$build" --prefix "$work/usr" >/dev/null || exit 1

# A display number nobody serves.
free_display=
for n in $(seq 900 999); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || { free_display=:$n; break; }
done

# case name | environment settings for env (its -u options first)
cases=(
    "no display at all|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
    "a display nobody serves|-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$free_display"
    "a Wayland display nobody serves|-u DISPLAY WAYLAND_DISPLAY=vornaly-none QT_QPA_PLATFORM=wayland"
)
commands=("vornaly" "vornaly-start" "vornaly-start --sheet")

for entry in "${cases[@]}"; do
    name=${entry%%|*}
    read -r -a settings <<<"${entry#*|}"
    for command in "${commands[@]}"; do
        read -r -a words <<<"$command"
        folder=$work/run
        rm -rf "$folder" && mkdir -p "$folder/home"
        (
            cd "$folder" || exit 99
            ulimit -c unlimited
            exec env "${settings[@]}" HOME="$folder/home" VORNALY_DIR="$folder" \
                LANG=be_BY.UTF-8 "$work/usr/bin/${words[0]}" "${words[@]:1}"
        ) </dev/null >"$work/stdout" 2>"$work/stderr"
        status=$?
        what="$command, $name"
        if ((status == 0 || status >= 128)); then
            echo "FAIL: $what: exit status $status"
            failures=$((failures + 1))
        fi
        if ! grep -q "Не знойдзены экран" "$work/stderr"; then
            echo "FAIL: $what: no Belarusian word of the missing screen: $(cat "$work/stderr")"
            failures=$((failures + 1))
        fi
        # Whoever installed the computer may read no Belarusian.
        if ! grep -q "^vornaly[-a-z]*: No screen was found" "$work/stderr"; then
            echo "FAIL: $what: no English line under the Belarusian one: $(cat "$work/stderr")"
            failures=$((failures + 1))
        fi
        if grep -q "This application failed to start" "$work/stderr"; then
            echo "FAIL: $what: Qt's own English message on standard error"
            failures=$((failures + 1))
        fi
        if compgen -G "$folder/core*" >/dev/null; then
            echo "FAIL: $what: a core file was left in the folder"
            failures=$((failures + 1))
        fi
    done
done

((failures == 0)) && echo "PASS: every start without a screen was refused in Belarusian"
exit $((failures > 0))
