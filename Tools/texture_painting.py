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


def to_bytes(colour):
    """RGB (opaque) or RGBA floats from 0 to 1 as 8-bit RGBA."""
    if colour.shape[-1] == 3:
        colour = np.concatenate([colour, np.ones(colour.shape[:2] + (1,))], axis=-1)
    return np.round(np.clip(colour, 0.0, 1.0) * 255.0).astype(np.uint8).tobytes()


def colour_levels(srgb):
    """RGBA levels down to 1 x 1, averaged in linear light so that smaller levels keep the image's
    brightness; an RGB image is opaque, an RGBA one keeps its straight alpha, averaged by coverage."""
    levels = [to_bytes(srgb)]
    linear = to_linear(srgb[..., :3])
    alpha = srgb[..., 3:] if srgb.shape[-1] == 4 else np.ones(srgb.shape[:2] + (1,))
    while linear.shape[0] > 1:
        def half(image):
            return image.reshape(image.shape[0] // 2, 2, image.shape[1] // 2, 2, image.shape[2]).mean(axis=(1, 3))
        covered = half(linear * alpha)
        alpha = half(alpha)
        linear = np.where(alpha > 0.0, covered / np.maximum(alpha, 1e-9), half(linear))
        rgb = to_srgb(linear)
        levels.append(to_bytes(np.concatenate([rgb, alpha], axis=-1) if srgb.shape[-1] == 4 else rgb))
    return levels
