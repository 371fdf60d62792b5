#!/usr/bin/env bash
# The editor in a Wayland session: a headless weston, the real program on
# Qt's Wayland platform, and a screen-reader user who opens a save state,
# changes a level and saves, then opens the other windows, all through the
# accessibility bus. What the program asked of the compositor for each window
# is read from its own Wayland protocol log. Runs inside a session bus of
# its own (tests/isolated.sh --bus).
source "$(dirname "$0")/lib.sh"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run it through tests/isolated.sh --bus"

start_wayland
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Headless weston has no input seat, and Qt 6.4's text-input support then
# crashes as soon as a field takes the caret; a real session has a seat.
export QT_IM_MODULE=none
fixture=$WORK/party.wss
make_fixture "$fixture"
cp "$fixture" "$WORK/before.wss"
WAYLAND_DEBUG=client start_editor

timeout 60 /usr/bin/python3 "$E2E_ROOT/atspi_save.py" --open "$fixture" "$EDITOR_PID" \
  || fail "the screen-reader open and save did not go through on Wayland"
wayland_shot wayland-saved
kill -0 "$EDITOR_PID" 2>/dev/null || fail "the editor ended"
check_level_save "$WORK/before.wss" "$fixture"

timeout 60 /usr/bin/python3 "$E2E_ROOT/atspi_windows.py" "$EDITOR_PID" || fail "the other windows did not open on Wayland"
wayland_shot wayland-magic-editor

# Every window carries the desktop entry's name as its application id, so
# a task bar finds the entry and its icon. The program's own windows have a
# fixed size (minimum = maximum; the open-file dialog may be resized), and the
# splash has no frame: the part of its
# surface that is window is exactly its picture.
PYTHONPATH=$E2E_ROOT python3 - "$WORK/editor.log" <<'PY' || fail "the windows asked the compositor for the wrong things"
import re, sys
from hand_geometry import client_size
app_id = "io.github.velmora_save_editor.VelmoraSaveEditor"
toplevels, surface_of, by_surface = [], {}, {}
for line in open(sys.argv[1], errors="replace"):
    m = re.search(r"-> (xdg_surface|xdg_toplevel)@(\d+)\.(\w+)\((.*)\)$", line.strip())
    if not m:
        continue
    kind, obj, request, args = m.groups()
    if request == "get_toplevel":
        window = {"title": None, "app_id": None, "min": None, "max": None, "geometry": None}
        toplevels.append(window)
        by_surface[obj] = window
        surface_of[re.search(r"xdg_toplevel@(\d+)", args).group(1)] = window
        continue
    window = (surface_of if kind == "xdg_toplevel" else by_surface).get(obj)
    if window is None:
        continue
    value = args.strip('"') if request in ("set_title", "set_app_id") else tuple(int(a) for a in re.findall(r"-?\d+", args))
    key = {"set_title": "title", "set_app_id": "app_id", "set_min_size": "min", "set_max_size": "max",
           "set_window_geometry": "geometry"}.get(request)
    if key:
        window[key] = value
problems = []
titles = [w["title"] for w in toplevels]
print("toplevel windows:", titles)
for title in ("Velmora WSC Save State Editor", "About", "Info", "Magic Level Editor"):
    if title not in titles:
        problems.append(f"no window {title}")
for w in toplevels:
    if w["app_id"] != app_id:
        problems.append(f"{w['title']}: application id {w['app_id']}")
    fixed = w is toplevels[0] or w["title"] in ("Velmora WSC Save State Editor", "About", "Info", "Magic Level Editor")
    if fixed and (w["min"] is None or w["min"] != w["max"] or 0 in w["min"]):
        problems.append(f"{w['title']}: minimum size {w['min']}, maximum {w['max']}")
splash = toplevels[0] if toplevels else None
picture = client_size("Form1")
if splash is None or splash["min"] != picture or splash["geometry"] != (0, 0) + picture:
    problems.append(f"the splash is not a bare {picture[0]} x {picture[1]} picture: {splash}")
sys.exit("\n".join(problems) if problems else 0)
PY
finish
