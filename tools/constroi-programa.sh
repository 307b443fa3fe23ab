#!/usr/bin/env bash
# Builds the program as the README's program command does: the system's compiler (g++ on Debian),
# Release, no precompiled header and no tests, into build-programa; warnings as errors under CI.
# tools/executa.sh runs it before starting the program, and CI runs it on every change, so that a
# change that breaks the clerk's build does not land.
set -euo pipefail
cd "$(dirname "$0")/.."
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B build-programa -G Ninja -DCMAKE_BUILD_TYPE=Release -DVUT_TESTS=OFF -DVUT_WERROR="$werror"
cmake --build build-programa
