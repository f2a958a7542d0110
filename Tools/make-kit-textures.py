#!/usr/bin/python3
"""Paints the level kit's textures and the portals' glow, each as 32-bit sRGB RGBA DDS with a full
chain of mip levels. Seeded per image, so a re-run writes the same bytes. Needs Debian's python3-numpy.

Every level has its own palette; a level's pieces take its five textures, each repeating seamlessly:

  data/Textures/Kit/T_Kit_<Palette>_Floor.dds   square stone flags, 2 x 2 to the image (the hub: meadow
                                                turf instead), on floor tiles
  data/Textures/Kit/T_Kit_<Palette>_Path.dds    rounded paving stones of uneven size, on the ways through
  data/Textures/Kit/T_Kit_<Palette>_Wall.dds    courses of dressed blocks (walls, steps, pillars, blocks,
                                                the pedestal)
  data/Textures/Kit/T_Kit_<Palette>_Trim.dds    banded metal (portal frames, railings, arches)
  data/Textures/Kit/T_Kit_<Palette>_Rock.dds    natural rock in warped strata split by cracks (cliffs,
                                                boulders, far ridges)
  data/Textures/T_Portal.dds                    a bright swirl turning about the image's centre

Palettes: Hub (meadow green, warm stone, gold), Level1 (pale stone under frost, bronze), Level2 (violet
crystal caverns, lilac, veins that glow), Level3 (dark basalt, pale ash paths, copper)."""

import os
import sys
import zlib

import numpy as np

from image_bytes import dds_file
from texture_painting import colour_levels, fractal_noise, smoothstep

DXGI_R8G8B8A8_UNORM_SRGB = 29
SIZE = 256

# Colours in sRGB 0-1. "floor": stone and joint, or for turf its dark and light greens; "frost": how
# much rime whitens the floor, path and rock.
PALETTES = {
    "Hub": {"floor": ((0.20, 0.36, 0.12), (0.46, 0.64, 0.26)), "turf": True,
            "path": ((0.76, 0.62, 0.42), (0.24, 0.36, 0.14)), "wall": ((0.66, 0.53, 0.37), (0.30, 0.24, 0.17)),
            "trim": ((0.78, 0.60, 0.22), (1.00, 0.88, 0.52)),
            "rock": ((0.64, 0.52, 0.37), (0.34, 0.26, 0.18), (0.16, 0.12, 0.09)), "frost": 0.0},
    "Level1": {"floor": ((0.68, 0.72, 0.78), (0.30, 0.34, 0.42)), "turf": False,
               "path": ((0.56, 0.60, 0.68), (0.86, 0.90, 0.96)), "wall": ((0.60, 0.64, 0.72), (0.28, 0.31, 0.38)),
               "trim": ((0.72, 0.50, 0.24), (1.00, 0.82, 0.52)),
               "rock": ((0.62, 0.67, 0.76), (0.32, 0.36, 0.46), (0.16, 0.18, 0.26)), "frost": 0.45},
    "Level2": {"floor": ((0.42, 0.30, 0.52), (0.15, 0.09, 0.20)), "turf": False,
               "path": ((0.70, 0.58, 0.80), (0.28, 0.18, 0.36)), "wall": ((0.50, 0.34, 0.58), (0.19, 0.11, 0.23)),
               "trim": ((0.72, 0.56, 0.86), (0.96, 0.84, 1.00)),
               "rock": ((0.48, 0.34, 0.58), (0.20, 0.12, 0.28), (0.92, 0.70, 1.00)), "frost": 0.0},
    "Level3": {"floor": ((0.24, 0.23, 0.24), (0.08, 0.07, 0.07)), "turf": False,
               "path": ((0.80, 0.76, 0.68), (0.40, 0.36, 0.32)), "wall": ((0.28, 0.26, 0.26), (0.10, 0.09, 0.09)),
               "trim": ((0.76, 0.44, 0.24), (1.00, 0.74, 0.50)),
               "rock": ((0.32, 0.30, 0.30), (0.12, 0.11, 0.11), (0.05, 0.04, 0.04)), "frost": 0.0},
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


def turf(rng, dark, light):
    """Meadow grass: broad patches of shade, fine streaks of blades and a scatter of pale flowers."""
    patches = fractal_noise(rng, 4, 3, SIZE)
    blades = fractal_noise(rng, 64, 2, SIZE)
    mix = np.clip(0.55 * patches + 0.6 * blades - 0.1, 0.0, 1.0)[..., None]
    colour = np.array(dark) + (np.array(light) - np.array(dark)) * mix
    flowers = smoothstep(0.86, 0.92, fractal_noise(rng, 64, 1, SIZE))[..., None]
    return colour + (np.array((0.92, 0.90, 0.70)) - colour) * 0.7 * flowers


def wrapped_distances(points):
    """Per pixel, the distance in pixels to each point, across the image's wrapped edges."""
    y, x = (np.mgrid[0:SIZE, 0:SIZE].astype(float) + 0.5) / SIZE
    dx = np.abs(x[..., None] - points[:, 0])
    dy = np.abs(y[..., None] - points[:, 1])
    return SIZE * np.hypot(np.minimum(dx, 1.0 - dx), np.minimum(dy, 1.0 - dy))


def paving(rng, stone, joint, count=5):
    """Rounded stones of uneven size on a jittered count x count lattice, each its own shade, darker
    towards its edge, set in the joint's colour."""
    cells = (np.mgrid[0:count, 0:count].reshape(2, -1).T + rng.uniform(0.15, 0.85, (count * count, 2))) / count
    distances = wrapped_distances(cells)
    order = np.sort(distances, axis=-1)
    nearest = np.argmin(distances, axis=-1)
    edge = (order[..., 1] - order[..., 0]) / 2.0
    shade = rng.uniform(0.82, 1.12, count * count)[nearest][..., None]
    surface = np.array(stone) * shade * (0.8 + 0.3 * grain(rng))
    rounded = 0.72 + 0.28 * smoothstep(2.0, 14.0, edge)[..., None]
    filling = np.array(joint) * (0.8 + 0.4 * grain(rng))
    inside = smoothstep(1.5, 4.0, edge)[..., None]
    return filling + (surface * rounded - filling) * inside


def rock(rng, light, dark, crack):
    """Bands of strata bent by broad noise, fine grain over them, and cracks where a noise field
    crosses its middle value; no joints, and every field wraps, so the image repeats seamlessly."""
    y = np.mgrid[0:SIZE, 0:SIZE][0].astype(float) / SIZE
    warp = fractal_noise(rng, 4, 3, SIZE)
    strata = 0.5 + 0.5 * np.sin(2.0 * np.pi * (4.0 * y + 1.2 * warp))
    fine = fractal_noise(rng, 16, 4, SIZE)
    tone = np.clip(0.2 + 0.6 * strata ** 2 + 0.35 * (fine - 0.5) + 0.2 * (warp - 0.5), 0.0, 1.0)[..., None]
    colour = np.array(dark) + (np.array(light) - np.array(dark)) * tone
    lines = 1.0 - smoothstep(0.006, 0.024, np.abs(fractal_noise(rng, 5, 3, SIZE) - 0.5))
    return colour + (np.array(crack) - colour) * 0.85 * lines[..., None]


def frost(rng, srgb, amount):
    """Rime: specks and drifts of pale blue-white over the image."""
    if amount <= 0.0:
        return srgb
    cover = smoothstep(0.45, 0.8, 0.6 * fractal_noise(rng, 8, 3, SIZE) + 0.4 * fractal_noise(rng, 64, 1, SIZE))
    return srgb + (np.array((0.90, 0.94, 1.00)) - srgb) * (amount * cover)[..., None]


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


def painter(name):
    """Each image's own generator, so changing one leaves the others' bytes alone."""
    return np.random.default_rng((SEED, zlib.crc32(name.encode())))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    for name, palette in PALETTES.items():
        folder = os.path.join("Textures", "Kit", "T_Kit_" + name)
        images = {
            "Floor": lambda rng: turf(rng, *palette["floor"]) if palette["turf"] else blocks(rng, *palette["floor"], 2, 2, False),
            "Path": lambda rng: paving(rng, *palette["path"]),
            "Wall": lambda rng: blocks(rng, *palette["wall"], 4, 2, True),
            "Trim": lambda rng: trim(rng, *palette["trim"]),
            "Rock": lambda rng: rock(rng, *palette["rock"]),
        }
        for part, paint in images.items():
            rng = painter(name + part)
            image = paint(rng)
            if part in ("Floor", "Path", "Rock"):
                image = frost(rng, image, palette["frost"])
            write(root, f"{folder}_{part}.dds", image)
    write(root, os.path.join("Textures", "T_Portal.dds"), portal_swirl())
    return 0


if __name__ == "__main__":
    sys.exit(main())
