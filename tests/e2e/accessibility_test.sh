#!/usr/bin/env bash
# A screen-reader user's save, through the accessibility bus (AT-SPI). Runs
# inside a session bus of its own (tests/isolated.sh --bus).
source "$(dirname "$0")/lib.sh"

start_accessibility
start_x
fixture=$WORK/party.wss
make_fixture "$fixture"
cp "$fixture" "$WORK/before.wss"
start_editor
main=$(wait_window "Velmora WSC Save State Editor" 15)

open_with_dialog "$main" "$fixture"

timeout 60 /usr/bin/python3 "$E2E_ROOT/atspi_save.py" "$EDITOR_PID" || fail "the screen-reader save did not go through"

check_level_save "$WORK/before.wss" "$fixture"
finish
