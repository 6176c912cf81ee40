#!/usr/bin/env bash
# Builds the program and starts the 800x600 build (pass 1 for the 640x480 build).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
exec "build/bin/Quorvane${1:-2}"
