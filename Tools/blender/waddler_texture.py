#!/usr/bin/env python3
"""The grounded enemy's three skins, one painted base in three colourings that share its UVs:
"Textures/T_EnemyWaddle_Blue.dds" (level 0), "Textures/T_enemywaddle.dds" (level 1) and
"Textures/T_EnemyWaddle_Red.dds" (level 2), sRGB RGBA with a full chain of mip levels averaged in
linear light. The skin is mottled and spotted, darker on the back than at the lips, so the body
reads from the high game camera; the mouth, teeth and eyes stay pale or bright in every colouring.
waddler_rig.py maps each part of the body into one of the windows named here.

Standalone (needs numpy, which Blender's Python has): python3 Tools/blender/waddler_texture.py [DATA_DIR]"""

import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from image_bytes import dds_file  # noqa: E402
from texture_painting import colour_levels, fractal_noise, smoothstep  # noqa: E402

SIZE = 256
DXGI_R8G8B8A8_UNORM_SRGB = 29
# (u0, v0, u1, v1) of each window in texture coordinates, v from the bottom of the image. In the
# skin windows u runs once around the part starting at its back (-X), v from its bottom to its top.
SKIN = (0.0, 0.0, 0.5, 1.0)
BELLY = (0.5, 0.0, 0.75, 1.0)
MOUTH = (0.75, 0.5, 0.875, 1.0)
TONGUE = (0.875, 0.5, 1.0, 1.0)
TEETH = (0.75, 0.25, 0.875, 0.5)
EYE = (0.875, 0.25, 1.0, 0.5)
PUPIL = (0.75, 0.0, 0.875, 0.25)
CREST = (0.875, 0.0, 1.0, 0.25)


class Colouring:
    def __init__(self, file_name, skin, spots, belly, crest):
        self.file_name = file_name
        self.skin = np.array(skin) / 255.0
        self.spots = np.array(spots) / 255.0
        self.belly = np.array(belly) / 255.0
        self.crest = np.array(crest) / 255.0


COLOURINGS = [
    Colouring("T_EnemyWaddle_Blue.dds", (56, 108, 206), (18, 30, 86), (196, 226, 246), (96, 236, 232)),
    Colouring("T_enemywaddle.dds", (200, 132, 50), (86, 44, 18), (244, 218, 160), (118, 44, 128)),
    Colouring("T_EnemyWaddle_Red.dds", (182, 36, 32), (58, 8, 12), (248, 186, 152), (252, 206, 44)),
]
MOUTH_COLOUR = np.array((226, 120, 128)) / 255.0
THROAT_COLOUR = np.array((120, 30, 44)) / 255.0
TONGUE_COLOUR = np.array((246, 160, 170)) / 255.0
TOOTH_COLOUR = np.array((250, 246, 226)) / 255.0
EYE_COLOUR = np.array((255, 236, 64)) / 255.0
PUPIL_COLOUR = np.array((14, 10, 8)) / 255.0
SEED = 23


def window_coordinates(window):
    """Each pixel's place across and up the window, 0 to 1, and a mask of the pixels inside it."""
    centres = (np.arange(SIZE) + 0.5) / SIZE
    u = centres[None, :].repeat(SIZE, axis=0)
    v = 1.0 - centres[:, None].repeat(SIZE, axis=1)
    inside = (u >= window[0]) & (u < window[2]) & (v >= window[1]) & (v < window[3])
    return (u - window[0]) / (window[2] - window[0]), (v - window[1]) / (window[3] - window[1]), inside


def mix(a, b, t):
    return a * (1.0 - t[..., None]) + b * t[..., None]


class Base:
    """The patterns every colouring shares: mottling, spots and stripes, each 0 to 1 per pixel."""

    def __init__(self):
        rng = np.random.default_rng(SEED)
        self.mottle = fractal_noise(rng, 4, 4, SIZE)
        self.spots = smoothstep(0.62, 0.70, fractal_noise(rng, 6, 3, SIZE))
        self.grain = fractal_noise(rng, 32, 2, SIZE)


def paint(base, colouring):
    image = np.zeros((SIZE, SIZE, 3))
    shade = 0.82 + 0.3 * base.mottle[..., None] + 0.08 * base.grain[..., None]

    u, v, inside = window_coordinates(SKIN)
    # Lighter at the lips, darkest along the spine; spots and a few bands across the back.
    bands = smoothstep(0.55, 0.8, np.abs(np.sin(v * 9.0 - 1.2 * np.cos(u * 2 * np.pi))))
    skin = mix(colouring.skin * 1.12, colouring.skin * 0.62, smoothstep(0.15, 1.0, v))
    skin = mix(skin, colouring.spots, np.maximum(base.spots, 0.55 * bands * smoothstep(0.3, 0.6, v)))
    skin = mix(skin, colouring.belly, 0.6 * (1.0 - smoothstep(0.0, 0.12, v)))
    image[inside] = (skin * shade)[inside]

    u, v, inside = window_coordinates(BELLY)
    front = 0.5 - 0.5 * np.cos(u * 2 * np.pi)
    belly = mix(colouring.skin, colouring.belly, smoothstep(0.25, 0.75, front))
    belly = mix(belly, colouring.spots, base.spots * (1.0 - smoothstep(0.25, 0.6, front)))
    belly = belly * (0.86 + 0.14 * np.abs(np.sin(v * 14.0)))[..., None]
    image[inside] = (belly * shade)[inside]

    _, v, inside = window_coordinates(MOUTH)
    image[inside] = mix(np.broadcast_to(MOUTH_COLOUR, image.shape), THROAT_COLOUR, smoothstep(0.3, 1.0, v))[inside]
    _, v, inside = window_coordinates(TONGUE)
    image[inside] = (TONGUE_COLOUR * (0.9 + 0.1 * base.grain[..., None]))[inside]
    _, v, inside = window_coordinates(TEETH)
    image[inside] = mix(np.broadcast_to(TOOTH_COLOUR * 0.8, image.shape), TOOTH_COLOUR, smoothstep(0.0, 0.5, v))[inside]
    _, v, inside = window_coordinates(EYE)
    image[inside] = mix(np.broadcast_to(EYE_COLOUR * 0.85, image.shape), EYE_COLOUR, smoothstep(0.2, 0.7, v))[inside]
    _, _, inside = window_coordinates(PUPIL)
    image[inside] = PUPIL_COLOUR
    _, v, inside = window_coordinates(CREST)
    image[inside] = mix(np.broadcast_to(colouring.crest * 0.7, image.shape), colouring.crest, v)[inside]
    return np.clip(image, 0.0, 1.0)


def write(data_dir):
    """Writes the three skins under data_dir and returns their paths, the ordinary one first."""
    base = Base()
    paths = []
    for colouring in COLOURINGS:
        path = os.path.join(data_dir, "Textures", colouring.file_name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as output:
            output.write(dds_file(SIZE, SIZE, colour_levels(paint(base, colouring)), dxgi_format=DXGI_R8G8B8A8_UNORM_SRGB))
        paths.append(path)
    return [paths[1], paths[0], paths[2]]


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    for written in write(sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data")):
        print(written)
