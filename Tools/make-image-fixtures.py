#!/usr/bin/env python3
"""Writes the image files the Image tests read into Tests/Platform/Image/Data. The pixel values
the tests expect are written out in the tests themselves."""

import os
import sys

from image_bytes import (bc1_block, bc3_alpha_block, bmp_file, dds_file, gif_file, jpeg_grey_file, png_file,
                         tga_file)

RED, GREEN, BLUE = 0xF800, 0x07E0, 0x001F
BLACK, WHITE, YELLOW, CYAN = 0x0000, 0xFFFF, 0xFFE0, 0x07FF
FIRST_ROW_0123 = [0, 1, 2, 3] + [0] * 12

RGBA_MASKS = (0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000)
BGRA_MASKS = (0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
BGRX_MASKS = (0x00FF0000, 0x0000FF00, 0x000000FF, 0x00000000)

# 3 by 2, top row first.
PICTURE = [[(255, 0, 0, 255), (0, 255, 0, 128), (0, 0, 255, 255)],
           [(255, 255, 255, 255), (0, 0, 0, 0), (10, 20, 30, 40)]]


def solid_bc1(colour):
    return bc1_block(colour, colour, [0] * 16)


def bc1_with_mips():
    """8 by 8 and three smaller levels. Level 0: a four-colour block, a three-colour block with a
    transparent texel, solid green, and cyan from yellow-to-cyan end points."""
    level0 = (bc1_block(RED, BLUE, FIRST_ROW_0123) + bc1_block(BLACK, WHITE, FIRST_ROW_0123)
              + solid_bc1(GREEN) + bc1_block(YELLOW, CYAN, [1] * 16))
    return dds_file(8, 8, [level0, solid_bc1(RED), solid_bc1(GREEN), solid_bc1(BLUE)], fourcc=b"DXT1")


def bc3_blocks():
    """8 by 4: eight-step alpha over white, then six-step alpha over a colour block whose end
    points are in three-colour order, which BC3 still reads as four colours."""
    first = bc3_alpha_block(255, 0, [0, 1, 2, 7] + [0] * 12) + solid_bc1(WHITE)
    second = bc3_alpha_block(0, 255, [6, 7, 2, 0] + [0] * 12) + bc1_block(BLACK, RED, [2] * 16)
    return dds_file(8, 4, [first + second], fourcc=b"DXT5")


def rgba_pixels(rows, order):
    return b"".join(bytes(pixel[channel] for channel in order) for row in rows for pixel in row)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = os.path.join(root, "Tests", "Platform", "Image", "Data")
    os.makedirs(folder, exist_ok=True)
    two_by_two = [PICTURE[0][:2], PICTURE[1][:2]]
    files = {
        "bc1_mips.dds": bc1_with_mips(),
        "bc3.dds": bc3_blocks(),
        # 5 by 3 needs two blocks across and one down; its 2 by 1 and 1 by 1 levels one block each.
        "bc1_odd_size.dds": dds_file(5, 3, [solid_bc1(RED) + solid_bc1(GREEN), solid_bc1(BLUE), solid_bc1(WHITE)],
                                     fourcc=b"DXT1"),
        "rgba_masks.dds": dds_file(2, 2, [rgba_pixels(two_by_two, (0, 1, 2, 3)), bytes((9, 8, 7, 6))],
                                   masks=RGBA_MASKS),
        "bgra_masks.dds": dds_file(2, 2, [rgba_pixels(two_by_two, (2, 1, 0, 3))], masks=BGRA_MASKS),
        "bgrx_masks.dds": dds_file(2, 2, [rgba_pixels(two_by_two, (2, 1, 0, 3))], masks=BGRX_MASKS),
        "dx10_bc7_srgb.dds": dds_file(4, 4, [bytes(range(16))], dxgi_format=99),
        "dx10_rgba_3x3.dds": dds_file(3, 3, [bytes(range(36)), bytes((1, 2, 3, 4))], dxgi_format=28),
        "picture_bottom_up.tga": tga_file(3, 2, PICTURE, image_id=b"Tarnwick"),
        "picture_top_down.tga": tga_file(3, 2, PICTURE, top_first=True),
        "picture.png": png_file(3, 2, PICTURE),
        "picture.bmp": bmp_file(3, 2, [[pixel[:3] for pixel in row] for row in PICTURE]),
        "picture.gif": gif_file(3, 2, [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)], [0, 1, 2, 3, 0, 1]),
        "grey200.jpg": jpeg_grey_file(200),
    }
    for name, content in files.items():
        with open(os.path.join(folder, name), "wb") as output:
            output.write(content)
    return 0


if __name__ == "__main__":
    sys.exit(main())
