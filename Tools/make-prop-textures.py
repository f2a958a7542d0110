#!/usr/bin/python3
"""Paints the level objects' textures, each as 32-bit sRGB RGBA DDS with a full chain of mip levels,
into the regions of Tools/prop_layout.py that the models of Tools/blender/make_props.py sample.
Seeded, so a re-run writes the same bytes. Needs Debian's python3-numpy and python3-pil.

  data/Textures/T_Crate.dds, T_CrateDamaged.dds   planks in an iron frame; the damaged one cracked
                                                  and split, on the same planks
  data/Textures/T_Crystal_01.dds                  glowing violet to cyan, baked light across, the
                                                  tips brightest (drawn unlit)
  data/Textures/T_Gate.dds                        a stone door banded with iron; its edges
  data/Textures/T_CurrencyGate.dds                dark stone, gold bands, a gold coin with a keyhole
  data/Textures/T_Switch_Deactivated.dds          a stone post whose runes are dark grooves
  data/Textures/T_Switch_Active.dds               the same runes lit
  data/Textures/T_Spawner.dds                     a glowing summoning circle on dark stone
  data/Textures/T_Keystone.dds                    carved stone and an amber gem
  data/Textures/T_HealthUpgrade.dds               a gold plinth and a glowing red heart
  data/Models/Props/Healing Station/T_Healing_Station.dds   bronze, clear glass (alpha), red liquid
  data/Models/Props/Upgrade Station/T_Intro_drop.dds        a drop pod: a red window, a riveted bronze
                                                            hatch and legs, a glowing heat shield"""

import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import prop_layout as layout
from image_bytes import dds_file
from texture_painting import colour_levels, fractal_noise, smoothstep

DXGI_R8G8B8A8_UNORM_SRGB = 29
SIZE = 256
SEED = 61

IRON = np.array((0.24, 0.25, 0.27))
RIVET = np.array((0.55, 0.56, 0.58))
GOLD = np.array((0.93, 0.70, 0.24))
GOLD_DARK = np.array((0.55, 0.34, 0.10))
BRONZE = np.array((0.72, 0.52, 0.30))


class Picture:
    """An RGBA image in floats, painted region by region with coordinates local to the region."""

    def __init__(self, alpha=1.0):
        self.pixels = np.zeros((SIZE, SIZE, 4))
        self.pixels[..., 3] = alpha

    def region(self, region):
        """(slices, s, t): the region's pixels and their coordinates from 0 to 1 across and down."""
        u0, v0, u1, v1 = (round(value * SIZE) for value in region)
        t, s = np.mgrid[v0:v1, u0:u1].astype(float)
        return (slice(v0, v1), slice(u0, u1)), (s + 0.5 - u0) / (u1 - u0), (t + 0.5 - v0) / (v1 - v0)

    def paint(self, region, painter, alpha=None):
        where, s, t = self.region(region)
        self.pixels[where + (slice(0, 3),)] = painter(s, t)
        if alpha is not None:
            self.pixels[where + (3,)] = alpha(s, t)


def noise(rng, cells=8, octaves=4):
    return fractal_noise(rng, cells, octaves, SIZE)


def sample(field, s, t):
    """A full-size noise field read at region coordinates, so every region shows its whole grain."""
    rows = np.clip((t * SIZE).astype(int), 0, SIZE - 1)
    columns = np.clip((s * SIZE).astype(int), 0, SIZE - 1)
    return field[rows, columns]


def mix(a, b, amount):
    amount = np.asarray(amount)[..., None]
    return np.asarray(a) * (1.0 - amount) + np.asarray(b) * amount


def mask(width, height, drawing):
    """A 0-1 coverage mask drawn with Pillow at four times the size and filtered down."""
    image = Image.new("L", (width * 4, height * 4), 0)
    drawing(ImageDraw.Draw(image), 4.0)
    return np.asarray(image.resize((width, height), Image.BOX), dtype=float) / 255.0


def stone(rng, colour, s, t, rows, columns):
    """Dressed blocks in courses, each its own shade, with dark joints."""
    grain = sample(noise(rng), s, t)
    row = np.floor(t * rows)
    shifted = s * columns + (row % 2) * 0.5
    column = np.floor(shifted)
    u, v = shifted - column, t * rows - row
    edge = np.minimum(np.minimum(u, 1.0 - u) * SIZE / columns, np.minimum(v, 1.0 - v) * SIZE / rows)
    shade = rng.uniform(0.86, 1.1, (rows + 1) * (columns + 2))[(row * (columns + 2) + column).astype(int)]
    surface = mix(np.asarray(colour) * 0.35, colour, smoothstep(1.0, 3.0, edge)) * (shade * (0.8 + 0.35 * grain))[..., None]
    return surface


def iron_frame(base, s, t, width):
    """An iron band round the edge of a face, with a rivet at each corner and half-way along."""
    edge = np.minimum(np.minimum(s, 1.0 - s), np.minimum(t, 1.0 - t))
    band = 1.0 - smoothstep(width - 0.01, width, edge)
    bevel = 0.75 + 0.45 * smoothstep(0.0, width * 0.5, edge) * (1.0 - smoothstep(width * 0.6, width, edge))
    colour = mix(base, IRON * bevel[..., None], band)
    centre = width / 2.0
    for x in (centre, 0.5, 1.0 - centre):
        for y in (centre, 0.5, 1.0 - centre):
            if x == 0.5 and y == 0.5:
                continue
            distance = np.hypot(s - x, t - y)
            colour = mix(colour, RIVET * (1.2 - 6.0 * distance)[..., None], 1.0 - smoothstep(width * 0.22, width * 0.3, distance))
    return colour


# --- the crate ---

def planks(rng):
    """Five horizontal planks, each its own tone, grain streaking along them, dark gaps between."""
    warp = noise(rng, 4, 3)
    tones = rng.uniform(0.82, 1.12, 5)

    def painter(s, t):
        plank = np.clip(np.floor(t * 5), 0, 4).astype(int)
        across = t * 5 - plank
        streaks = 0.88 + 0.12 * np.sin(2.0 * np.pi * (across * 7.0 + 4.0 * sample(warp, s * 0.3, t)))
        wood = np.array((0.60, 0.38, 0.20)) * (tones[plank] * streaks)[..., None]
        gap = smoothstep(0.0, 0.05, np.minimum(across, 1.0 - across))
        return wood * (0.3 + 0.7 * gap)[..., None]
    return painter


def crate(rng, damaged):
    planks_painter = planks(rng)
    crack_rng = np.random.default_rng(SEED + 1)

    def painter(s, t):
        colour = planks_painter(s, t)
        if damaged:
            height, width = s.shape

            def cracks(draw, scale):
                for _ in range(7):
                    x, y = crack_rng.uniform(0.2, 0.8) * width, crack_rng.uniform(0.2, 0.8) * height
                    points = [(x * scale, y * scale)]
                    for _ in range(8):
                        x += crack_rng.uniform(-24, 24)
                        y += crack_rng.uniform(-10, 10)
                        points.append((x * scale, y * scale))
                    draw.line(points, fill=255, width=round(3.5 * scale), joint="curve")
                # One plank split open.
                draw.polygon([(0.30 * width * scale, 0.42 * height * scale), (0.72 * width * scale, 0.44 * height * scale),
                              (0.62 * width * scale, 0.56 * height * scale), (0.40 * width * scale, 0.53 * height * scale)], fill=255)
            split = mask(width, height, cracks)
            colour = mix(colour * 0.85, np.array((0.08, 0.05, 0.03)), split)
        return iron_frame(colour, s, t, 0.11)
    return painter


# --- glowing parts drawn with baked light: s is the light, t the height from the top ---

def glow(dark, bright, white, rng):
    sparkle = noise(rng, 16, 3)

    def painter(s, t):
        colour = mix(dark, bright, smoothstep(0.1, 1.0, s))
        colour = mix(colour, white, (1.0 - smoothstep(0.0, 0.45, t)) * 0.6 * s)
        return colour * (0.9 + 0.2 * sample(sparkle, s, t))[..., None]
    return painter


# --- gates ---

def gate(rng):
    grey = np.array((0.46, 0.45, 0.43))

    def face(s, t):
        colour = stone(rng, grey, s, t, 3, 2)
        for centre in (0.22, 0.78):
            band = 1.0 - smoothstep(0.045, 0.055, np.abs(t - centre))
            colour = mix(colour, IRON * (0.9 + 0.3 * (1.0 - np.abs(t - centre) / 0.05))[..., None], band)
            for x in np.linspace(0.08, 0.92, 6):
                distance = np.hypot((s - x) * 0.75, t - centre)
                colour = mix(colour, RIVET, 1.0 - smoothstep(0.018, 0.026, distance))
        return iron_frame(colour, s, t, 0.05)

    def edge(s, t):
        return iron_frame(stone(rng, grey * 0.9, s, t, 6, 1), s, t, 0.18)
    picture = Picture()
    picture.paint(layout.GATE_FACE, face)
    picture.paint(layout.GATE_EDGE, edge)
    return picture


def gold_band(rng):
    brushed = noise(rng, 32, 2)

    def painter(s, t):
        ridge = 1.0 - np.abs(t - 0.5) * 2.0
        colour = mix(GOLD_DARK, GOLD, smoothstep(0.0, 0.6, ridge)) * (0.9 + 0.15 * sample(brushed, s, t))[..., None]
        groove = 1.0 - (1.0 - smoothstep(0.0, 0.03, np.abs(t - 0.2))) - (1.0 - smoothstep(0.0, 0.03, np.abs(t - 0.8)))
        return colour * np.clip(groove, 0.45, 1.0)[..., None]
    return painter


def brushed_metal(rng, colour):
    """Metal brushed along v, with a bright sheen across: the round parts read as turned metal."""
    brushed = noise(rng, 32, 2)

    def painter(s, t):
        sheen = 0.75 + 0.5 * np.exp(-((s - 0.3) / 0.12) ** 2)
        return np.asarray(colour) * (sheen * (0.9 + 0.12 * sample(brushed, s, t * 0.05)))[..., None]
    return painter


def keyhole_coin(s, t):
    """A gold coin filling the region's circle, a raised rim and a dark keyhole."""
    x, y = s - 0.5, t - 0.5
    radius = np.hypot(x, y) * 2.0
    colour = mix(GOLD_DARK, GOLD, 0.55 + 0.45 * np.clip(-x - y + 0.5, 0.0, 1.0))
    rim = smoothstep(0.78, 0.82, radius) * (1.0 - smoothstep(0.9, 0.94, radius))
    colour = mix(colour, GOLD * 1.07, rim)
    colour = mix(colour, GOLD_DARK, smoothstep(0.74, 0.78, radius) * (1.0 - smoothstep(0.78, 0.8, radius)))
    hole = np.maximum(1.0 - smoothstep(0.11, 0.13, np.hypot(x, y + 0.08)),
                      (1.0 - smoothstep(0.06, 0.075, np.abs(x) - 0.5 * np.clip(y + 0.02, 0.0, 1.0))) * (y > -0.05) * (y < 0.22))
    return np.clip(mix(colour, np.array((0.07, 0.05, 0.04)), hole), 0.0, 1.0)


def currency_gate(rng):
    picture = Picture()
    picture.paint(layout.CURRENCY_GATE_STONE, lambda s, t: stone(rng, np.array((0.30, 0.29, 0.34)), s, t, 8, 2))
    picture.paint(layout.CURRENCY_GATE_GOLD, gold_band(rng))
    picture.paint(layout.CURRENCY_GATE_EMBLEM, keyhole_coin)
    return picture


# --- the switch ---

RUNE_STROKES = [((0.5, 0.12), (0.5, 0.88)), ((0.5, 0.3), (0.74, 0.12)), ((0.5, 0.3), (0.26, 0.12)),
                ((0.5, 0.55), (0.76, 0.72)), ((0.5, 0.55), (0.24, 0.72))]


def switch(rng, lit):
    rune_colour = np.array((0.45, 1.0, 0.92)) if lit else np.array((0.05, 0.07, 0.08))
    grey = np.array((0.40, 0.41, 0.44))

    def runes(s, t):
        height, width = s.shape

        def strokes(draw, scale):
            for start, end in RUNE_STROKES:
                draw.line([(start[0] * width * scale, start[1] * height * scale), (end[0] * width * scale, end[1] * height * scale)],
                          fill=255, width=round(0.09 * width * scale))
            draw.rectangle([0.06 * width * scale, 0.06 * height * scale, 0.94 * width * scale, 0.94 * height * scale],
                           outline=255, width=round(0.03 * width * scale))
        carved = mask(width, height, strokes)
        colour = stone(rng, grey * 0.85, s, t, 2, 1)
        if lit:
            halo = np.asarray(Image.fromarray((carved * 255).astype(np.uint8)).filter(ImageFilter.GaussianBlur(6)), dtype=float) / 255.0
            colour = mix(colour, rune_colour * 0.6, np.clip(halo * 1.5, 0.0, 1.0) * 0.6)
        return mix(colour, rune_colour, carved)
    picture = Picture()
    picture.paint(layout.SWITCH_STONE, lambda s, t: stone(rng, grey, s, t, 6, 2))
    picture.paint(layout.SWITCH_RUNES, runes)
    return picture


# --- the spawner pad ---

def spawner(rng):
    def painter(s, t):
        colour = stone(rng, np.array((0.27, 0.25, 0.29)), s, t, 4, 4)

        def circle(draw, scale):
            size = SIZE * scale
            for radius, width in ((0.46, 0.018), (0.40, 0.01), (0.2, 0.012)):
                r = radius * size
                draw.ellipse([size / 2 - r, size / 2 - r, size / 2 + r, size / 2 + r], outline=255, width=round(width * size))
            for turn in (0.0, np.pi / 3.0):
                corners = [(size / 2 + 0.4 * size * np.sin(turn + a), size / 2 - 0.4 * size * np.cos(turn + a))
                           for a in np.arange(3) * 2.0 * np.pi / 3.0]
                draw.polygon(corners, outline=255, width=round(0.01 * size))
            for a in np.arange(12) * np.pi / 6.0 + np.pi / 12.0:
                x, y = size / 2 + 0.43 * size * np.sin(a), size / 2 - 0.43 * size * np.cos(a)
                draw.ellipse([x - 0.012 * size, y - 0.012 * size, x + 0.012 * size, y + 0.012 * size], fill=255)
        lines = mask(SIZE, SIZE, circle)
        radius = np.hypot(s - 0.5, t - 0.5)
        inner = (1.0 - smoothstep(0.46, 0.48, radius)) * 0.25 * (1.0 - radius * 1.5)
        colour = mix(colour, np.array((0.55, 0.18, 0.75)), np.clip(inner, 0.0, 1.0))
        return mix(colour, np.array((0.95, 0.55, 1.0)), lines)
    picture = Picture()
    picture.paint(layout.SPAWNER_TOP, painter)
    return picture


# --- keystone and health upgrade ---

def keystone(rng):
    sand = np.array((0.58, 0.54, 0.48))

    def carved(s, t):
        colour = stone(rng, sand, s, t, 1, 1)
        height, width = s.shape

        def lines(draw, scale):
            for inset in (0.1, 0.2):
                draw.rectangle([inset * width * scale, inset * height * scale, (1 - inset) * width * scale,
                                (1 - inset) * height * scale], outline=255, width=round(0.025 * width * scale))
        return mix(colour, colour * 0.45, mask(width, height, lines))
    picture = Picture()
    picture.paint(layout.KEYSTONE_STONE, carved)
    picture.paint(layout.KEYSTONE_GEM_SHADE, glow((0.45, 0.18, 0.02), (1.0, 0.72, 0.2), (1.0, 0.97, 0.85), rng))
    return picture


def health_upgrade(rng):
    brushed = noise(rng, 32, 2)
    picture = Picture()
    picture.paint(layout.UPGRADE_BASE, lambda s, t: mix(GOLD_DARK, GOLD, 0.6 + 0.4 * sample(brushed, s, t)))
    picture.paint(layout.UPGRADE_HEART_SHADE, glow((0.35, 0.02, 0.05), (1.0, 0.18, 0.25), (1.0, 0.8, 0.85), rng))
    return picture


# --- the healing station and the capsule ---

def healing_station(rng):
    bubbles = noise(rng, 24, 2)
    picture = Picture()
    picture.paint(layout.STATION_METAL, brushed_metal(rng, BRONZE))

    def glass(s, t):
        streak = np.exp(-((s - 0.3) / 0.05) ** 2) + 0.5 * np.exp(-((s - 0.38) / 0.02) ** 2)
        return mix(np.array((0.70, 0.88, 0.92)), np.ones(3), np.clip(streak, 0.0, 1.0))

    def glass_alpha(s, t):
        streak = np.exp(-((s - 0.3) / 0.05) ** 2) + 0.5 * np.exp(-((s - 0.38) / 0.02) ** 2)
        return np.clip(0.22 + 0.6 * streak, 0.0, 1.0)
    picture.paint(layout.STATION_GLASS, glass, glass_alpha)

    def liquid(s, t):
        colour = mix(np.array((1.0, 0.45, 0.5)), np.array((0.78, 0.05, 0.12)), smoothstep(0.0, 0.25, t))
        dots = smoothstep(0.9, 0.95, sample(bubbles, s, t))
        return mix(colour, np.array((1.0, 0.7, 0.72)), dots)
    picture.paint(layout.STATION_LIQUID, liquid)
    return picture


def intro_drop(rng):
    """The pod's window band (v down the hull), its riveted bronze hatch and legs, and its heat
    shield, scorched dark and still glowing toward the bottom."""
    metal_painter = brushed_metal(rng, BRONZE)
    scorch = noise(rng, 8, 3)

    def window(s, t):
        body = mix(np.array((0.7, 0.04, 0.08)), np.array((1.0, 0.42, 0.45)), np.exp(-((s - 0.25) / 0.08) ** 2))
        band = 1.0 - smoothstep(0.025, 0.035, np.abs(t - 0.5))
        body = mix(body, np.array((0.98, 0.95, 0.9)), band)
        glass = smoothstep(0.1, 0.12, t) * (1.0 - smoothstep(0.88, 0.9, t))
        return mix(metal_painter(s, t), body, glass)

    def metal(s, t):
        rivets = 1.0 - smoothstep(0.25, 0.4, np.hypot((s * 16.0) % 1.0 - 0.5, (t * 16.0) % 1.0 - 0.5) * 2.0)
        rows = 1.0 - smoothstep(0.0, 0.04, np.minimum(np.abs(t - 0.1), np.abs(t - 0.9)))
        return metal_painter(s, t) * (1.0 - 0.45 * (rows * (1.0 - rivets)) + 0.25 * rows * rivets)[..., None]

    def shield(s, t):
        charred = np.array((0.17, 0.15, 0.14)) * (0.7 + 0.6 * sample(scorch, s, t))[..., None]
        heat = smoothstep(0.45, 1.0, t + 0.15 * sample(scorch, s, t))
        return mix(mix(charred, np.array((0.95, 0.36, 0.08)), heat), np.array((1.0, 0.85, 0.45)), smoothstep(0.85, 1.0, t))

    picture = Picture()
    picture.paint(layout.DROP_WINDOW, window)
    picture.paint(layout.DROP_METAL, metal)
    picture.paint(layout.DROP_SHIELD, shield)
    return picture


def crystal(rng):
    picture = Picture()
    picture.paint(layout.CRYSTAL_SHADE, glow((0.2, 0.12, 0.52), (0.45, 0.92, 1.0), (0.95, 1.0, 1.0), rng))
    return picture


def single(painter):
    picture = Picture()
    picture.paint(layout.WHOLE, painter)
    return picture


TEXTURES = {
    "Textures/T_Crate.dds": lambda rng: single(crate(rng, False)),
    "Textures/T_CrateDamaged.dds": lambda rng: single(crate(rng, True)),
    "Textures/T_Crystal_01.dds": crystal,
    "Textures/T_Gate.dds": gate,
    "Textures/T_CurrencyGate.dds": currency_gate,
    "Textures/T_Switch_Deactivated.dds": lambda rng: switch(rng, False),
    "Textures/T_Switch_Active.dds": lambda rng: switch(rng, True),
    "Textures/T_Spawner.dds": spawner,
    "Textures/T_Keystone.dds": keystone,
    "Textures/T_HealthUpgrade.dds": health_upgrade,
    "Models/Props/Healing Station/T_Healing_Station.dds": healing_station,
    "Models/Props/Upgrade Station/T_Intro_drop.dds": intro_drop,
}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    for relative_path, paint in TEXTURES.items():
        # Each texture has its own seed, so the pairs that must match (the crate's, the switch's)
        # are painted from the same numbers.
        picture = paint(np.random.default_rng(SEED))
        pixels = np.clip(picture.pixels, 0.0, 1.0)
        has_alpha = bool((pixels[..., 3] < 1.0).any())
        path = os.path.join(root, "data", relative_path)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as output:
            output.write(dds_file(SIZE, SIZE, colour_levels(pixels if has_alpha else pixels[..., :3]),
                                  dxgi_format=DXGI_R8G8B8A8_UNORM_SRGB))
        print("wrote", path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
