#!/usr/bin/env python3
"""The golem's albedo, "Textures/PlayerTexture.dds": weathered rock with dark cracks on the left of
the image and the amber glow of its eyes and core in a strip on the right, as 32-bit RGBA with a full
chain of box-filtered mip levels. make_player.py maps the mesh into the two regions named here.

Standalone: python3 Tools/blender/player_texture.py [DATA_DIR]"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from image_bytes import dds_file  # noqa: E402

SIZE = 256
# (u0, v0, u1, v1) of each region, in texture coordinates.
ROCK_REGION = (0.0, 0.0, 0.75, 1.0)
GLOW_REGION = (0.8, 0.0, 1.0, 1.0)
RELATIVE_PATH = os.path.join("Textures", "PlayerTexture.dds")

ROCK = (120, 110, 98)
CRACK = (44, 39, 35)
GLOW_CORE = (255, 214, 120)
GLOW_EDGE = (240, 118, 28)
SEED = 7


class ValueNoise:
    """Smoothly interpolated lattice noise that tiles over the image, summed over octaves."""

    def __init__(self, generator, cells):
        self.cells = cells
        self.lattice = [[generator.random() for _ in range(cells)] for _ in range(cells)]

    def sample(self, x, y):
        fx, fy = x * self.cells, y * self.cells
        ix, iy = int(fx), int(fy)
        tx, ty = fx - ix, fy - iy
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        n = self.cells
        a = self.lattice[iy % n][ix % n]
        b = self.lattice[iy % n][(ix + 1) % n]
        c = self.lattice[(iy + 1) % n][ix % n]
        d = self.lattice[(iy + 1) % n][(ix + 1) % n]
        return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty


class Cracks:
    """Distance to the nearest border between cells of a jittered grid: small near a crack."""

    def __init__(self, generator, cells):
        self.cells = cells
        self.points = [[(generator.random(), generator.random()) for _ in range(cells)] for _ in range(cells)]

    def border_distance(self, x, y):
        fx, fy = x * self.cells, y * self.cells
        ix, iy = int(fx), int(fy)
        distances = []
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                px, py = self.points[(iy + dy) % self.cells][(ix + dx) % self.cells]
                distances.append(math.hypot(ix + dx + px - fx, iy + dy + py - fy))
        distances.sort()
        return (distances[1] - distances[0]) / self.cells


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def rock_pixel(octaves, cracks, x, y):
    grain = sum(noise.sample(x, y) * weight for noise, weight in octaves)
    colour = mix(ROCK, (grain * 255,) * 3, 0.25)
    colour = tuple(channel * (0.7 + 0.6 * grain) for channel in colour)
    # Cracks widen where the grain is dark and fade out where it is light, so the plates look weathered.
    width = 0.016 * max(0.0, 1.3 - grain * 1.4)
    border = cracks.border_distance(x, y)
    if border < width:
        colour = mix(CRACK, colour, border / width)
    return colour


def glow_pixel(u):
    across = (u - GLOW_REGION[0]) / (GLOW_REGION[2] - GLOW_REGION[0])
    return mix(GLOW_EDGE, GLOW_CORE, 1 - abs(2 * across - 1))


def make_image():
    generator = random.Random(SEED)
    octaves = [(ValueNoise(generator, cells), weight)
               for cells, weight in ((4, 0.45), (8, 0.27), (16, 0.17), (32, 0.11))]
    cracks = Cracks(generator, 6)
    rows = []
    for row in range(SIZE):
        y = (row + 0.5) / SIZE
        pixels = []
        for column in range(SIZE):
            x = (column + 0.5) / SIZE
            colour = glow_pixel(x) if x >= GLOW_REGION[0] else rock_pixel(octaves, cracks, x, y)
            pixels.append(tuple(max(0, min(255, round(c))) for c in colour) + (255,))
        rows.append(pixels)
    return rows


def half(image):
    size = len(image) // 2
    return [[tuple((image[2 * y][2 * x][c] + image[2 * y][2 * x + 1][c] + image[2 * y + 1][2 * x][c]
                    + image[2 * y + 1][2 * x + 1][c] + 2) // 4 for c in range(4)) for x in range(size)]
            for y in range(size)]


def write(data_dir):
    """Writes the texture under data_dir and returns its path."""
    levels = []
    image = make_image()
    while True:
        levels.append(bytes(channel for row in image for pixel in row for channel in pixel))
        if len(image) == 1:
            break
        image = half(image)
    path = os.path.join(data_dir, RELATIVE_PATH)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as output:
        output.write(dds_file(SIZE, SIZE, levels, masks=(0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000)))
    return path


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    print(write(sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data")))
