#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build >/dev/null
cmake --build build --parallel "$(nproc)" --target velmora-save-editor
exec build/ui/velmora-save-editor
