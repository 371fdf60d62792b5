#!/usr/bin/env bash
# A screen-reader user's save, through the accessibility bus (AT-SPI).
if [ -z "${VLM_IN_DBUS:-}" ]; then
  exec env VLM_IN_DBUS=1 dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
start_x
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fixture=$WORK/party.wss
make_fixture "$fixture"
cp "$fixture" "$WORK/before.wss"
start_editor
main=$(wait_window "Velmora WSC Save State Editor" 15)

open_with_dialog "$main" "$fixture"

/usr/bin/python3 "$E2E_ROOT/atspi_save.py" "$EDITOR_PID" || fail "the screen-reader save did not go through"

check_level_save "$WORK/before.wss" "$fixture"
finish
