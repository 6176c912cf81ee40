#!/usr/bin/env bash
# Runs every fuzz target for SECONDS seconds from its seeds, at most QUORVANE_FUZZ_PARALLELI at
# once (default: all). Corpora grow in QUORVANE_CORPORA (default build-san/corpora, outside
# version control); whatever a target finds is kept there as crash-*, leak-* or timeout-*.
# Usage: scripts/fuzz.sh SECONDS [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
secondi=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
bersagli=("$@")
if [ ${#bersagli[@]} -eq 0 ]; then
  bersagli=(fuzz_file_programmazione fuzz_avvio fuzz_immagine fuzz_trasferimento fuzz_report)
fi
corpora=$(realpath -m "${QUORVANE_CORPORA:-build-san/corpora}")
paralleli=${QUORVANE_FUZZ_PARALLELI:-${#bersagli[@]}}

if [ ! -f build-san/CMakeCache.txt ]; then
  CC=clang CXX=clang++ cmake -S . -B build-san -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVANE_SANITIZERS=ON -DQUORVANE_FUZZ=ON
fi
cmake --build build-san -j"$(nproc)" --target semi_fuzz "${bersagli[@]}"
semi=build-san/semi
rm -rf "$semi"
build-san/bin/semi_fuzz "$semi" data/Quorvane.ini

# A leak or undefined behaviour is a finding like a crash.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

esegui() {
  local bersaglio=$1
  local corpus=$corpora/$bersaglio
  mkdir -p "$corpus"
  if build-san/bin/"$bersaglio" -max_total_time="$secondi" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$corpus/" "$corpus" "$semi/$bersaglio" \
      >"$corpus.log" 2>&1; then
    echo "$bersaglio: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$corpus.log" |
      grep -o '[0-9]*$') inputs, nothing found"
  else
    echo "$bersaglio: FOUND A FAULT (log $corpus.log)"
    tail -n 40 "$corpus.log"
    return 1
  fi
}

export -f esegui
export secondi corpora semi
printf '%s\n' "${bersagli[@]}" | xargs -P "$paralleli" -I{} bash -c 'esegui {}'
