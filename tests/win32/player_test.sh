#!/usr/bin/env bash
# A player's whole session with the Windows program under Wine, on a private
# X server with a window manager (openbox): player.py plays it and checks the
# file after every step.
#
#   player_test.sh english|german|dpi144
#
# english and german share the build's Wine prefix and its warm server (the
# wine fixture). dpi144 needs LogPixels 144 in a prefix's registry, which
# every program of that prefix would see: it runs in a prefix of its own
# (made on first use, in a few seconds) with a server of its own, started
# here and stopped when the test ends, however it ends.
run=${1:?usage: $0 english|german|dpi144}
EDITOR_BIN=${EDITOR_EXE:?set EDITOR_EXE to the editor}
source "$(dirname "$0")/../e2e/lib.sh"
HERE=$(cd "$(dirname "$0")" && pwd)
export WORK SHOTS WINE=${WINE:-wine}

fail() {
  echo "FAIL ($run): $*" >&2
  [ -n "${DISPLAY:-}" ] && import -window root "$SHOTS/win32-$run-failure.png" 2>/dev/null || true
  exit 1
}

if [ "$run" = dpi144 ]; then
  : "${WINESERVER:?set WINESERVER to wineserver}"
  stop_server() { "$WINESERVER" -k >/dev/null 2>&1 || true; timeout 30 "$WINESERVER" -w || true; }
  trap 'stop_server; cleanup' EXIT
  mkdir -p "$WINEPREFIX"
  "$WINESERVER" -p </dev/null >/dev/null 2>&1
  "$WINE" cmd /c exit </dev/null >/dev/null 2>&1 || fail "no Wine prefix in $WINEPREFIX"
  if ! grep -q '^"LogPixels"=dword:00000090' "$WINEPREFIX/user.reg"; then
    "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1 ||
      fail "could not set LogPixels"
    # Wine's own programs read it when they start: start them all afresh.
    stop_server
    "$WINESERVER" -p </dev/null >/dev/null 2>&1
  fi
fi

# A screen wide enough for the main window at 144 DPI, 1056 pixels and its frame.
start_x 1280x1024x24
openbox >"$WORK/openbox.log" 2>&1 &
pids+=($!)
for i in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "openbox did not start"

timeout 240 python3 "$HERE/player.py" "$run" || fail "the session did not pass (see above)"
finish
