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
scaled=$(($(client_width Form2) * 3 / 2))
[ "$width" = "$scaled" ] || fail "at Xft.dpi 144 the scaled main window is $width pixels wide, not $scaled"
focus "$main"
key ctrl+x
wait_editor_exit "Ctrl+X did not end the scaled program"
wait_gone "Velmora WSC Save State Editor"

start_editor
main=$(wait_window "Velmora WSC Save State Editor" 15)
width=$(xwininfo -id "$main" | awk '/Width:/ {print $2}')
[ "$width" = "$(client_width Form2)" ] || fail "the main window is $width pixels wide, not $(client_width Form2)"
use_main_window "$main"

# Alt+O with nothing open: the Open button, not only the focus.
focus "$main"
key alt+o
dialog=$(wait_window "Open")
focus "$dialog"
paste_text "$fixture"
key Return
wait_gone "Open"
focus "$main"
shot keys-main "$main"

# Alt+G from a text field: Max GP, confirmed.
click_control C2LvlTXT
key alt+g
box=$(wait_window "VLM WSC Save State Editor")
focus "$box"; key Return; wait_gone "VLM WSC Save State Editor"; focus "$main"

# Alt+H, then A: About.
key alt+h
key a
about=$(wait_window "About")
shot keys-about "$about"
[ "$(xwininfo -id "$about" | awk '/Width:/ {print $2}')" = "$(client_width frmAbout)" ] ||
  fail "About is not $(client_width frmAbout) pixels wide"
focus "$about"; key Return; wait_gone "About"; focus "$main"

# Alt+F, then O: the open-file dialog; Esc leaves it.
key alt+f
key o
dialog=$(wait_window "Open")
focus "$dialog"; key Escape; wait_gone "Open"; focus "$main"

# Alt+S in the magic level editor of character 3: its Save.
click_control C3MagicE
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
wait_editor_exit "Alt+F, X did not end the program"

check_bytes "the file is not what this session must have written" "$WORK/before.wss" "$fixture" <<'PY'
expected = Expected(sys.argv[1]).gold(983039)  # Alt+G
expected.spell_charge(3, 1, False, 5)           # Alt+S: character 3, level 1, first value
expected.check(sys.argv[2])
PY
finish
