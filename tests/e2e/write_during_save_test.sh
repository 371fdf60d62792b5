#!/usr/bin/env bash
# Another program writes into the save state while the editor's own write is
# under way: the editor's one write is held for a moment by strace
# (delay_enter), and in that moment another process writes into the block,
# outside the span the command writes. Save and Max GP must then say so, and
# never "Saved"; the file keeps both programs' bytes. The box is read through
# the accessibility bus, in a session bus of the test's own.
source "$(dirname "$0")/lib.sh"

if ! command -v strace >/dev/null || ! strace -o /dev/null true 2>/dev/null; then
  echo "strace is missing or may not trace a process here; nothing was tried"
  exit 77
fi

# The test knows the editor is held in its write by the call's number.
if [ "$(uname -m)" != x86_64 ]; then
  echo "pwrite64's call number is known here for x86-64 only; nothing was tried"
  exit 77
fi

start_accessibility
start_x
fixture=$WORK/party.wss
make_fixture "$fixture"

# Every write of the editor waits 2 seconds before it starts.
strace -f -o /dev/null -e trace=pwrite64 -e inject=pwrite64:delay_enter=2000000 \
  "$EDITOR_BIN" >"$WORK/editor.log" 2>&1 &
EDITOR_PID=$!
pids+=("$EDITOR_PID")
main=$(wait_window "Velmora WSC Save State Editor" 20)
# The editor itself is strace's child.
editor=$(pgrep -n -P "$EDITOR_PID") || fail "no editor under strace"

use_main_window "$main"

# Writes $2 (hex) at the 0-based offset $1 of the fixture, in place, as
# another program would.
write_in_place() {
  python3 - "$fixture" "$1" "$2" <<'PY'
import sys
with open(sys.argv[1], "r+b") as f:
    f.seek(int(sys.argv[2], 0))
    f.write(bytes.fromhex(sys.argv[3]))
PY
}

# Starts the command ($@), lets another program write $2 at $1 while the
# editor's write is held, and checks what the editor then says.
command_with_a_write_beside() {
  local offset=$1 bytes=$2 box text
  shift 2
  "$@"
  # Once the editor is held at the start of its write (the kernel shows the
  # call it is in: 18 is pwrite64 on x86-64), the other program writes.
  for i in $(seq 1 200); do
    [ "$(cut -d' ' -f1 "/proc/$editor/syscall" 2>/dev/null)" = 18 ] && break
    sleep 0.02
  done
  [ "$(cut -d' ' -f1 "/proc/$editor/syscall" 2>/dev/null)" = 18 ] || fail "the editor never reached its write"
  write_in_place "$offset" "$bytes"
  box=$(wait_window "VLM WSC Save State Editor" 15)
  text=$(box_text "$editor")
  shot "write-during-save-$offset" "$box"
  focus "$box"
  key Return
  wait_gone "VLM WSC Save State Editor"
  focus "$main"
  grep -q 'Another program wrote into' <<<"$text" || fail "the editor did not say another program wrote: $text"
  if grep -qx 'Saved.*' <<<"$text"; then fail "the editor said Saved: $text"; fi
}

gold=$(PYTHONPATH=$E2E_ROOT python3 -c 'from hand_layout import GOLD; print(GOLD)')
hp1=$(PYTHONPATH=$E2E_ROOT python3 -c 'from hand_layout import field; print(field("HP", 1))')
level2=$(PYTHONPATH=$E2E_ROOT python3 -c 'from hand_layout import field; print(field("Level", 2))')

open_with_dialog "$main" "$fixture"
cp "$fixture" "$WORK/before-save.wss"
replace_field 256 152 40 19 20                       # character 2's level
# Save writes the four characters; the other program writes the gold.
command_with_a_write_beside "$gold" 12345a key ctrl+s

# Max GP writes the gold; the other program writes character 1's HP. The file
# is opened afresh first, so the question about the change above is not asked.
open_with_dialog "$main" "$fixture"
cp "$fixture" "$WORK/before-maxgp.wss"
command_with_a_write_beside "$hp1" e110 click_control 474 216 75 17

# Both writes of each command are in the file: the editor's and the other
# program's.
PYTHONPATH=$E2E_ROOT python3 - "$WORK/before-save.wss" "$WORK/before-maxgp.wss" "$fixture" \
  "$gold" "$hp1" "$level2" <<'PY' || fail "the file does not hold both programs' bytes"
import sys
save, maxgp, after = (bytearray(open(p, "rb").read()) for p in sys.argv[1:4])
gold, hp1, level2 = (int(v) for v in sys.argv[4:7])
problems = []
if save[level2] == 20 or maxgp[level2] != 20:
    problems.append("the save's level 20 is not in the file")
if maxgp[gold:gold + 3] != b"\x12\x34\x5a":
    problems.append("the other program's gold is not in the file")
if after[gold:gold + 3] != b"\xff\xff\x0e":
    problems.append("Max GP's gold is not in the file")
if after[hp1:hp1 + 2] != b"\xe1\x10":
    problems.append("the other program's HP is not in the file")
sys.exit("; ".join(problems) or 0)
PY
finish
