#!/usr/bin/env bash
# Starts or stops the one Wine server the Windows tests share, in the prefix
# WINEPREFIX names (made on first use, in about 5 s).
#
#   wine_server.sh start|stop WINE WINESERVER
#
# Everything Wine starts is cut off from this script's output: CTest waits
# for a test's output to close, and the server and Wine's own services live on
# after this script ends.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 start|stop WINE WINESERVER" >&2; exit 2; }
wine=$2
wineserver=$3
: "${WINEPREFIX:?must name the prefix of the tests}"

case $1 in
start)
  # A server left from the build's test listing ends by itself within
  # seconds; a persistent one takes its place once it has. It ends itself a
  # minute after the last test, should the stop never come (a run cut off).
  "$wineserver" -w
  made=0
  [ -e "$WINEPREFIX/system.reg" ] || made=1
  mkdir -p "$WINEPREFIX" "$TMPDIR"
  "$wineserver" -p60 </dev/null >/dev/null 2>&1
  "$wine" cmd /c exit </dev/null >/dev/null 2>&1
  if [ "$made" = 1 ]; then
    # Making the prefix started Wine's desktop process (explorer), here
    # without a display, and it stays with the server: every window of a
    # later program would go to that display-less desktop and never show.
    # A server started afresh on the made prefix starts no desktop process
    # until a program with windows comes, on that program's display.
    "$wineserver" -k </dev/null >/dev/null 2>&1 || true
    "$wineserver" -w
    "$wineserver" -p60 </dev/null >/dev/null 2>&1
    "$wine" cmd /c exit </dev/null >/dev/null 2>&1
  fi
  # A new prefix links the user's folders (Desktop, Documents and the rest)
  # to HOME, which is this script's private home, removed when it ends: the
  # links would lead nowhere, and the open-file dialog cannot show a folder
  # whose desktop is gone. They become folders of the prefix's own.
  find "$WINEPREFIX/drive_c/users" -mindepth 2 -maxdepth 2 -type l | while read -r link; do
    rm "$link" && mkdir "$link"
  done
  # Drive C: as the share \\localhost\C$, as Windows offers it to its
  # administrators, so a test reaches a file through a share: Wine looks a
  # share up in dosdevices/unc/SERVER/SHARE.
  mkdir -p "$WINEPREFIX/dosdevices/unc/localhost"
  ln -sfn ../../c: "$WINEPREFIX/dosdevices/unc/localhost/c\$"
  ;;
stop)
  "$wineserver" -k </dev/null >/dev/null 2>&1 || true
  "$wineserver" -w
  ;;
*)
  echo "usage: $0 start|stop WINE WINESERVER" >&2
  exit 2
  ;;
esac
