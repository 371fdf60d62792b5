#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs them for SECONDS
# seconds (default 25) each, side by side, one to a core, starting from each
# one's seed corpus in fuzz/corpus/. New inputs go to build-fuzz/corpus/ (the
# seeds in the repository stay as they are). A finding fails the script; the
# input that caused it is kept under build-fuzz/findings/ and replays with:
# build-fuzz/TARGET FILE
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-25}

scripts/setup.sh --tests
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DVLM_WERROR=ON >/dev/null
cmake --build build-fuzz --parallel "$(nproc)"

targets=(number_text_fuzz party_fuzz)
# Runs one target for the time given; its exit status is the fuzzer's.
fuzz() {
  local target=$1 corpus=build-fuzz/corpus/$1
  mkdir -p "$corpus" build-fuzz/findings
  local options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target-")
  [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
  # Long enough for a whole save state and the texts drawn after it.
  [ "$target" = party_fuzz ] && options+=(-max_len=4096)
  build-fuzz/$target "${options[@]}" "$corpus" "fuzz/corpus/$target" >"build-fuzz/$target.log" 2>&1
}

# Each target is one process on one core; on a machine with fewer cores than
# targets they take turns.
pids=()
if [ "$(nproc)" -ge ${#targets[@]} ]; then
  for target in "${targets[@]}"; do
    fuzz "$target" &
    pids+=($!)
  done
fi

status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if [ ${#pids[@]} -gt 0 ]; then
    wait "${pids[$i]}" && ok=1 || ok=0
  else
    fuzz "$target" && ok=1 || ok=0
  fi
  echo "== $target, ${seconds} s"
  log=build-fuzz/$target.log
  if [ "$ok" = 1 ]; then
    grep -E '^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" || true
    echo "corpus: $(find "build-fuzz/corpus/$target" -type f | wc -l) inputs"
  else
    status=1
    tail -n 60 "$log"
    echo "$target found a fault; the input is in build-fuzz/findings/" >&2
  fi
done
exit $status
