#!/usr/bin/env bash
# scripts/start.sh looks for a desktop before it installs or builds anything:
# without an X server or a Wayland compositor that answers, it stops at once
# with one line that says what it needs; with one, it goes on to the set-up.
#
#   start_test.sh SOURCE_DIR
#
# The commands that would install or build (dpkg-query, apt-get, sudo, cmake)
# are stand-ins that only write down that they were called and fail, so the
# script stops at its first step past the check and nothing is installed or
# built, whatever happens. Last, with every package reported installed, the
# script goes on to configure: build/, with the tests on, so that the
# README's one test runs right after it.
set -uo pipefail

source=$1
work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/stubs"
for command in dpkg-query apt-get sudo cmake; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/called"\n' "$command" "$work" >"$work/stubs/$command"
  # With $work/installed there, every package is installed.
  [ "$command" = dpkg-query ] && printf '[ -e "%s/installed" ] && echo "install ok installed" && exit 0\n' "$work" >>"$work/stubs/$command"
  echo 'exit 1' >>"$work/stubs/$command"
  chmod +x "$work/stubs/$command"
done

status=0
complain() {
  echo "FAIL: $*" >&2
  status=1
}

# A private X server, a Wayland compositor's socket that accepts connections,
# one left behind by a compositor that has gone, and a TCP port that accepts
# connections but never answers as an X server would.
Xvfb -displayfd 9 -screen 0 320x240x24 -nolisten tcp 9>"$work/display" >/dev/null 2>&1 &
pids+=($!)
mkdir -m 0700 "$work/runtime"
python3 - "$work" <<'EOF' &
import os, socket, sys, time
work = sys.argv[1]
live = socket.socket(socket.AF_UNIX)
live.bind(os.path.join(work, "runtime", "wayland-live"))
live.listen()
gone = socket.socket(socket.AF_UNIX)
gone.bind(os.path.join(work, "runtime", "wayland-gone"))
gone.close()
silent = socket.socket()
for number in range(400, 1000):
    try:
        silent.bind(("127.0.0.1", 6000 + number))
        break
    except OSError:
        continue
silent.listen()
with open(os.path.join(work, "silent"), "w") as f:
    f.write(str(number))
time.sleep(600)
EOF
pids+=($!)
for _ in $(seq 1 200); do
  [ -s "$work/display" ] && [ -s "$work/silent" ] && break
  sleep 0.05
done
x_display=":$(head -n 1 "$work/display")"
silent_display="127.0.0.1:$(cat "$work/silent")"
[ "$x_display" != ":" ] && [ -s "$work/silent" ] || { echo "FAIL: Xvfb or the test's sockets did not start" >&2; exit 1; }
# A display number with nothing behind it, far above those the tests' own X
# servers take (Xvfb -displayfd counts up from 0).
free=600
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

# name | DISPLAY | WAYLAND_DISPLAY | what start.sh must do: refuse with the
# reason given, or go on to the set-up (with qt6-wayland where it is named).
cases=(
  "no display at all|||refuse|neither DISPLAY nor WAYLAND_DISPLAY is set"
  "an X display nobody serves|:$free||refuse|the X display :$free does not answer"
  "a TCP display that does not answer as X|$silent_display||refuse|the X display $silent_display does not answer"
  "a Wayland socket that is not there||wayland-none|refuse|no Wayland compositor answers at $work/runtime/wayland-none"
  "a Wayland socket left behind||$work/runtime/wayland-gone|refuse|no Wayland compositor answers at $work/runtime/wayland-gone"
  "both, neither answering|:$free|wayland-gone|refuse|the X display :$free does not answer; no Wayland compositor answers at $work/runtime/wayland-gone"
  "an X server|$x_display||set up|"
  "a Wayland compositor||wayland-live|set up|qt6-wayland"
  "a Wayland compositor and an X display that does not answer|:$free|wayland-live|set up|qt6-wayland"
)
for case in "${cases[@]}"; do
  IFS='|' read -r name display wayland expected detail <<<"$case"
  rm -f "$work/called"
  env -u DISPLAY -u WAYLAND_DISPLAY PATH="$work/stubs:$PATH" XDG_RUNTIME_DIR="$work/runtime" \
    ${display:+DISPLAY=$display} ${wayland:+WAYLAND_DISPLAY=$wayland} \
    bash "$source/scripts/start.sh" >"$work/out" 2>"$work/err"
  code=$?
  called=$(cat "$work/called" 2>/dev/null)
  if [ "$expected" = refuse ]; then
    wanted="start.sh needs a graphical desktop (X11 or Wayland) to show the editor on, and found none ($detail); to build the editor without starting it, see \"Build only\" in docs/linux.md."
    [ "$code" != 0 ] || complain "$name: start.sh went on (exit 0)"
    [ -z "$called" ] || complain "$name: start.sh ran what installs or builds: $called"
    [ "$(cat "$work/err")" = "$wanted" ] || complain "$name: start.sh said \"$(cat "$work/err")\", not \"$wanted\""
    [ ! -s "$work/out" ] || complain "$name: start.sh wrote \"$(cat "$work/out")\""
  else
    # The first step past the check is the set-up's look at what is installed.
    first=$(head -n 1 <<<"$called")
    [[ $first == dpkg-query* ]] || complain "$name: start.sh did not go on to the set-up (called: ${called:-nothing}; said: $(cat "$work/err"))"
    grep -q " libgtest-dev\$" <<<"$called" || complain "$name: the set-up did not look for GoogleTest, which the tests build with"
    if [ -n "$detail" ]; then
      grep -q " $detail\$" <<<"$called" || complain "$name: the set-up did not look for $detail"
    elif grep -q " qt6-wayland\$" <<<"$called"; then
      complain "$name: the set-up looked for qt6-wayland on X"
    fi
  fi
done

# Everything installed: start.sh configures the tests' build folder with the
# tests on (the stand-in cmake then fails, and it stops there).
touch "$work/installed"
rm -f "$work/called"
env -u WAYLAND_DISPLAY PATH="$work/stubs:$PATH" XDG_RUNTIME_DIR="$work/runtime" DISPLAY="$x_display" \
  bash "$source/scripts/start.sh" >"$work/out" 2>"$work/err"
configured=$(grep '^cmake ' "$work/called" 2>/dev/null | head -n 1)
[ "$configured" = "cmake -S . -B build -DVLM_BUILD_TESTS=ON" ] \
  || complain "with everything installed, start.sh configured \"${configured:-nothing}\", not build/ with the tests on"

[ "$status" = 0 ] && echo "start.sh stops without a desktop and goes on with one: ${#cases[@]} cases"
exit "$status"
