#!/usr/bin/env bash
# Kills a real process that runs one command of the core at every call of
# every system call the command makes once the party is loaded (strace's
# signal injection), and
# judges the file after each kill: it must hold either the bytes it held
# before the command or the bytes the command writes, never a mix of both.
#
#   kill_test.sh COMMAND_DRIVER
#
# Prints, for each command, the kill points tried and how the file ended;
# fails when any kill left a mix. Exit 77 (skipped) where this system does
# not let strace trace a process.
set -euo pipefail
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# In the sanitizer build the driver's leak check would fail every traced run
# (LeakSanitizer does not work under ptrace); leaks are the other tests' job.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

if ! command -v strace >/dev/null; then
  echo "strace is not installed (scripts/setup.sh --tests installs it); nothing was tried"
  exit 77
fi
if ! strace -o /dev/null true 2>/dev/null; then
  echo "strace may not trace a process here (ptrace is refused, as in a container without" \
    "SYS_PTRACE); nothing was tried"
  exit 77
fi

# A clean run of the driver; on failure says which command and why.
clean_run() {
  if ! "$@" 2>driver.err; then
    echo "$command: the run without a kill failed: $(cat driver.err)" >&2
    exit 1
  fi
}

# Every call the driver makes that touches the file or the file system.
syscalls=(openat newfstatat fstat statfs fstatfs lseek pread64 read pwrite64 write fsync fdatasync close)

commands=(save maxgp maxsteps "maxexp 1" "maxexp 2" "maxexp 3" "maxexp 4" "spells 1" "spells 2" "spells 3" "spells 4")
total_points=0
total_mixes=0
for command in "${commands[@]}"; do
  read -r name k <<<"$command"
  "$driver" make old.wss
  cp old.wss new.wss
  clean_run "$driver" "$name" new.wss $k
  if cmp -s old.wss new.wss; then
    echo "$command: the command changed nothing; the test cannot judge it" >&2
    exit 1
  fi

  # One clean run under strace counts each system call before the driver's
  # marker (the start-up, the open and the load) and after it (the command).
  cp old.wss state.wss
  clean_run strace -o trace -e trace="$(IFS=,; echo "${syscalls[*]}")" "$driver" "$name" state.wss $k
  marker=$(grep -n -m1 'command starts' trace | cut -d: -f1)
  points=0 old=0 new=0 mixes=0 survived=0 mixed_at=""
  for syscall in "${syscalls[@]}"; do
    before=$(head -n "$marker" trace | grep -c "^$syscall(" || true)
    calls=$(grep -c "^$syscall(" trace || true)
    for ((n = before + 1; n <= calls; n++)); do
      cp old.wss state.wss
      # The subshell keeps the shell's "Killed" notice out of the output.
      status=$( (strace -o /dev/null -e trace="$syscall" -e inject="$syscall:signal=SIGKILL:when=$n" \
        "$driver" "$name" state.wss $k >/dev/null 2>&1; echo $?) 2>/dev/null)
      points=$((points + 1))
      [ "$status" -eq 137 ] || survived=$((survived + 1))
      if cmp -s state.wss old.wss; then
        old=$((old + 1))
      elif cmp -s state.wss new.wss; then
        new=$((new + 1))
      else
        mixes=$((mixes + 1))
        mixed_at+=" $syscall#$n"
      fi
    done
  done
  printf '%-10s %3d kill points: %3d left the old bytes, %3d the new, %3d a mix%s\n' \
    "$command" "$points" "$old" "$new" "$mixes" "${mixed_at:+ (at$mixed_at)}"
  if [ "$survived" -ne 0 ]; then
    echo "$command: $survived of the kills did not end the process" >&2
    exit 1
  fi
  total_points=$((total_points + points))
  total_mixes=$((total_mixes + mixes))
done
echo "all commands: $total_points kill points, $total_mixes mixes"
[ "$total_mixes" -eq 0 ]
