#!/usr/bin/env bash
# tst_classroomsetup.sh SETUP.exe: a classroom set up by its administrator
# under wine. Two computers (two fresh prefixes, each with its own computer
# name) installed silently with one shared working folder start the test at
# the same moment: both must come up, and the starter's probe must leave no
# file in the class folder. The class sheet names the class lists there as
# Windows writes paths. Then the program is uninstalled while it runs:
# the uninstaller must refuse and leave everything (files, Start-menu
# entries, its own key) in place, and once the program is closed remove it.
# Needs root (each computer's name is set in a UTS name space of its own);
# runs on an X display of its own (tests/x11/run_x11.sh).
set -euo pipefail
[[ $(id -u) == 0 ]] || { echo "SKIP: the computers' names need root"; exit 77; }
setup=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
shared=$work/shared # the school's server, Z:\... to both computers
mkdir "$shared"
export WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LANG=be_BY.UTF-8
unset LC_ALL LANGUAGE
computers=(KLAS-01 KLAS-02)
pids=()
# on COMPUTER COMMAND...: runs a command on one computer: its prefix, its name.
on() {
    local name=$1
    shift
    WINEPREFIX=$work/$name unshare --uts sh -c 'hostname "$0" && exec "$@"' "$name" "$@"
}
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for name in "${computers[@]}"; do on "$name" wineserver -k 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "windows shown: $(xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | tr '\n' '|')" >&2
    tail -n 20 "$work"/*.log >&2 || true
    exit 1
}
# shellcheck source=within.sh
source "$(dirname "$0")/within.sh"
titles() { xdotool search --onlyvisible --name '^Тытульная застаўка$' 2>/dev/null | wc -l; }
folder_z="Z:${shared//\//\\}"

echo "== two computers installed with one shared folder"
# The program's folder without a blank: the uninstaller's _?= below takes no quotes.
for name in "${computers[@]}"; do
    on "$name" "$here/../../packaging/windows/wine-prefix.sh" "$work/$name"
    on "$name" wine "$setup" /S "/FOLDER=$folder_z" '/D=C:\Vornaly'
    on "$name" wineserver -w
done
[[ -f $shared/9a.kl ]] || fail "no class lists in the shared folder: $(ls "$shared")"

echo "== both start at the same moment"
# The other computer's probe as it stands in the folder at that moment: a
# fresh Windows gives the starter the same process number on every
# computer, so a probe named by it alone is in the way.
for n in $(seq 4 4 8192); do : >"$shared/.vornaly-start-$n"; done
planted=$(cd "$shared" && ls -A | grep '^\.vornaly-start' | sort)
for name in "${computers[@]}"; do
    program=$work/$name/drive_c/Vornaly
    (cd "$program" && on "$name" wine ./vornaly-start.exe >"$work/$name.log" 2>&1) &
    pids+=($!)
done
within 90 sh -c '[ "$(xdotool search --onlyvisible --name "^Тытульная застаўка$" | wc -l)" = 2 ]' ||
    fail "$(titles) of the two computers came up"
leftover=$(comm -13 <(echo "$planted") <(cd "$shared" && ls -A | grep '^\.vornaly-start' | sort))
[[ -z $leftover ]] || fail "the starter's probe left in the class folder: $leftover"
on KLAS-02 wineserver -k || true

echo "== the class sheet names the class lists as Windows writes paths"
mkdir -p "$work/KLAS-01/drive_c/sheet"
on KLAS-01 wine "$work/KLAS-01/drive_c/Vornaly/vornaly-sheet.exe" -o 'C:\sheet' "$folder_z" \
    >"$work/sheet.log" 2>&1 || true
page=$work/KLAS-01/drive_c/sheet/sheet.html
grep -qF "$folder_z\9a.kl" "$page" || fail "sheet.html names no $folder_z\9a.kl"
grep -qF "${folder_z//\\//}" "$page" && fail "sheet.html holds a path with forward slashes"

echo "== uninstalling while the program runs"
program=$work/KLAS-01/drive_c/Vornaly
menu=$work/KLAS-01/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Vornaly
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vornaly'
# Run in place (_?=), so that wine waits for it and hands on its exit code.
set +e
on KLAS-01 wine "$program/uninstall.exe" /S '_?=C:\Vornaly'
status=$?
set -e
((status != 0)) || fail "the uninstaller said it succeeded while the program runs"
for f in "$program/vornaly.exe" "$program/vornaly-start.exe" "$program/Qt6Core.dll" \
    "$program/platforms/qwindows.dll" "$program/uninstall.exe" "$menu/Vornaly.lnk"; do
    [[ -f $f ]] || fail "removed while the program runs: ${f#"$work/KLAS-01/"}"
done
on KLAS-01 wine reg query "$key" /v UninstallString >/dev/null 2>&1 ||
    fail "the uninstall key went while the program runs"
(($(titles) == 1)) || fail "the running program is gone"

echo "== and once it is closed"
on KLAS-01 wineserver -k || true
on KLAS-01 wine "$program/uninstall.exe" /S
on KLAS-01 wineserver -w
within 30 test ! -e "$program/vornaly.exe" || fail "not uninstalled once the program was closed"
[[ ! -e $program/uninstall.exe && ! -e $menu/Vornaly.lnk ]] || fail "the uninstaller or the menu stayed"
on KLAS-01 wine reg query "$key" >/dev/null 2>&1 && fail "the uninstall key stayed"
[[ -f $shared/9a.kl ]] || fail "the working folder lost its files"
echo "PASS: two computers started at once, uninstalling waited for the program"
