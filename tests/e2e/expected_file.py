"""What a save state must hold after an end-to-end session, judged whole.

An Expected starts as the file's bytes before the session, takes the
session's changes by name at the offsets of hand_layout.py, and is compared
with the file after it, byte for byte; a difference names the first
offsets that differ and the fields they belong to. Every change returns the
Expected, so changes chain:

    from expected_file import Expected
    Expected("before.wss").saved().level(2, 20).check("party.wss")
"""
import sys

from hand_layout import FIELDS, GOLD, PARTY_FIELD_WIDTH, STEP_COUNTER, field, width

_SPELLS = ("Spell charges, first values", "Spell charges, second values")


def _field_at(offset):
    """The name of the field (and character) that holds `offset`, if any."""
    for name, (offsets, size) in FIELDS.items():
        for character, start in enumerate(offsets, 1):
            if start <= offset < start + size:
                return f"{name}, character {character}"
    for name, start in (("gold", GOLD), ("step counter", STEP_COUNTER)):
        if start <= offset < start + PARTY_FIELD_WIDTH:
            return name
    return "no field"


class Expected:
    def __init__(self, before):
        with open(before, "rb") as f:
            self.image = bytearray(f.read())

    def put(self, offset, data):
        """Bytes `data` at `offset`, as another program writes them."""
        self.image[offset:offset + len(data)] = data
        return self

    def _number(self, offset, size, value, signed=False):
        return self.put(offset, value.to_bytes(size, "little", signed=signed))

    def saved(self):
        """What every save of the party writes even where nothing was typed:
        each character's HP into its second HP field too."""
        for n in range(1, 5):
            hp = field("HP", n)
            self.put(field("HP (second copy)", n), self.image[hp:hp + width("HP")])
        return self

    def level(self, character, value):
        return self._number(field("Level", character), width("Level"), value)

    def hp(self, character, value):
        """HP as a save writes it: into both HP fields."""
        for name in ("HP (second copy)", "HP"):
            self._number(field(name, character), width(name), value, signed=True)
        return self

    def experience(self, character, value):
        return self._number(field("Experience", character), width("Experience"), value)

    def gold(self, value):
        return self._number(GOLD, PARTY_FIELD_WIDTH, value)

    def steps(self, value):
        return self._number(STEP_COUNTER, PARTY_FIELD_WIDTH, value)

    def spell_charge(self, character, level, second, value):
        """Spell level `level`'s (1 to 8) first or `second` value."""
        return self._number(field(_SPELLS[1 if second else 0], character, level - 1), 1, value)

    def differences(self, after):
        """The first offsets where file `after` differs, each with its field."""
        with open(after, "rb") as f:
            actual = f.read()
        found = []
        if len(actual) != len(self.image):
            found.append(f"the file is {len(actual)} bytes long, not {len(self.image)}")
        for i, (got, wanted) in enumerate(zip(actual, self.image)):
            if got != wanted:
                found.append(f"0x{i:X} ({_field_at(i)}): {got}, not {wanted}")
                if len(found) == 20:
                    break
        return found

    def check(self, after, what="the file"):
        """Ends the script with the differences when file `after` differs."""
        found = self.differences(after)
        if found:
            sys.exit(f"{what} differs from what the session must leave:\n" + "\n".join(found))
        return self
