#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in demo/.
set -euo pipefail
cd "$(dirname "$0")"
./deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target vornaly
cd demo && exec ../build/vornaly
