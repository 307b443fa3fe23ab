#!/usr/bin/env bash
# A long run of the round trip of typed declarations (tests/recordfile/tst_idaevoltapassos): the
# already built test program, COUNT random declarations per window drawn from SEED, each typed,
# written both ways, read back, worked on and written again. CI runs a few with a fixed seed;
# this runs as many as asked. The files of the run stay in build-testes/idaevolta/SEED, its
# output in build-testes/idaevolta/SEED.log; the failures are printed, and the exit code is the
# test program's. It never builds: build first (tools/testa.sh, or the configure and build steps).
#
#     tools/idaevolta.sh 7 300              # seed 7, 300 declarations in each window
#     tools/idaevolta.sh 7 300 individual   # the individual window only
#
# A failure names the declaration by seed and number; VUT_IDA_VOLTA_NUMERO=<n> in the environment
# runs that one declaration of the seed alone.
set -euo pipefail
cd "$(dirname "$0")/.."

semente=${1:-1}
quantas=${2:-300}
janela=${3:-}
if ! [[ "$semente" =~ ^[0-9]+$ && "$quantas" =~ ^[1-9][0-9]*$ ]] \
  || ! [[ -z "$janela" || "$janela" == mensal || "$janela" == individual ]]; then
  echo "usage: $0 [seed, default 1] [declarations per window, default 300] [mensal|individual]" >&2
  exit 2
fi
programa=build-testes/tests/recordfile_testes
if [ ! -x "$programa" ]; then
  echo "$programa is not built: run tools/testa.sh first" >&2
  exit 2
fi

pasta=build-testes/idaevolta
mkdir -p "$pasta"
log="$pasta/$semente.log"
funcoes=()
[ -n "$janela" ] && funcoes=("$janela")

# Qt Test stops a test function after its own limit unless told otherwise: a minute a declaration.
export QTEST_FUNCTION_TIMEOUT=$((60000 * quantas + 600000))
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export VUT_IDA_VOLTA_SEMENTE="$semente" VUT_IDA_VOLTA_DECLARACOES="$quantas" VUT_IDA_VOLTA_PASTA="$pasta/$semente"

inicio=$SECONDS
set +e
"$programa" recordfile_tst_idaevoltapassos "${funcoes[@]}" >"$log" 2>&1
codigo=$?
set -e
grep -E 'seed [0-9]+, [0-9]+ declarations' "$log" | sed 's/^QINFO *: [^ ]* //' || true
grep -E '^QWARN' "$log" | grep -v 'propagateSizeHints' | sed 's/^QWARN *: [^ ]* //' || true
echo "idaevolta: seed $semente, $quantas declarations per window, $((SECONDS - inicio)) s, exit code $codigo; output in $log"
exit "$codigo"
