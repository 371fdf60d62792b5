#!/usr/bin/env bash
# Measures the Windows program under Wine (not part of the tests): its size,
# stripped as the zip ships it and not, and against plain Win32's floor (a
# bare window with a menu bar and forty controls, bench/win32_floor.cpp, built
# the same way) the time from the process start to the main window shown and
# the Wine process's peak memory. On a private X server with a window manager
# (a player's desktop has one; without one, Wine waits two seconds for it when
# the splash closes), in a Wine prefix of its own with a warm Wine server;
# medians of 11 runs, taken in turns.
#
#   scripts/bench-windows.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}

# MinGW-w64 and Wine; an X server and a window manager; libX11 for the
# start-up probe, which is a Linux program watching the X server.
scripts/setup.sh --windows xvfb x11-utils openbox libx11-dev g++
out=build-windows-bench
cmake -S . -B "$out" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DVLM_WERROR=ON -DVLM_BUILD_TESTS=OFF -DVLM_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$out" --parallel "$(nproc)" --target velmora-save-editor win32_floor
g++ -O2 -std=c++17 bench/startup_probe.cpp -lX11 -o "$out/startup_probe"
editor="$out/win32/velmora-save-editor.exe"
floor="$out/bench/win32_floor.exe"

echo "== Size"
mkdir -p "$out/stripped"
for exe in "$editor" "$floor"; do
  x86_64-w64-mingw32-strip -o "$out/stripped/$(basename "$exe")" "$exe"
done
(cd "$out" && cpack >/dev/null)
zip=$(ls "$out"/velmora-save-editor-*-win64.zip)
size() { stat -c %s "$1"; }
printf '%-34s %9s bytes (%s KiB)\n' \
  "the editor, stripped (as shipped)" "$(size "$out/stripped/velmora-save-editor.exe")" \
    "$(( $(size "$out/stripped/velmora-save-editor.exe") / 1024 ))" \
  "the editor, with its symbols" "$(size "$editor")" "$(( $(size "$editor") / 1024 ))" \
  "the floor, stripped" "$(size "$out/stripped/win32_floor.exe")" "$(( $(size "$out/stripped/win32_floor.exe") / 1024 ))" \
  "the zip" "$(size "$zip")" "$(( $(size "$zip") / 1024 ))"

echo
echo "== Start-up and peak memory under Wine, on a private X server (medians of $runs runs, taken in turns)"
# A prefix, a Wine server and an X server of this run's own, never the
# user's; all of them stopped at the end.
export WINEPREFIX="$PWD/$out/wineprefix" TMPDIR="$PWD/$out/wine-tmp" WINEDEBUG=-all \
  WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
mkdir -p "$WINEPREFIX" "$TMPDIR"
floor_times=$(mktemp); editor_times=$(mktemp); display_file=$(mktemp)
# The X server picks a free display itself (-displayfd) and says which.
Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp 9>"$display_file" >/dev/null 2>&1 &
xvfb=$!
openbox=
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -z "$openbox" ] || kill "$openbox" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$floor_times" "$editor_times" "$display_file" "$wm_home"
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
"$out/startup_probe" "Win32 Floor" 0 wine "$floor" >/dev/null
"$out/startup_probe" "Velmora WSC Save State Editor" 0 wine "$editor" >/dev/null
for _ in $(seq 1 "$runs"); do
  "$out/startup_probe" "Win32 Floor" 0 wine "$floor" >>"$floor_times"
  "$out/startup_probe" "Velmora WSC Save State Editor" 0 wine "$editor" >>"$editor_times"
done
# The editor's splash waits one second on purpose; that second is not cost.
python3 - "$floor_times" "$editor_times" <<'PY'
import statistics, sys
def load(path, subtract):
    rows = [list(map(float, line.split())) for line in open(path) if line.strip()]
    times = [r[0] - subtract for r in rows]
    return statistics.median(times), min(times), max(times), statistics.median(r[1] for r in rows) / 1024
floor, editor = load(sys.argv[1], 0), load(sys.argv[2], 1000)
for name, (ms, low, high, mib) in (("floor", floor), ("editor", editor)):
    print(f"{name:<7} start-up {ms:6.1f} ms (runs {low:.0f} to {high:.0f})   peak memory {mib:5.1f} MiB")
print(f"editor / floor: start-up {editor[0] / floor[0]:.2f}x, peak memory {editor[3] / floor[3]:.2f}x")
PY
