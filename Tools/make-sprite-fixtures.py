#!/usr/bin/env python3
"""Writes the small textures the sprite and texture tests draw into Tests/Engine/brin/drawers/Data.
The colours the tests look for are written out in the tests themselves."""

import os
import sys

from image_bytes import bc1_block, bc3_alpha_block, dds_file, png_file, tga_file

RGBA_MASKS = (0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000)

# Top left, top right, bottom left, bottom right.
QUADRANT_COLOURS = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)]
QUADRANT_ALPHAS = [255, 170, 85, 0]
# 565 forms of the quadrant colours, each exact.
QUADRANT_565 = [0xF800, 0x07E0, 0x001F, 0xFFFF]

# One colour per mip level of the 64 by 64 texture, largest first.
MIP_COLOURS = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0), (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def quadrant_rows(size, with_alpha):
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            quadrant = (2 if y >= size // 2 else 0) + (1 if x >= size // 2 else 0)
            alpha = QUADRANT_ALPHAS[quadrant] if with_alpha else 255
            row.append(QUADRANT_COLOURS[quadrant] + (alpha,))
        rows.append(row)
    return rows


def solid_bc1(colour):
    return bc1_block(colour, colour, [0] * 16)


def quadrants_bc1():
    return dds_file(8, 8, [b"".join(solid_bc1(colour) for colour in QUADRANT_565)], fourcc=b"DXT1")


def quadrants_bc3():
    blocks = b"".join(bc3_alpha_block(alpha, alpha, [0] * 16) + solid_bc1(colour)
                      for colour, alpha in zip(QUADRANT_565, QUADRANT_ALPHAS))
    return dds_file(8, 8, [blocks], fourcc=b"DXT5")


def rgba_level(rows):
    return b"".join(bytes(channel for pixel in row for channel in pixel) for row in rows)


def checker():
    """2 by 2: black and white, black at the top left."""
    rows = [[(0, 0, 0, 255), (255, 255, 255, 255)], [(255, 255, 255, 255), (0, 0, 0, 255)]]
    return dds_file(2, 2, [rgba_level(rows)], masks=RGBA_MASKS)


def mip_colours():
    levels = []
    size = 64
    for colour in MIP_COLOURS:
        levels.append(rgba_level([[colour + (255,)] * size] * size))
        size //= 2
    return dds_file(64, 64, levels, masks=RGBA_MASKS)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = os.path.join(root, "Tests", "Engine", "brin", "drawers", "Data")
    os.makedirs(folder, exist_ok=True)
    files = {
        "quadrants_bc1.dds": quadrants_bc1(),
        "quadrants_bc3.dds": quadrants_bc3(),
        "quadrants.png": png_file(8, 8, quadrant_rows(8, False)),
        "quadrants.tga": tga_file(8, 8, quadrant_rows(8, False)),
        "checker.dds": checker(),
        "mip_colours.dds": mip_colours(),
    }
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as output:
            output.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
