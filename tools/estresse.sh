#!/usr/bin/env bash
# Runs the tests already built in build-testes N times (default 3) as a loaded machine runs them:
# ctest at twice as many jobs as there are cores, while every core also runs L busy loops (default
# 1; more make a heavier load). The cores are the ones nproc reports under the caller's affinity,
# so `taskset -c 0,1` makes it a two-core machine. Prints each run's failures and a summary line;
# exits non-zero if any run failed. It never builds: build first (tools/testa.sh, or the configure
# and build steps).
#
#     taskset -c 0,1 tools/estresse.sh 3
#     taskset -c 0,1 tools/estresse.sh 3 3
set -euo pipefail
cd "$(dirname "$0")/.."

vezes=${1:-3}
lacos=${2:-1}
if ! [[ "$vezes" =~ ^[1-9][0-9]*$ && "$lacos" =~ ^[1-9][0-9]*$ ]] || [ $# -gt 2 ]; then
  echo "usage: $0 [runs, default 3] [busy loops per core, default 1]" >&2
  exit 2
fi
if [ ! -f build-testes/CTestTestfile.cmake ]; then
  echo "build-testes is not configured and holds no built tests: run tools/testa.sh first" >&2
  exit 2
fi
# A configured tree lists its tests before any is built; ctest would then report every one "Not
# Run", which reads as a failing program rather than a missing build.
mapfile -t programas < <(find build-testes -name CTestTestfile.cmake -exec grep -h '^add_test' {} + |
  sed -E 's/^add_test\(\[=\[[^]]*\]=\] "([^"]*)".*/\1/' | sort -u)
ausentes=()
for p in "${programas[@]}"; do
  [ -x "$p" ] || ausentes+=("${p#"$PWD"/}")
done
if [ "${#programas[@]}" -eq 0 ] || [ "${#ausentes[@]}" -gt 0 ]; then
  echo "build-testes is configured but its tests are not all built (${#ausentes[@]} of ${#programas[@]} test programs missing):" >&2
  printf '  %s\n' "${ausentes[@]:0:5}" >&2
  echo "build them first: cmake --build build-testes (or tools/testa.sh)" >&2
  exit 2
fi

nucleos=$(nproc)
trabalhos=$((2 * nucleos))
registros=build-testes/estresse
mkdir -p "$registros"

ocupantes=()
ctest_pid=
# Whatever way the script ends (done, a failure of its own, Ctrl+C, a kill), the busy loops and a
# ctest still running go with it.
encerra() {
  # ctest leads a group of its own, with the tests it runs: all of them end.
  if [ -n "$ctest_pid" ]; then
    kill -TERM -- "-$ctest_pid" 2>/dev/null || kill -TERM "$ctest_pid" 2>/dev/null || true
  fi
  for p in "${ocupantes[@]}"; do
    kill "$p" 2>/dev/null || true
  done
  wait 2>/dev/null || true
}
trap encerra EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

for ((i = 0; i < nucleos * lacos; i++)); do
  (while :; do :; done) &
  ocupantes+=("$!")
done

export QT_QPA_PLATFORM=offscreen
falhas=0
for ((n = 1; n <= vezes; n++)); do
  log="$registros/execucao-$n.log"
  inicio=$SECONDS
  set +e
  (cd build-testes && exec setsid ctest --output-on-failure -j "$trabalhos") >"$log" 2>&1 &
  ctest_pid=$!
  wait "$ctest_pid"
  codigo=$?
  set -e
  ctest_pid=
  duracao=$((SECONDS - inicio))
  resumo=$(grep -E '^[0-9]+% tests passed' "$log" || echo "ctest ended with code $codigo and no summary")
  echo "run $n of $vezes ($nucleos cores, $lacos busy loops each, $trabalhos jobs, ${duracao} s): $resumo"
  if [ "$codigo" -ne 0 ]; then
    falhas=$((falhas + 1))
    # ctest's list of the failed tests, each with its reason; the whole output is in the log.
    sed -n '/^The following tests FAILED:/,$p' "$log" | sed '1d;/^Errors while running CTest/d'
    echo "  output: $log"
  fi
done

echo "estresse: $((vezes - falhas)) of $vezes runs passed, $falhas failed ($nucleos cores, $lacos busy loops each, $trabalhos jobs)"
[ "$falhas" -eq 0 ]
