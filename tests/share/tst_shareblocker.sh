#!/usr/bin/env bash
# The whole program on a user-space mount, which it takes for a shared
# folder (bindfs over a local folder), while a pupil keeps lock folders fresh
# beside the files for 12 s (mkdir -p and touch every second), as a pupil at
# another computer of the class could. Two pupils finish meanwhile, one after
# the other: the screens go on at once, the first pupil is told on his results
# screen that his results line is kept on the computer, no box comes over
# another screen, and once the blocking pupil stops every results line and
# protocol block arrives once, whole and in order. Exits 77 (skipped) where root,
# FUSE, bindfs or Xvfb are missing.
#   tst_shareblocker.sh TST_SHAREDPROGRAM
set -uo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/xdisplays.sh"
reason=
[[ $(id -u) -eq 0 ]] || reason="needs root (a FUSE mount, unshare -u)"
[[ -n $reason || -c /dev/fuse ]] || reason="no /dev/fuse: FUSE is not available here"
for tool in bindfs fusermount3 Xvfb xdpyinfo iconv unshare; do
    [[ -n $reason ]] || command -v "$tool" >/dev/null || reason="$tool is not installed"
done
if [[ -n $reason ]]; then
    echo "SKIPPED: the blocked shared folder cannot be made here: $reason"
    exit 77
fi
root=$(mktemp -d "${TMPDIR:-/tmp}/vornaly-blocker.XXXXXX")
disk=$root/disk mnt=$root/mnt expected=$root/expected
mkdir -p "$disk" "$mnt" "$expected" "$root/xdg" "$root/data"
chmod 700 "$root/xdg"
blocker=
finish() {
    [[ -n $blocker ]] && kill "$blocker" 2>/dev/null
    drop_x_displays
    wait 2>/dev/null
    fusermount3 -u "$mnt" 2>/dev/null || umount -l "$mnt" 2>/dev/null
    rm -rf --one-file-system "$root"
}
trap finish EXIT
trap 'exit 1' INT TERM HUP
bindfs "$disk" "$mnt" || { echo "bindfs did not mount"; exit 1; }
printf '%s\r\n' "Алесь Барысевіч" "Ганна Вайцэховіч" | iconv -f UTF-8 -t CP1251 >"$mnt/9a.kl"

take_x_displays 1 "$root" || exit 1
number=${X_DISPLAYS[0]}

# The two pupils finish at START and START + 13 s and leave their results
# 7 s after, once the first attempt (5 s) is over; the lock folders are kept
# fresh from 1 s before the first finish for 12 s.
start=$(($(date +%s%3N) + 5000))
(
    wait_ms=$((start - 1000 - $(date +%s%3N)))
    ((wait_ms > 0)) && sleep "$((wait_ms / 1000)).$(printf '%03d' $((wait_ms % 1000)))"
    for _ in $(seq 12); do
        (cd "$mnt" && mkdir -p Protokol.lock klas-1.lock && touch Protokol.lock klas-1.lock)
        sleep 1
    done
) &
blocker=$!
(
    cd "$mnt" &&
        exec unshare -u sh -c 'hostname "$0" && exec "$@"' klas-1 \
            env DISPLAY=":$number" QT_QPA_PLATFORM=xcb LANG=be_BY.UTF-8 LC_ALL=be_BY.UTF-8 \
            XDG_RUNTIME_DIR="$root/xdg" XDG_DATA_HOME="$root/data" \
            VORNALY_SHARE_ENTRY=0 VORNALY_SHARE_START_MS=$start VORNALY_SHARE_ROUNDS=2 \
            VORNALY_SHARE_EXPECTED="$expected" VORNALY_SHARE_KEPT=1 VORNALY_SHARE_RETRY_MS=2000 \
            VORNALY_SHARE_STALE_MS=3000 VORNALY_SHARE_ROUND_MS=13000 VORNALY_SHARE_LEAVE_MS=7000 \
            VORNALY_SHARE_READ_MS=1000 \
            timeout 150 "$program"
) >"$root/program.log" 2>&1
status=$?
grep -E "took|told|FAIL|Loc:" "$root/program.log" | sed 's/^QDEBUG.*: //; s/^/  /'
if ((status != 0)); then
    echo "the program failed:"
    grep -vE "^(PASS|Totals|\*\*\*|Config)" "$root/program.log" | head -12
fi
if ! cmp -s "$disk/klas-1" "$expected/klas-1.results"; then
    echo "the results file does not hold its two lines once, in order"
    status=1
fi
if ! cmp -s "$disk/Protokol" "$expected/klas-1.protocol"; then
    echo "Protokol does not hold the two blocks once, whole, in order"
    status=1
fi
wait "$blocker"
blocker=
# The pupil's lock folders are taken over once left unchanged for the stale
# age (pinned to 3 s); nothing else stays.
left=$(cd "$disk" && ls -A | grep -vxE '9a\.kl|Protokol|klas-1' | tr '\n' ' ')
[[ -z $left ]] || { echo "left in the folder: $left"; status=1; }
((status == 0)) && echo "both results lines and both blocks arrived once, in order"
exit $status
