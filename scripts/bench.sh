#!/usr/bin/env bash
# Builds the benchmarks with optimisation, runs them, and counts the system
# calls of one open-and-load and of one save.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
if ! command -v strace >/dev/null; then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends strace >/dev/null
fi
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVLM_BUILD_TESTS=OFF -DVLM_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target savestate_bench savestate_syscalls

echo "== Time"
build-bench/bench/savestate_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

echo
echo "== System calls of the file work (after the trace marker)"
for mode in load save; do
  trace=$(mktemp)
  strace -o "$trace" -e trace=openat,close,fstat,newfstatat,pread64,pwrite64,fsync,lseek,read,write \
    build-bench/bench/savestate_syscalls "$mode" 2>/dev/null
  case $mode in
    load) echo "-- open, and load the four characters:" ;;
    save) echo "-- open, load the four characters, then save them:" ;;
  esac
  sed -n '/command starts/,$p' "$trace" | grep -v -E 'command starts|save starts|exited' \
    | sed -E 's/\(.*//' | sort | uniq -c | sort -rn
  if [ "$mode" = save ]; then
    echo "   of which the save alone:"
    sed -n '/save starts/,$p' "$trace" | grep -v -E 'save starts|exited' \
      | sed -E 's/\(.*//' | sort | uniq -c | sort -rn | sed 's/^/   /'
  fi
  rm -f "$trace"
done
