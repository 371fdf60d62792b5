# Shared by the end-to-end tests: a private X server, the real editor, and
# ways to wait for its windows. Source it; every test ends by `finish`.
set -euo pipefail

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
EDITOR_BIN=${EDITOR_BIN:?set EDITOR_BIN to the editor binary}
SHOTS=${SHOTS:-$PWD/screenshots}
mkdir -p "$SHOTS"
WORK=$(mktemp -d)
pids=()

# Ends every process the test started, by force if one has not gone a moment
# later, so a test never outlives its own end.
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  sleep 0.3
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -n "${DISPLAY:-}" ] && import -window root "$SHOTS/failure-$(basename "$0" .sh).png" 2>/dev/null || true
  exit 1
}

# Starts a private Xvfb and waits until it answers. Xvfb picks a free display
# number itself (-displayfd) and claims it atomically, so tests started side
# by side never share one. -noreset keeps what a test sets on the root window
# (X resources such as Xft.dpi) when its setting command disconnects.
start_x() {
  local i n=
  Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp -noreset 9>"$WORK/display" >/dev/null 2>&1 &
  pids+=($!)
  for i in $(seq 1 200); do
    n=$(head -n 1 "$WORK/display" 2>/dev/null || true)
    [ -n "$n" ] && break
    sleep 0.05
  done
  [ -n "$n" ] || fail "Xvfb did not start"
  export DISPLAY=":$n"
  for i in $(seq 1 100); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  fail "Xvfb $DISPLAY did not answer"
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

# Gives the keyboard focus to window $1 (no window manager runs). The wait
# for the focus is bounded: a window that never takes it shows up as a failed
# check later on, not as a test that hangs.
focus() {
  timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1" 2>/dev/null || true
  sleep 0.1
}

# Clicks at x y inside window $1.
click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.1; }

# Types text with the focus where it is.
type_text() { xdotool type --delay 30 -- "$1"; }

key() { xdotool key "$@"; sleep 0.1; }

# A screenshot for people to look at, never a check: a window that closed
# before its picture was taken (the splash, on a busy machine) is only noted.
shot() {
  timeout 10 import -window "${2:-root}" "$SHOTS/$1.png" 2>/dev/null ||
    echo "note: no screenshot $1: the window had closed" >&2
}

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
