#!/usr/bin/env bash
# Configures build-testes, the one build both the tests and the record file reader's fuzz target
# come from: clang with AddressSanitizer and UndefinedBehaviorSanitizer, every part of the program
# instrumented for libFuzzer's coverage (VUT_FUZZ), warnings as errors under CI.
# Line tables only (-g1): sanitizer reports keep their file and line, and the build takes far less time.
# lld links the hundred sanitized executables in a third of the time ld takes.
set -euo pipefail
cd "$(dirname "$0")/.."
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B build-testes -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DVUT_FUZZ=ON -DVUT_WERROR="$werror"
