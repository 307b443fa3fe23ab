#!/usr/bin/env bash
# A long run of the round trip of typed declarations (tests/recordfile/tst_idaevoltapassos): the
# already built test program, COUNT random declarations per window drawn from SEED, each typed,
# written both ways, read back, worked on and written again, then TAKEOVERS more per window (none
# unless asked) that come by take-over of a previous version's database. CI runs a few with a
# fixed seed; this runs as many as asked. The files of the run stay in build-testes/idaevolta/SEED,
# its output in build-testes/idaevolta/SEED.log (SEED-mensal.log, SEED-individual.log for one
# window); the failures are printed, and what the run did not draw of the pages, kinds and edge
# states it names, which fails only the test command's run (seed 122, 8 declarations and 1
# take-over a window) and a run of 100 declarations or 3 take-overs a window or more; a run that
# saved and followed no declaration fails whatever it is. The exit code is the test program's. It
# never builds: build the test program first (tools/configura-testes.sh once, then
# cmake --build build-testes -j3 --target recordfile_testes).
#
#     tools/idaevolta.sh 7 300                  # seed 7, 300 declarations in each window
#     tools/idaevolta.sh 7 300 100              # and 100 take-overs in each window
#     tools/idaevolta.sh 7 300 individual       # the individual window only
#     tools/idaevolta.sh 7 300 100 individual
#
# A failure names the declaration by seed and number; VUT_IDA_VOLTA_NUMERO=<n> in the environment
# runs that one declaration of the seed alone.
set -euo pipefail
cd "$(dirname "$0")/.."

uso() {
  echo "usage: $0 [seed, default 1] [declarations per window, default 300] [take-overs per window, default 0]" \
    "[mensal|individual]" >&2
  exit 2
}
semente=${1:-1}
quantas=${2:-300}
retomadas=0
janela=
resto=("${@:3}")
if [ ${#resto[@]} -gt 0 ] && [[ "${resto[0]}" =~ ^[0-9]+$ ]]; then
  retomadas=${resto[0]}
  resto=("${resto[@]:1}")
fi
[ ${#resto[@]} -le 1 ] || uso
janela=${resto[0]:-}
if ! [[ "$semente" =~ ^[0-9]+$ && "$quantas" =~ ^[1-9][0-9]*$ ]] \
  || ! [[ -z "$janela" || "$janela" == mensal || "$janela" == individual ]]; then
  uso
fi
programa=build-testes/tests/recordfile_testes
if [ ! -x "$programa" ]; then
  {
    echo "$programa is not built. It alone is needed; build it with"
    [ -f build-testes/build.ninja ] || echo "  tools/configura-testes.sh"
    echo "  cmake --build build-testes -j3 --target recordfile_testes"
  } >&2
  exit 2
fi

pasta=build-testes/idaevolta
mkdir -p "$pasta"
log="$pasta/$semente${janela:+-$janela}.log" # the windows of one seed may run side by side
funcoes=()
[ -n "$janela" ] && funcoes=("$janela")

# Qt Test stops a test function after its own limit unless told otherwise: a minute a declaration.
export QTEST_FUNCTION_TIMEOUT=$((60000 * (quantas + retomadas) + 600000))
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export VUT_IDA_VOLTA_SEMENTE="$semente" VUT_IDA_VOLTA_DECLARACOES="$quantas" VUT_IDA_VOLTA_RETOMADAS="$retomadas"
export VUT_IDA_VOLTA_PASTA="$pasta/$semente"

inicio=$SECONDS
set +e
"$programa" recordfile_tst_idaevoltapassos "${funcoes[@]}" >"$log" 2>&1
codigo=$?
set -e
grep -E 'seed [0-9]+, [0-9]+ declarations|not drawn by this run' "$log" | sed 's/^QINFO *: [^ ]* //' || true
grep -E '^QWARN' "$log" | grep -v 'propagateSizeHints' | sed 's/^QWARN *: [^ ]* //' || true
echo "idaevolta: seed $semente, $quantas declarations and $retomadas take-overs per window, $((SECONDS - inicio)) s," \
  "exit code $codigo; output in $log"
exit "$codigo"
