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
# another program would; quickly, as it has to land while the editor's write
# is held.
write_in_place() {
  # shellcheck disable=SC2059 # the format is the bytes, as \xHH escapes
  printf "$(sed 's/../\\x&/g' <<<"$2")" | dd of="$fixture" bs=64 seek="$1" oflag=seek_bytes conv=notrunc status=none
}

# Waits until the editor's main thread is held by strace at the start of its
# write. The shell reads the editor's system call itself (a builtin read): as
# the editor's ancestor it may, where a forked reader may not.
pwrite64=$(echo SYS_pwrite64 | cpp -P -include sys/syscall.h - | tail -n 1)
[ -n "$pwrite64" ] || fail "cannot find the number of the pwrite64 system call"
wait_for_held_write() {
  local i call
  for i in $(seq 1 200); do
    call=
    read -r call _ <"/proc/$editor/syscall" 2>/dev/null || true
    [ "$call" = "$pwrite64" ] && return 0
    sleep 0.05
  done
  fail "the editor did not start its write within 10 s"
}

# Starts the command ($@), lets another program write $2 at $1 while the
# editor's write is held, and checks what the editor then says.
command_with_a_write_beside() {
  local offset=$1 bytes=$2 box text
  shift 2
  "$@"
  wait_for_held_write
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

# What the other program writes: a gold amount, and an HP for character 1.
gold=$(offset_of GOLD) their_gold=12345a
hp1=$(offset_of HP 1) their_hp=e110

open_with_dialog "$main" "$fixture"
cp "$fixture" "$WORK/before-save.wss"
replace_field C2LvlTXT 20
# Save writes the four characters; the other program writes the gold.
command_with_a_write_beside "$gold" "$their_gold" key ctrl+s
cp "$fixture" "$WORK/after-save.wss"

# Max GP writes the gold; the other program writes character 1's HP. The file
# is opened afresh first, so the question about the change above is not asked.
open_with_dialog "$main" "$fixture"
command_with_a_write_beside "$hp1" "$their_hp" click_control MaxGPCMD

# Both writes of each command are in the file, the editor's and the other
# program's, and nothing else changed.
check_bytes "the file does not hold both programs' bytes" \
  "$WORK/before-save.wss" "$WORK/after-save.wss" "$fixture" "$gold" "$their_gold" "$hp1" "$their_hp" <<'PY'
before_save, after_save, after_maxgp = sys.argv[1:4]
gold, their_gold, hp1, their_hp = int(sys.argv[4]), bytes.fromhex(sys.argv[5]), int(sys.argv[6]), bytes.fromhex(sys.argv[7])
Expected(before_save).saved().level(2, 20).put(gold, their_gold).check(after_save, "after the save")
Expected(after_save).gold(983039).put(hp1, their_hp).check(after_maxgp, "after Max GP")
PY
finish
