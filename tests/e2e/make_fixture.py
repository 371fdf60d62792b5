#!/usr/bin/env python3
"""Writes the end-to-end tests' save state: a 64 KiB byte ramp (so a stray
write shows) with a party set at its record positions."""
import sys

from hand_layout import record_start


def party_image():
    image = bytearray(((i * 7 + 3) & 0xFF) for i in range(64 * 1024))

    def put(character, offset, values):
        start = record_start(character) + offset
        image[start:start + len(values)] = bytes(values)

    put(1, 0, [0])                        # Fighter
    put(1, 3, [255])                      # level 255
    put(1, 10, [0x18, 0xFC])              # HP -1000
    put(1, 12, [1, 2, 3, 4, 5])           # strength to luck
    put(2, 0, [9])                        # Ninja
    put(2, 3, [10])
    put(2, 10, [0x10, 0x27])              # HP 10000
    put(3, 0, [7])                        # a class code without a name
    put(4, 0, [13])                       # Black Wizard
    put(4, 10, [0xFF, 0xFF])              # HP -1
    return image


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(party_image())
