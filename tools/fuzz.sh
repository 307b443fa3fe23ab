#!/usr/bin/env bash
# Builds the record file reader's fuzz target in build-testes (the tests' build, see
# tools/configura-testes.sh) and runs it: first the seeds are replayed, then inputs are generated
# for the seconds given (default 20).
#   tools/fuzz.sh          a short run, as the tests do
#   tools/fuzz.sh 900      a long campaign (fifteen minutes)
# Findings are written to build-testes/achados; the corpus grows in build-testes/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
segundos="${1:-20}"
tools/configura-testes.sh
cmake --build build-testes --target fuzz_restaura
mkdir -p build-testes/corpus build-testes/achados
export QT_QPA_PLATFORM=offscreen
# Leak detection off: Qt's plugin loader keeps its allocations to the end of the process.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build-testes/tools/fuzz_restaura -detect_leaks=0 -max_len=4096 -timeout=10 -max_total_time="$segundos" \
  -dict=tools/fuzz/restaura.dict -artifact_prefix=build-testes/achados/ -print_final_stats=1 \
  build-testes/corpus tools/fuzz/sementes tests/recordfile/dados
