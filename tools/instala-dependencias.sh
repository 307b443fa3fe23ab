#!/usr/bin/env bash
# Installs, from Debian 12's packages, whatever the build and the tests need and is missing.
set -euo pipefail
# libmdb3 and mdbtools-dev (with pkg-config to find them) read the previous version's Access file.
# clang with libclang-rt-14-dev (the sanitizers' and libFuzzer's runtime, only recommended by clang,
# and this installs without recommends) builds the tests and the record file reader's fuzz target;
# llvm gives the plain llvm-symbolizer name the sanitizers look for, so their reports name file and line;
# lld links the tests' sanitized executables in a third of the time ld takes.
# xvfb, openbox, xdotool and x11-utils (xprop, xwininfo) give the end-to-end tests a real X server,
# window manager and keyboard.
pacotes=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite fonts-dejavu-core
         libmdb3 mdbtools-dev clang libclang-rt-14-dev llvm lld xvfb openbox xdotool x11-utils)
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
