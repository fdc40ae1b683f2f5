#!/usr/bin/env bash
# The desktop session ends while the program runs: a log-out or shut-down
# sends SIGTERM or SIGHUP, or takes the X server away. With a finished run's
# results screen up, its protocol block must reach "Protokol" once and whole
# before the program ends; with a run still going, nothing is written.
# The real program on Xvfb, driven by real keys, without a window manager.
#
#   tst_sessionend.sh PROGRAM X11_RUNNER
#
# Each case runs on a display of its own through the X11 runner, which calls
# this script again as: tst_sessionend.sh --case ENDING FINISHED PROGRAM.
set -uo pipefail

if [[ ${1:-} != --case ]]; then
    program=$1 runner=$2
    failures=0
    for ending in TERM HUP X; do
        for finished in yes no; do
            [[ $ending == HUP && $finished == no ]] && continue
            if ! "$runner" --size 1024x768 -- "$0" --case "$ending" "$finished" "$program"; then
                failures=$((failures + 1))
            fi
        done
    done
    ((failures == 0)) && echo "PASS: every session end kept the records it owed"
    exit $((failures > 0))
fi

ending=$2 finished=$3 program=$4
case_name="$ending, run finished: $finished"
work=$(mktemp -d /tmp/vornaly-sessionend.XXXXXX)
pid=
cleanup() {
    [[ -n $pid ]] && kill -9 "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $case_name: $*"
    [[ -f $work/stderr ]] && sed 's/^/  program: /' "$work/stderr"
    exit 1
}

# Waits up to 20 s for a command to succeed.
await() {
    for _ in $(seq 200); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
shown() { xdotool search --onlyvisible --name "$1"; }

# One pupil in the list, in Windows-1251 as a class list is kept.
printf 'Алесь Барысевіч\r\n' | iconv -f UTF-8 -t CP1251 >"$work/9a.kl"
cd "$work" || exit 1
"$program" 2>"$work/stderr" &
pid=$!

await shown "^Тытульная застаўка$" || fail "the title screen did not come up"
# A key on the title opens the registration (pressed again until it does:
# the title may take a moment to have the keyboard).
for _ in $(seq 100); do
    shown "^Знаёмства\.$" >/dev/null && break
    xdotool key space
    sleep 0.2
done
shown "^Знаёмства\.$" >/dev/null || fail "the registration did not open"
xdotool key --delay 150 Down Return Return Return
await shown "^Тест по астрономии" || fail "the test did not start"
if [[ $finished == yes ]]; then
    xdotool key Escape
    await shown "^Vornaly$" || fail "no early-finish box"
    xdotool key n # the key marked Т: "Так"
    await shown "^Итог работы$" || fail "the results screen did not come up"
fi
results=$(find "$work" -maxdepth 1 -type f ! -name 9a.kl ! -name Protokol ! -name stderr)
[[ $finished == yes && -z $results ]] && fail "no results line before the session ended"
[[ -e Protokol ]] && fail "a protocol block was written before the session ended"

case $ending in
TERM) kill -TERM "$pid" ;;
HUP) kill -HUP "$pid" ;;
X) kill "$(tr -d ' ' <"/tmp/.X${DISPLAY#:}-lock")" ;; # the X server goes away
esac
await sh -c "! kill -0 $pid" || fail "the program did not end"
wait "$pid"
status=$?
pid=
((status < 128)) || fail "the program was killed by signal $((status - 128))"

if [[ $finished == no ]]; then
    [[ -e Protokol ]] && fail "a run still going wrote a protocol block"
    [[ -z $(find "$work" -maxdepth 1 -type f ! -name 9a.kl ! -name stderr) ]] ||
        fail "a run still going wrote a file"
    echo "PASS: $case_name: nothing written, exit status $status"
    exit 0
fi

# The block as closing the results screen writes it: the separator, the
# early-finish line, the summary line (made of the results line's pieces and
# the computer's name), the blank line; in Windows-1251 with CR LF.
line=$(iconv -f CP1251 -t UTF-8 "$results" | tr -d '\r')
[[ $(wc -l <<<"$line") == 1 ]] || fail "not one results line: $line"
re='^(.*) ([0-9]+-[0-9]+-[0-9]+ [0-9]+:[0-9]+); бал:([0-9]+) з 20; час:([0-9]+) з 600; адзнака:([0-9]+)$'
[[ $line =~ $re ]] || fail "a results line out of form: $line"
pupil=${BASH_REMATCH[1]} stamp=${BASH_REMATCH[2]} score=${BASH_REMATCH[3]}
seconds=${BASH_REMATCH[4]} mark=${BASH_REMATCH[5]}
[[ $pupil == "Алесь Барысевіч (9a)" ]] || fail "the results line names $pupil"
computer=$(uname -n)
printf '%s\r\n' "$(printf '%.0s-' $(seq 42))" "Тэст перарваны па запатрабаванню..." \
    "$pupil $stamp $computer. Адзнака $mark. Балы $score. Час $seconds секунд." " " |
    iconv -f UTF-8 -t CP1251 >"$work/expected"
cmp -s "$work/expected" Protokol ||
    fail "Protokol is not the block owed: $(iconv -f CP1251 -t UTF-8 Protokol 2>/dev/null | cat -A)"
echo "PASS: $case_name: the block written once, exit status $status"
