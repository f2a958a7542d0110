#!/usr/bin/python3
"""Writes data/Sprites/Particles.dds, the one sprite sheet every particle document draws from, so
that all particles share a draw batch: 512 by 512, a 4 by 4 grid of 128-pixel cells, 32-bit RGBA
with straight (not premultiplied) alpha, as world sprites blend by source alpha, and a full chain
of mip levels. Shapes fade to nothing before their cell's edge, and colour runs on under the
transparent parts, so neither filtering nor smaller mip levels bring in a dark fringe or a
neighbouring cell. Most cells are white and take their colour from the documents; the fire cells
carry their own. Seeded, so a re-run writes the same bytes. Needs Debian's python3-numpy and
python3-pil.

Cells as the documents name them, [column, row] with rows counted from the bottom of the image:
  [0, 0] soft round puff       [1, 0] billowing smoke   [2, 0] dust clump    [3, 0] glowing ember
  [0, 1] flame tongue          [1, 1] fireball          [2, 1] droplet       [3, 1] four-point glint
  [0, 2] magic swirl           [1, 2] six-point sparkle
The rest of the sheet is left clear."""

import os
import sys

import numpy as np
from PIL import Image

from image_bytes import dds_file

CELL = 128
GRID = 4
RGBA_MASKS = (0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000)


def coordinates():
    """x to the right and y upwards, -1 to 1 across the cell, sampled at pixel centres."""
    axis = (np.arange(CELL) + 0.5) / CELL * 2.0 - 1.0
    x, y = np.meshgrid(axis, -axis)
    return x, y


def smoothstep(edge0, edge1, value):
    t = np.clip((value - edge0) / (edge1 - edge0), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def fractal_noise(seed, base=4, octaves=4):
    """Smooth value noise from 0 to 1: random lattices, each twice as fine and half as strong."""
    rng = np.random.default_rng(seed)
    total = np.zeros((CELL, CELL))
    weight = 1.0
    for octave in range(octaves):
        lattice = rng.random((base << octave, base << octave)).astype(np.float32)
        total += weight * np.asarray(Image.fromarray(lattice).resize((CELL, CELL), Image.BICUBIC), dtype=np.float64)
        weight *= 0.5
    total -= total.min()
    return total / total.max()


def fade_out(radius, inner=0.75, outer=0.95):
    """Keeps every shape clear of its cell's edge."""
    return 1.0 - smoothstep(inner, outer, radius)


def white(alpha, shade=1.0):
    return np.repeat(np.broadcast_to(shade, alpha.shape)[..., None], 3, axis=-1), alpha


def fire_colour(heat):
    """Deep red through orange and yellow to white as heat runs from 0 to 1."""
    stops = np.array([0.0, 0.35, 0.65, 0.85, 1.0])
    colours = np.array([[0.55, 0.08, 0.02], [0.95, 0.3, 0.05], [1.0, 0.62, 0.15], [1.0, 0.88, 0.45], [1.0, 1.0, 0.9]])
    return np.stack([np.interp(heat, stops, colours[:, channel]) for channel in range(3)], axis=-1)


def soft_puff():
    x, y = coordinates()
    radius = np.hypot(x, y)
    return white(np.exp(-3.0 * radius ** 2) * fade_out(radius))


def billowing_smoke():
    x, y = coordinates()
    radius = np.hypot(x, y)
    noise = fractal_noise(11)
    edge = 0.55 + 0.3 * noise
    alpha = (1.0 - smoothstep(edge - 0.35, edge, radius)) * (0.6 + 0.4 * noise) * fade_out(radius)
    # Lit from above: the lower, denser parts are darker.
    shade = np.clip(0.62 + 0.25 * y + 0.25 * noise, 0.0, 1.0)
    return white(alpha, shade)


def dust_clump():
    x, y = coordinates()
    radius = np.hypot(x * 0.9, y * 1.15)
    noise = fractal_noise(23)
    alpha = np.exp(-4.0 * radius ** 2) * smoothstep(0.15, 0.8, noise) * fade_out(np.hypot(x, y))
    return white(np.clip(alpha * 1.6, 0.0, 1.0), np.clip(0.75 + 0.25 * noise, 0.0, 1.0))


def glowing_ember():
    x, y = coordinates()
    radius = np.hypot(x, y)
    alpha = np.clip(np.exp(-30.0 * radius ** 2) + 0.45 * np.exp(-6.0 * radius ** 2), 0.0, 1.0) * fade_out(radius)
    return white(alpha)


def flame_tongue():
    x, y = coordinates()
    noise = fractal_noise(37, base=3)
    # Round at the bottom, drawn up into a point that sways further the higher it gets.
    base = -0.35
    radius = 0.34
    rise = np.clip((y - base) / 1.2, 0.0, 1.0)
    width = np.where(y < base, np.sqrt(np.clip(radius ** 2 - (y - base) ** 2, 0.0, None)), radius * (1.0 - rise) ** 0.8)
    sway = x + 0.25 * (noise - 0.5) * rise
    inside = 1.0 - np.abs(sway) / np.maximum(width, 1e-3)
    alpha = smoothstep(0.0, 0.5, inside) * fade_out(np.hypot(x, y), 0.8, 0.97)
    heat = np.clip(inside * 0.75 + (1.0 - rise) * 0.3 + 0.15 * noise, 0.0, 1.0)
    return fire_colour(heat), alpha


def fireball():
    x, y = coordinates()
    radius = np.hypot(x, y)
    noise = fractal_noise(41, base=5)
    edge = 0.6 + 0.3 * noise
    body = 1.0 - smoothstep(edge - 0.3, edge, radius)
    alpha = np.clip(body * (0.75 + 0.25 * noise), 0.0, 1.0) * fade_out(radius)
    heat = np.clip(1.1 - radius * 1.1 + 0.35 * (noise - 0.5), 0.0, 1.0)
    return fire_colour(heat), alpha


def droplet():
    x, y = coordinates()
    # A round drop with a short tail upwards, the way a falling drop stretches.
    narrowing = np.where(y > 0.0, 1.0 + 1.6 * y, 1.0)
    body = np.hypot(x * narrowing, np.where(y > 0.0, y * 0.55, y)) / 0.42
    alpha = (1.0 - smoothstep(0.8, 1.0, body)) * fade_out(np.hypot(x, y))
    # Darker at the rim, a small highlight at the upper left.
    shade = 0.55 + 0.3 * (1.0 - np.clip(body, 0.0, 1.0)) + 0.5 * np.exp(-60.0 * ((x + 0.13) ** 2 + (y - 0.1) ** 2))
    return white(alpha, np.clip(shade, 0.0, 1.0))


def star(points, sharpness, length):
    x, y = coordinates()
    radius = np.hypot(x, y)
    angle = np.arctan2(y, x)
    rays = np.abs(np.cos(angle * points / 2.0)) ** sharpness * np.exp(-radius / length)
    core = np.exp(-25.0 * radius ** 2)
    return white(np.clip(rays + core + 0.2 * np.exp(-8.0 * radius ** 2), 0.0, 1.0) * fade_out(radius))


def four_point_glint():
    return star(4, 60.0, 0.3)


def six_point_sparkle():
    return star(6, 24.0, 0.3)


def magic_swirl():
    x, y = coordinates()
    radius = np.hypot(x, y)
    angle = np.arctan2(y, x)
    arms = (0.5 + 0.5 * np.cos(3.0 * angle - 9.0 * radius)) ** 4
    ring = np.exp(-((radius - 0.45) / 0.25) ** 2)
    alpha = np.clip(arms * ring + np.exp(-20.0 * radius ** 2), 0.0, 1.0) * fade_out(radius)
    return white(alpha)


# [column, row from the bottom] → the cell's painter.
CELLS = {
    (0, 0): soft_puff,
    (1, 0): billowing_smoke,
    (2, 0): dust_clump,
    (3, 0): glowing_ember,
    (0, 1): flame_tongue,
    (1, 1): fireball,
    (2, 1): droplet,
    (3, 1): four_point_glint,
    (0, 2): magic_swirl,
    (1, 2): six_point_sparkle,
}


def sheet():
    """RGBA floats, top row first; the clear cells hold white at no coverage."""
    rgb = np.ones((CELL * GRID, CELL * GRID, 3))
    alpha = np.zeros((CELL * GRID, CELL * GRID))
    for (column, row), paint in CELLS.items():
        top = (GRID - 1 - row) * CELL
        left = column * CELL
        cell_rgb, cell_alpha = paint()
        rgb[top:top + CELL, left:left + CELL] = cell_rgb
        alpha[top:top + CELL, left:left + CELL] = cell_alpha
    return np.concatenate([rgb, alpha[..., None]], axis=-1)


def half(image):
    """Box-filtered by coverage, so transparent pixels lend no colour to their neighbours."""
    quads = image.reshape(image.shape[0] // 2, 2, image.shape[1] // 2, 2, 4)
    alpha = quads[..., 3]
    coverage = alpha.sum(axis=(1, 3))
    weighted = (quads[..., :3] * alpha[..., None]).sum(axis=(1, 3))
    plain = quads[..., :3].mean(axis=(1, 3))
    rgb = np.where(coverage[..., None] > 0.0, weighted / np.maximum(coverage, 1e-9)[..., None], plain)
    return np.concatenate([rgb, (coverage / 4.0)[..., None]], axis=-1)


def to_bytes(image):
    return np.round(np.clip(image, 0.0, 1.0) * 255.0).astype(np.uint8).tobytes()


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    image = sheet()
    size = image.shape[0]
    levels = [to_bytes(image)]
    while image.shape[0] > 1:
        image = half(image)
        levels.append(to_bytes(image))
    path = os.path.join(root, "data", "Sprites", "Particles.dds")
    with open(path, "wb") as output:
        output.write(dds_file(size, size, levels, masks=RGBA_MASKS))
    return 0


if __name__ == "__main__":
    sys.exit(main())
