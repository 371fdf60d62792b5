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

# Level 20 at character 2's level byte, the HP copies the save always makes,
# and nothing else.
PYTHONPATH=$E2E_ROOT python3 - "$WORK/before.wss" "$fixture" <<'PY' || fail "the file is not what the save must write"
import sys
from hand_layout import field
before, after = (bytearray(open(p, "rb").read()) for p in sys.argv[1:3])
expected = bytearray(before)
expected[field("Level", 2)] = 20
for n in range(1, 5):
    expected[field("HP (second copy)", n):field("HP (second copy)", n, 2)] = before[field("HP", n):field("HP", n, 2)]
sys.exit(0 if after == expected else "the bytes differ")
PY
finish
