#!/usr/bin/env bash
# Installs what building and running the editor needs and is missing (the
# compiler, CMake, Qt 6 and the windows' font; no test tools), builds the
# editor alone and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -DVLM_BUILD_TESTS=OFF >/dev/null
cmake --build build --parallel "$(nproc)" --target velmora-save-editor
exec build/ui/velmora-save-editor
