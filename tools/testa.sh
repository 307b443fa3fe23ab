#!/usr/bin/env bash
# Installs what is missing, builds with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs every test through ctest, without a display; the record file reader's fuzz target, from the
# same build, runs among them (its seeds replayed, then twenty seconds of generated inputs).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/instala-dependencias.sh testes
tools/configura-testes.sh
cmake --build build-testes
export QT_QPA_PLATFORM=offscreen
cd build-testes
ctest --output-on-failure -j "$(nproc)"
