#!/usr/bin/python3
"""Paints each level's decoration atlas, as 32-bit sRGB RGBA DDS with a full chain of mip levels, into
the regions of Tools/deco_layout.py that the models of Tools/blender/make_level_deco.py sample.
Seeded, so a re-run writes the same bytes. Needs Debian's python3-numpy.

  data/Textures/Kit/T_Deco_Hub.dds      sunlit leaves, a bush's darker leaves with blossoms, bark
  data/Textures/Kit/T_Deco_Level1.dds   frosted ice, dark iron warmed at its rim, glowing coals, flame
  data/Textures/Kit/T_Deco_Level2.dds   violet and pink crystal, bright at the tips; dark cave rock
  data/Textures/Kit/T_Deco_Level3.dds   basalt sides glowing at the foot, worn pale tops, embers

Every region is painted with s across and t down it, t = 0 at the top of the part that samples it."""

import os
import sys

import numpy as np

import deco_layout as layout
from image_bytes import dds_file
from texture_painting import colour_levels, fractal_noise, smoothstep

DXGI_R8G8B8A8_UNORM_SRGB = 29
SIZE = 256
SEED = 83


def sample(field, s, t):
    """A full-size field read at region coordinates, so every region shows its whole grain."""
    return field[np.clip((t * SIZE).astype(int), 0, SIZE - 1), np.clip((s * SIZE).astype(int), 0, SIZE - 1)]


def mix(a, b, amount):
    amount = np.asarray(amount)[..., None]
    return np.asarray(a) * (1.0 - amount) + np.asarray(b) * amount


def ramp(stops, t):
    """Colours at heights down the part, [(t, colour)], blended between."""
    positions = [position for position, _ in stops]
    return np.stack([np.interp(t, positions, [colour[channel] for _, colour in stops]) for channel in range(3)], axis=-1)


def cells(rng, s, t, count):
    """The gap between the nearest and second nearest of count random points: 0 on the borders of
    the cells they make, growing toward their middles."""
    points = rng.random((count, 2))
    distances = np.sort(np.stack([np.hypot(s - x, t - y) for x, y in points]), axis=0)
    return distances[1] - distances[0]


def speckles(rng, s, t, count, radius):
    """Coverage of count round dots of about the given radius, scattered over the region."""
    points = rng.random((count, 2))
    sizes = rng.uniform(0.6, 1.2, count) * radius
    cover = np.zeros_like(s)
    for (x, y), size in zip(points, sizes):
        cover = np.maximum(cover, 1.0 - smoothstep(size * 0.6, size, np.hypot(s - x, t - y)))
    return cover


class Atlas:
    def __init__(self, rng):
        self.rng = rng
        self.pixels = np.zeros((SIZE, SIZE, 3))

    def noise(self, cells_across=8, octaves=4):
        return fractal_noise(self.rng, cells_across, octaves, SIZE)

    def paint(self, region, painter):
        u0, v0, u1, v1 = (round(value * SIZE) for value in region)
        t, s = np.mgrid[v0:v1, u0:u1].astype(float)
        self.pixels[v0:v1, u0:u1] = painter(self, (s + 0.5 - u0) / (u1 - u0), (t + 0.5 - v0) / (v1 - v0))


# --- the hub ---

def leaves(atlas, s, t):
    """Clumps of leaves, light where the sun reaches the top, deep green underneath."""
    clumps = sample(atlas.noise(16, 3), s, t)
    base = ramp([(0.0, (0.52, 0.76, 0.28)), (0.5, (0.32, 0.58, 0.20)), (1.0, (0.14, 0.30, 0.12))], t)
    colour = base * (0.72 + 0.5 * clumps)[..., None]
    glints = speckles(atlas.rng, s, t, 60, 0.025) * (1.0 - t)
    return mix(colour, (0.72, 0.88, 0.40), 0.7 * glints)


def bush_leaves(atlas, s, t):
    """Darker, bluer leaves than the tree's, dotted with pink and cream blossoms."""
    clumps = sample(atlas.noise(20, 3), s, t)
    base = ramp([(0.0, (0.36, 0.62, 0.30)), (1.0, (0.12, 0.28, 0.14))], t)
    colour = base * (0.7 + 0.5 * clumps)[..., None]
    colour = mix(colour, (0.98, 0.62, 0.76), speckles(atlas.rng, s, t, 36, 0.035))
    return mix(colour, (1.0, 0.95, 0.80), speckles(atlas.rng, s, t, 18, 0.03))


def bark(atlas, s, t):
    """Furrows running up the trunk, warped so they wander; darker toward the roots."""
    warp = sample(atlas.noise(4, 3), s, t)
    furrows = 0.5 + 0.5 * np.sin(2.0 * np.pi * (10.0 * s + 1.5 * warp))
    grain = sample(atlas.noise(32, 2), s, t)
    base = ramp([(0.0, (0.50, 0.36, 0.22)), (1.0, (0.32, 0.22, 0.14))], t)
    return base * (0.6 + 0.3 * furrows ** 2 + 0.25 * grain)[..., None]


# --- Level 1 ---

def ice(atlas, s, t):
    """Pale blue ice going white and frosted toward the tips, with bright cracks."""
    base = ramp([(0.0, (0.96, 0.99, 1.00)), (0.35, (0.70, 0.86, 0.98)), (1.0, (0.30, 0.52, 0.84))], t)
    frost = sample(atlas.noise(24, 3), s, t)
    colour = base * (0.88 + 0.2 * frost)[..., None]
    cracks = 1.0 - smoothstep(0.0, 0.012, cells(atlas.rng, s, t * 0.5, 14))
    return mix(colour, (1.0, 1.0, 1.0), 0.6 * cracks)


def iron(atlas, s, t):
    """Dark hammered iron with a row of rivets, warmed orange by the fire near the rim."""
    hammered = sample(atlas.noise(12, 3), s, t)
    colour = np.array((0.24, 0.24, 0.27)) * (0.75 + 0.45 * hammered)[..., None]
    colour = mix(colour, (0.72, 0.36, 0.12), 0.6 * (1.0 - smoothstep(0.0, 0.3, t)))
    rivets = np.maximum.reduce([1.0 - smoothstep(0.012, 0.02, np.hypot(s - x, (t - 0.25) * 0.5)) for x in np.arange(0.0625, 1.0, 0.125)])
    return mix(colour, (0.46, 0.45, 0.44), rivets)


def coals(atlas, s, t):
    """Black lumps split by glowing orange cracks."""
    gap = cells(atlas.rng, s, t, 24)
    glow = 1.0 - smoothstep(0.0, 0.05, gap)
    crust = np.array((0.14, 0.08, 0.07)) * (0.7 + 0.6 * sample(atlas.noise(16, 2), s, t))[..., None]
    return mix(crust, (1.0, 0.52, 0.12), glow)


def flame(atlas, s, t):
    """White-yellow tips over orange, deep red at the root, in flickering tongues."""
    tongues = 0.5 + 0.5 * np.sin(2.0 * np.pi * (3.0 * s + 0.8 * sample(atlas.noise(4, 2), s, t)))
    heat = np.clip(1.0 - t + 0.25 * (tongues - 0.5), 0.0, 1.0)
    return ramp([(0.0, (0.86, 0.20, 0.04)), (0.45, (1.0, 0.52, 0.10)), (0.8, (1.0, 0.84, 0.36)), (1.0, (1.0, 0.98, 0.80))], heat)


# --- Level 2 ---

def crystal(tip, middle, root):
    """Bright crystal: facet bands slanting across it, glints, lighter toward the tip."""
    def painter(atlas, s, t):
        base = ramp([(0.0, tip), (0.4, middle), (1.0, root)], t)
        bands = 0.5 + 0.5 * np.sin(2.0 * np.pi * (4.0 * s + 6.0 * t + sample(atlas.noise(4, 2), s, t)))
        colour = base * (0.85 + 0.25 * bands)[..., None]
        return mix(colour, (1.0, 1.0, 1.0), 0.7 * speckles(atlas.rng, s, t, 12, 0.012))
    return painter


def cave_rock(atlas, s, t):
    """Dark violet-grey rock strewn with tiny crystal chips."""
    grain = sample(atlas.noise(10, 4), s, t)
    colour = np.array((0.30, 0.24, 0.34)) * (0.65 + 0.6 * grain)[..., None]
    return mix(colour, (0.86, 0.56, 1.0), speckles(atlas.rng, s, t, 40, 0.018))


# --- Level 3 ---

def basalt_side(atlas, s, t):
    """Near-black columns with pale worn edges where the faces of a hexagon meet (every sixth of the
    way across), crossed by joints, hot orange seeping from them near the foot."""
    grain = sample(atlas.noise(16, 3), s, t)
    colour = np.array((0.22, 0.21, 0.21)) * (0.7 + 0.5 * grain)[..., None]
    edge = 1.0 - smoothstep(0.0, 0.03, np.abs(s * 6.0 - np.round(s * 6.0)) / 6.0)
    colour = mix(colour, (0.50, 0.47, 0.45), 0.7 * edge)
    joints = np.zeros_like(t)
    for height in np.sort(atlas.rng.uniform(0.05, 0.95, 7)):
        wobble = 0.004 * np.sin(2.0 * np.pi * (s * 2.0 + height * 7.0))
        joints = np.maximum(joints, 1.0 - smoothstep(0.002, 0.008, np.abs(t - height - wobble)))
    heat = smoothstep(0.6, 1.0, t)
    colour = mix(colour, (0.08, 0.07, 0.07), joints)
    colour = mix(colour, (1.0, 0.42, 0.10), joints * heat)
    return mix(colour, (0.62, 0.18, 0.06), 0.5 * heat * (0.5 + 0.5 * grain))


def basalt_top(atlas, s, t):
    """Worn tops, paler than the sides so the tops of the columns read from above."""
    grain = sample(atlas.noise(8, 4), s, t)
    colour = np.array((0.46, 0.43, 0.41)) * (0.75 + 0.4 * grain)[..., None]
    centre = 1.0 - smoothstep(0.2, 0.5, np.hypot(s - 0.5, t - 0.5))
    return colour * (0.85 + 0.2 * centre)[..., None]


def embers(atlas, s, t):
    """Crusted rock cracked open onto glowing embers."""
    gap = cells(atlas.rng, s, t, 18)
    glow = 1.0 - smoothstep(0.0, 0.07, gap)
    crust = np.array((0.16, 0.10, 0.09)) * (0.7 + 0.5 * sample(atlas.noise(12, 3), s, t))[..., None]
    return mix(mix(crust, (0.95, 0.30, 0.06), glow), (1.0, 0.78, 0.30), glow ** 3)


ATLASES = {
    "Hub": {layout.LEAVES: leaves, layout.BUSH: bush_leaves, layout.BARK: bark},
    "Level1": {layout.ICE: ice, layout.IRON: iron, layout.COALS: coals, layout.FLAME: flame},
    "Level2": {layout.CRYSTAL_VIOLET: crystal((0.96, 0.88, 1.0), (0.72, 0.44, 1.0), (0.34, 0.14, 0.62)),
               layout.CRYSTAL_PINK: crystal((1.0, 0.90, 0.96), (1.0, 0.50, 0.80), (0.58, 0.18, 0.44)),
               layout.CAVE_ROCK: cave_rock},
    "Level3": {layout.BASALT_SIDE: basalt_side, layout.BASALT_TOP: basalt_top, layout.EMBERS: embers},
}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    rng = np.random.default_rng(SEED)
    for name, painters in ATLASES.items():
        atlas = Atlas(rng)
        for region, painter in painters.items():
            atlas.paint(region, painter)
        path = os.path.join(root, "data", "Textures", "Kit", f"T_Deco_{name}.dds")
        with open(path, "wb") as output:
            output.write(dds_file(SIZE, SIZE, colour_levels(np.clip(atlas.pixels, 0.0, 1.0)), dxgi_format=DXGI_R8G8B8A8_UNORM_SRGB))
        print("wrote", path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
