#!/usr/bin/env bash
# Builds the program and starts it in demo/. The Debian packages that
# building and running need are installed first when the caller is root;
# anyone else is shown the one command that installs them. Under sudo it
# only installs: the build is the caller's own (./run.sh again, as yourself).
set -euo pipefail
cd "$(dirname "$0")"
started=$SECONDS
phase() { echo "== $* ($((SECONDS - started)) s)"; }

./deps.sh run
if [[ $(id -u) -eq 0 && -n ${SUDO_USER:-} && ${SUDO_USER} != root ]]; then
    echo "The packages are installed. Build and start the program as $SUDO_USER: ./run.sh"
    exit 0
fi

phase "configuring build/ (cmake, its output in build/configure.log)"
mkdir -p build
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >build/configure.log 2>&1 ||
    { cat build/configure.log; exit 1; }
phase "building build/vornaly with $(nproc) jobs"
cmake --build build -j"$(nproc)" --target vornaly
phase "starting build/vornaly in demo/"
cd demo && exec ../build/vornaly
