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

# Level 20 at character 2's level byte, the HP copies the save always makes,
# and nothing else.
python3 - "$WORK/before.wss" "$fixture" <<'PY' || fail "the file is not what the save must write"
import sys
before, after = (bytearray(open(p, "rb").read()) for p in sys.argv[1:3])
expected = bytearray(before)
expected[0xBF0] = 20
for n in range(4):
    start = 0xB95 + 88 * n
    expected[start + 8:start + 10] = before[start + 10:start + 12]
sys.exit(0 if after == expected else "the bytes differ")
PY
finish
