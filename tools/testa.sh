#!/usr/bin/env bash
# Installs what is missing, builds with clang, AddressSanitizer and UndefinedBehaviorSanitizer, runs
# the record file reader's fuzz target and then every test through ctest, without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/instala-dependencias.sh
tools/configura-testes.sh
cmake --build build-testes
# The fuzz target, from the same build: its seeds replayed, then a short run. It runs before the
# tests so that ctest's summary closes the output.
tools/fuzz.sh 20
export QT_QPA_PLATFORM=offscreen
cd build-testes
ctest --output-on-failure -j "$(nproc)"
