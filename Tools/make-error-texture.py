#!/usr/bin/env python3
"""Writes data/Sprites/error.dds, the texture shown for any texture that cannot be loaded: a 64 by
64 magenta and black checkerboard of 8-pixel squares, black at the top left, in BC1 with a full
chain of box-filtered mip levels."""

import os
import sys

from image_bytes import bc1_two_colour_block, dds_file

SIZE = 64
SQUARE = 8
MAGENTA = (255, 0, 255)
BLACK = (0, 0, 0)


def checkerboard():
    return [[MAGENTA if (x // SQUARE + y // SQUARE) % 2 else BLACK for x in range(SIZE)] for y in range(SIZE)]


def half(image):
    size = len(image) // 2
    return [[tuple((image[2 * y][2 * x][c] + image[2 * y][2 * x + 1][c] + image[2 * y + 1][2 * x][c]
                    + image[2 * y + 1][2 * x + 1][c] + 2) // 4 for c in range(3)) for x in range(size)]
            for y in range(size)]


def encode(image):
    size = len(image)
    blocks = b""
    for top in range(0, size, 4):
        for left in range(0, size, 4):
            pixels = [image[min(top + y, size - 1)][min(left + x, size - 1)] for y in range(4) for x in range(4)]
            blocks += bc1_two_colour_block(pixels)
    return blocks


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    levels = []
    image = checkerboard()
    while True:
        levels.append(encode(image))
        if len(image) == 1:
            break
        image = half(image)
    path = os.path.join(root, "data", "Sprites", "error.dds")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as output:
        output.write(dds_file(SIZE, SIZE, levels, fourcc=b"DXT1"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
