#!/usr/bin/env bash
# Builds the record file reader's fuzz target with clang in build-fuzz and runs it: first the
# seeds are replayed, then inputs are generated for the seconds given (default 20).
#   tools/fuzz.sh          a short run, as the tests do
#   tools/fuzz.sh 900      a long campaign (fifteen minutes)
# Findings are written to build-fuzz/achados; the corpus grows in build-fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
segundos="${1:-20}"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_CXX_COMPILER=clang++ -DVUT_FUZZ=ON -DVUT_TESTS=OFF
cmake --build build-fuzz --target fuzz_restaura
mkdir -p build-fuzz/corpus build-fuzz/achados
export QT_QPA_PLATFORM=offscreen
# Leak detection off: Qt's plugin loader keeps its allocations to the end of the process.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build-fuzz/tools/fuzz_restaura -detect_leaks=0 -max_len=4096 -timeout=10 -max_total_time="$segundos" \
  -dict=tools/fuzz/restaura.dict -artifact_prefix=build-fuzz/achados/ -print_final_stats=1 \
  build-fuzz/corpus tools/fuzz/sementes tests/recordfile/dados
