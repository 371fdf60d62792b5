#!/usr/bin/env bash
# A screen-reader user's save, through the accessibility bus (AT-SPI). Runs
# inside a session bus of its own (tests/isolated.sh --bus).
source "$(dirname "$0")/lib.sh"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run it through tests/isolated.sh --bus"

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

timeout 60 /usr/bin/python3 "$E2E_ROOT/atspi_save.py" "$EDITOR_PID" || fail "the screen-reader save did not go through"

check_level_save "$WORK/before.wss" "$fixture"
finish
