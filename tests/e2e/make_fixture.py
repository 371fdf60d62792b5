#!/usr/bin/env python3
"""Writes the end-to-end tests' save state: a 64 KiB byte ramp (so a stray
write shows) with a party set at the offsets of the hand-worked layout."""
import sys

from hand_layout import field


def party_image():
    image = bytearray(((i * 7 + 3) & 0xFF) for i in range(64 * 1024))

    def put(name, character, values):
        start = field(name, character)
        image[start:start + len(values)] = bytes(values)

    put("Class", 1, [0])                  # Fighter
    put("Level", 1, [255])
    put("HP", 1, [0x18, 0xFC])            # -1000
    for name, value in (("Strength", 1), ("Agility", 2), ("Intelligence", 3), ("Vitality", 4), ("Luck", 5)):
        put(name, 1, [value])
    put("Class", 2, [9])                  # Ninja
    put("Level", 2, [10])
    put("HP", 2, [0x10, 0x27])            # 10000
    put("Class", 3, [7])                  # a class code without a name
    put("Class", 4, [13])                 # Black Wizard
    put("HP", 4, [0xFF, 0xFF])            # -1
    return image


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(party_image())
