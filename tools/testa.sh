#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test through ctest, without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/instala-dependencias.sh
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
# Line tables only (-g1): sanitizer reports keep their file and line, and the build takes far less time.
cmake -S . -B build-testes -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DVUT_SANITIZE=ON -DVUT_WERROR="$werror"
cmake --build build-testes
# The record file reader's fuzz target: its seeds replayed, then a short run. It runs before the
# tests so that ctest's summary closes the output.
tools/fuzz.sh 20
export QT_QPA_PLATFORM=offscreen
cd build-testes
ctest --output-on-failure -j "$(nproc)"
