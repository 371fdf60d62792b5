"""The hand-worked offsets of the game's layout, for the end-to-end scripts.

Read from tests/support/hand_layout.h, the one table the C++ tests use too, so
that every offset is written down once. Offsets are 0-based.

    from hand_layout import field, record_start, GOLD, STEP_COUNTER
    field("Level", 2)          # character 2's level: 0xBF0

Run as a program, it prints one offset in decimal, for a shell script:
    hand_layout.py Level 2     # 3056
    hand_layout.py GOLD        # 2935
"""
import os
import re
import sys

_HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "hand_layout.h")
_ROW = re.compile(r'CharacterField k\w+\{"([^"]+)", \{([^}]*)\}, (\d+)\};')
_PARTY = re.compile(r"std::size_t (k\w+) = (0x[0-9A-Fa-f]+|\d+);")

with open(_HEADER, encoding="utf-8") as _text:
    _source = _text.read()
FIELDS = {name: ([int(o, 16) for o in offsets.split(",")], int(width))
          for name, offsets, width in _ROW.findall(_source)}
_party = dict((name, int(value, 0)) for name, value in _PARTY.findall(_source))
GOLD = _party["kGold"]
STEP_COUNTER = _party["kStepCounter"]
PARTY_FIELD_WIDTH = _party["kPartyFieldWidth"]
if (not FIELDS or len(FIELDS) != len(re.findall(r"CharacterField k\w+\{", _source))
        or any(len(o) != 4 for o, _ in FIELDS.values())):
    raise SystemExit(f"hand_layout.py could not read the table in {_HEADER}")


def field(name, character, extra=0):
    """The offset of character's (1 to 4) field `name`, plus `extra` bytes."""
    return FIELDS[name][0][character - 1] + extra


def width(name):
    return FIELDS[name][1]


def record_start(character):
    return field("Class", character)


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] in ("GOLD", "STEP_COUNTER"):
        print(globals()[sys.argv[1]])
    elif len(sys.argv) == 3 and sys.argv[1] in FIELDS:
        print(field(sys.argv[1], int(sys.argv[2])))
    else:
        sys.exit("usage: hand_layout.py GOLD | STEP_COUNTER | FIELD CHARACTER")
