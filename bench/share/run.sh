#!/usr/bin/env bash
# How long a pupil waits for the protocol write when 15 computers of a
# classroom leave the results screen at the same moment: on one shared folder
# of an SMB server on the loopback address (one client mount per computer),
# and for comparison on a local disk. Needs root, FUSE, smbd and smbnetfs.
#   bench/share/run.sh [ROUNDS]     ROUNDS moments of 15 writes each (default 20)
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-20}
computers=15
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVORNALY_EXTRAS=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target bench_share_write >/dev/null
bench=$PWD/build-bench/bench/share/bench_share_write
source tests/share/classroom.sh
reason=$(classroom_skip_reason)
[[ -z $reason ]] || { echo "cannot run: $reason"; exit 1; }
root=$(mktemp -d "${TMPDIR:-/tmp}/vornaly-bench-share.XXXXXX")
trap classroom_down EXIT
trap 'exit 1' INT TERM HUP
classroom_up "$root" "$computers"

# Runs the computers against FOLDER_i (a function of i) and prints the figures.
measure() {
    local label=$1 folder=$2 start pids=() i
    start=$(($(date +%s%3N) + 1000))
    for i in $(seq "$computers"); do
        as_computer "klas-$i" "$bench" "$(eval "echo $folder")/Protokol" "$rounds" "$start" \
            >"$root/$label.$i" &
        pids+=($!)
    done
    for i in "${!pids[@]}"; do wait "${pids[$i]}"; done
    sort -n "$root/$label".* | awk -v label="$label" '{w[NR] = $1} END {
        printf "| %s | %.1f ms | %.1f ms | %d |\n", label,
            w[int((NR + 1) / 2)] / 1000, w[NR] / 1000, NR }'
}
mkdir -p "$root/local"
echo "| 15 computers at once, one protocol block each | median wait | worst wait | writes |"
echo "| --- | --- | --- | --- |"
measure "shared folder (SMB server, 15 client mounts)" '${CLIENT_DIR[$i]}'
measure "local disk" '$root/local'
