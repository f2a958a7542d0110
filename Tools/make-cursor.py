#!/usr/bin/env python3
"""Writes data/Sprites/cursor.cur, the game's mouse cursor: a 32 by 32 arrow, white with a black
outline, hot spot at its tip (the top-left pixel). The file is a Windows cursor: an icon container
of type 2 whose one entry carries the hot spot, holding a 32-bit BGRA bitmap (rows bottom up,
height doubled for the mask) followed by its 1-bit transparency mask."""

import os
import struct

SIZE = 32
HOT_SPOT = (0, 0)

# 'X' outline, '.' fill, anything else transparent; rows from the top.
ARROW = [
    "X",
    "XX",
    "X.X",
    "X..X",
    "X...X",
    "X....X",
    "X.....X",
    "X......X",
    "X.......X",
    "X........X",
    "X.........X",
    "X..........X",
    "X......XXXXXX",
    "X...X..X",
    "X..XX..X",
    "X.X  X..X",
    "XX   X..X",
    "X     X..X",
    "      X..X",
    "       X..X",
    "       X..X",
    "        XX",
]

COLOURS = {"X": (0, 0, 0, 255), ".": (255, 255, 255, 255)}
TRANSPARENT = (0, 0, 0, 0)


def pixel(x, y):
    row = ARROW[y] if y < len(ARROW) else ""
    return COLOURS.get(row[x], TRANSPARENT) if x < len(row) else TRANSPARENT


def bitmap():
    colours = b""
    mask = b""
    for y in reversed(range(SIZE)):
        bits = 0
        for x in range(SIZE):
            red, green, blue, alpha = pixel(x, y)
            colours += bytes((blue, green, red, alpha))
            if alpha == 0:
                bits |= 1 << (SIZE - 1 - x)
        mask += struct.pack(">I", bits)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(colours) + len(mask), 0, 0, 0, 0)
    return header + colours + mask


def cursor_file():
    image = bitmap()
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, HOT_SPOT[0], HOT_SPOT[1], len(image), 6 + 16)
    return directory + entry + image


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, "data", "Sprites", "cursor.cur")
    with open(path, "wb") as output:
        output.write(cursor_file())
    print("wrote", path)


if __name__ == "__main__":
    main()
