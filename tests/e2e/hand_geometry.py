"""The hand-worked pixel rectangles of the windows, for the end-to-end
scripts. Read from tests/support/hand_geometry.h, the one table the window
tests use too, so that every rectangle is written down once. Rectangles are
(left, top, width, height) in the window's client area; sizes are
(width, height).

    from hand_geometry import client_size, control
    control("Form2", "MaxGPCMD")   # (474, 216, 75, 17)
    client_size("Form1")           # the splash: (208, 152)

Run as a program, it prints the table as bash assignments for lib.sh:
CLIENT_SIZE[Form2]="704 240" and CONTROL_RECT[Form2.MaxGPCMD]="474 216 75 17".
"""
import os
import re

_HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "hand_geometry.h")
_CONTROL = re.compile(r'^\s*\{"(\w+)", "(\w+)", (-?\d+), (-?\d+), (\d+), (\d+)\},', re.M)
_SIZE = re.compile(r'^\s*\{"(\w+)", (\d+), (\d+)\},', re.M)

with open(_HEADER, encoding="utf-8") as _text:
    _source = _text.read()
CONTROLS = {(window, name): tuple(int(v) for v in rect) for window, name, *rect in _CONTROL.findall(_source)}
CLIENT_SIZES = {window: (int(w), int(h)) for window, w, h in _SIZE.findall(_source)}
if len(CLIENT_SIZES) != 5 or ("Form2", "MaxGPCMD") not in CONTROLS:
    raise SystemExit(f"hand_geometry.py could not read the table in {_HEADER}")


def control(window, name):
    """Control `name` of `window` (an object name such as "Form2")."""
    return CONTROLS[(window, name)]


def client_size(window):
    return CLIENT_SIZES[window]


if __name__ == "__main__":
    for window, (width, height) in CLIENT_SIZES.items():
        print(f'CLIENT_SIZE[{window}]="{width} {height}"')
    for (window, name), rect in CONTROLS.items():
        print(f'CONTROL_RECT[{window}.{name}]="{" ".join(map(str, rect))}"')
