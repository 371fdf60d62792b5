# Shared by the end-to-end tests: a private X server, the real editor, and
# ways to wait for its windows. Source it; every test ends by `finish`.
set -euo pipefail

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
EDITOR_BIN=${EDITOR_BIN:?set EDITOR_BIN to the editor binary}
SHOTS=${SHOTS:-$PWD/screenshots}
mkdir -p "$SHOTS"
WORK=$(mktemp -d)
pids=()

cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -n "${DISPLAY:-}" ] && import -window root "$SHOTS/failure-$(basename "$0" .sh).png" 2>/dev/null || true
  exit 1
}

# Starts Xvfb on the first free display number and waits until it answers.
start_x() {
  local n=90
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=":$n"
  local i
  for i in $(seq 1 100); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  fail "Xvfb :$n did not start"
}

# Starts the editor; its process id is in EDITOR_PID.
start_editor() {
  "$EDITOR_BIN" >"$WORK/editor.log" 2>&1 &
  EDITOR_PID=$!
  pids+=("$EDITOR_PID")
}

# Waits for a visible window whose title is exactly $1; prints its id.
wait_window() {
  local title=$1 timeout=${2:-10} id i
  for i in $(seq 1 $((timeout * 20))); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.05
  done
  fail "no window \"$title\" within ${timeout}s"
}

# Waits until no visible window has the title $1.
wait_gone() {
  local title=$1 i
  for i in $(seq 1 200); do
    xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  fail "window \"$title\" did not close"
}

# Gives the keyboard focus to window $1 (no window manager runs).
focus() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; sleep 0.1; }

# Clicks at x y inside window $1.
click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.1; }

# Types text with the focus where it is.
type_text() { xdotool type --delay 30 -- "$1"; }

key() { xdotool key "$@"; sleep 0.1; }

shot() { import -window "${2:-root}" "$SHOTS/$1.png"; }

# Opens file $2 as a player does: Ctrl+O in main window $1, the path typed
# into the open-file dialog, Enter.
open_with_dialog() {
  local dialog
  focus "$1"
  key ctrl+o
  dialog=$(wait_window "Open")
  focus "$dialog"
  type_text "$2"
  key Return
  wait_gone "Open"
  focus "$1"
}

# Writes a 64 KiB save state: a byte ramp with a party a player could have.
make_fixture() { python3 "$E2E_ROOT/make_fixture.py" "$1"; }

finish() { echo "PASS: $(basename "$0" .sh)"; }
