#!/usr/bin/python3
"""Paints the level kit's textures and the portals' glow, each as 32-bit sRGB RGBA DDS with a full
chain of mip levels. Seeded, so a re-run writes the same bytes. Needs Debian's python3-numpy.

Every level has its own palette; a level's pieces take its three textures:

  data/Textures/Kit/T_Kit_<Palette>_Floor.dds   square stone flags, 2 x 2 to the image, repeating
                                                seamlessly (floor tiles and step treads)
  data/Textures/Kit/T_Kit_<Palette>_Wall.dds    courses of dressed blocks, repeating seamlessly
                                                (walls, steps, pillars, blocks, the pedestal)
  data/Textures/Kit/T_Kit_<Palette>_Trim.dds    banded metal (portal frames, railings)
  data/Textures/T_Portal.dds                    a bright swirl turning about the image's centre

Palettes: Hub (green stone, gold), Level1 (cool blue, silver), Level2 (pink and violet, lilac),
Level3 (warm red, copper)."""

import os
import sys

import numpy as np

from image_bytes import dds_file
from texture_painting import colour_levels, fractal_noise, smoothstep

DXGI_R8G8B8A8_UNORM_SRGB = 29
SIZE = 256

# name: (floor stone, joint, wall block, mortar, trim metal, trim highlight), sRGB 0-1
PALETTES = {
    "Hub": ((0.42, 0.50, 0.38), (0.16, 0.20, 0.14), (0.36, 0.44, 0.32), (0.20, 0.24, 0.18), (0.78, 0.60, 0.22), (1.00, 0.88, 0.52)),
    "Level1": ((0.40, 0.48, 0.60), (0.14, 0.17, 0.24), (0.30, 0.38, 0.52), (0.16, 0.19, 0.27), (0.66, 0.72, 0.80), (0.92, 0.96, 1.00)),
    "Level2": ((0.60, 0.44, 0.62), (0.24, 0.15, 0.26), (0.68, 0.44, 0.58), (0.30, 0.18, 0.28), (0.72, 0.56, 0.86), (0.96, 0.84, 1.00)),
    "Level3": ((0.62, 0.36, 0.28), (0.24, 0.12, 0.10), (0.52, 0.24, 0.20), (0.24, 0.11, 0.09), (0.76, 0.44, 0.24), (1.00, 0.74, 0.50)),
}
SEED = 29


def grain(rng):
    return fractal_noise(rng, 8, 4, SIZE)[..., None]


def blocks(rng, stone, joint, rows, columns, stagger):
    """Blocks in rows, each row shifted by half a block when staggered, each block its own shade,
    with dark joints and noise; the lattice wraps, so the image repeats seamlessly."""
    y, x = np.mgrid[0:SIZE, 0:SIZE].astype(float)
    height, width = SIZE / rows, SIZE / columns
    row = np.floor(y / height).astype(int)
    shifted = x + (row % 2) * (width / 2 if stagger else 0.0)
    column = np.floor(shifted / width).astype(int) % columns
    u, v = np.mod(shifted, width), np.mod(y, height)
    edge = np.minimum(np.minimum(u, width - u), np.minimum(v, height - v))
    shade = rng.uniform(0.85, 1.12, rows * columns)[row * columns + column][..., None]
    surface = np.array(stone) * shade * (0.82 + 0.3 * grain(rng))
    inside = smoothstep(2.0, 4.0, edge)[..., None]
    bevel = 0.8 + 0.2 * smoothstep(3.0, 10.0, edge)[..., None]
    filling = np.array(joint) * (0.85 + 0.3 * grain(rng))
    return filling + (surface * bevel - filling) * inside


def trim(rng, metal, highlight):
    """Metal in horizontal bands: a bright ridge between darker grooves, lightly brushed."""
    y = np.mgrid[0:SIZE, 0:SIZE][0].astype(float)
    band = 0.5 + 0.5 * np.cos(2.0 * np.pi * y / (SIZE / 4))
    groove = 1.0 - 0.45 * (1.0 - smoothstep(0.0, 3.0, np.abs(np.mod(y, SIZE / 4) - SIZE / 8)))
    brushed = 0.9 + 0.15 * fractal_noise(rng, 32, 2, SIZE)
    colour = np.array(metal) + (np.array(highlight) - np.array(metal)) * (band ** 4)[..., None]
    return colour * (groove * brushed)[..., None]


def portal_swirl():
    """Arms of light winding into a white core, over deep blue at the rim."""
    y, x = (np.mgrid[0:SIZE, 0:SIZE].astype(float) + 0.5) / SIZE - 0.5
    radius = np.hypot(x, y) * 2.0
    angle = np.arctan2(y, x)
    arms = 0.5 + 0.5 * np.sin(4.0 * angle + 11.0 * radius)
    core = 1.0 - smoothstep(0.0, 0.35, radius)
    glow = np.clip(0.7 * arms * (1.0 - 0.4 * radius) + core, 0.0, 1.0)[..., None]
    rim = np.array((0.22, 0.30, 0.90))
    arm = np.array((0.50, 0.95, 1.00))
    white = np.array((1.0, 1.0, 1.0))
    colour = rim + (arm - rim) * np.clip(glow * 1.6, 0.0, 1.0)
    return colour + (white - colour) * np.clip(2.0 * glow - 1.0, 0.0, 1.0) ** 2


def write(root, relative_path, srgb):
    path = os.path.join(root, "data", relative_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as output:
        output.write(dds_file(SIZE, SIZE, colour_levels(np.clip(srgb, 0.0, 1.0)), dxgi_format=DXGI_R8G8B8A8_UNORM_SRGB))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    rng = np.random.default_rng(SEED)
    for name, (stone, joint, block, mortar, metal, highlight) in PALETTES.items():
        folder = os.path.join("Textures", "Kit", "T_Kit_" + name)
        write(root, folder + "_Floor.dds", blocks(rng, stone, joint, 2, 2, False))
        write(root, folder + "_Wall.dds", blocks(rng, block, mortar, 4, 2, True))
        write(root, folder + "_Trim.dds", trim(rng, metal, highlight))
    write(root, os.path.join("Textures", "T_Portal.dds"), portal_swirl())
    return 0


if __name__ == "__main__":
    sys.exit(main())
