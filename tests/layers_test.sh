#!/usr/bin/env bash
# The layers hold: the session is plain C++ (no Qt header, no Qt library in
# what it links), its behaviour stands on none of the windows' data
# (session/windows/), and neither front end, the Qt windows nor the Win32 ones,
# decides anything the session decides (they name no error cause, hold no
# save state, call no command of the core, decide no command themselves, by
# a case or a comparison, and look no control up by a name of their own).
#
#   layers_test.sh SOURCE_DIR SESSION_LINKS_FILE
#
# SESSION_LINKS_FILE lists what the session's two libraries (its behaviour,
# session; the windows' data, session_windows) and the core link, as CMake
# knows it, a line each.
set -uo pipefail
source=$1 links=$2
status=0
complain() { echo "$1" >&2; status=1; }

if grep -rnE '^\s*#\s*include\s*[<"](Q|qt)' "$source/session"; then
  complain "session/ includes a Qt header (above)"
fi
if grep -rnE '^\s*#\s*include\s*"ui/' "$source/session" "$source/savestate"; then
  complain "session/ or savestate/ includes a window's header (above)"
fi
# The session's behaviour, its words and its errors are built without the
# windows' data, so a change to a window table builds none of them again.
if grep -nE '^\s*#\s*include\s*"(session/)?windows/' "$source"/session/*.h "$source"/session/*.cpp; then
  complain "session/ includes the windows' data from session/windows/ (above); what the session needs of a window is a fact of its own: keep it beside the session's words (a name a message gives a field lives in session/error_words, and the tables take it from there)"
fi
if grep -i 'qt' "$links"; then
  complain "the session's libraries link Qt: $(cat "$links")"
fi
if grep -E '^behaviour:.*session_windows' "$links"; then
  complain "the session library links session_windows, the windows' data; the windows' library builds on the session, never the reverse"
fi

# The core's commands and the state they act on belong to the session.
# A call through the session (session.maxGold()) is fine; one to the core,
# qualified or not, is not.
core_calls='(savestate::|(^|[^.>:[:alnum:]_]))(saveParty|loadParty|loadCharacter|characterWrites|maxGold|maxSteps|maxExperience|saveSpellCharges|readSpellCharges|fillEmptySpellTexts|openFileForEditing)\s*\('
# Every command goes to the session as the tables name it, and a control or
# menu entry is found through its row, never by a name written into a front
# end: a new entry in a table then needs no front-end code. A front end that
# picks out one command, in a case or a comparison, decides what it does;
# asking whether a row has a command at all (Command::None) decides nothing.
own_decision='case\s+(session::)?Command::|[!=]=\s*(session::)?Command::(?!None\b)|\bCommand::(?!None\b)\w+\s*[!=]=|\b\w*[cC]ommand\s*[!=]=(?!\s*(session::)?Command::None\b)'
own_lookup='(findChild<[^>]*>|\bcontrol|\bwidget|\bget<[^>]*>|\bnamed)\(\s*(QStringLiteral\(|QLatin1String\(|L?")'
for front in ui win32; do
  for check in \
      'Cause::|\bSaveState\b|changedSinceRead|cannotBeASaveState|openFileForEditing|names an error cause or holds a save state' \
      "$core_calls|calls a command of the core itself" \
      "$own_decision|decides what a command does itself (a case over the commands, or a command compared); hand it to session::Session::run with the window's view" \
      "$own_lookup|looks a control up by a name of its own; find it through its table row"; do
    if grep -rnP "${check%|*}" "$source/$front"; then
      complain "$front/ ${check##*|} (above)"
    fi
  done
done
if grep -rnE '^\s*#\s*include\s*[<"](Q|qt|ui/)' "$source/win32"; then
  complain "win32/ includes a Qt header or one of the Qt windows' (above)"
fi
[ "$status" = 0 ] && echo "the layers hold: session/ without Qt, ui/ and win32/ without the core's commands"
exit $status
