#!/usr/bin/env bash
# Runs one test in a home of its own, so that no test reads or writes the real
# user's files and no two tests, run side by side, see each other's state.
# Qt keeps state there: its file dialog writes its history and last folder to
# ~/.config/QtProject.conf, even on Cancel, and reads them on the next open.
#
#   isolated.sh [--bus] [NAME=VALUE...] COMMAND [ARGUMENT...]
#
# COMMAND gets a fresh HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME, XDG_DATA_HOME,
# XDG_STATE_HOME, XDG_RUNTIME_DIR (mode 0700) and TMPDIR, all in one folder
# that is removed when it ends, and no display or session bus of the user's.
# With --bus it runs inside a private session bus of its own (dbus-run-session),
# which is ended with it. The user's desktop settings for Qt (platform theme,
# style, scale, font DPI) are dropped too, so a test sees the same desktop on
# every machine; a test that wants a setting names it as NAME=VALUE. The exit
# status is COMMAND's.
set -uo pipefail

bus=0
if [ "${1:-}" = --bus ]; then
  bus=1
  shift
fi
settings=()
while [[ ${1:-} == [A-Za-z_]*=* ]]; do
  settings+=("$1")
  shift
done
[ $# -gt 0 ] || { echo "usage: $0 [--bus] [NAME=VALUE...] COMMAND [ARGUMENT...]" >&2; exit 2; }

root=$(mktemp -d "${TMPDIR:-/tmp}/vlm-test-home.XXXXXX") || exit 2
trap 'rm -rf "$root"' EXIT
mkdir -m 0700 "$root/home" "$root/config" "$root/cache" "$root/data" "$root/state" "$root/runtime"
# Others may pass through (not list) the way to the temporary folder: a test
# that drops its privileges to prove a file's own permissions bind must still
# reach its files.
mkdir -m 0711 "$root/tmp"
chmod 0711 "$root"

export HOME="$root/home"
export XDG_CONFIG_HOME="$root/config"
export XDG_CACHE_HOME="$root/cache"
export XDG_DATA_HOME="$root/data"
export XDG_STATE_HOME="$root/state"
export XDG_RUNTIME_DIR="$root/runtime"
export TMPDIR="$root/tmp"
# Nothing of the user's session: a test that needs a display starts its own,
# and one that needs a bus asks for --bus.
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS XAUTHORITY SESSION_MANAGER
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING \
  QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_IM_MODULE GTK_THEME
# English, whatever the user's own language is; a test that wants another
# names LANG.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
for setting in "${settings[@]}"; do
  export "${setting?}"
done

if [ "$bus" = 1 ]; then
  dbus-run-session -- "$@"
else
  "$@"
fi
