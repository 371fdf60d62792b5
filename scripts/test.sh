#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, and runs
# every test. CI runs exactly this.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -DVLM_WERROR=ON -DVLM_BUILD_TESTS=ON >/dev/null
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
