#!/usr/bin/env bash
# Two pupils' accounts of one computer share one working folder, as the
# README's recipe makes it: a folder of the pupils' group (mode 2775) and a
# folder writable by all (1777). Each account, with the usual umask 022, runs
# the whole program in the pupils' locale after the other; the first creates
# the results file and Protokol, the second must append to both. Exits 77
# (skipped) where root, useradd, setpriv or Xvfb are missing.
#   tst_twoaccounts.sh TST_SHAREDPROGRAM
set -uo pipefail
program=$(realpath "$1")
here=$(dirname "$0")
source "$here/xdisplays.sh"
reason=
[[ $(id -u) -eq 0 ]] || reason="needs root (accounts of its own, unshare -u)"
for tool in useradd userdel groupadd groupdel setpriv unshare dbus-run-session Xvfb xdpyinfo iconv; do
    [[ -n $reason ]] || command -v "$tool" >/dev/null || reason="$tool is not installed"
done
if [[ -n $reason ]]; then
    echo "SKIPPED: two accounts cannot be made here: $reason"
    exit 77
fi

root=$(mktemp -d "${TMPDIR:-/tmp}/vornaly-accounts.XXXXXX")
chmod 755 "$root"
group=vpupils$$
pupils=("vpupil$$a" "vpupil$$b")
finish() {
    local pupil
    drop_x_displays
    for pupil in "${pupils[@]}"; do userdel "$pupil"; done
    groupdel "$group" 2>/dev/null
    rm -rf --one-file-system "$root"
}
trap finish EXIT
trap 'exit 1' INT TERM HUP
groupadd "$group" || exit 1
for pupil in "${pupils[@]}"; do
    useradd -M -N -g "$group" -d "$root/$pupil" -s /usr/sbin/nologin "$pupil" || exit 1
    mkdir -p "$root/$pupil"
    chown "$pupil:$group" "$root/$pupil"
    chmod 700 "$root/$pupil"
done
take_x_displays 1 "$root" || exit 1

# One account's pupil runs the program in FOLDER, in a desktop session's
# bus of its own (which ends with it, so that the account can be removed);
# what he should have written goes to his home.
run_as() {
    local pupil=$1 folder=$2 home=$root/$1
    rm -rf "$home/expected" "$home/data"
    setpriv --reuid="$pupil" --regid="$group" --init-groups mkdir -p "$home/expected" "$home/run"
    chmod 700 "$home/run"
    (
        cd "$folder" &&
            exec unshare -u sh -c 'hostname "$0" && exec "$@"' klas-1 \
                setpriv --reuid="$pupil" --regid="$group" --init-groups \
                env -i PATH="$PATH" HOME="$home" DISPLAY=":${X_DISPLAYS[0]}" QT_QPA_PLATFORM=xcb \
                LANG=be_BY.UTF-8 LC_ALL=be_BY.UTF-8 XDG_RUNTIME_DIR="$home/run" \
                XDG_DATA_HOME="$home/data" VORNALY_SHARE_ENTRY=0 VORNALY_SHARE_ROUNDS=1 \
                VORNALY_SHARE_START_MS=$(($(date +%s%3N) + 4000)) VORNALY_SHARE_DRAIN_MS=15000 \
                VORNALY_SHARE_EXPECTED="$home/expected" \
                sh -c 'umask 022 && exec dbus-run-session -- timeout 120 "$0"' "$program"
    ) >"$home/program.log" 2>&1 || {
        echo "  the program of $pupil failed:"
        grep -vE "^(PASS|Totals|\*\*\*|Config)" "$home/program.log" | head -8 | sed 's/^/    /'
        return 1
    }
}

# FOLDER's two files hold the records of both accounts, in turn, and may be
# written by the same accounts as the folder: MODE, and in a group's folder
# the folder's group.
check_folder() {
    local folder=$1 mode=$2 status=0 file expected want
    for file in klas-1:results Protokol:protocol; do
        expected=$(cat "$root/${pupils[0]}/expected/klas-1.${file#*:}" \
            "$root/${pupils[1]}/expected/klas-1.${file#*:}")
        if [[ $(cat "$folder/${file%%:*}") != "$expected" ]]; then
            echo "  ${file%%:*} does not hold the records of both accounts"
            status=1
        fi
        want=$mode
        [[ $mode == 664 ]] && want="$mode group $(stat -c %G "$folder")"
        if [[ $(stat -c '%a group %G' "$folder/${file%%:*}") != "$want"* ]]; then
            echo "  ${file%%:*} is $(stat -c '%a %U:%G' "$folder/${file%%:*}"), not $want"
            status=1
        fi
    done
    return $status
}

status=0
for kind in group:2775:664 all:1777:666; do
    IFS=: read -r name folder_mode file_mode <<<"$kind"
    folder=$root/$name
    mkdir "$folder"
    [[ $name == group ]] && chgrp "$group" "$folder"
    chmod "$folder_mode" "$folder"
    printf '%s\r\n' "Алесь Барысевіч" | iconv -f UTF-8 -t CP1251 >"$folder/9a.kl"
    chmod 644 "$folder/9a.kl"
    echo "== a folder of mode $folder_mode for two accounts"
    case_status=0
    for pupil in "${pupils[@]}"; do run_as "$pupil" "$folder" || case_status=1; done
    check_folder "$folder" "$file_mode" || case_status=1
    ((case_status == 0)) && echo "   passed" || { echo "   FAILED"; status=1; }
done
exit $status
