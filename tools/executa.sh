#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/instala-dependencias.sh
tools/constroi-programa.sh
exec build-programa/bin/vut
