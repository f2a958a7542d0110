"""Helpers shared by the scripts that paint textures with numpy: tiling noise, sRGB conversion and
mip chains averaged in linear light."""

import numpy as np


def smoothstep(edge0, edge1, value):
    t = np.clip((value - edge0) / (edge1 - edge0), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def tiling_noise(rng, cells, size):
    """Smooth value noise from 0 to 1 over a lattice that wraps, so the image repeats seamlessly."""
    lattice = rng.random((cells, cells))
    position = np.arange(size) / size * cells
    index = np.floor(position).astype(int)
    fraction = position - index
    fraction = fraction * fraction * (3.0 - 2.0 * fraction)
    low, high = index % cells, (index + 1) % cells
    rows = lattice[low] * (1.0 - fraction)[:, None] + lattice[high] * fraction[:, None]
    return rows[:, low] * (1.0 - fraction)[None, :] + rows[:, high] * fraction[None, :]


def fractal_noise(rng, cells, octaves, size):
    total = np.zeros((size, size))
    weight = 1.0
    for octave in range(octaves):
        total += weight * tiling_noise(rng, cells << octave, size)
        weight *= 0.5
    total -= total.min()
    return total / total.max()


def to_linear(srgb):
    return np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def to_srgb(linear):
    return np.where(linear <= 0.0031308, linear * 12.92, 1.055 * np.maximum(linear, 0.0) ** (1.0 / 2.4) - 0.055)


def to_bytes(rgb):
    alpha = np.ones(rgb.shape[:2] + (1,))
    return np.round(np.clip(np.concatenate([rgb, alpha], axis=-1), 0.0, 1.0) * 255.0).astype(np.uint8).tobytes()


def colour_levels(srgb):
    """Opaque RGBA levels down to 1 x 1, averaged in linear light so that smaller levels keep the
    image's brightness."""
    linear = to_linear(srgb)
    levels = [to_bytes(srgb)]
    while linear.shape[0] > 1:
        linear = linear.reshape(linear.shape[0] // 2, 2, linear.shape[1] // 2, 2, 3).mean(axis=(1, 3))
        levels.append(to_bytes(to_srgb(linear)))
    return levels
