#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, and runs
# every test, in parallel and in random order so that no test can lean on
# another's leftovers or timing: once as built, once more under
# AddressSanitizer and UndefinedBehaviorSanitizer; then the fuzz targets for a
# short while, and the static analysis of the sources as the first build
# compiled them; then the core and its tests built for Windows with MinGW-w64
# and run under Wine; last, each package (the Windows zip, the Debian package)
# built twice, in two clones with different settings, which must give the
# same bytes. CI runs exactly this. Each part says how long the run
# had taken when it began, so a slow part shows in the log.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
part() { printf '== %s (at %d min %02d s)\n' "$1" $(((SECONDS - started) / 60)) $(((SECONDS - started) % 60)); }

part "Installing what is missing"
scripts/setup.sh --tests --windows
jobs=$(nproc)

# The benchmarks are built too: they are compiled with warnings as errors
# like everything else, and the analysis reads every source from this build.
part "Building"
cmake -S . -B build -DVLM_WERROR=ON -DVLM_BUILD_TESTS=ON -DVLM_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build --parallel "$jobs"
part "The tests"
ctest --test-dir build --output-on-failure --parallel "$jobs" --schedule-random

part "The same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DVLM_WERROR=ON -DVLM_BUILD_TESTS=ON -DVLM_SANITIZE=ON >/dev/null
cmake --build build-asan --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --schedule-random

part "Fuzzing"
scripts/fuzz.sh 20

part "Static analysis"
scripts/analyze.sh --build build

part "The core on Windows: built with MinGW-w64, its tests under Wine"
cmake --preset windows >/dev/null
cmake --build --preset windows --parallel "$jobs"
ctest --preset windows --parallel "$jobs"

part "The packages, each built twice, the same bytes"
tests/packaging/reproducible.sh . build-reproducible
part "Done"
