#!/usr/bin/env bash
# Fifteen computers of a classroom write into one shared folder on an SMB
# server at the same moment, also while the server is away and when a
# computer is killed while delivering; every protocol block and results line
# must arrive whole, once and in its computer's order. Needs root, FUSE, smbd and smbnetfs; exits 77
# (skipped) where they are missing.
#   tst_shareclassroom.sh SHARE_WORKER
set -uo pipefail
worker=$(realpath "$1")
here=$(dirname "$0")
source "$here/classroom.sh"
computers=15

reason=$(classroom_skip_reason)
if [[ -n $reason ]]; then
    echo "SKIPPED: the shared-folder classroom cannot run here: $reason"
    exit 77
fi
root=$(mktemp -d "${TMPDIR:-/tmp}/vornaly-classroom.XXXXXX")
trap classroom_down EXIT
trap 'exit 1' INT TERM HUP
classroom_up "$root" "$computers" || exit 1
# A working folder: pupils register from its class list.
printf 'Алесь Барысевіч\r\n' | iconv -f UTF-8 -t CP1251 >"$SHARE_DIR/9a.kl"
protokol() { echo "${CLIENT_DIR[$1]}/Protokol"; }

# Every computer appends COUNT blocks from FIRST on, all starting at once.
all_at_once() {
    local first=$1 count=$2 start pids=() i status=0
    start=$(($(date +%s%3N) + 500))
    for i in $(seq "$computers"); do
        as_computer "klas-$i" timeout 120 "$worker" append "$(protokol "$i")" "$first" "$count" \
            "$start" >"$root/waits.$i" &
        pids+=($!)
    done
    for i in "${!pids[@]}"; do wait "${pids[$i]}" || status=1; done
    sort -n "$root"/waits.* | awk '{w[NR] = $1} END {
        printf "  the write took %.1f ms in the median, %.1f ms at worst (%d writes)\n",
            w[int((NR + 1) / 2)] / 1000, w[NR] / 1000, NR }'
    return $status
}

# Protokol and the results files hold blocks 0..N-1 of every computer, and
# of the computers named NAME:COUNT blocks 0..COUNT-1.
expect() {
    local blocks=$1 i item names=("klas-0:1")
    shift
    declare -A count
    for i in $(seq "$computers"); do count[klas-$i]=$blocks; done
    for item in "$@"; do count[${item%%:*}]=${item#*:}; done
    for i in $(seq "$computers"); do names+=("klas-$i:${count[klas-$i]}"); done
    "$worker" check "$SHARE_DIR" "${names[@]}"
}

# Computer i's own spool, outside the share.
spool_of() { echo "$root/client$1/data"; }

failed=0
run_case() {
    echo "== $1"
    shift
    if "$@"; then echo "   passed"; else echo "   FAILED"; failed=1; fi
}

# An existing "Protokol" (one block of another computer), then the end of a
# lesson: every computer writes its block at the same moment.
case_one_block_each() {
    local status=0
    as_computer klas-0 "$worker" append "$(protokol 1)" 0 1 0 >/dev/null || status=1
    all_at_once 0 1 || status=1
    expect 1 || status=1
    return $status
}
case_hundred_blocks_each() {
    local status=0
    all_at_once 1 100 || status=1
    expect 101 || status=1
    return $status
}

# A computer dies holding the lock: the others take it over after its stated
# age (pinned to 2 s here) and still write everything within their wait.
case_holder_killed() {
    local holder
    export SHARE_STALE_MS=2000
    # Started directly, so that $! is the holder itself.
    unshare -u sh -c 'hostname klas-0 && exec "$@"' sh "$worker" hold "$(protokol 1)" \
        >"$root/hold.out" &
    holder=$!
    for _ in $(seq 100); do
        grep -q held "$root/hold.out" && break
        sleep 0.05
    done
    grep -q held "$root/hold.out" || { echo "  the holder did not get the lock"; return 1; }
    kill -KILL "$holder"
    wait "$holder" 2>/dev/null
    [[ -d $SHARE_DIR/Protokol.lock ]] || { echo "  the dead holder left no lock"; return 1; }
    local status=0
    all_at_once 101 1 || status=1
    expect 102 || status=1
    if [[ -e $SHARE_DIR/Protokol.lock || -e $SHARE_DIR/Protokol.lock.break ]]; then
        echo "  a lock stayed behind"
        status=1
    fi
    unset SHARE_STALE_MS
    return $status
}

# A computer holds the lock and shows it is alive: the others give up after
# their bound and report the write as failed (the pupil is told).
case_holder_alive() {
    local holder started elapsed status=0
    unshare -u sh -c 'hostname klas-0 && exec "$@"' sh "$worker" hold "$(protokol 1)" alive \
        >"$root/alive.out" &
    holder=$!
    for _ in $(seq 100); do
        grep -q held "$root/alive.out" && break
        sleep 0.05
    done
    started=$(date +%s%3N)
    if as_computer klas-1 timeout 60 "$worker" append "$(protokol 1)" 500 1 0 >/dev/null 2>&1; then
        echo "  the write went through a lock held by a live computer"
        status=1
    fi
    elapsed=$(($(date +%s%3N) - started))
    echo "  the write was given up as failed after $elapsed ms"
    kill -KILL "$holder"
    wait "$holder" 2>/dev/null
    rmdir "$SHARE_DIR/Protokol.lock" 2>/dev/null
    return $status
}

# The server is away for 20 s while two computers finish: their records wait
# in their spools and arrive once it is back.
case_server_away() {
    local status=0 pids=() i pid started
    classroom_server_stop
    for i in 1 2; do
        as_computer "klas-$i" env XDG_DATA_HOME="$(spool_of "$i")" SHARE_RETRY_MS=1000 \
            timeout 150 "$worker" submit "$(protokol "$i")" 102 1 0 >/dev/null &
        pids+=($!)
    done
    sleep 20 # how long the server stays away
    for i in 1 2; do
        if (($(find "$(spool_of "$i")" -name '*.rec' | wc -l) != 2)); then
            echo "  klas-$i does not keep its two records while the server is away"
            status=1
        fi
    done
    started=$(date +%s%3N)
    classroom_server_start || return 1
    for pid in "${pids[@]}"; do wait "$pid" || status=1; done
    echo "  the kept records arrived $(($(date +%s%3N) - started)) ms after the server came back"
    expect 102 klas-1:103 klas-2:103 || status=1
    return $status
}

# A computer killed (kill -9) twice in the middle of delivering the 40
# blocks and lines it kept; the next start delivers the rest, taking over
# the lock the killed program may have left after its stated age (pinned to
# 2 s here).
case_killed_while_delivering() {
    local status=0 pid at spool
    export SHARE_STALE_MS=2000
    spool=$(spool_of 3)
    as_computer klas-3 env XDG_DATA_HOME="$spool" "$worker" keep "$(protokol 3)" 102 40 || return 1
    for at in 10 25; do
        # Started directly, so that $! is the delivering program itself.
        unshare -u sh -c 'hostname klas-3 && exec "$@"' sh env XDG_DATA_HOME="$spool" \
            "$worker" deliver &
        pid=$!
        # Killed once that many blocks arrived, while a delivery has begun
        # (noted its offset) and not yet been cleared from the spool.
        for _ in $(seq 3000); do
            (($(LC_ALL=C grep -ac 'klas-3, [^,]* 1[0-4][0-9], [^ ]* 0:' "$SHARE_DIR/Protokol") \
                >= at + 2)) && grep -rlaq 'vornaly attempt' "$spool" 2>/dev/null && break
            sleep 0.005
        done
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null
        # An attempt noted beside its record: killed after the note, before the
        # clean-up, whether before or after the write itself.
        echo "  killed with $(find "$spool" -name '*.rec' | wc -l) records still kept," \
            "$(grep -rla 'vornaly attempt' "$spool" 2>/dev/null | wc -l) of them begun"
    done
    as_computer klas-3 env XDG_DATA_HOME="$spool" timeout 150 "$worker" deliver || status=1
    unset SHARE_STALE_MS
    expect 102 klas-1:103 klas-2:103 klas-3:142 || status=1
    return $status
}

# One account whose home lies on the server: six computers keep their records
# in the one data folder at the same moment (the server is there, so each
# is written at once, too); every record arrives once, and each computer's
# spool is its own and empty afterwards.
case_one_home() {
    local status=0 pids=() i start firsts=(0 103 103 142 102 102 102)
    local home=$SHARE_DIR/home
    mkdir -p "$home" && chmod 777 "$home"
    start=$(($(date +%s%3N) + 500))
    for i in 1 2 3 4 5 6; do
        as_computer "klas-$i" env XDG_DATA_HOME="${CLIENT_DIR[$i]}/home" SHARE_RETRY_MS=1000 \
            timeout 150 "$worker" submit "$(protokol "$i")" "${firsts[$i]}" 20 "$start" \
            >/dev/null &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || status=1; done
    expect 102 klas-1:123 klas-2:123 klas-3:162 klas-4:122 klas-5:122 klas-6:122 || status=1
    local folders
    folders=$(cd "$home/vornaly" && ls | sort | tr '\n' ' ')
    [[ $folders == "klas-1 klas-2 klas-3 klas-4 klas-5 klas-6 " ]] ||
        { echo "  the spools in the home: $folders"; status=1; }
    if [[ -n $(find "$home" -name '*.rec') ]]; then
        echo "  records stayed in the spools"
        status=1
    fi
    rm -rf "$home"
    return $status
}

# A record kept for the share, then the share is not mounted where the
# program runs: the folder under the mount point (with a class list copied
# into it) takes nothing, and once the share is mounted there again the
# record arrives, once.
case_share_unmounted() {
    local status=0 spool=$root/client7/unmounted mnt=$root/client7/mnt-again
    mkdir -p "$mnt"
    mount --bind "${CLIENT_DIR[7]}" "$mnt" || { echo "  cannot bind the share"; return 1; }
    as_computer klas-7 env XDG_DATA_HOME="$spool" "$worker" keep "$mnt/Protokol" 102 1 || status=1
    umount "$mnt"
    cp "$SHARE_DIR/9a.kl" "$mnt/"
    if as_computer klas-7 env XDG_DATA_HOME="$spool" timeout 8 "$worker" deliver; then
        echo "  the record was delivered into the folder under the mount point"
        status=1
    fi
    local under
    under=$(cd "$mnt" && ls -A | tr '\n' ' ')
    [[ $under == "9a.kl " ]] || { echo "  written under the mount point: $under"; status=1; }
    rm -f "$mnt/9a.kl"
    mount --bind "${CLIENT_DIR[7]}" "$mnt" || { echo "  cannot bind the share again"; return 1; }
    as_computer klas-7 env XDG_DATA_HOME="$spool" timeout 150 "$worker" deliver || status=1
    umount "$mnt"
    expect 102 klas-1:123 klas-2:123 klas-3:162 klas-4:122 klas-5:122 klas-6:122 klas-7:103 ||
        status=1
    return $status
}

# A kiosk account: the records kept while the server is away, then the home
# wiped at log-out; the package's spool folder (here in a mount namespace of
# the case's own, on a memory file system over /var/spool) keeps them, and
# the next start in a fresh home delivers them.
case_wiped_home() {
    local home=$root/client8/home
    classroom_server_stop
    # shellcheck disable=SC2016
    unshare -m --propagation private bash -c '
        worker=$1 protokol=$2 home=$3 server_up=$4
        mount -t tmpfs -o mode=755 spool /var/spool || exit 1
        mkdir -m 1777 /var/spool/vornaly
        unshare -u sh -c "hostname klas-8 && exec env XDG_DATA_HOME=$home \"$worker\" keep \"$protokol\" 102 1" ||
            exit 1
        [[ -n $(find /var/spool/vornaly -name "*.rec") ]] ||
            { echo "  the record is not in the package spool folder"; exit 1; }
        rm -rf "$home" # the end of the session
        touch "$server_up.wait"
        while [[ ! -e $server_up ]]; do sleep 0.1; done
        unshare -u sh -c "hostname klas-8 && exec env XDG_DATA_HOME=$home timeout 150 \"$worker\" deliver"
    ' _ "$worker" "$(protokol 8)" "$home" "$root/server-up" &
    local pid=$! status=0
    while [[ ! -e $root/server-up.wait ]] && kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
    classroom_server_start || status=1
    touch "$root/server-up"
    wait "$pid" || status=1
    expect 102 klas-1:123 klas-2:123 klas-3:162 klas-4:122 klas-5:122 klas-6:122 klas-7:103 \
        klas-8:103 || status=1
    return $status
}

# Two programs of one account on one computer start at once over the 40
# records the computer kept: one at a time delivers, each record arrives once.
case_two_programs_one_spool() {
    local status=0 spool=$root/client9/data pids=() n
    as_computer klas-9 env XDG_DATA_HOME="$spool" "$worker" keep "$(protokol 9)" 102 40 || return 1
    for n in 1 2; do
        as_computer klas-9 env XDG_DATA_HOME="$spool" timeout 150 "$worker" deliver &
        pids+=($!)
    done
    for n in "${pids[@]}"; do wait "$n" || status=1; done
    expect 102 klas-1:123 klas-2:123 klas-3:162 klas-4:122 klas-5:122 klas-6:122 klas-7:103 \
        klas-8:103 klas-9:142 || status=1
    return $status
}

# A computer's write stalls 6 s on its way to the server (strace holds its
# first pwrite back) while another computer writes: the stalled computer's
# lock is not taken over, and both blocks arrive whole, the second after the
# first. The two blocks differ in length, so that one written over the other
# would leave a torn piece.
case_write_stalled() {
    local status=0 stalled started
    as_computer klas-1 timeout 60 strace -o /dev/null -e trace=pwrite64 \
        -e inject=pwrite64:delay_enter=6000000:when=1 \
        "$worker" append "$(protokol 1)" 123 1 0 >/dev/null &
    stalled=$!
    for _ in $(seq 200); do
        [[ -d $SHARE_DIR/Protokol.lock ]] && break
        sleep 0.02
    done
    [[ -d $SHARE_DIR/Protokol.lock ]] || { echo "  the stalled computer took no lock"; return 1; }
    started=$(date +%s%3N)
    sleep 1
    as_computer klas-12 env XDG_DATA_HOME="$(spool_of 12)" SHARE_RETRY_MS=500 \
        timeout 60 "$worker" submit "$(protokol 12)" 102 1 0 >/dev/null || status=1
    echo "  the second computer's block arrived $(($(date +%s%3N) - started)) ms after the" \
        "first computer took the lock"
    wait "$stalled" || { echo "  the stalled computer did not write its block"; status=1; }
    expect 102 klas-1:124 klas-2:123 klas-3:162 klas-4:122 klas-5:122 klas-6:122 klas-7:103 \
        klas-8:103 klas-9:142 klas-12:103 || status=1
    return $status
}

run_case "15 computers x 1 block into an existing Protokol, at once" case_one_block_each
run_case "15 computers x 100 blocks, at once" case_hundred_blocks_each
run_case "a computer killed while it holds the lock, then 15 x 1 block" case_holder_killed
run_case "a live computer holds the lock for long" case_holder_alive
run_case "the server away for 20 s while two computers finish" case_server_away
run_case "a computer killed twice while delivering what it kept" case_killed_while_delivering
run_case "six computers, one home on the server, 20 records each at once" case_one_home
run_case "a record kept for the share, the share not mounted at the next start" case_share_unmounted
run_case "a kiosk home wiped after a record was kept, the package's spool there" case_wiped_home
run_case "two programs of one account on one computer, one spool" case_two_programs_one_spool
run_case "a write stalled 6 s while another computer writes" case_write_stalled
leftovers=$(find "$SHARE_DIR" -name '*.lock*' | wc -l)
echo "renamed lock folders left behind: $leftovers"
exit $failed
