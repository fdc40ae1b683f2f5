#!/usr/bin/env bash
# tst_installedwalk.sh SETUP.exe FOREGROUND.exe: the setup program installs
# silently into a fresh wine prefix, and one pupil walks through the
# installed program with real keys: title, registration, test, early-finish
# box, results, title, quit box. At every step the program shows one window,
# full-screen, whose caption is the screen or box in front, and Windows gives
# that window the keys. The results file, named as Windows names the computer,
# and "Protokol" must hold exactly the run's bytes. A second pupil's results
# screen is still up when the session ends (a log-out): its block reaches
# "Protokol", once, whole. FOREGROUND.exe tells which window has the
# keyboard. Runs on an X display of its own (tests/x11/run_x11.sh).
set -euo pipefail
setup=$(readlink -f "$1")
foreground=$(readlink -f "$2") # tests/wine/foregroundwindow.cpp
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LANG=be_BY.UTF-8
unset LC_ALL LANGUAGE
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "windows shown:" >&2
    windows_shown >&2 || true
    echo "the keyboard's window, as Windows sees it: $(wine "$foreground" 2>/dev/null)" >&2
    echo "the program's output:" >&2
    tail -n 40 "$work/program.log" >&2 || true
    import -window root "${VORNALY_WALK_SHOT:-$work/failed.png}" 2>/dev/null || true
    exit 1
}
# shellcheck source=within.sh
source "$(dirname "$0")/within.sh"
# Wine starts programs slowly.
await() { within 60 "$@"; }
# The captions of the windows shown on the X server.
windows_shown() { xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null; }
# The program's one window is all that is shown, with this caption.
shown() { [[ $(windows_shown) == "$1" ]]; }
gone() { [[ -z $(windows_shown) ]]; }
# The screen or box in front with the keyboard: the one window so named,
# and active for Windows, which hands it the keys (the X server's focus
# stays on the pointer's window: there is no window manager).
active() { shown "$1" && [[ $(wine "$foreground" 2>/dev/null) == "$1" ]]; }
# The one window covers the whole screen.
full_screen() {
    local screen window
    screen=$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*x[0-9]*\) pixels.*/\1/p')
    window=$(xdotool search --onlyvisible --name '.' getwindowgeometry %@ | sed -n 's/^ *Geometry: //p')
    [[ $window == "$screen" ]] && xdotool search --onlyvisible --name '.' getwindowgeometry %@ |
        grep -q 'Position: 0,0 '
}
key() {
    xdotool key --clearmodifiers "$@"
    sleep 0.3 # a pupil's pace: the screen takes each key before the next
}
# The first key on a title just shown, pressed again, as a pupil would, if
# no registration screen comes within 10 s; the walk says so.
open_registration() {
    for attempt in 1 2 3; do
        key space
        within 10 active "Знаёмства." && return 0
        echo "NOTE: the title took no key within 10 s (press $attempt)" >&2
    done
    return 1
}

"$here/../../packaging/windows/wine-prefix.sh" "$WINEPREFIX"
drive=$WINEPREFIX/drive_c
folder=$drive/Klas

echo "== silent installation into C:\\Klas"
wine "$setup" /S '/FOLDER=C:\Klas'
wineserver -w
program=$drive/Program\ Files/Vornaly
menu=$drive/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Vornaly
for f in "$program/vornaly.exe" "$program/vornaly-start.exe" "$program/vornaly-sheet.exe" \
    "$program/uninstall.exe" "$program/platforms/qwindows.dll" "$menu/Vornaly.lnk" \
    "$menu/Vornaly — класны ліст.lnk" "$folder/9a.kl" "$folder/bor6.bmp"; do
    [[ -f $f ]] || fail "not installed: ${f#"$drive/"}"
done
cmp -s "$here/../../demo/9a.kl" "$folder/9a.kl" || fail "9a.kl differs from the sample"
# Where the records a shared folder did not take wait, outside every profile.
[[ -d $drive/ProgramData/Vornaly/spool ]] || fail "no spool folder in ProgramData"

echo "== one pupil's walk"
(cd "$program" && wine ./vornaly-start.exe >"$work/program.log" 2>&1) &
await shown "Тытульная застаўка" || fail "no title screen"
await active "Тытульная застаўка" || fail "the title screen has no keyboard"
full_screen || fail "the window does not cover the screen"
started=$(date +%s)
open_registration || fail "no registration screen"
key Down Return # into the class list: 9a
key Return      # the first pupil
key Return      # "Далей"
await active "Тест по астрономии №1" || fail "no test screen"
key Escape
await active Vornaly || fail "no early-finish box"
key Tab space # from "Не" to "Так"
await active "Итог работы" || fail "no results screen"
finished=$(date +%s)
key Tab Tab a # past the list onto "Далей", and any letter closes
await active "Тытульная застаўка" || fail "the title did not come back"

echo "== the files of the run"
computer=$(hostname | tr '[:lower:]' '[:upper:]' | cut -c1-15)
results=$folder/$computer
[[ -f $results ]] || fail "no results file $computer: $(ls "$folder")"
line=$(iconv -f CP1251 -t UTF-8 "$results" | tr -d '\r')
pupil="Аляксандраў Андрэй (9a)"
[[ $line =~ ^"$pupil "([0-9]+-[0-9]+-[0-9]+\ [0-9]+:[0-9]+)"; бал:0 з 20; час:"([0-9]+)" з 600; адзнака:0"$ ]] ||
    fail "results line: $line"
stamp=${BASH_REMATCH[1]} seconds=${BASH_REMATCH[2]}
ok=
for t in $(seq "$started" 60 "$((finished + 60))"); do
    [[ $(date -d "@$t" '+%Y-%-m-%-d %-H:%-M') == "$stamp" ]] && ok=yes
done
[[ -n $ok ]] || fail "stamp $stamp is not the time of the run"
((seconds <= finished - started + 1)) || fail "$seconds seconds used in a run of $((finished - started))"
printf '%s %s; бал:0 з 20; час:%s з 600; адзнака:0\r\n' "$pupil" "$stamp" "$seconds" |
    iconv -f UTF-8 -t CP1251 >"$work/results.expected"
cmp "$work/results.expected" "$results" || fail "results file differs"
{
    printf -- '------------------------------------------\r\n'
    printf 'Тэст перарваны па запатрабаванню...\r\n'
    printf '%s %s %s. Адзнака 0. Балы 0. Час %s секунд.\r\n' "$pupil" "$stamp" "$computer" \
        "$seconds"
    printf ' \r\n'
} | iconv -f UTF-8 -t CP1251 >"$work/protokol.expected"
cmp "$work/protokol.expected" "$folder/Protokol" || fail "Protokol differs"

echo "== quitting, and uninstalling leaves the working folder"
key Escape
await active Vornaly || fail "no box asking before quitting"
key Tab space
await gone || fail "did not quit"

echo "== a log-out while a finished run's results are shown"
(cd "$program" && wine ./vornaly-start.exe >>"$work/program.log" 2>&1) &
await active "Тытульная застаўка" || fail "no title screen at the second start"
open_registration || fail "no registration screen at the second start"
key Down Return
key Return
key Return
await active "Тест по астрономии №1" || fail "no test screen at the second start"
key Escape
await active Vornaly || fail "no early-finish box at the second start"
key Tab space
await active "Итог работы" || fail "no results screen at the second start"
# The session's end as Windows tells it to every program (WM_QUERYENDSESSION,
# WM_ENDSESSION); a program that is not gone then is ended.
wine wineboot --end-session --force
await gone || fail "the program outlived the session"
protocol=$(iconv -f CP1251 -t UTF-8 "$folder/Protokol" | tr -d '\r')
blocks=$(grep -c '^Тэст перарваны па запатрабаванню...$' <<<"$protocol" || true)
((blocks == 2)) || fail "Protokol holds $blocks blocks after the log-out, not 2:
$protocol"
[[ $(tail -1 <<<"$protocol") == " " && $(grep -c "^$pupil .* Адзнака 0\." <<<"$protocol") == 2 ]] ||
    fail "the second block is not whole:
$protocol"
wine "$program/uninstall.exe" /S
wineserver -w
await test ! -e "$program/vornaly.exe" || fail "the program is still installed"
[[ -f $folder/Protokol && -f $results && -f $folder/9a.kl ]] || fail "the working folder lost files"
echo "PASS: installed, walked, uninstalled"
