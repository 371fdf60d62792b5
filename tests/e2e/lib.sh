# Shared by the end-to-end tests: a private X server, the real editor, ways
# to wait for its windows and its end, clicks on its controls by name, and the
# checks of the file's bytes (expected_file.py). Source it; every test ends
# by `finish`.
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

# The windows' client sizes and the main window's control rectangles, in
# pixels, from the hand-worked table the window tests use too
# (tests/support/hand_geometry.h): CLIENT_SIZE[Form2] is "704 240",
# CONTROL_RECT[Form2.MaxGPCMD] is "474 216 75 17".
declare -A CLIENT_SIZE CONTROL_RECT
geometry=$(python3 "$E2E_ROOT/hand_geometry.py") || fail "cannot read the hand-worked geometry"
eval "$geometry"

# The width, and the height, of the client area of the window named $1.
client_width() { local width height; read -r width height <<<"${CLIENT_SIZE[$1]}"; echo "$width"; }
client_height() { local width height; read -r width height <<<"${CLIENT_SIZE[$1]}"; echo "$height"; }

# Starts a private Xvfb and waits until it answers. Xvfb picks a free display
# number itself (-displayfd) and claims it atomically, so tests started side
# by side never share one. -noreset keeps what a test sets on the root window
# (X resources such as Xft.dpi) when its setting command disconnects. The
# screen is 1024 x 768 unless $1 names another size (WIDTHxHEIGHTxDEPTH).
start_x() {
  local i n=
  Xvfb -displayfd 9 -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset 9>"$WORK/display" >/dev/null 2>&1 &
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

# Starts a private headless Wayland compositor (weston) and points the editor
# at it: a runtime folder (mode 0700) and socket of the test's own, no user
# weston.ini, and no X server to fall back to. weston draws with pixman and
# runs with its debug extension so that weston-screenshooter gets pictures.
start_wayland() {
  export XDG_RUNTIME_DIR=$WORK/runtime
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  export WAYLAND_DISPLAY=vlm-wayland
  weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    --no-config --debug --width=1024 --height=768 >"$WORK/weston.log" 2>&1 &
  pids+=($!)
  unset DISPLAY
  export QT_QPA_PLATFORM=wayland
  local i
  for i in $(seq 1 100); do
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && return 0
    sleep 0.05
  done
  cat "$WORK/weston.log" >&2
  fail "weston did not start"
}

# A picture of the whole Wayland screen, for people to look at.
wayland_shot() {
  (cd "$WORK" && rm -f wayland-screenshot*.png && timeout 10 weston-screenshooter >/dev/null 2>&1 &&
    mv wayland-screenshot*.png "$SHOTS/$1.png") || echo "no screenshot $1 (weston-screenshooter failed)" >&2
}

# Starts the accessibility bus in the test's own session bus (tests/isolated.sh
# --bus), and has Qt speak to it.
start_accessibility() {
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run it through tests/isolated.sh --bus"
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  pids+=($!)
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Starts the editor; its process id is in EDITOR_PID.
start_editor() {
  "$EDITOR_BIN" >"$WORK/editor.log" 2>&1 &
  EDITOR_PID=$!
  pids+=("$EDITOR_PID")
}

# Waits up to five seconds for the editor (EDITOR_PID) to end; fails with the
# message $1 if it is still running then.
wait_editor_exit() {
  local i
  for i in $(seq 1 100); do
    kill -0 "$EDITOR_PID" 2>/dev/null || return 0
    sleep 0.05
  done
  fail "$1"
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

# Waits until no visible window has the title $1, and then until no window of
# that title is left at all. The editor destroys each modal window once its
# event loop has ended; until then it may still be working inside that loop,
# where the main window's activation is lost if a popup comes up there (see
# focus). A window only hidden is waited for a moment, never failed on.
wait_gone() {
  local title=$1 i
  for i in $(seq 1 200); do
    xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || break
    sleep 0.05
  done
  xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 && fail "window \"$title\" did not close"
  for i in $(seq 1 100); do
    xdotool search --name "^${title}\$" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
}

# Whether the editor shows a popup: a menu or a list of completions, a window
# of its own that bypasses the window manager and is no tooltip.
popup_shown() {
  local id
  for id in $(xdotool search --onlyvisible --class velmora-save-editor 2>/dev/null || true); do
    xwininfo -id "$id" -all 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP || return 0
  done
  return 1
}

# Gives the keyboard focus to window $1 (no window manager runs), once the
# editor shows no popup. Qt ignores a window's activation while one of its
# popups is up, and no second one comes when the X focus is already there:
# the window would then take no access key and no shortcut for the rest of
# the test. The open-file dialog's list of completions, filled by a file
# system model in the background, can come up after the dialog was hidden and
# stay until the dialog is destroyed. The waits are bounded: a window that
# never takes the focus shows up as a failed check later on, not as a test
# that hangs.
focus() {
  local i
  for i in $(seq 1 100); do
    popup_shown || break
    sleep 0.05
  done
  timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1" 2>/dev/null || true
  sleep 0.1
}

# Clicks at x y inside window $1.
click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.1; }

# Takes window $1 as the main window that click_control aims at: the menu bar
# sits above its client area.
use_main_window() {
  MAIN=$1
  CLIENT_TOP=$(($(xwininfo -id "$1" | awk '/Height:/ {print $2}') - $(client_height Form2)))
}

# Clicks the middle of the main window's control named $1 ("MaxGPCMD").
click_control() {
  local rect=${CONTROL_RECT[Form2.$1]:-} left top width height
  [ -n "$rect" ] || fail "tests/support/hand_geometry.h has no control $1 of the main window"
  read -r left top width height <<<"$rect"
  click_at "$MAIN" $((left + width / 2)) $((CLIENT_TOP + top + height / 2))
}

# Replaces the text of the main window's field named $1 with $2.
replace_field() { click_control "$1"; key ctrl+a; type_text "$2"; }

# The text of the message box the editor (process $1) shows, as a screen
# reader reads it. Needs the accessibility bus (start_accessibility).
box_text() { timeout 30 /usr/bin/python3 "$E2E_ROOT/atspi_box.py" "$1" || true; }

# Types text with the focus where it is.
type_text() { xdotool type --delay 30 -- "$1"; }

# Puts text $1 into the focused field in one go, as a player pasting it does:
# it goes on the clipboard (an xclip of the test's own holds it) and Ctrl+V
# pastes it. A path typed a character at a time passes through each of its
# folders, and the open-file dialog selects in its list each folder the text
# names; it unselects it again only while its name field has the focus, which
# the dialog's list of completions, coming and going as the folders load, takes
# for a moment now and then. Open then takes the selected folder over the
# typed path: the dialog goes into that folder and stays open.
paste_text() {
  local i
  printf %s "$1" | xclip -selection clipboard -quiet >/dev/null 2>&1 &
  pids+=($!)
  for i in $(seq 1 100); do
    [ "$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)" = "$1" ] && break
    sleep 0.05
  done
  key ctrl+v
}

key() { xdotool key "$@"; sleep 0.1; }

# A screenshot for people to look at, never a check: a window that closed
# before its picture was taken (the splash, on a busy machine) is only noted.
shot() {
  timeout 10 import -window "${2:-root}" "$SHOTS/$1.png" 2>/dev/null ||
    echo "note: no screenshot $1: the window had closed" >&2
}

# Opens file $2 as a player does: Ctrl+O in main window $1, the path pasted
# into the open-file dialog, Enter.
open_with_dialog() {
  local dialog
  focus "$1"
  key ctrl+o
  dialog=$(wait_window "Open")
  focus "$dialog"
  paste_text "$2"
  key Return
  wait_gone "Open"
  focus "$1"
}

# What window $1 asks of the window manager, read in one go: a splash may
# be gone a moment later.
hints_of() { xprop -id "$1" _NET_WM_WINDOW_TYPE WM_NORMAL_HINTS _MOTIF_WM_HINTS; }

# Checks what a window asks of the window manager ($1, from hints_of), whatever
# a window manager then draws: its name for messages ($2), its type ($3:
# DIALOG, UTILITY, NORMAL or SPLASH), a fixed size (minimum = maximum), no
# maximise, minimise only if $4 is "minimise", and, for a splash, no
# decoration at all.
check_hints() {
  local hints=$1 name=$2 type=$3 minimise=${4:-} types motif min max
  types=$(grep '^_NET_WM_WINDOW_TYPE' <<<"$hints" || true)
  [[ $types == *"= _NET_WM_WINDOW_TYPE_$type"* ]] || fail "$name: window type is not $type: $types"
  min=$(sed -n 's/.*program specified minimum size: //p' <<<"$hints")
  max=$(sed -n 's/.*program specified maximum size: //p' <<<"$hints")
  [ -n "$min" ] && [ "$min" = "$max" ] || fail "$name: size not fixed (minimum ${min:-none}, maximum ${max:-none})"
  motif=$(grep '^_MOTIF_WM_HINTS' <<<"$hints" || true)
  if [ "$type" = SPLASH ]; then
    # Qt states a bare window by its type and leaves out the Motif hints; if
    # they are there, they must ask for no decoration.
    [[ $types == *_KDE_NET_WM_WINDOW_TYPE_OVERRIDE* ]] || fail "$name: not marked frameless: $types"
    [[ $motif == *"not found"* ]] || python3 - "$motif" <<'PY' || fail "$name: decorated: $motif"
import sys
flags, _functions, decorations = (int(v, 16) for v in sys.argv[1].split("=")[1].split(",")[:3])
sys.exit(0 if flags & 2 and decorations == 0 else 1)
PY
    return 0
  fi
  python3 - "$motif" "$minimise" <<'PY' || fail "$name: wrong buttons asked for: $motif"
import sys
# Motif hints: flags, functions, decorations. Functions: 1 all but the named,
# 8 minimise, 16 maximise; decorations: 1 all but the named, 32 minimise,
# 64 maximise.
flags, functions, decorations = (int(v, 16) for v in sys.argv[1].split("=")[1].split(",")[:3])
minimise = sys.argv[2] == "minimise"
ok = flags & 3 == 3 and not functions & 1 and not decorations & 1
ok = ok and not functions & 16 and not decorations & 64
ok = ok and bool(functions & 8) == minimise and bool(decorations & 32) == minimise
sys.exit(0 if ok else 1)
PY
}

# Writes a 64 KiB save state: a byte ramp with a party a player could have.
make_fixture() { python3 "$E2E_ROOT/make_fixture.py" "$1"; }

# The 0-based offset of a field of the hand-worked layout, for a write of
# another program: offset_of GOLD, offset_of HP 1.
offset_of() { python3 "$E2E_ROOT/hand_layout.py" "$@"; }

# Runs the python code on standard input with Expected (expected_file.py)
# and sys at hand and the arguments after $1 in sys.argv[1:]; fails with the
# message $1 when the code ends the run with a difference.
check_bytes() {
  local message=$1
  shift
  PYTHONPATH=$E2E_ROOT python3 -c "import sys
from expected_file import Expected
$(cat)" "$@" || fail "$message"
}

# Checks the file a screen reader's save leaves ($2 against its copy from
# before, $1): level 20 at character 2's level byte, the HP copies every save
# makes, and nothing else.
check_level_save() {
  check_bytes "the file is not what the save must write" "$1" "$2" <<'PY'
Expected(sys.argv[1]).saved().level(2, 20).check(sys.argv[2])
PY
}

finish() { echo "PASS: $(basename "$0" .sh)"; }
