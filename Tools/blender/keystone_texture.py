#!/usr/bin/env python3
"""The keystones' albedo, "Models/Props/keystone n pedestal/E_Keystone_n_Pedestal.dds": one atlas of
three bands, blue (keystone 1) at the top, pink-violet (keystone 2) in the middle and orange
(keystone 3) at the bottom, sRGB RGBA with a full chain of mip levels averaged in linear light.
Each band holds two windows, the core crystal's and the shards'. A window is painted as one facet:
u runs across it with a bright rim at both edges, v from the crystal's lower point (dark, deep
colour) through a glowing girdle to a pale upper point, with a few bright fractures inside, so that
unlit facets still read as light trapped in coloured glass. make_keystones.py maps every facet of a
model into its own band's windows.

Standalone (needs numpy, which Blender's Python has): python3 Tools/blender/keystone_texture.py [DATA_DIR]"""

import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from image_bytes import dds_file  # noqa: E402
from texture_painting import colour_levels, fractal_noise, smoothstep  # noqa: E402

SIZE = 256
DXGI_R8G8B8A8_UNORM_SRGB = 29
RELATIVE_PATH = os.path.join("Models", "Props", "keystone n pedestal", "E_Keystone_n_Pedestal.dds")
# Each window's edge colours run on this far beyond it, so filtering never reaches a neighbouring
# window's colour.
MARGIN = 3.0 / SIZE
SHARD_SPLIT = 0.625
SEED = 31


class Colouring:
    def __init__(self, deep, main, glow):
        self.deep = np.array(deep) / 255.0
        self.main = np.array(main) / 255.0
        self.glow = np.array(glow) / 255.0


# Keystone 1, 2 and 3 in order, top band first.
COLOURINGS = [
    Colouring((48, 96, 220), (96, 186, 255), (220, 248, 255)),
    Colouring((132, 36, 168), (232, 102, 236), (255, 220, 252)),
    Colouring((196, 66, 16), (255, 148, 36), (255, 240, 180)),
]


def band(index):
    """(u0, v0, u1, v1) of keystone index's band, v from the bottom of the image."""
    return 0.0, 1.0 - (index + 1) / 3.0, 1.0, 1.0 - index / 3.0


def inset(window):
    u0, v0, u1, v1 = window
    return u0 + MARGIN, v0 + MARGIN, u1 - MARGIN, v1 - MARGIN


def core_area(index):
    u0, v0, _, v1 = band(index)
    return u0, v0, SHARD_SPLIT, v1


def shard_area(index):
    _, v0, u1, v1 = band(index)
    return SHARD_SPLIT, v0, u1, v1


def core_window(index):
    return inset(core_area(index))


def shard_window(index):
    return inset(shard_area(index))


def window_coordinates(area):
    """Each texel's place across and up the area's window, held at 0 to 1 in the margin, and a mask
    of the texels in the area."""
    window = inset(area)
    centres = (np.arange(SIZE) + 0.5) / SIZE
    u = centres[None, :].repeat(SIZE, axis=0)
    v = 1.0 - centres[:, None].repeat(SIZE, axis=1)
    inside = (u >= area[0]) & (u < area[2]) & (v >= area[1]) & (v < area[3])
    across = np.clip((u - window[0]) / (window[2] - window[0]), 0.0, 1.0)
    up = np.clip((v - window[1]) / (window[3] - window[1]), 0.0, 1.0)
    return across, up, inside


def mix(a, b, t):
    return a * (1.0 - t[..., None]) + b * t[..., None]


def facet(u, v, colouring, noise, fractures, brightness):
    """One facet: deep at the lower point, glowing at the girdle, pale at the upper point, rimmed."""
    colour = mix(np.broadcast_to(colouring.deep, u.shape + (3,)), colouring.main, smoothstep(0.0, 0.45, v))
    colour = mix(colour, colouring.glow, smoothstep(0.55, 1.0, v))
    girdle = np.exp(-((v - 0.45) / 0.16) ** 2)
    colour = mix(colour, colouring.glow, 0.45 * girdle)
    rim = 1.0 - smoothstep(0.0, 0.12, np.minimum(u, 1.0 - u))
    colour = mix(colour, colouring.glow, 0.7 * rim)
    colour = mix(colour, np.ones(3), 0.55 * fractures)
    return np.clip(colour * (0.95 + 0.25 * noise[..., None]) * brightness, 0.0, 1.0)


def paint():
    rng = np.random.default_rng(SEED)
    noise = fractal_noise(rng, 4, 4, SIZE)
    streaks = fractal_noise(rng, 8, 3, SIZE)
    # Thin bright lines where the streak noise crosses a level: cracks inside the glass.
    fractures = 1.0 - smoothstep(0.0, 0.025, np.abs(streaks - 0.55))
    image = np.zeros((SIZE, SIZE, 3))
    for index, colouring in enumerate(COLOURINGS):
        for area, brightness in ((core_area(index), 1.0), (shard_area(index), 1.12)):
            u, v, inside = window_coordinates(area)
            image[inside] = facet(u, v, colouring, noise, fractures, brightness)[inside]
    return image


def write(data_dir):
    path = os.path.join(data_dir, RELATIVE_PATH)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as output:
        output.write(dds_file(SIZE, SIZE, colour_levels(paint()), dxgi_format=DXGI_R8G8B8A8_UNORM_SRGB))
    return path


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    print(write(sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data")))
