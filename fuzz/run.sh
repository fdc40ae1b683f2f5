#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 60),
# all at once. Exits non-zero when any target finds a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORNALY_FUZZ=ON -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
targets=$(sed -n 's/^vornaly_fuzzer(\([a-z_]*\) .*/\1/p' fuzz/CMakeLists.txt)
cmake --build build-fuzz -j"$(nproc)" --target $targets
pids=()
for t in $targets; do
    mkdir -p "build-fuzz/corpus/$t"
    ASAN_OPTIONS=detect_leaks=0 "build-fuzz/fuzz/$t" -max_total_time="$seconds" -max_len=4096 -artifact_prefix=build-fuzz/ \
        "build-fuzz/corpus/$t" fuzz/seeds/"$t" >"build-fuzz/$t.log" 2>&1 &
    pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
    if ! wait "${pids[$i]}"; then
        status=1
    fi
done
for t in $targets; do
    echo "$t: $(grep -Eo 'DONE.*' "build-fuzz/$t.log" | tail -1)"
    grep -q 'ERROR\|deadly signal' "build-fuzz/$t.log" && { tail -40 "build-fuzz/$t.log"; status=1; }
done
exit $status
