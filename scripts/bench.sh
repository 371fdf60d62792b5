#!/usr/bin/env bash
# Builds the benchmarks with optimisation, runs them, counts the system calls
# of one open-and-load and of one save, and measures start-up, the processor
# time it takes, and what each use of the open-file dialog leaves in memory.
set -euo pipefail
cd "$(dirname "$0")/.."

# The test packages bring strace, which counts system calls; the start-up
# probe watches X with libX11.
scripts/setup.sh --tests libx11-dev
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVLM_BUILD_TESTS=OFF -DVLM_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target savestate_bench savestate_syscalls \
  startup_probe cpu_probe floor_window velmora-save-editor open_dialog_probe write_race

echo "== Time"
build-bench/bench/savestate_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

echo
echo "== System calls of the file work (after the trace marker)"
for mode in load save; do
  trace=$(mktemp)
  strace -o "$trace" -e trace=openat,close,fstat,newfstatat,statfs,fstatfs,fcntl,pread64,pwrite64,fsync,lseek,read,write \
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

echo
echo "== Another program writing at a random moment around each save"
build-bench/bench/write_race 2000 300

echo
echo "== Start-up and idle, on a private X server (medians of 11 runs, taken in turns)"
n=90
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=":$n"
until xdpyinfo >/dev/null 2>&1; do sleep 0.05; done
floor=$(mktemp); editor=$(mktemp)
for i in $(seq 1 11); do
  idle=0; [ "$i" = 1 ] && idle=10
  build-bench/bench/startup_probe "Toolkit Floor" "$idle" build-bench/bench/floor_window >>"$floor" 2>/dev/null
  build-bench/bench/startup_probe "Velmora WSC Save State Editor" "$idle" build-bench/ui/velmora-save-editor >>"$editor" 2>/dev/null
done
# The editor's splash waits one second on purpose; that second is not cost.
python3 - "$floor" "$editor" <<'PY'
import statistics, sys
def load(path, subtract):
    rows = [list(map(float, line.split())) for line in open(path) if line.strip()]
    return (statistics.median(r[0] for r in rows) - subtract, statistics.median(r[1] for r in rows) / 1024, rows[0][2])
floor, editor = load(sys.argv[1], 0), load(sys.argv[2], 1000)
for name, (ms, mib, wake) in (("floor", floor), ("editor", editor)):
    print(f"{name:<7} start-up {ms:6.1f} ms   peak memory {mib:5.1f} MiB   main-thread wake-ups while idle {wake:.2f}/s")
print(f"editor / floor: start-up {editor[0] / floor[0]:.2f}x, peak memory {editor[1] / floor[1]:.2f}x (target: at most 1.2x)")
PY
rm -f "$floor" "$editor"

echo
echo "== Processor time of the start-up, on the same X server (medians of 7 runs, taken in turns)"
# User and system time of the process over its first 2.5 s, or until it
# quits: the floor quits once its window is drawn; the editor's 2.5 s hold
# its splash's second, the main window made and shown, and idle time.
floor=$(mktemp); editor=$(mktemp)
for _ in $(seq 1 7); do
  tests/isolated.sh DISPLAY="$DISPLAY" build-bench/bench/cpu_probe 2.5 build-bench/bench/floor_window quit-when-shown \
    >>"$floor"
  tests/isolated.sh DISPLAY="$DISPLAY" build-bench/bench/cpu_probe 2.5 build-bench/ui/velmora-save-editor >>"$editor"
done
python3 - "$floor" "$editor" <<'PY'
import statistics, sys
floor, editor = ([float(line.split()[0]) for line in open(path) if line.strip()] for path in sys.argv[1:])
for name, runs in (("floor", floor), ("editor", editor)):
    print(f"{name:<7} processor time {statistics.median(runs):6.1f} ms (runs {min(runs):.1f} to {max(runs):.1f})")
print(f"editor / floor: {statistics.median(editor) / statistics.median(floor):.2f}x (target: at most 1.5x)")
PY
rm -f "$floor" "$editor"

echo
echo "== The open-file dialog, used again and again on the main window (after N opens:"
echo "   resident KiB, heap in use KiB, live widgets, live objects)"
# The dialog writes its history into the home, so each run gets a private one.
for answer in cancel choose; do
  echo "-- $answer:"
  tests/isolated.sh DISPLAY="$DISPLAY" build-bench/bench/open_dialog_probe "$answer" 200
done
