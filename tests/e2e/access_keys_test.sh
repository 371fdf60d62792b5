#!/usr/bin/env bash
# Access letters by real keystrokes on a private X server, with the editor on
# a desktop set up the way many are: qt6ct's dark colour scheme with a 13 pt
# font, and Xft.dpi 144, first with high-DPI scaling on (the window grows as
# a whole), then off: the windows keep their fixed sizes there. Alt+O opens a file although the greyed Options menu
# underlines O too; Alt+G, Alt+H then A, Alt+F then O and X, and Alt+S in the
# magic level editor each do what their captions say. At the end the file
# must hold exactly the bytes this session wrote.
source "$(dirname "$0")/lib.sh"

start_x
# What a desktop's settings daemon puts there; the editor reads it at start.
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	144
"
mkdir -p "$WORK/config/qt6ct"
cat >"$WORK/config/qt6ct/qt6ct.conf" <<'CONF'
[Appearance]
style=Fusion
custom_palette=true
color_scheme_path=/usr/share/qt6ct/colors/darker.conf

[Fonts]
general="DejaVu Sans,13,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
fixed="DejaVu Sans Mono,13,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
CONF
export XDG_CONFIG_HOME=$WORK/config QT_QPA_PLATFORMTHEME=qt6ct QT_ENABLE_HIGHDPI_SCALING=0

fixture=$WORK/party.wss
make_fixture "$fixture"
cp "$fixture" "$WORK/before.wss"

# With high-DPI scaling on, as Qt has it by default, Xft.dpi 144 scales the
# whole window by 1.5.
QT_ENABLE_HIGHDPI_SCALING=1 start_editor
main=$(wait_window "Velmora WSC Save State Editor" 15)
width=$(xwininfo -id "$main" | awk '/Width:/ {print $2}')
[ "$width" = 1056 ] || fail "at Xft.dpi 144 the scaled main window is $width pixels wide, not 1056"
focus "$main"
key ctrl+x
for i in $(seq 1 100); do kill -0 "$EDITOR_PID" 2>/dev/null || break; sleep 0.05; done
wait_gone "Velmora WSC Save State Editor"

start_editor
main=$(wait_window "Velmora WSC Save State Editor" 15)
width=$(xwininfo -id "$main" | awk '/Width:/ {print $2}')
[ "$width" = 704 ] || fail "the main window is $width pixels wide, not 704"
use_main_window "$main"

# Alt+O with nothing open: the Open button, not only the focus.
focus "$main"
key alt+o
dialog=$(wait_window "Open")
focus "$dialog"
type_text "$fixture"
key Return
wait_gone "Open"
focus "$main"
shot keys-main "$main"

# Alt+G from a text field: Max GP, confirmed.
click_control 256 152 40 19       # character 2's level
key alt+g
box=$(wait_window "VLM WSC Save State Editor")
focus "$box"; key Return; wait_gone "VLM WSC Save State Editor"; focus "$main"

# Alt+H, then A: About.
key alt+h
key a
about=$(wait_window "About")
shot keys-about "$about"
[ "$(xwininfo -id "$about" | awk '/Width:/ {print $2}')" = 382 ] || fail "About is not 382 pixels wide"
focus "$about"; key Return; wait_gone "About"; focus "$main"

# Alt+F, then O: the open-file dialog; Esc leaves it.
key alt+f
key o
dialog=$(wait_window "Open")
focus "$dialog"; key Escape; wait_gone "Open"; focus "$main"

# Alt+S in the magic level editor of character 3: its Save.
click_control 430 188 87 17       # character 3's Magic Editor
magic=$(wait_window "Magic Level Editor")
focus "$magic"
type_text 5                       # spell level 1, first value (selected on opening)
shot keys-magic-editor "$magic"
key alt+s
wait_gone "Magic Level Editor"
focus "$main"

# Alt+F, then X: Exit.
key alt+f
key x
for i in $(seq 1 100); do kill -0 "$EDITOR_PID" 2>/dev/null || break; sleep 0.05; done
kill -0 "$EDITOR_PID" 2>/dev/null && fail "Alt+F, X did not end the program"

python3 - "$E2E_ROOT" "$WORK/before.wss" "$fixture" <<'PY' || fail "the file is not what this session must have written"
import sys
sys.path.insert(0, sys.argv[1])
from hand_layout import GOLD, field
before, after = (bytearray(open(p, "rb").read()) for p in sys.argv[2:4])
expected = bytearray(before)
expected[GOLD:GOLD + 3] = b"\xFF\xFF\x0E"                    # Alt+G: gold 983039
expected[field("Spell charges, first values", 3)] = 5       # Alt+S: character 3, level 1, first value
wrong = [f"0x{i:X}: {after[i]} not {expected[i]}" for i in range(min(len(after), len(expected))) if after[i] != expected[i]]
if len(after) != len(expected):
    wrong.insert(0, f"the file is {len(after)} bytes long, not {len(expected)}")
sys.exit("\n".join(wrong[:20]) if wrong else 0)
PY
finish
