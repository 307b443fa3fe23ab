#!/usr/bin/env bash
# Installs, from Debian 12's packages, whatever the program needs to build and run and is missing;
# with the argument "testes", also what the tests need. A clerk's machine that only runs the
# program gets no compiler toolchain of the tests' and no window manager of its own.
set -euo pipefail
# libmdb3 and mdbtools-dev (with pkg-config to find them) read the previous version's Access file;
# libxcb1-dev lets the program see a window manager's close that Qt would drop behind a box.
programa=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libmdb3 mdbtools-dev
          libxcb1-dev)
# clang with libclang-rt-14-dev (the sanitizers' and libFuzzer's runtime, only recommended by clang,
# and this installs without recommends) builds the tests and the record file reader's fuzz target;
# llvm gives the plain llvm-symbolizer name the sanitizers look for, so their reports name file and line;
# lld links the tests' sanitized executables in a third of the time ld takes.
# fonts-dejavu-core: the one font the tests lay their windows out in, whatever other fonts the machine has.
# xvfb, openbox, xdotool and x11-utils (xprop, xwininfo) give the end-to-end tests a real X server,
# window manager and keyboard.
testes=(fonts-dejavu-core clang libclang-rt-14-dev llvm lld xvfb openbox xdotool x11-utils)
pacotes=("${programa[@]}")
case "${1:-}" in
  "") ;;
  testes) pacotes+=("${testes[@]}") ;;
  *) echo "uso: $0 [testes]" >&2; exit 2 ;;
esac
faltam=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltam+=("$p")
done
[ ${#faltam[@]} -eq 0 ] && exit 0
instala="apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends ${faltam[*]}"
# A Debian installed with a root password has no sudo: then su asks for that password.
if [ "$(id -u)" -eq 0 ]; then
  bash -c "$instala"
elif command -v sudo >/dev/null 2>&1; then
  sudo bash -c "$instala"
else
  echo "Instalando ${faltam[*]}: informe a senha de root." >&2
  su root -c "$instala"
fi
