#!/usr/bin/env bash
# Fifteen computers of a classroom write into one shared folder on an SMB
# server at the same moment; every protocol block and results line must
# arrive whole and once. Needs root, FUSE, smbd and smbnetfs; exits 77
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

# Protokol and the results files hold blocks 0..N-1 of every computer.
expect() {
    local blocks=$1 i names=("klas-0:1")
    for i in $(seq "$computers"); do names+=("klas-$i:$blocks"); done
    "$worker" check "$SHARE_DIR" "${names[@]}"
}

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
# age and still write everything within their wait.
case_holder_killed() {
    local holder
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

run_case "15 computers x 1 block into an existing Protokol, at once" case_one_block_each
run_case "15 computers x 100 blocks, at once" case_hundred_blocks_each
run_case "a computer killed while it holds the lock, then 15 x 1 block" case_holder_killed
run_case "a live computer holds the lock for long" case_holder_alive
leftovers=$(find "$SHARE_DIR" -name '*.lock*' | wc -l)
echo "renamed lock folders left behind: $leftovers"
exit $failed
