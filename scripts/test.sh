#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, and runs
# every test, in parallel and in random order so that no test can lean on
# another's leftovers or timing: once as built, once more under
# AddressSanitizer and UndefinedBehaviorSanitizer; then each fuzz target for a
# short while, and the static analysis; then the core and its tests built for
# Windows with MinGW-w64 and run under Wine. CI runs exactly this.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh --tests --windows
jobs=$(nproc)

cmake -S . -B build -DVLM_WERROR=ON -DVLM_BUILD_TESTS=ON >/dev/null
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs" --schedule-random

echo "== The same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DVLM_WERROR=ON -DVLM_BUILD_TESTS=ON -DVLM_SANITIZE=ON >/dev/null
cmake --build build-asan --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --schedule-random

echo "== Fuzzing"
scripts/fuzz.sh 20

echo "== Static analysis"
scripts/analyze.sh

echo "== The core on Windows: built with MinGW-w64, its tests under Wine"
cmake --preset windows >/dev/null
cmake --build --preset windows --parallel "$jobs"
ctest --preset windows --parallel "$jobs"
