#!/usr/bin/env bash
# A player's session, by keystrokes and clicks only, on a private X server:
# splash, open, edit and save, the maximums, the magic level editor, the
# emulator saving into the open file, a refused open and a refused save,
# About and Info, and
# Ctrl+X in a text field. Each window's
# hints to the window manager are checked as it comes up. At the end the
# file must hold exactly the bytes this session wrote.
source "$(dirname "$0")/lib.sh"

start_x
fixture=$WORK/party.wss
make_fixture "$fixture"
cp "$fixture" "$WORK/before.wss"

start_editor
# The splash: a window without a caption, of its fixed size, for about a
# second. One look at each window's hints says both, before the splash can go.
splash_size="$(client_width Form1) by $(client_height Form1)"
splash=""
for i in $(seq 1 100); do
  for id in $(xdotool search --onlyvisible --class velmora-save-editor 2>/dev/null || true); do
    splash_hints=$(hints_of "$id" 2>/dev/null || true)
    if grep -q '^_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_SPLASH' <<<"$splash_hints" &&
       grep -q "program specified minimum size: $splash_size" <<<"$splash_hints"; then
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

replace_field C2LvlTXT 20
replace_field C4HPTXT -5
key ctrl+s
confirm Saved

click_control MaxGPCMD; confirm
click_control MaxStepsCMD; confirm
click_control C3ExpMAX; confirm

click_control C3MagicE
magic=$(wait_window "Magic Level Editor")
check_hints "$(hints_of "$magic")" "magic level editor" UTILITY
focus "$magic"
key ctrl+a; type_text 5                        # spell level 1, first value
key Tab; key ctrl+a; type_text 7               # spell level 1, second value
shot magic-editor "$magic"
key Return
wait_gone "Magic Level Editor"
focus "$main"

# The emulator saves a newer party into the file while the editor sits idle
# (character 1 at level 77, written in place). The magic level editor, opened
# after it, shows and saves the file's present charges unasked; the main
# window's panels still show the party from before, so its Save asks first:
# Cancel leaves the file as it is, Reload shows the emulator's party.
level1=$(offset_of Level 1)
printf '\x4d' | dd of="$fixture" bs=1 seek="$level1" conv=notrunc status=none
click_control C2MagicE
magic=$(wait_window "Magic Level Editor")
focus "$magic"
key ctrl+a; type_text 4                        # spell level 1, first value
key Return
wait_gone "Magic Level Editor"
focus "$main"
cp "$fixture" "$WORK/after-emulator.wss"
key ctrl+s
question=$(wait_window "VLM WSC Save State Editor")
shot changed-file-question "$question"
focus "$question"; key Escape; wait_gone "VLM WSC Save State Editor"; focus "$main"
cmp -s "$fixture" "$WORK/after-emulator.wss" || fail "Cancel let the stale party over the emulator's save"
key ctrl+s
question=$(wait_window "VLM WSC Save State Editor")
focus "$question"; key alt+r; wait_gone "VLM WSC Save State Editor"; focus "$main"
cmp -s "$fixture" "$WORK/after-emulator.wss" || fail "Reload wrote to the file"

# A refused Open changes nothing: with an edit typed, the player opens a file
# no command can write (an empty one); the editor says why and keeps the file
# open before, with the edit, which the next Save writes there unasked.
: >"$WORK/empty.wss"
replace_field C2LvlTXT 33
open_with_dialog "$main" "$WORK/empty.wss"
confirm "" refused-open
[ -s "$WORK/empty.wss" ] && fail "the refused file was written"
key ctrl+s
confirm Saved

cp "$fixture" "$WORK/before-refused.wss"
replace_field C1StrTXT -1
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
click_control C2AgilTXT
key ctrl+a
key ctrl+x
wait_editor_exit "Ctrl+X did not end the program"
[ "$(timeout 5 xclip -o -selection clipboard)" = "the clipboard before" ] || fail "Ctrl+X changed the clipboard"

check_bytes "the file is not what this session must have written" "$WORK/before.wss" "$fixture" <<'PY'
expected = Expected(sys.argv[1]).saved()           # every save writes HP into both fields
expected.level(2, 20).hp(4, -5)                    # the save
expected.gold(983039).steps(9961471).experience(3, 16777215)  # the three maximums
expected.spell_charge(3, 1, False, 5).spell_charge(3, 1, True, 7)  # the magic level editor
expected.level(1, 77).spell_charge(2, 1, False, 4)  # the emulator's save, and the editor's over it
expected.level(2, 33)                              # the save after the refused open
expected.check(sys.argv[2])
PY
finish
