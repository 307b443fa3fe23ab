#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/instala-dependencias.sh
cmake -S . -B build-programa -G Ninja -DCMAKE_BUILD_TYPE=Release -DVUT_TESTS=OFF
cmake --build build-programa
exec build-programa/bin/vut
