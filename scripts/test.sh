#!/usr/bin/env bash
# Builds the program and runs every test; then the suite again built with the sanitizers
# (build-san, clang), and each fuzz target for 30 s from its seeds. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
# The same build folder as the start command's, with the tests turned on again.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_TESTS=ON
cmake --build build -j"$(nproc)"
(cd build && ctest --output-on-failure -j"$(nproc)")

# The real spooler's test runs in the plain build only: it drives a system service, not our code.
CC=clang CXX=clang++ cmake -S . -B build-san -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVANE_TESTS=ON -DQUORVANE_SANITIZERS=ON -DQUORVANE_FUZZ=ON
cmake --build build-san -j"$(nproc)"
(
  cd build-san
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$PWD/../tests/sanitizer/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  ctest --output-on-failure -j"$(nproc)" -LE spooler
)
rm -rf build-san/corpora-ci
QUORVANE_CORPORA=build-san/corpora-ci bash scripts/fuzz.sh 30
