#!/usr/bin/env bash
# Measures the Windows program under Wine (not part of the tests): its size,
# stripped as the zip ships it and not, and against plain Win32's floor (a
# bare window with the main window's menu bar and its 94 controls of the same
# kinds, bench/win32_floor.cpp, built the same way) three ratios of medians:
# the time from the process start to the first window shown (the splash),
# the time to the main window shown less the splash's one second, and the
# Wine process's peak memory; and the processor time of the start-up, user
# and system, of the Wine process over its first 2.5 s or until it quits (the
# floor quits once drawn). On a private X server with a window manager (a
# player's desktop has one; without one, Wine waits two seconds for it when
# the splash closes), in a Wine prefix of its own with a warm Wine server;
# medians of RUNS runs (11 unless given), taken in turns. Other builds of the
# editor named after RUNS (an earlier one, say) are measured in the same
# turns and reported beside it.
#
#   scripts/bench-windows.sh [RUNS [OTHER-EDITOR.exe...]]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}
others=("${@:2}")
for other in "${others[@]}"; do
  [ -f "$other" ] || { echo "no such program: $other" >&2; exit 1; }
done

# MinGW-w64 and Wine; an X server and a window manager; libX11 for the
# start-up probe, which is a Linux program watching the X server.
scripts/setup.sh --windows xvfb x11-utils openbox libx11-dev g++
out=build-windows-bench
cmake -S . -B "$out" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DVLM_WERROR=ON -DVLM_BUILD_TESTS=OFF -DVLM_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$out" --parallel "$(nproc)" --target velmora-save-editor vlm_windows_readme win32_floor
g++ -O2 -std=c++17 bench/startup_probe.cpp -lX11 -o "$out/startup_probe"
g++ -O2 -std=c++17 bench/cpu_probe.cpp -o "$out/cpu_probe"
editor="$out/win32/velmora-save-editor.exe"
floor="$out/bench/win32_floor.exe"

echo "== Size"
mkdir -p "$out/stripped"
for exe in "$editor" "$floor"; do
  x86_64-w64-mingw32-strip -o "$out/stripped/$(basename "$exe")" "$exe"
done
zip=$(SOURCE_DATE_EPOCH=$(scripts/source-date-epoch.sh 2>/dev/null) python3 packaging/windows/pack_zip.py "$out" "$out")
size() { stat -c %s "$1"; }
printf '%-34s %9s bytes (%s KiB)\n' \
  "the editor, stripped (as shipped)" "$(size "$out/stripped/velmora-save-editor.exe")" \
    "$(( $(size "$out/stripped/velmora-save-editor.exe") / 1024 ))" \
  "the editor, with its symbols" "$(size "$editor")" "$(( $(size "$editor") / 1024 ))" \
  "the floor, stripped" "$(size "$out/stripped/win32_floor.exe")" "$(( $(size "$out/stripped/win32_floor.exe") / 1024 ))" \
  "the zip" "$(size "$zip")" "$(( $(size "$zip") / 1024 ))"

echo
echo "== Start-up and peak memory under Wine, on a private X server (medians of $runs runs, taken in turns)"
# Other editors are taken by their absolute paths: the run below changes no
# folder, but Wine is handed Unix paths it resolves itself.
programs=("$editor")
for other in "${others[@]}"; do programs+=("$(realpath "$other")"); done
# A prefix, a Wine server and an X server of this run's own, never the
# user's; all of them stopped at the end.
export WINEPREFIX="$PWD/$out/wineprefix" TMPDIR="$PWD/$out/wine-tmp" WINEDEBUG=-all \
  WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
mkdir -p "$WINEPREFIX" "$TMPDIR"
times=$(mktemp -d); display_file=$(mktemp)
# The X server picks a free display itself (-displayfd) and says which.
Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp 9>"$display_file" >/dev/null 2>&1 &
xvfb=$!
openbox=
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -z "$openbox" ] || kill "$openbox" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$times" "$display_file" "$wm_home"
}
wm_home=$(mktemp -d)
trap cleanup EXIT
display=
for _ in $(seq 1 200); do
  display=$(head -n 1 "$display_file")
  [ -n "$display" ] && break
  sleep 0.05
done
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
# openbox, in a home of its own, so it leaves nothing in the user's.
HOME="$wm_home" XDG_CONFIG_HOME="$wm_home" XDG_CACHE_HOME="$wm_home" openbox >/dev/null 2>&1 &
openbox=$!
for _ in $(seq 1 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1
# A first, uncounted run of each: Wine reads the program's DLLs into its
# caches once.
title="Velmora WSC Save State Editor"
"$out/startup_probe" "Win32 Floor" 0 wine "$floor" >/dev/null
for program in "${programs[@]}"; do "$out/startup_probe" "$title" 0 wine "$program" >/dev/null; done
for _ in $(seq 1 "$runs"); do
  "$out/startup_probe" "Win32 Floor" 0 wine "$floor" >>"$times/floor"
  for i in "${!programs[@]}"; do
    "$out/startup_probe" "$title" 0 wine "${programs[$i]}" >>"$times/editor$i"
  done
done
# Each line of the probe: main window ms, peak KiB, wake-ups, first window
# ms. The editor's splash waits one second on purpose; that second is not
# cost, so it comes off the main window's time.
python3 - "$times" "${programs[@]}" <<'PY'
import os, statistics, sys
folder, programs = sys.argv[1], sys.argv[2:]
def load(name):
    rows = [list(map(float, line.split())) for line in open(os.path.join(folder, name)) if line.strip()]
    column = lambda i: [r[i] for r in rows]
    return {"main": column(0), "kib": column(1), "first": column(3)}
def median(values):
    return statistics.median(values)
def spread(values):
    return f"{min(values):.0f} to {max(values):.0f}"
floor = load("floor")
floor_ms, floor_mib = median(floor["main"]), median(floor["kib"]) / 1024
print(f"floor: main window {floor_ms:.1f} ms (runs {spread(floor['main'])}), peak memory {floor_mib:.1f} MiB")
for i, program in enumerate(programs):
    editor = load(f"editor{i}")
    splash = median(editor["first"])
    main = median(editor["main"]) - 1000
    mib = median(editor["kib"]) / 1024
    gap = median([m - f for m, f in zip(editor["main"], editor["first"])])
    print(f"{'editor' if i == 0 else program}:")
    print(f"  first window (the splash) {splash:7.1f} ms (runs {spread(editor['first'])})      {splash / floor_ms:.2f}x the floor")
    print(f"  main window less the splash's second {main:6.1f} ms (runs {spread([m - 1000 for m in editor['main']])})"
          f"  {main / floor_ms:.2f}x the floor   (the main window came {gap:.0f} ms after the splash)")
    print(f"  peak memory {mib:5.1f} MiB                                   {mib / floor_mib:.2f}x the floor")
PY

echo
echo "== Processor time of the start-up under Wine (medians of 7 runs, taken in turns)"
# User and system time of the Wine process over its first 2.5 s, or until it
# quits: the floor quits once its window is drawn; the editor's 2.5 s hold its
# splash's second, the main window made and shown, and idle time. The Wine
# server's share, and the X server's, is not counted, for either.
for _ in $(seq 1 7); do
  "$out/cpu_probe" 2.5 wine "$floor" quit-when-shown >>"$times/cpu-floor"
  for i in "${!programs[@]}"; do
    "$out/cpu_probe" 2.5 wine "${programs[$i]}" >>"$times/cpu-editor$i"
  done
done
python3 - "$times" "${programs[@]}" <<'PY'
import os, statistics, sys
folder, programs = sys.argv[1], sys.argv[2:]
def load(name):
    return [float(line.split()[0]) for line in open(os.path.join(folder, name)) if line.strip()]
floor = load("cpu-floor")
print(f"floor: processor time {statistics.median(floor):6.1f} ms (runs {min(floor):.1f} to {max(floor):.1f})")
for i, program in enumerate(programs):
    runs = load(f"cpu-editor{i}")
    print(f"{'editor' if i == 0 else program}: processor time {statistics.median(runs):6.1f} ms"
          f" (runs {min(runs):.1f} to {max(runs):.1f})   {statistics.median(runs) / statistics.median(floor):.2f}x the floor"
          " (target: at most 1.5x)")
PY
