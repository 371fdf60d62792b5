#!/usr/bin/env bash
# A player's whole session with the Windows program under Wine, on a private
# X server with a window manager (openbox): player.py plays it and checks the
# file after every step.
#
#   player_test.sh english|german|dpi144
#
# english runs in the build's Wine prefix, on its warm server (the wine
# fixture), beside the core's tests. Two sessions must not share a server:
# Wine gives the keyboard to one window of a server's desktop at a time, so
# the keys of one session's X server reach the other's editor. german and
# dpi144 each run in a prefix of their own (made on first use, in a few
# seconds), with a server of their own, started here and stopped when the
# test ends, however it ends; dpi144's has LogPixels 144 in its registry,
# which every program of a prefix sees.
run=${1:?usage: $0 english|german|dpi144}
EDITOR_BIN=${EDITOR_EXE:?set EDITOR_EXE to the editor}
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/../e2e/lib.sh"
export WORK SHOTS WINE=${WINE:-wine}

# player.py takes the screenshot of a failure while the editor is still up.
fail() {
  echo "FAIL ($run): $*" >&2
  exit 1
}

if [ "$run" != english ]; then
  : "${WINESERVER:?set WINESERVER to wineserver}"
  server() { timeout 120 bash "$HERE/../wine/wine_server.sh" "$1" "$WINE" "$WINESERVER"; }
  trap 'server stop; cleanup' EXIT
  server start || fail "no Wine server for $WINEPREFIX"
  if [ "$run" = dpi144 ] && ! grep -qs '^"LogPixels"=dword:00000090' "$WINEPREFIX/user.reg"; then
    "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1 ||
      fail "could not set LogPixels"
    # Wine's own programs read it when they start: start them all afresh.
    server stop
    server start || fail "no Wine server for $WINEPREFIX"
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
