#!/usr/bin/python3
"""Writes the model textures that are painted by code rather than made with a model, each as 32-bit
RGBA DDS with a full chain of mip levels. Seeded, so a re-run writes the same bytes. Needs Debian's
python3-numpy.

  data/Textures/T_Default_N.dds      a flat tangent-space normal, (128, 128, 255), read as linear
  data/Textures/T_Default_M.dds      a plain material, read as linear: no occlusion (red 255), fully
                                     rough (green 255), not metallic (blue 0), as the model shaders
                                     read the three channels
  data/Textures/T_StoneFloor_C.dds   the albedo of a floor of worn stone flags, read as sRGB: four
                                     rows of four flags, each row shifted by half a flag, with uneven
                                     edges, chipped corners, a few cracks and dirt in the joints;
                                     it repeats seamlessly"""

import os
import sys

import numpy as np

import texture_painting
from image_bytes import dds_file
from texture_painting import colour_levels, smoothstep

RGBA_MASKS = (0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000)
FLAT_NORMAL = (128, 128, 255, 255)
PLAIN_MATERIAL = (255, 255, 0, 255)
# A texture of one colour needs no more than a few texels.
PLAIN_SIZE = 4

FLOOR_SIZE = 512
FLAGS = 4
FLAG = FLOOR_SIZE // FLAGS
JOINT = 2.5
STONE = np.array([0.50, 0.47, 0.42])
JOINT_FILL = np.array([0.20, 0.18, 0.16])
SEED = 13


def fractal_noise(rng, cells, octaves):
    return texture_painting.fractal_noise(rng, cells, octaves, FLOOR_SIZE)


def flag_layout(rng):
    """For every texel: which flag it lies on and how far it is from that flag's nearest edge. The
    edges wander a little, so that no joint is ruler-straight."""
    y, x = np.mgrid[0:FLOOR_SIZE, 0:FLOOR_SIZE].astype(float)
    x = x + 3.0 * (fractal_noise(rng, 8, 3) - 0.5) * 2.0
    y = y + 3.0 * (fractal_noise(rng, 8, 3) - 0.5) * 2.0
    row = np.floor(y / FLAG).astype(int) % FLAGS
    shifted = x + (row % 2) * (FLAG / 2)
    column = np.floor(shifted / FLAG).astype(int) % FLAGS
    u = np.mod(shifted, FLAG)
    v = np.mod(y, FLAG)
    edge = np.minimum(np.minimum(u, FLAG - u), np.minimum(v, FLAG - v))
    corner = np.hypot(np.minimum(u, FLAG - u), np.minimum(v, FLAG - v))
    return row * FLAGS + column, edge, corner, u, v


def cracks(rng, flag, u, v):
    """Thin dark lines across a few flags, each a wavering straight line."""
    darkness = np.zeros(flag.shape)
    waver = fractal_noise(rng, 16, 3) - 0.5
    for cracked in rng.choice(FLAGS * FLAGS, size=3, replace=False):
        angle = rng.uniform(0.0, np.pi)
        through = rng.uniform(0.3, 0.7, size=2) * FLAG
        distance = np.abs((u - through[0]) * np.sin(angle) - (v - through[1]) * np.cos(angle) + 6.0 * waver)
        along = (u - through[0]) * np.cos(angle) + (v - through[1]) * np.sin(angle)
        reach = rng.uniform(0.25, 0.45) * FLAG
        darkness = np.maximum(darkness, (flag == cracked) * (1.0 - smoothstep(0.4, 1.4, distance)) * (1.0 - smoothstep(reach * 0.7, reach, np.abs(along))))
    return darkness


def stone_floor():
    rng = np.random.default_rng(SEED)
    flag, edge, corner, u, v = flag_layout(rng)
    grain = fractal_noise(rng, 16, 4)
    blotches = fractal_noise(rng, 4, 3)
    chips = fractal_noise(rng, 32, 2)

    # Each flag its own shade and tint, brighter where feet have worn it smooth.
    shade = rng.uniform(0.82, 1.12, FLAGS * FLAGS)[flag]
    tint = (1.0 + rng.uniform(-0.025, 0.025, (FLAGS * FLAGS, 3)))[flag]
    speckle = rng.random((FLOOR_SIZE, FLOOR_SIZE))
    stone = STONE * tint * shade[..., None]
    stone = stone * (0.8 + 0.25 * grain[..., None] + 0.1 * speckle[..., None]) * (0.9 + 0.2 * blotches[..., None])
    worn = smoothstep(0.55, 0.85, blotches) * smoothstep(18.0, 40.0, edge)
    stone = stone * (1.0 + 0.12 * worn[..., None])

    # Joints eat into the flags where chips lie, most of all at the corners.
    chipped = JOINT + 5.0 * smoothstep(0.6, 0.9, chips) + 6.0 * (1.0 - smoothstep(4.0, 14.0, corner)) * chips
    inside = smoothstep(chipped - 0.8, chipped + 0.8, edge)
    rounded = 0.68 + 0.32 * smoothstep(chipped, chipped + 12.0, edge)
    stone = stone * rounded[..., None] * (1.0 - 0.65 * cracks(rng, flag, u, v))[..., None]
    joint = JOINT_FILL * (0.8 + 0.4 * grain[..., None])
    return joint + (stone - joint) * inside[..., None]


def plain_levels(texel):
    levels = []
    size = PLAIN_SIZE
    while size >= 1:
        levels.append(bytes(texel) * size * size)
        size //= 2
    return levels


def write(root, name, size, levels):
    with open(os.path.join(root, "data", "Textures", name), "wb") as output:
        output.write(dds_file(size, size, levels, masks=RGBA_MASKS))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    write(root, "T_Default_N.dds", PLAIN_SIZE, plain_levels(FLAT_NORMAL))
    write(root, "T_Default_M.dds", PLAIN_SIZE, plain_levels(PLAIN_MATERIAL))
    write(root, "T_StoneFloor_C.dds", FLOOR_SIZE, colour_levels(stone_floor()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
