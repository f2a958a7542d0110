#!/usr/bin/python3
"""The flying imp's three skins, one painted base coloured three ways, as 32-bit sRGB RGBA DDS with
a full chain of mip levels (seeded, so a re-run writes the same bytes; needs Debian's python3-numpy):

    Textures/T_EnemyFly_Blue.dds   the weakest imps
    Textures/T_enemyfly.dds        the ordinary ones, purple with green wings
    Textures/T_EnemyFly_Red.dds    the strongest

The image is cut into upright strips that flyer_rig.py maps the body into: hide, belly, wing skin,
horn and claw, and the glowing eyes. The strips run the full height, so the image reads the same
whichever way up the importer takes it. Wings are dark with bright veins and rims and the eyes
nearly white, so that an imp reads from the game's high camera.

Standalone: /usr/bin/python3 Tools/blender/flyer_texture.py [DATA_DIR]"""

import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from image_bytes import dds_file  # noqa: E402
from texture_painting import colour_levels, fractal_noise, smoothstep  # noqa: E402

SIZE = 256
SEED = 23
DXGI_R8G8B8A8_UNORM_SRGB = 29

# (u0, v0, u1, v1) of each strip, in texture coordinates, a few texels inside the painted band.
SKIN_REGION = (0.02, 0.02, 0.32, 0.98)
BELLY_REGION = (0.37, 0.02, 0.45, 0.98)
MEMBRANE_REGION = (0.50, 0.02, 0.78, 0.98)
HORN_REGION = (0.83, 0.02, 0.88, 0.98)
EYE_REGION = (0.93, 0.02, 0.98, 0.98)
# Where each painted band ends, left to right.
BANDS = (("skin", 0.345), ("belly", 0.475), ("membrane", 0.805), ("horn", 0.905), ("eye", 1.0))

# skin, belly, wing skin, vein and rim, horn, eye (sRGB 0-1)
PALETTES = {
    "Textures/T_EnemyFly_Blue.dds": ((0.16, 0.38, 0.86), (0.62, 0.82, 1.00), (0.06, 0.10, 0.34),
                                     (0.40, 0.74, 1.00), (0.93, 0.90, 0.78), (1.00, 0.96, 0.45)),
    "Textures/T_enemyfly.dds": ((0.46, 0.20, 0.64), (0.80, 0.90, 0.38), (0.08, 0.26, 0.10),
                                (0.56, 0.92, 0.30), (0.95, 0.88, 0.66), (1.00, 0.90, 0.25)),
    "Textures/T_EnemyFly_Red.dds": ((0.80, 0.12, 0.08), (1.00, 0.72, 0.34), (0.24, 0.03, 0.03),
                                    (1.00, 0.50, 0.16), (0.16, 0.12, 0.10), (1.00, 1.00, 0.62)),
}
ORDINARY = "Textures/T_enemyfly.dds"


def band_masks():
    """One weight image per band (rows by columns), 1 inside the band and 0 elsewhere."""
    u = (np.arange(SIZE) + 0.5) / SIZE
    masks = {}
    start = 0.0
    for name, end in BANDS:
        column = ((u >= start) & (u < end)).astype(float)
        masks[name] = np.broadcast_to(column[None, :], (SIZE, SIZE))
        start = end
    return masks


def across(region):
    """Each column's position across a region, 0 at its left edge and 1 at its right, clipped."""
    u = (np.arange(SIZE) + 0.5) / SIZE
    column = np.clip((u - region[0]) / (region[2] - region[0]), 0.0, 1.0)
    return np.broadcast_to(column[None, :], (SIZE, SIZE))


def paint_base(rng):
    """The colourless layers every skin shares: for each band a shade (0 to about 1.2) and, for the
    wing skin, a vein weight that the palette's bright colour fills."""
    grain = fractal_noise(rng, 4, 4, SIZE)
    spots = smoothstep(0.62, 0.72, fractal_noise(rng, 16, 2, SIZE))
    scales = 0.5 + 0.5 * np.cos(2.0 * np.pi * across(SKIN_REGION) * 6.0)
    shade = {"skin": 0.78 + 0.35 * grain - 0.28 * spots - 0.06 * scales}
    belly_rows = across(BELLY_REGION)
    plates = 1.0 - smoothstep(0.0, 0.12, np.abs(np.mod(belly_rows * 5.0, 1.0) - 0.5))
    shade["belly"] = 0.9 + 0.12 * grain - 0.22 * plates
    # Wing skin: darkest beside the bones at both edges of a panel, with branching veins along it
    # and a bright rim where the skin meets its bones.
    t = across(MEMBRANE_REGION)
    v = np.broadcast_to(((np.arange(SIZE) + 0.5) / SIZE)[:, None], (SIZE, SIZE))
    wobble = 0.04 * (fractal_noise(rng, 4, 3, SIZE) - 0.5)
    veins = np.zeros((SIZE, SIZE))
    for centre in (0.33, 0.66):
        veins = np.maximum(veins, 1.0 - smoothstep(0.015, 0.035, np.abs(t + wobble - centre - 0.05 * np.sin(9.0 * v))))
    rim = 1.0 - smoothstep(0.06, 0.12, np.minimum(t, 1.0 - t))
    shade["membrane"] = 0.75 + 0.45 * grain * np.sin(np.pi * t)
    shade["vein"] = np.clip(np.maximum(veins, rim), 0.0, 1.0)
    # Horns and claws pale at the root (t = 0 along a cone) and dark at the point.
    shade["horn"] = 1.05 - 0.75 * smoothstep(0.3, 1.0, across(HORN_REGION)) + 0.08 * grain
    # Eyes: a white-hot middle fading to the palette's colour at the lids.
    shade["eye"] = 1.0 - np.abs(2.0 * across(EYE_REGION) - 1.0)
    return shade


def colour(shade, masks, palette):
    skin, belly, wing, vein, horn, eye = (np.array(c) for c in palette)
    layers = {
        "skin": skin * shade["skin"][..., None],
        "belly": belly * shade["belly"][..., None],
        "membrane": wing * shade["membrane"][..., None] + (vein - wing) * shade["vein"][..., None] * 0.9,
        "horn": horn * shade["horn"][..., None],
        "eye": eye + (np.ones(3) - eye) * (shade["eye"] ** 2)[..., None],
    }
    return sum(layers[name] * masks[name][..., None] for name in masks)


def images():
    """Each skin's path and its sRGB image (rows by columns by 3, from 0 to 1)."""
    shade = paint_base(np.random.default_rng(SEED))
    masks = band_masks()
    return {path: np.clip(colour(shade, masks, palette), 0.0, 1.0) for path, palette in PALETTES.items()}


def write(data_dir):
    """Writes the three skins under data_dir and returns the ordinary one's path."""
    for relative, srgb in images().items():
        path = os.path.join(data_dir, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as output:
            output.write(dds_file(SIZE, SIZE, colour_levels(srgb), dxgi_format=DXGI_R8G8B8A8_UNORM_SRGB))
    return os.path.join(data_dir, ORDINARY)


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    print(write(sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data")))
