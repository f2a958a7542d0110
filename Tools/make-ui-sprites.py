#!/usr/bin/python3
"""Writes every user-interface sprite, so that all of them share one look: one palette, the game's
two fonts, the same key caps and pad buttons. Each sprite has its own function below; add new ones
to SPRITES. Needs Debian's python3-numpy and python3-pil; re-running writes the same bytes.

Sprites are drawn three times larger than they are stored and box-filtered down, which smooths
every edge. They are written as BC3 in the sRGB format of the extended DDS header, with a full
chain of mip levels (the screens are shown at a half and a third of their size), straight alpha,
and colour carried on under the transparent parts so that filtering brings in no dark fringe.
The one plain texture, Def.dds, is uncompressed.

  data/Sprites/vesk_logo.dds         1200 x 400, the engine's name with its emblem, on nothing
  data/Sprites/Logo/group_logo.dds   800 x 400, the team's mark and the word Tarnwick, on nothing
  data/Sprites/UI_controls.dds       1600 x 1100, the bindings of the keyboard, mouse and pad
  data/Sprites/UI_credits.dds        1600 x 1100, the third-party libraries, tools and fonts
  data/Sprites/UI_currency.dds       128 x 128, the currency coin; also the albedo of the coin model,
                                     whose faces and rim sample it where Tools/prop_layout.py says
  data/Sprites/UI_currency_unlock.dds  600 x 120, the currency gate's price: a coin, 500 and a lock
  data/Textures/Def.dds              4 x 4 white, the albedo of untextured models

The logos must read on black and on the menu's backdrop (40, 38, 37), which the pre-roll eases
between; the screens sit on a dark tint and carry no background of their own."""

import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

import prop_layout
from image_bytes import dds_file

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")
SUPERSAMPLE = 3
DXGI_R8G8B8A8_UNORM_SRGB = 29
DXGI_BC3_UNORM_SRGB = 78

# --- palette: warm light on warm dark ---
CREAM = (241, 231, 213)
AMBER = (234, 164, 78)
EMBER = (205, 102, 52)
STONE = (163, 152, 139)
CAP = (66, 61, 57)
CAP_SIDE = (32, 30, 29)
# The pad's face buttons keep their usual colours, warmed and softened to sit in the palette.
FACE_A = (112, 166, 86)
FACE_B = (200, 82, 64)
FACE_X = (78, 130, 190)
# The currency coin's gold.
COIN_GOLD = (244, 196, 86)
COIN_EDGE = (178, 112, 38)
COIN_LIGHT = (255, 236, 160)

REGULAR = "Fonts/Bremen Regular.ttf"
DISPLAY = "Fonts/Amboy Black.otf"


# --- drawing ---

class Canvas:
    """An RGBA picture drawn in the stored sprite's pixel units, rendered SUPERSAMPLE times larger."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.image = Image.new("RGBA", (width * SUPERSAMPLE, height * SUPERSAMPLE), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    @staticmethod
    def scaled(values):
        return [round(value * SUPERSAMPLE) for value in values]

    @staticmethod
    def font(face, size):
        return ImageFont.truetype(os.path.join(DATA, face), round(size * SUPERSAMPLE))

    def text_width(self, text, face, size, tracking=0):
        font = self.font(face, size)
        return sum(font.getlength(character) for character in text) / SUPERSAMPLE + tracking * (len(text) - 1)

    def text(self, position, text, face, size, fill, anchor="ls", tracking=0):
        """Text at a point, placed by a Pillow anchor; tracking spaces the letters apart."""
        font = self.font(face, size)
        if tracking == 0:
            self.draw.text(self.scaled(position), text, font=font, fill=fill, anchor=anchor)
            return
        width = self.text_width(text, face, size, tracking)
        x = position[0] - {"l": 0.0, "m": width / 2, "r": width}[anchor[0]]
        for character in text:
            self.draw.text(self.scaled((x, position[1])), character, font=font, fill=fill, anchor="l" + anchor[1])
            x += font.getlength(character) / SUPERSAMPLE + tracking

    def rounded(self, box, radius, fill=None, outline=None, width=0):
        self.draw.rounded_rectangle(self.scaled(box), round(radius * SUPERSAMPLE), fill=fill, outline=outline,
                                    width=round(width * SUPERSAMPLE))

    def circle(self, centre, radius, fill=None, outline=None, width=0):
        x, y = centre
        self.draw.ellipse(self.scaled((x - radius, y - radius, x + radius, y + radius)), fill=fill, outline=outline,
                          width=round(width * SUPERSAMPLE))

    def polygon(self, points, fill):
        self.draw.polygon([tuple(self.scaled(point)) for point in points], fill=fill)

    def line(self, points, fill, width):
        self.draw.line([tuple(self.scaled(point)) for point in points], fill=fill, width=round(width * SUPERSAMPLE))

    def paint_masked(self, mask_drawing, clip_drawing, fill):
        """Fills where two shapes overlap: each drawing function paints white on a mask."""
        masks = []
        for drawing in (mask_drawing, clip_drawing):
            mask = Image.new("L", self.image.size, 0)
            drawing(ImageDraw.Draw(mask))
            masks.append(mask)
        overlap = Image.fromarray(np.minimum(np.asarray(masks[0]), np.asarray(masks[1])))
        self.image.paste(Image.new("RGBA", self.image.size, fill), (0, 0), overlap)

    def pixels(self):
        """The stored size as straight-alpha RGBA floats from 0 to 1."""
        return straight(np.asarray(self.image.convert("RGBa").resize((self.width, self.height), Image.BOX),
                                   dtype=np.float64) / 255.0)


def straight(premultiplied):
    """Undoes premultiplied alpha; where nothing is covered, carries on the colour of what is near."""
    alpha = premultiplied[..., 3:]
    colour = np.where(alpha > 0.0, premultiplied[..., :3] / np.maximum(alpha, 1e-9), 0.0)
    return np.concatenate([bleed(colour, alpha[..., 0]), alpha], axis=-1)


def bleed(colour, alpha):
    """Fills the colour of uncovered pixels from ever coarser averages of the covered ones."""
    covered = alpha > 0.0
    if covered.all() or not covered.any():
        return colour
    height, width = alpha.shape
    small = (max(1, width // 2), max(1, height // 2))
    weight = covered.astype(np.float64)
    coarse_weight = shrink(weight, small)
    coarse = np.stack([shrink(colour[..., channel] * weight, small) for channel in range(3)], axis=-1)
    coarse = np.where(coarse_weight[..., None] > 0.0, coarse / np.maximum(coarse_weight, 1e-9)[..., None], 0.0)
    coarse = bleed(coarse, coarse_weight) if (width, height) != small else coarse
    filled = np.stack([grow(coarse[..., channel], (width, height)) for channel in range(3)], axis=-1)
    return np.where(covered[..., None], colour, filled)


def shrink(channel, size):
    return np.asarray(Image.fromarray(channel.astype(np.float32), "F").resize(size, Image.BOX), dtype=np.float64)


def grow(channel, size):
    return np.asarray(Image.fromarray(channel.astype(np.float32), "F").resize(size, Image.BILINEAR), dtype=np.float64)


# --- shared pieces of the interface ---

def key_cap(canvas, centre, label, height=84, min_width=84, face=REGULAR, size=48):
    """A keyboard key seen from the front: a lit top over a darker side."""
    width = max(min_width, canvas.text_width(label, face, size) + 44)
    x, y = centre
    left, top, right, bottom = x - width / 2, y - height / 2, x + width / 2, y + height / 2
    canvas.rounded((left, top + 8, right, bottom + 8), 14, fill=CAP_SIDE, outline=CREAM, width=3)
    canvas.rounded((left, top, right, bottom), 14, fill=CAP, outline=CREAM, width=3)
    canvas.text((x, y + 2), label, face, size, CREAM, anchor="mm")


def mouse(canvas, centre, button):
    """A mouse with the left or right button lit."""
    x, y = centre
    width, height = 84, 118
    box = (x - width / 2, y - height / 2, x + width / 2, y + height / 2)
    split = box[1] + height * 0.44
    canvas.rounded(box, width / 2, fill=CAP)
    half = (box[0], box[1], x, split) if button == "left" else (x, box[1], box[2], split)
    canvas.paint_masked(lambda draw: draw.rounded_rectangle(canvas.scaled(box), round(width / 2 * SUPERSAMPLE), fill=255),
                        lambda draw: draw.rectangle(canvas.scaled(half), fill=255), AMBER)
    canvas.line([(x, box[1]), (x, split)], CREAM, 3)
    canvas.line([(box[0], split), (box[2], split)], CREAM, 3)
    canvas.rounded(box, width / 2, outline=CREAM, width=4)


def face_button(canvas, centre, letter, colour, radius=44):
    canvas.circle((centre[0], centre[1] + 6), radius, fill=CAP_SIDE)
    canvas.circle(centre, radius, fill=colour, outline=CREAM, width=3)
    canvas.text((centre[0], centre[1] + 2), letter, DISPLAY, 50, CREAM, anchor="mm")


def stick(canvas, centre):
    """The left stick: a round cap in its well, with the four ways it moves."""
    x, y = centre
    canvas.circle(centre, 64, fill=CAP_SIDE, outline=STONE, width=3)
    canvas.circle(centre, 40, fill=CAP, outline=CREAM, width=3)
    canvas.text((x, y + 2), "L", DISPLAY, 48, CREAM, anchor="mm")
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        tip = (x + dx * 62, y + dy * 62)
        base = (x + dx * 50, y + dy * 50)
        across = (-dy * 9, dx * 9)
        canvas.polygon([tip, (base[0] + across[0], base[1] + across[1]), (base[0] - across[0], base[1] - across[1])],
                       AMBER)


def shoulder(canvas, centre, label, trigger):
    """A shoulder button; a trigger is drawn rounder."""
    x, y = centre
    box = (x - 52, y - 30, x + 52, y + 30)
    canvas.rounded((box[0], box[1] + 6, box[2], box[3] + 6), 26 if trigger else 12, fill=CAP_SIDE)
    canvas.rounded(box, 26 if trigger else 12, fill=CAP, outline=CREAM, width=3)
    canvas.text((x, y + 2), label, REGULAR, 48, CREAM, anchor="mm")


def rule(canvas, y, left, right, colour=AMBER, width=3):
    canvas.line([(left, y), (right, y)], colour, width)


def heading(canvas, position, text, anchor="ls"):
    canvas.text(position, text.upper(), REGULAR, 50, AMBER, anchor=anchor, tracking=6)


# --- the sprites ---

def vesk_logo():
    canvas = Canvas(1200, 400)
    # The emblem: a hexagonal nut, the engine at the heart of things, round a forged V.
    centre = (228, 200)
    outer = [(centre[0] + 150 * np.sin(angle), centre[1] - 150 * np.cos(angle))
             for angle in np.radians(np.arange(0, 360, 60))]
    inner = [(centre[0] + 122 * np.sin(angle), centre[1] - 122 * np.cos(angle))
             for angle in np.radians(np.arange(0, 360, 60))]
    canvas.polygon(outer, AMBER)
    canvas.polygon(inner, (0, 0, 0, 0))
    top = centre[1] - 62
    canvas.polygon([(centre[0] - 84, top), (centre[0] - 40, top), (centre[0], top + 96), (centre[0] + 40, top),
                    (centre[0] + 84, top), (centre[0] + 12, top + 150), (centre[0] - 12, top + 150)], CREAM)
    spark = (centre[0], top - 26)
    canvas.polygon([(spark[0], spark[1] - 22), (spark[0] + 16, spark[1]), (spark[0], spark[1] + 22),
                    (spark[0] - 16, spark[1])], EMBER)
    # The name, and what it is beneath a rule.
    left = 430
    canvas.text((left, 238), "VESK", DISPLAY, 250, CREAM, tracking=14)
    width = canvas.text_width("VESK", DISPLAY, 250, 14)
    rule(canvas, 270, left + 6, left + width - 10, STONE, 3)
    canvas.text((left + width / 2, 336), "ENGINE", REGULAR, 52, AMBER, anchor="ms", tracking=30)
    return canvas.pixels()


def group_logo():
    canvas = Canvas(800, 400)
    # The mark: a tarn below two peaks, their reflection broken by the water, in a ring.
    centre = (400, 150)
    canvas.circle(centre, 118, outline=AMBER, width=10)
    shore = centre[1] + 14
    peaks = [(centre[0] - 92, shore), (centre[0] - 28, shore - 92), (centre[0] + 4, shore - 54),
             (centre[0] + 36, shore - 76), (centre[0] + 92, shore)]
    canvas.polygon(peaks, CREAM)
    canvas.polygon([(centre[0] - 28, shore - 92), (centre[0] - 12, shore - 69), (centre[0] - 28, shore - 62),
                    (centre[0] - 44, shore - 69)], AMBER)
    # The reflection narrows away from the shore, as the peaks above it do.
    for step, half_width in enumerate((84, 64, 44, 24)):
        middle = centre[0] - 4 - step * 6
        offset = 18 + step * 18
        canvas.rounded((middle - half_width, shore + offset - 4, middle + half_width, shore + offset + 4), 4,
                       fill=STONE)
    canvas.text((400, 354), "TARNWICK", DISPLAY, 104, CREAM, anchor="ms", tracking=10)
    width = canvas.text_width("TARNWICK", DISPLAY, 104, 10)
    rule(canvas, 326, 400 - width / 2 - 70, 400 - width / 2 - 22)
    rule(canvas, 326, 400 + width / 2 + 22, 400 + width / 2 + 70)
    return canvas.pixels()


def controls_screen():
    canvas = Canvas(1600, 1100)
    canvas.line([(800, 60), (800, 1040)], STONE, 3)
    columns = {
        "Keyboard and mouse": (40, [
            (190, "Move", wasd),
            (150, "Attack", lambda c, at: mouse(c, at, "left")),
            (150, "Aim", lambda c, at: mouse(c, at, "right")),
            (150, "Roll", lambda c, at: key_cap(c, at, "Space", min_width=250)),
            (150, "Pause / back", lambda c, at: key_cap(c, at, "Esc")),
            (150, "Confirm", lambda c, at: key_cap(c, at, "Enter")),
        ]),
        "Controller": (840, [
            (190, "Move", stick),
            (150, "Attack", lambda c, at: face_button(c, at, "X", FACE_X)),
            (150, "Aim", shoulders),
            (150, "Roll / confirm", lambda c, at: face_button(c, at, "A", FACE_A)),
            (150, "Pause", lambda c, at: key_cap(c, at, "Start", height=76)),
            (150, "Back", lambda c, at: face_button(c, at, "B", FACE_B)),
        ]),
    }
    for title, (left, rows) in columns.items():
        heading(canvas, (left + 360, 96), title, anchor="ms")
        rule(canvas, 124, left + 20, left + 700, STONE, 2)
        y = 144
        for height, action, icon in rows:
            icon(canvas, (left + 170, y + height / 2))
            canvas.text((left + 360, y + height / 2), action, REGULAR, 58, CREAM, anchor="lm")
            y += height
    return canvas.pixels()


def wasd(canvas, centre):
    x, y = centre
    for letter, dx, dy in (("W", 0, -1), ("A", -1, 1), ("S", 0, 1), ("D", 1, 1)):
        key_cap(canvas, (x + dx * 84, y + dy * 42), letter, height=72, min_width=76, face=DISPLAY, size=48)


def shoulders(canvas, centre):
    x, y = centre
    for label, dx, dy in (("LB", -1, 1), ("RB", 1, 1), ("LT", -1, -1), ("RT", 1, -1)):
        shoulder(canvas, (x + dx * 60, y + dy * 36), label, label.endswith("T"))


# (name, licence) by section, in two columns; the music and sounds are the game's own work.
CREDITS = [
    [("Libraries", [("SDL2", "zlib License"), ("OpenAL Soft", "LGPL 2+"), ("libsndfile", "LGPL 2.1+"),
                    ("mpg123", "LGPL 2.1"), ("FreeType", "FreeType License"), ("libepoxy", "MIT"), ("Mesa", "MIT"),
                    ("stb", "MIT"), ("RapidJSON", "MIT"), ("JSON for Modern C++", "MIT"), ("xxHash", "BSD 2-Clause"),
                    ("zlib", "zlib License")]),
     ("Fonts", [("Open Sans", "Apache 2.0"), ("League Spartan", "OFL 1.1")])],
    [("Tools", [("GCC", "GPL 3+"), ("Clang, LLVM", "Apache 2.0"), ("CMake", "BSD 3-Clause"), ("Ninja", "Apache 2.0"),
                ("GoogleTest", "BSD 3-Clause"), ("Google Benchmark", "Apache 2.0"), ("Assimp", "BSD 3-Clause"),
                ("Blender", "GPL 2+"), ("Python", "PSF License"), ("NumPy, SciPy", "BSD 3-Clause"),
                ("Pillow", "HPND"), ("soundfile", "BSD 3-Clause"), ("LAME", "LGPL 2+")]),
     ("Music and sounds", [("Made for Tarnwick", "our own")])],
]


def credits_screen():
    canvas = Canvas(1600, 1100)
    canvas.line([(800, 50), (800, 1050)], STONE, 3)
    line_height = 57
    for column, sections in enumerate(CREDITS):
        left = 50 + column * 800
        right = left + 700
        baseline = 74
        for title, entries in sections:
            heading(canvas, (left, baseline), title)
            rule(canvas, baseline + 16, left, right, STONE, 2)
            for name, licence in entries:
                baseline += line_height + (20 if name == entries[0][0] else 0)
                canvas.text((left, baseline), name, REGULAR, 48, CREAM)
                canvas.text((right, baseline), licence, REGULAR, 48, STONE, anchor="rs")
            baseline += line_height + 30
        # The last line's descenders stay clear of the edge.
        assert baseline - line_height - 30 + 16 <= 1100 - 24, "the credits overrun their picture"
    return canvas.pixels()


def coin(canvas, centre, radius):
    """The currency coin: a darker rim round a gold face that carries a cut crystal, whence the
    currency comes."""
    x, y = centre
    inner = radius * prop_layout.COIN_RIM[0]
    canvas.circle(centre, radius, fill=COIN_EDGE)
    canvas.circle(centre, inner, fill=COIN_GOLD)
    canvas.circle(centre, inner * 0.8, outline=COIN_LIGHT, width=max(1.0, radius * 0.05))
    gem = [(x, y - inner * 0.55), (x + inner * 0.38, y - inner * 0.18), (x, y + inner * 0.55), (x - inner * 0.38, y - inner * 0.18)]
    canvas.polygon(gem, COIN_EDGE)
    canvas.polygon([gem[0], gem[1], (x, y - inner * 0.12), gem[3]], COIN_LIGHT)


def currency_coin():
    canvas = Canvas(128, 128)
    coin(canvas, (64, 64), 64 * prop_layout.COIN_DISC)
    return canvas.pixels()


def currency_unlock_prompt():
    canvas = Canvas(600, 120)
    canvas.rounded((6, 6, 594, 114), 40, fill=CAP_SIDE + (230,), outline=AMBER, width=4)
    coin(canvas, (72, 60), 40)
    canvas.text((134, 62), "500", DISPLAY, 78, CREAM, anchor="lm", tracking=4)
    # A padlock, shut.
    x, y = 520, 68
    canvas.rounded((x - 24, y - 34, x + 24, y - 4), 20, outline=CREAM, width=8)
    canvas.rounded((x - 36, y - 14, x + 36, y + 38), 10, fill=AMBER, outline=CREAM, width=3)
    canvas.circle((x, y + 6), 7, fill=CAP_SIDE)
    canvas.polygon([(x - 4, y + 8), (x + 4, y + 8), (x + 6, y + 26), (x - 6, y + 26)], CAP_SIDE)
    canvas.text((318, 64), "to open", REGULAR, 42, STONE, anchor="lm")
    return canvas.pixels()


def white_texture():
    return np.ones((4, 4, 4))


# --- writing ---

def half_size(pixels):
    """The next mip level: box-filtered by coverage, rounding odd sizes down."""
    height, width = pixels.shape[:2]
    size = (max(1, width // 2), max(1, height // 2))
    premultiplied = np.concatenate([pixels[..., :3] * pixels[..., 3:], pixels[..., 3:]], axis=-1)
    return straight(np.stack([shrink(premultiplied[..., channel], size) for channel in range(4)], axis=-1))


def mip_chain(pixels):
    levels = [pixels]
    while levels[-1].shape[0] > 1 or levels[-1].shape[1] > 1:
        levels.append(half_size(levels[-1]))
    return [np.round(np.clip(level, 0.0, 1.0) * 255.0).astype(np.uint8) for level in levels]


def bc3_blocks(level):
    """BC3 blocks of one level, row by row: the colour along each block's main axis, alpha exact
    at its extremes with six steps between."""
    height, width = level.shape[:2]
    padded = np.pad(level, ((0, -height % 4), (0, -width % 4), (0, 0)), mode="edge").astype(np.float64)
    rows, columns = padded.shape[0] // 4, padded.shape[1] // 4
    pixels = padded.reshape(rows, 4, columns, 4, 4).transpose(0, 2, 1, 3, 4).reshape(-1, 16, 4)
    return np.concatenate([alpha_part(pixels[..., 3]), colour_part(pixels[..., :3], pixels[..., 3])], axis=1).tobytes()


def alpha_part(alpha):
    high = alpha.max(axis=1)
    low = alpha.min(axis=1)
    # The eight-value mode: high, low, then six steps from high to low.
    palette = np.stack([high, low] + [((8 - k) * high + (k - 1) * low) / 7.0 for k in range(2, 8)], axis=1)
    index = np.abs(alpha[:, :, None] - palette[:, None, :]).argmin(axis=2)
    index[high == low] = 0
    bits = (index.astype(np.uint64) << (3 * np.arange(16, dtype=np.uint64))).sum(axis=1, dtype=np.uint64)
    packed = (bits[:, None] >> (8 * np.arange(6, dtype=np.uint64))) & 0xFF
    return np.concatenate([high[:, None], low[:, None], packed], axis=1).astype(np.uint8)


def colour_part(colour, alpha):
    weight = (alpha / 255.0 + 0.01)[..., None]
    mean = (colour * weight).sum(axis=1) / weight.sum(axis=1)
    centred = (colour - mean[:, None, :]) * np.sqrt(weight)
    covariance = np.einsum("nki,nkj->nij", centred, centred)
    axis = np.ones((len(colour), 3))
    for _ in range(8):
        axis = np.einsum("nij,nj->ni", covariance, axis)
        axis /= np.maximum(np.linalg.norm(axis, axis=1, keepdims=True), 1e-9)
    projection = np.einsum("nki,ni->nk", colour - mean[:, None, :], axis)
    ends = [quantise(mean + projection.max(axis=1)[:, None] * axis),
            quantise(mean + projection.min(axis=1)[:, None] * axis)]
    # Four-colour mode needs the first end point larger; equal ends give one colour.
    swap = ends[0] < ends[1]
    first, second = np.where(swap, ends[1], ends[0]), np.where(swap, ends[0], ends[1])
    a, b = expand(first), expand(second)
    palette = np.stack([a, b, (2 * a + b) / 3.0, (a + 2 * b) / 3.0], axis=1)
    index = ((colour[:, :, None, :] - palette[:, None, :, :]) ** 2).sum(axis=3).argmin(axis=2)
    index[first == second] = 0
    bits = (index.astype(np.uint64) << (2 * np.arange(16, dtype=np.uint64))).sum(axis=1, dtype=np.uint64)
    words = np.stack([first.astype(np.uint64), second.astype(np.uint64), bits & 0xFFFF, bits >> 16], axis=1)
    return words.astype("<u2").view(np.uint8).reshape(-1, 8)


def quantise(colour):
    red, green, blue = (np.clip(np.round(colour[:, channel] / 255.0 * top), 0, top).astype(np.int64)
                        for channel, top in ((0, 31), (1, 63), (2, 31)))
    return red << 11 | green << 5 | blue


def expand(packed):
    red, green, blue = packed >> 11 & 31, packed >> 5 & 63, packed & 31
    return np.stack([red * 255 // 31, green * 255 // 63, blue * 255 // 31], axis=1).astype(np.float64)


def write(relative_path, pixels, compressed=True):
    levels = mip_chain(pixels)
    height, width = levels[0].shape[:2]
    if compressed:
        data = dds_file(width, height, [bc3_blocks(level) for level in levels], dxgi_format=DXGI_BC3_UNORM_SRGB)
    else:
        data = dds_file(width, height, [level.tobytes() for level in levels], dxgi_format=DXGI_R8G8B8A8_UNORM_SRGB)
    path = os.path.join(DATA, relative_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as output:
        output.write(data)


SPRITES = {
    "Sprites/vesk_logo.dds": vesk_logo,
    "Sprites/Logo/group_logo.dds": group_logo,
    "Sprites/UI_controls.dds": controls_screen,
    "Sprites/UI_credits.dds": credits_screen,
    "Sprites/UI_currency.dds": currency_coin,
    "Sprites/UI_currency_unlock.dds": currency_unlock_prompt,
}


def main():
    for relative_path, paint in SPRITES.items():
        write(relative_path, paint())
    write("Textures/Def.dds", white_texture(), compressed=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
