#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the normal
# build, once in the Windows build under wine (with the setup program and a
# pupil's walk in the installed program), once in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets for a
# bounded time.
set -euo pipefail
cd "$(dirname "$0")"
./deps.sh run tests windows
jobs=$(nproc)
passed=0

# Runs ctest in the given build folder and adds its test count to $passed.
run_ctest() {
    local log
    log=$(mktemp)
    "$@" 2>&1 | tee "$log"
    local status=${PIPESTATUS[0]}
    local count
    count=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log")
    rm -f "$log"
    ((status == 0)) || exit "$status"
    passed=$((passed + ${count:-0}))
}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORNALY_EXTRAS=ON >/dev/null
echo "== format of the C++ files (clang-format, dry run) =="
cmake --build build --target format-check
cmake --build build -j"$jobs"
run_ctest ctest --test-dir build --output-on-failure -j"$jobs"

echo "== Debian package: lintian, validators, install and removal in a fresh chroot =="
tests/packaging/tst_package.sh build
passed=$((passed + 1))

echo "== Windows build: the tests under wine, the setup program and a pupil's walk =="
run_ctest tests/wine/run.sh
passed=$((passed + 1))

echo "== sanitizer build (ASan + UBSan) =="
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVORNALY_SANITIZE=ON -DVORNALY_EXTRAS=OFF >/dev/null
cmake --build build-asan -j"$jobs"
run_ctest env ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== fuzzing (libFuzzer, ${VORNALY_FUZZ_SECONDS:-60} s per target) =="
fuzz/run.sh "${VORNALY_FUZZ_SECONDS:-60}"
fuzzers=$(grep -c '^vornaly_fuzzer(' fuzz/CMakeLists.txt)

echo "all: $((passed + fuzzers)) passed, 0 failed"
