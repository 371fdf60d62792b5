#!/usr/bin/env bash
# A player's session, by keystrokes and clicks only, on a private X server:
# splash, open, edit and save, the maximums, the magic level editor, a
# refused save, About and Info, and Ctrl+X in a text field. Each window's
# hints to the window manager are checked as it comes up. At the end the
# file must hold exactly the bytes this session wrote.
source "$(dirname "$0")/lib.sh"

start_x
fixture=$WORK/party.wss
make_fixture "$fixture"
cp "$fixture" "$WORK/before.wss"

start_editor
# The splash: a window without a caption, 208 x 152, for about a second.
# One look at each window's hints says both, before the splash can go.
splash=""
for i in $(seq 1 100); do
  for id in $(xdotool search --onlyvisible --class velmora-save-editor 2>/dev/null || true); do
    splash_hints=$(hints_of "$id" 2>/dev/null || true)
    if grep -q '^_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_SPLASH' <<<"$splash_hints" &&
       grep -q 'program specified minimum size: 208 by 152' <<<"$splash_hints"; then
      splash=$id
      break
    fi
  done
  [ -n "$splash" ] && break
  sleep 0.02
done
[ -n "$splash" ] || fail "no splash appeared"
check_hints "$splash_hints" splash SPLASH
shot splash "$splash"
main=$(wait_window "Velmora WSC Save State Editor" 15)
check_hints "$(hints_of "$main")" "main window" NORMAL minimise
# Task bars on X11 match the window to its menu entry by the window class.
wm_class=$(grep '^StartupWMClass=' "$E2E_ROOT"/../../packaging/*.desktop | cut -d= -f2)
[[ $(xprop -id "$main" WM_CLASS) == *", \"$wm_class\"" ]] || fail "the window class is not the desktop entry's $wm_class"
xwininfo -id "$splash" 2>/dev/null | grep -q IsViewable && fail "the splash is still up beside the main window"

use_main_window "$main"
# Waits for a message box, checks its text, and closes it with Enter.
confirm() {
  local box
  box=$(wait_window "VLM WSC Save State Editor")
  [ -n "${2:-}" ] && shot "$2" "$box"
  focus "$box"
  key Return
  wait_gone "VLM WSC Save State Editor"
  focus "$main"
}

focus "$main"
shot main-empty "$main"
open_with_dialog "$main" "$fixture"
shot main-filled "$main"

replace_field 256 152 40 19 20     # character 2's level
replace_field 604 32 40 19 -5      # character 4's HP
key ctrl+s
confirm Saved

click_control 474 216 75 17; confirm          # Max GP
click_control 400 216 75 17; confirm          # Max Steps
click_control 430 172 87 15; confirm          # character 3's Max Experience

click_control 430 188 87 17                   # character 3's Magic Editor
magic=$(wait_window "Magic Level Editor")
check_hints "$(hints_of "$magic")" "magic level editor" UTILITY
focus "$magic"
key ctrl+a; type_text 5                        # spell level 1, first value
key Tab; key ctrl+a; type_text 7               # spell level 1, second value
shot magic-editor "$magic"
key Return
wait_gone "Magic Level Editor"
focus "$main"

cp "$fixture" "$WORK/before-refused.wss"
replace_field 82 52 40 19 -1      # character 1's strength
key ctrl+s
confirm "" warning
cmp -s "$fixture" "$WORK/before-refused.wss" || fail "a refused save changed the file"

key F1
about=$(wait_window "About")
check_hints "$(hints_of "$about")" About DIALOG
shot about "$about"
focus "$about"; key Return; wait_gone "About"; focus "$main"
key F2
info=$(wait_window "Info")
check_hints "$(hints_of "$info")" Info DIALOG
shot info "$info"
focus "$info"; key Escape; wait_gone "Info"; focus "$main"

# Ctrl+X in a text field ends the program and cuts nothing.
printf 'the clipboard before' | xclip -selection clipboard -quiet &
pids+=($!)
sleep 0.2
click_control 256 72 40 19        # character 2's agility
key ctrl+a
key ctrl+x
for i in $(seq 1 100); do kill -0 "$EDITOR_PID" 2>/dev/null || break; sleep 0.05; done
kill -0 "$EDITOR_PID" 2>/dev/null && fail "Ctrl+X did not end the program"
[ "$(timeout 5 xclip -o -selection clipboard)" = "the clipboard before" ] || fail "Ctrl+X changed the clipboard"

PYTHONPATH=$E2E_ROOT python3 - "$WORK/before.wss" "$fixture" <<'PY' || fail "the file is not what this session must have written"
import sys
from hand_layout import GOLD, STEP_COUNTER, field
before, after = (bytearray(open(p, "rb").read()) for p in sys.argv[1:3])
expected = bytearray(before)
for n in range(1, 5):                       # a save writes HP into both fields
    expected[field("HP (second copy)", n):field("HP (second copy)", n, 2)] = before[field("HP", n):field("HP", n, 2)]
expected[field("Level", 2)] = 20
expected[field("HP (second copy)", 4):field("HP", 4, 2)] = b"\xFB\xFF\xFB\xFF"  # character 4's HP, -5, twice
expected[GOLD:GOLD + 3] = b"\xFF\xFF\x0E"                      # gold 983039
expected[STEP_COUNTER:STEP_COUNTER + 3] = b"\xFF\xFF\x97"      # steps 9961471
expected[field("Experience", 3):field("Experience", 3, 3)] = b"\xFF\xFF\xFF"
expected[field("Spell charges, first values", 3)] = 5   # spell level 1, first value
expected[field("Spell charges, second values", 3)] = 7  # and its second value
if len(after) != len(expected):
    sys.exit(f"the file is {len(after)} bytes long, not {len(expected)}")
wrong = [f"0x{i:X}: {after[i]} not {expected[i]}" for i in range(len(after)) if after[i] != expected[i]]
sys.exit("\n".join(wrong[:20]) if wrong else 0)
PY
finish
