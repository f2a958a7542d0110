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
  data/Sprites/UI_controls.dds       1600 x 1100, the bindings of the keyboard, mouse and pad, on a card
  data/Sprites/UI_credits.dds        1600 x 1100, the third-party libraries, tools and fonts, on a card
  data/Sprites/UI_currency.dds       56 x 56, the currency coin of the display; also the albedo of the
                                     coin model, whose faces and rim sample it where Tools/prop_layout.py says
  data/Sprites/UI_heartFull.dds, UI_heartEmpty.dds, UI_energyFull.dds, UI_energyEmpty.dds
                                     60 x 60, the display's icons of health and energy
  data/Sprites/UI_magic_missile.dds  1000 x 800, the ranged attack's announcement with its controls
  data/Sprites/UI/Dialogue/dialogue_background.dds  1000 x 256, the dialogue box
  data/Sprites/UI/Dialogue/golem_left.dds, golem_right.dds, keeper_left.dds, keeper_right.dds
                                     256 x 256, the dialogue's two speakers, facing right when shown
                                     left of the box and left when shown right of it
  data/Sprites/UI/ui_spritesheet_2.dds  1280 x 1040, the dialogue's continue prompts: the Enter key
                                     and the pad's A
  data/Sprites/UI_currency_unlock.dds  600 x 120, the currency gate's price: a coin, 500 and a lock
  data/Sprites/UI_Title.dds          1600 x 600, the game's name, over the main menu and level select
  data/Sprites/UI_BG_01.dds          620 x 300, the options' and pause menu's panel
  data/Sprites/UI_sliderBG.dds       230 x 20, a slider's groove
  data/Sprites/UI_slider.dds         30 x 30, a slider's knob
  data/Sprites/UI_settings_tickboxFull.dds, UI_settings_tickboxEmpty.dds
                                     40 x 40, the full-screen box, ticked and empty
  data/Textures/Def.dds              4 x 4 white, the albedo of untextured models

The logos must read on black and on the menu's backdrop (40, 38, 37), which the pre-roll eases
between. The menus stand on the tints of Json/Data/Game: "UI/MenuTint", a sage grey over that
backdrop, and "UI/GameTint", a dark veil over the game. The code fixes the labels' colours: near
black (12, 19, 17), white when hovered, teal (120, 190, 170) when pressed; so the menu tint and the
panel are mid tones on which both the dark and the white labels read, and the screens carry a dark
card of their own so that they read over either tint."""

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

# --- palette: warm light on warm dark, with sage stone for the menus' panels ---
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
# The display's icons: a red heart, a cyan charge.
HEART_RED = (214, 58, 52)
HEART_DEEP = (146, 30, 34)
CHARGE = (86, 206, 236)
CHARGE_DEEP = (34, 112, 170)
GLOW_WHITE = (236, 252, 255)
# An empty icon is a hole: its floor catches the light away from the upper left edge.
HOLLOW = (22, 21, 20)
HOLLOW_FLOOR = (44, 42, 40)
# The menus' stone: a mid tone on which the dark labels (12, 19, 17) and the white hovered ones
# both read, lit from above; its rim is the key caps' dark.
PANEL_TOP = (146, 151, 141)
PANEL_BOTTOM = (122, 129, 120)
PANEL_LIGHT = (184, 188, 176)
# The opaque card under the controls and credits screens, so they read over either tint.
CARD_TOP = (54, 50, 47)
CARD_BOTTOM = (36, 34, 32)
SHADOW = (14, 13, 12, 110)

# The light falls from the upper left: lit edges face up and left, shadows fall down and right.
SHADOW_OFFSET = (0.35, 0.6)
# One outline weight on screen: the screens are shown at half their size, so they draw it twice
# as thick as the sprites shown at their native size.
OUTLINE = 1.5
BAYER = np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]])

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

    def text(self, position, text, face, size, fill, anchor="ls", tracking=0, stroke=0, stroke_fill=None):
        """Text at a point, placed by a Pillow anchor; tracking spaces the letters apart, and a
        stroke outlines them."""
        font = self.font(face, size)
        outline = {"stroke_width": round(stroke * SUPERSAMPLE), "stroke_fill": stroke_fill}
        if tracking == 0:
            self.draw.text(self.scaled(position), text, font=font, fill=fill, anchor=anchor, **outline)
            return
        width = self.text_width(text, face, size, tracking)
        x = position[0] - {"l": 0.0, "m": width / 2, "r": width}[anchor[0]]
        for character in text:
            self.draw.text(self.scaled((x, position[1])), character, font=font, fill=fill, anchor="l" + anchor[1],
                           **outline)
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

    def gradient(self, box, radius, top, bottom):
        """A rounded box whose colour runs from top to bottom."""
        left, upper, right, lower = self.scaled(box)
        size = (right - left, lower - upper)
        column = np.linspace(np.array(top, dtype=np.float64), np.array(bottom, dtype=np.float64), size[1])
        # An ordered dither in stored pixels, so that a slow ramp does not break into the bands of
        # the compressed format's five bits of red and blue.
        rows = (np.arange(upper, lower) // SUPERSAMPLE % 4)[:, None]
        columns = (np.arange(left, right) // SUPERSAMPLE % 4)[None, :]
        dither = (BAYER[rows, columns] / 16.0 - 0.5) * 8.0
        shade = column[:, None, :] + dither[..., None]
        shade = Image.fromarray(np.round(np.clip(shade, 0, 255)).astype(np.uint8), "RGB")
        mask = Image.new("L", size, 0)
        ImageDraw.Draw(mask).rounded_rectangle((0, 0, size[0] - 1, size[1] - 1), round(radius * SUPERSAMPLE), fill=255)
        self.image.paste(shade.convert("RGBA"), (left, upper), mask)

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
    """A mouse with the left or right button lit, or none."""
    x, y = centre
    width, height = 74, 104
    box = (x - width / 2, y - height / 2, x + width / 2, y + height / 2)
    split = box[1] + height * 0.44
    canvas.rounded(box, width / 2, fill=CAP)
    if button is not None:
        half = (box[0], box[1], x, split) if button == "left" else (x, box[1], box[2], split)
        canvas.paint_masked(lambda draw: draw.rounded_rectangle(canvas.scaled(box), round(width / 2 * SUPERSAMPLE),
                                                                fill=255),
                            lambda draw: draw.rectangle(canvas.scaled(half), fill=255), AMBER)
    canvas.line([(x, box[1]), (x, split)], CREAM, 3)
    canvas.line([(box[0], split), (box[2], split)], CREAM, 3)
    canvas.rounded(box, width / 2, outline=CREAM, width=4)


def face_button(canvas, centre, letter, colour, radius=44):
    canvas.circle((centre[0], centre[1] + 6), radius, fill=CAP_SIDE)
    canvas.circle(centre, radius, fill=colour, outline=CREAM, width=3)
    canvas.text((centre[0], centre[1] + 2), letter, DISPLAY, 50, CREAM, anchor="mm")


def stick(canvas, centre, label, size=1.0):
    """A stick: a round cap in its well, with the four ways it moves."""
    x, y = centre
    canvas.circle(centre, 64 * size, fill=CAP_SIDE, outline=STONE, width=3)
    canvas.circle(centre, 40 * size, fill=CAP, outline=CREAM, width=3)
    canvas.text((x, y + 2), label, DISPLAY, 48 * size, CREAM, anchor="mm")
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        tip = (x + dx * 62 * size, y + dy * 62 * size)
        base = (x + dx * 50 * size, y + dy * 50 * size)
        across = (-dy * 9 * size, dx * 9 * size)
        canvas.polygon([tip, (base[0] + across[0], base[1] + across[1]), (base[0] - across[0], base[1] - across[1])],
                       AMBER)


def shoulder(canvas, centre, label, trigger):
    """A shoulder button; a trigger is drawn rounder."""
    x, y = centre
    box = (x - 52, y - 26, x + 52, y + 26)
    canvas.rounded((box[0], box[1] + 6, box[2], box[3] + 6), 24 if trigger else 12, fill=CAP_SIDE)
    canvas.rounded(box, 24 if trigger else 12, fill=CAP, outline=CREAM, width=3)
    canvas.text((x, y + 2), label, REGULAR, 44, CREAM, anchor="mm")


def rule(canvas, y, left, right, colour=AMBER, width=3):
    canvas.line([(left, y), (right, y)], colour, width)


def heading(canvas, position, text, anchor="ls"):
    canvas.text(position, text.upper(), REGULAR, 50, AMBER, anchor=anchor, tracking=6)


def slab(canvas, box, radius, top, bottom, inlay, weight=1.0, depth=5):
    """A raised slab: a shadow cast down and right, a dark rim, a face lit from above and a fine
    inlay inside the rim. Weight multiplies every line, for sprites shown smaller than stored."""
    left, upper, right, lower = box
    rim = 2 * OUTLINE * weight
    shadow = (SHADOW_OFFSET[0] * depth * weight, SHADOW_OFFSET[1] * depth * weight)
    canvas.rounded((left + shadow[0], upper + shadow[1], right + shadow[0], lower + shadow[1]), radius, fill=SHADOW)
    canvas.rounded(box, radius, fill=CAP_SIDE)
    canvas.gradient((left + rim, upper + rim, right - rim, lower - rim), radius - rim, top, bottom)
    inset = rim + 4 * weight
    canvas.rounded((left + inset, upper + inset, right - inset, lower - inset), radius - inset, outline=inlay,
                   width=OUTLINE * weight)


def well(canvas, box, radius):
    """A hollow sunk into a panel: shaded under its upper edge, its lower lip catching the light."""
    left, upper, right, lower = box
    canvas.rounded((left, upper, right, lower), radius, fill=CREAM)
    canvas.rounded((left, upper, right, lower - OUTLINE), radius, fill=CAP_SIDE)
    canvas.gradient((left + OUTLINE, upper + OUTLINE, right - OUTLINE, lower - OUTLINE), radius - OUTLINE, CAP_SIDE,
                    CAP)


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


def screen_card():
    """The controls and credits screens' opaque card, shown at half its size."""
    canvas = Canvas(1600, 1100)
    slab(canvas, (10, 8, 1584, 1086), 36, CARD_TOP, CARD_BOTTOM, AMBER, weight=2.0)
    return canvas


def controls_screen():
    """The bindings the game world sets: the mouse or the right stick points the marker that swings
    and shots turn to; holding attack charges the swing; aiming is held while attack fires."""
    canvas = screen_card()
    canvas.line([(800, 70), (800, 1030)], STONE, 3)
    columns = {
        "Keyboard and mouse": (40, [
            (170, "Move", "or the arrow keys", wasd),
            (125, "Point", "aims swings and shots", lambda c, at: mouse(c, at, None)),
            (125, "Attack", "hold to charge", lambda c, at: mouse(c, at, "left")),
            (125, "Aim", "hold; left button fires", lambda c, at: mouse(c, at, "right")),
            (125, "Roll", None, lambda c, at: key_cap(c, at, "Space", min_width=250)),
            (125, "Pause / back", None, lambda c, at: key_cap(c, at, "Esc")),
            (125, "Confirm", None, lambda c, at: key_cap(c, at, "Enter")),
        ]),
        "Controller": (840, [
            (170, "Move", "the D-pad in menus", lambda c, at: stick(c, at, "L")),
            (125, "Point", "aims swings and shots", lambda c, at: stick(c, at, "R", 0.8)),
            (125, "Attack", "hold to charge", lambda c, at: face_button(c, at, "X", FACE_X)),
            (125, "Aim", "hold; X fires", shoulders),
            (125, "Roll / confirm", None, lambda c, at: face_button(c, at, "A", FACE_A)),
            (125, "Pause", None, lambda c, at: key_cap(c, at, "Start", height=76)),
            (125, "Back", None, lambda c, at: face_button(c, at, "B", FACE_B)),
        ]),
    }
    for title, (left, rows) in columns.items():
        heading(canvas, (left + 360, 104), title, anchor="ms")
        rule(canvas, 130, left + 30, left + 690, STONE, 2)
        y = 150
        for height, action, note, icon in rows:
            middle = y + height / 2
            icon(canvas, (left + 170, middle))
            if note is None:
                canvas.text((left + 340, middle), action, REGULAR, 56, CREAM, anchor="lm")
            else:
                canvas.text((left + 340, middle - 4), action, REGULAR, 56, CREAM, anchor="ls")
                canvas.text((left + 340, middle + 38), note, REGULAR, 34, STONE, anchor="ls")
            y += height
    return canvas.pixels()


def title():
    """The game's name as lettering, light on a dark outline with its shadow, over the tarn's mark."""
    canvas = Canvas(1600, 600)
    name, size, tracking = "TARNWICK", 260, 16
    size *= min(1.0, 1440 / canvas.text_width(name, DISPLAY, size, tracking))
    baseline = 380
    shadow = (SHADOW_OFFSET[0] * 24, SHADOW_OFFSET[1] * 24)
    canvas.text((800 + shadow[0], baseline + shadow[1]), name, DISPLAY, size, SHADOW, anchor="ms", tracking=tracking,
                stroke=10, stroke_fill=SHADOW)
    canvas.text((800, baseline), name, DISPLAY, size, CREAM, anchor="ms", tracking=tracking, stroke=10,
                stroke_fill=CAP_SIDE)
    # The rule beneath ends in the tarn's two peaks, as on the team's mark.
    y = baseline + 96
    width = canvas.text_width(name, DISPLAY, size, tracking)
    canvas.line([(800 - width / 2 + 40, y), (800 + width / 2 - 40, y)], CAP_SIDE, 14)
    canvas.line([(800 - width / 2 + 40, y), (800 + width / 2 - 40, y)], AMBER, 6)
    peaks = [(-70, 0), (-26, -58), (0, -30), (24, -46), (70, 0)]
    canvas.polygon([(800 + dx * 1.15, y + 4 + dy * 1.15) for dx, dy in peaks], CAP_SIDE)
    canvas.polygon([(800 + dx, y + dy) for dx, dy in peaks], CREAM)
    canvas.polygon([(800 - 26, y - 58), (800 - 15, y - 43), (800 - 26, y - 38), (800 - 37, y - 43)], AMBER)
    return canvas.pixels()


def options_panel():
    """The options' and the pause menu's panel, shown at its native size: it frames the option rows
    and the pause buttons (460 by 260 about its centre, a little right of it) and stays below the
    screens' titles at 0.85 of the height down to 480 rows."""
    canvas = Canvas(620, 300)
    slab(canvas, (6, 6, 610, 290), 22, PANEL_TOP, PANEL_BOTTOM, PANEL_LIGHT)
    return canvas.pixels()


def slider_track():
    """The groove the knob runs along; the knob's centre travels 92 pixels either way."""
    canvas = Canvas(230, 20)
    well(canvas, (3, 4, 227, 16), 6)
    return canvas.pixels()


def slider_knob():
    """Light, so that the menus' state tints show on it."""
    canvas = Canvas(30, 30)
    canvas.circle((15 + SHADOW_OFFSET[0] * 2, 15 + SHADOW_OFFSET[1] * 2), 12, fill=SHADOW)
    canvas.circle((15, 15), 12, fill=CAP_SIDE)
    canvas.gradient((15 - 12 + OUTLINE, 15 - 12 + OUTLINE, 15 + 12 - OUTLINE, 15 + 12 - OUTLINE), 12 - OUTLINE,
                    (255, 255, 255), (214, 216, 208))
    canvas.circle((12, 11), 3.5, fill=(255, 255, 255))
    return canvas.pixels()


def tick_box(ticked):
    canvas = Canvas(40, 40)
    well(canvas, (6, 6, 34, 34), 6)
    if ticked:
        tick = [(12, 20), (18, 27), (29, 12)]
        canvas.line(tick, CAP_SIDE, 7)
        canvas.line(tick, AMBER, 4)
    return canvas.pixels()


def wasd(canvas, centre):
    x, y = centre
    for letter, dx, dy in (("W", 0, -1), ("A", -1, 1), ("S", 0, 1), ("D", 1, 1)):
        key_cap(canvas, (x + dx * 84, y + dy * 42), letter, height=72, min_width=76, face=DISPLAY, size=48)


def shoulders(canvas, centre):
    x, y = centre
    for label, dx, dy in (("LB", -1, 1), ("RB", 1, 1), ("LT", -1, -1), ("RT", 1, -1)):
        shoulder(canvas, (x + dx * 60, y + dy * 30), label, label.endswith("T"))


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
    canvas = screen_card()
    canvas.line([(800, 60), (800, 1040)], STONE, 3)
    line_height = 55
    for column, sections in enumerate(CREDITS):
        left = 60 + column * 790
        right = left + 690
        baseline = 100
        for title, entries in sections:
            heading(canvas, (left, baseline), title)
            rule(canvas, baseline + 16, left, right, STONE, 2)
            for name, licence in entries:
                baseline += line_height + (20 if name == entries[0][0] else 0)
                canvas.text((left, baseline), name, REGULAR, 48, CREAM)
                canvas.text((right, baseline), licence, REGULAR, 48, STONE, anchor="rs")
            baseline += line_height + 30
        # The last line's descenders stay clear of the card's inlay.
        assert baseline - line_height - 30 + 16 <= 1100 - 50, "the credits overrun their card"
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
    """Shown on the display at its size and dimmed most of the time, so outlined like the icons
    beside it; the coin model samples only the disc inside the outline."""
    canvas = Canvas(56, 56)
    canvas.circle((28, 28), 28 * prop_layout.COIN_DISC + 2, fill=CAP_SIDE)
    coin(canvas, (28, 28), 28 * prop_layout.COIN_DISC)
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


def heart_outline(centre, radius):
    """The points of a heart of the given half width, its point down."""
    t = np.linspace(0.0, 2.0 * np.pi, 180, endpoint=False)
    x = 16 * np.sin(t) ** 3
    y = 13 * np.cos(t) - 5 * np.cos(2 * t) - 2 * np.cos(3 * t) - np.cos(4 * t)
    scale = radius / 16.5
    return [(centre[0] + a * scale, centre[1] - 1.5 - b * scale) for a, b in zip(x, y)]


def grown(points, centre, amount):
    """A shape pushed out from its centre, for outlines round polygons."""
    return [(centre[0] + (x - centre[0]) * amount, centre[1] + (y - centre[1]) * amount) for x, y in points]


def display_icon(shape, full, colours):
    """A display icon, 60 by 60, read over the game without a tint: a dark outline and a light rim
    round the shape; full, a lit face; empty, the same outline round a dark hollow, so the shape and
    not the colour alone tells them apart."""
    canvas = Canvas(60, 60)
    centre = (30, 30)
    points = shape(centre)
    light, deep = colours
    canvas.polygon(grown(points, (centre[0] + 1, centre[1] + 1.5), 1.16), SHADOW)
    canvas.polygon(grown(points, centre, 1.14), CAP_SIDE)
    canvas.polygon(grown(points, centre, 1.06), CREAM)
    if not full:
        canvas.polygon(points, HOLLOW)
        canvas.polygon(grown(points, (centre[0] + 4, centre[1] + 5), 0.8), HOLLOW_FLOOR)
        return canvas.pixels()
    canvas.polygon(points, deep)
    canvas.polygon(grown(points, (centre[0] - 3, centre[1] - 4), 0.78), light)
    canvas.polygon(grown(points, (centre[0] - 10, centre[1] - 11), 0.28), GLOW_WHITE)
    return canvas.pixels()


def heart(centre):
    return heart_outline(centre, 22)


def charge(centre):
    """A cut crystal of energy, taller than wide."""
    x, y = centre
    return [(x, y - 24), (x + 13, y - 8), (x + 9, y + 12), (x, y + 24), (x - 9, y + 12), (x - 13, y - 8)]


def missile(canvas, head, length):
    """The ranged attack's bolt flying right: a white-hot head in a cyan glow, its trail thinning
    behind it."""
    x, y = head
    for step in reversed(range(24)):
        along = step / 23
        colour = CHARGE + (round(230 * (1 - along) ** 1.3),)
        canvas.circle((x - along * length, y + np.sin(along * 7) * 10 * along), 30 * (1 - along) + 4, fill=colour)
    canvas.circle(head, 52, fill=CHARGE + (70,))
    canvas.circle(head, 40, fill=CHARGE + (150,))
    canvas.circle(head, 30, fill=CHARGE)
    canvas.circle((x + 4, y - 3), 18, fill=GLOW_WHITE)
    for angle in np.radians([20, 80, 150, 210, 280, 330]):
        tip = (x + 70 * np.cos(angle), y + 70 * np.sin(angle))
        canvas.line([(x + 44 * np.cos(angle), y + 44 * np.sin(angle)), tip], GLOW_WHITE, 5)


def magic_missile_popup():
    """The ranged attack's announcement, shown at three quarters of the window's height over the
    game's tint (500 by 400 at 720 rows): it carries every word the player reads."""
    canvas = Canvas(1000, 800)
    slab(canvas, (10, 8, 984, 786), 32, CARD_TOP, CARD_BOTTOM, AMBER, weight=2.0)
    canvas.text((500, 112), "A NEW POWER", DISPLAY, 70, AMBER, anchor="ms", tracking=8)
    canvas.text((500, 188), "The magic missile", REGULAR, 64, CREAM, anchor="ms")
    rule(canvas, 220, 120, 880, STONE, 3)
    missile(canvas, (700, 288), 420)
    rows = [
        (425, "Aim", "hold", lambda c, at: mouse(c, at, "right"), shoulders),
        (550, "Fire", "while aiming", lambda c, at: mouse(c, at, "left"),
         lambda c, at: face_button(c, at, "X", FACE_X)),
    ]
    for y, action, note, with_mouse, with_pad in rows:
        with_mouse(canvas, (140, y))
        canvas.text((222, y + 20), "or", REGULAR, 44, STONE, anchor="ms")
        with_pad(canvas, (370, y))
        canvas.text((520, y - 2), action, REGULAR, 60, CREAM, anchor="ls")
        canvas.text((520, y + 44), note, REGULAR, 44, STONE, anchor="ls")
    rule(canvas, 626, 120, 880, STONE, 3)
    icon = Image.fromarray(np.round(display_icon(charge, True, (CHARGE, CHARGE_DEEP)) * 255).astype(np.uint8), "RGBA")
    canvas.image.alpha_composite(icon.resize((60 * 2 * SUPERSAMPLE, 60 * 2 * SUPERSAMPLE), Image.LANCZOS),
                                 tuple(canvas.scaled((70, 636))))
    canvas.text((200, 688), "Each shot costs one energy;", REGULAR, 48, CREAM, anchor="ls")
    canvas.text((200, 744), "melee hits restore it.", REGULAR, 48, CREAM, anchor="ls")
    return canvas.pixels()


def dialogue_background():
    """The dialogue box: only the rectangle from (0, 36) to (1000, 256) is drawn, at alpha 0.9 under
    white text; the continue prompt sits in its lower right corner, which stays plain."""
    canvas = Canvas(1000, 256)
    slab(canvas, (4, 40, 994, 250), 28, CARD_TOP, CARD_BOTTOM, AMBER, weight=1.5)
    return canvas.pixels()


def continue_icons():
    """The sheet the dialogue box takes its continue prompt from, by rectangles counted from the
    top row: the pad's A from (1020, 938) to (1105, 1026), the Enter key from (1020, 533) to
    (1200, 643). Each is drawn upright, its shadow below it, so a flipped or shifted rectangle
    shows; the rest of the sheet is clear."""
    canvas = Canvas(1280, 1040)
    face_button(canvas, (1020 + 42.5, 938 + 41), "A", FACE_A, radius=38)
    left, top, right, bottom = 1020 + 4, 533 + 4, 1200 - 4, 643 - 14
    canvas.rounded((left, top + 10, right, bottom + 10), 16, fill=CAP_SIDE, outline=CREAM, width=3)
    canvas.rounded((left, top, right, bottom), 16, fill=CAP, outline=CREAM, width=3)
    canvas.text((left + 16, top + 50), "Enter", REGULAR, 42, CREAM, anchor="lm")
    # The return arrow: down from the upper right, then left.
    x, y = right - 18, top + 20
    canvas.line([(x, y), (x, y + 44), (x - 20, y + 44)], AMBER, 6)
    canvas.polygon([(x - 34, y + 44), (x - 20, y + 33), (x - 20, y + 55)], AMBER)
    return canvas.pixels()


def medallion(canvas, backdrop):
    """The round frame every portrait sits in, raised like the panels."""
    centre, radius = (126, 126), 116
    shadow = (centre[0] + SHADOW_OFFSET[0] * 6, centre[1] + SHADOW_OFFSET[1] * 6)
    canvas.circle(shadow, radius, fill=SHADOW)
    canvas.circle(centre, radius, fill=CAP_SIDE)
    top, bottom = backdrop
    canvas.gradient((centre[0] - radius + 5, centre[1] - radius + 5, centre[0] + radius - 5, centre[1] + radius - 5),
                    radius - 5, top, bottom)


def portrait(paint_speaker, backdrop, facing):
    """A speaker in a medallion, 256 by 256, turned toward the box: a portrait shown left of the box
    faces right (facing 1), one shown right faces left (facing -1). The light stays upper left."""
    canvas = Canvas(256, 256)
    medallion(canvas, backdrop)
    speaker = Canvas(256, 256)
    paint_speaker(speaker, lambda x, y: (126 + facing * x, 126 + y))
    window = Image.new("L", speaker.image.size, 0)
    ImageDraw.Draw(window).ellipse(canvas.scaled((126 - 111, 126 - 111, 126 + 111, 126 + 111)), fill=255)
    layer = np.asarray(speaker.image).copy()
    layer[..., 3] = (layer[..., 3].astype(np.uint16) * np.asarray(window) // 255).astype(np.uint8)
    canvas.image.alpha_composite(Image.fromarray(layer, "RGBA"))
    canvas.circle((126, 126), 111, outline=AMBER, width=2 * OUTLINE)
    canvas.circle((126, 126), 116, outline=CAP_SIDE, width=2 * OUTLINE)
    return canvas.pixels()


def golem(canvas, at):
    """The player's golem: a heavy stone head and shoulders, an amber eye glowing under its brow."""
    shoulders = [at(-110, 112), at(-96, 40), at(-40, 18), at(50, 20), at(100, 50), at(112, 112)]
    canvas.polygon(shoulders, (104, 98, 92))
    canvas.polygon([at(-40, 18), at(50, 20), at(40, 40), at(-30, 44)], (78, 73, 69))
    head = [at(-58, -70), at(8, -84), at(58, -62), at(72, -20), at(66, 24), at(30, 40), at(-40, 38), at(-66, -6)]
    canvas.polygon(grown(head, at(0, -20), 1.05), CAP_SIDE)
    canvas.polygon(head, STONE)
    canvas.polygon([at(-58, -70), at(8, -84), at(4, -56), at(-50, -40)], (188, 178, 166))
    # The brow, the jaw and the cracks of the stone.
    canvas.polygon([at(0, -44), at(74, -38), at(70, -22), at(4, -26)], (112, 104, 96))
    canvas.polygon([at(10, 6), at(68, 10), at(64, 26), at(28, 38)], (124, 116, 108))
    canvas.line([at(-40, -30), at(-22, -8), at(-30, 14)], (96, 90, 84), 3)
    canvas.circle(at(44, -14), 12, fill=AMBER + (120,))
    canvas.circle(at(44, -14), 7, fill=(255, 214, 140))
    canvas.polygon([at(-80, 60), at(-56, 48), at(-50, 70), at(-74, 80)], (128, 160, 120))


def keeper(canvas, at):
    """The tarn's keeper: an old face under a deep sage hood, a lamp's glow on the cheek."""
    canvas.polygon([at(-104, 116), at(-84, 30), at(-40, 4), at(40, 4), at(88, 36), at(104, 116)], (88, 112, 102))
    hood = [at(-70, 40), at(-74, -36), at(-40, -86), at(14, -96), at(60, -70), at(74, -20), at(64, 40)]
    canvas.polygon(grown(hood, at(0, -20), 1.05), CAP_SIDE)
    canvas.polygon(hood, (112, 146, 132))
    canvas.polygon([at(-74, -36), at(-40, -86), at(14, -96), at(-10, -70), at(-52, -30)], (146, 180, 164))
    face = [at(-6, -56), at(34, -60), at(54, -36), at(66, -14), at(52, -8), at(56, 10), at(38, 30), at(4, 30), at(-14, -10)]
    canvas.polygon([at(-20, -66), at(46, -70), at(70, 36), at(-24, 40)], (36, 44, 40))
    canvas.polygon(face, (226, 190, 160))
    canvas.polygon([at(-6, -56), at(34, -60), at(40, -46), at(0, -40)], (244, 214, 186))
    canvas.line([at(26, -30), at(40, -32)], CAP_SIDE, 4)
    canvas.line([at(30, 16), at(46, 14)], (150, 96, 80), 3)
    # A white beard, and the lamp's warmth.
    canvas.polygon([at(4, 24), at(40, 26), at(30, 64), at(12, 76), at(-4, 52)], (232, 228, 218))
    canvas.circle(at(66, 76), 20, fill=AMBER + (110,))
    canvas.circle(at(66, 76), 11, fill=(255, 226, 160))


# The dialogue's speakers, each facing the box from either side.
SPEAKERS = {"golem": (golem, ((74, 86, 104), (42, 48, 60))), "keeper": (keeper, ((70, 64, 56), (40, 36, 32)))}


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
    "Sprites/UI_heartFull.dds": lambda: display_icon(heart, True, (HEART_RED, HEART_DEEP)),
    "Sprites/UI_heartEmpty.dds": lambda: display_icon(heart, False, (HEART_RED, HEART_DEEP)),
    "Sprites/UI_energyFull.dds": lambda: display_icon(charge, True, (CHARGE, CHARGE_DEEP)),
    "Sprites/UI_energyEmpty.dds": lambda: display_icon(charge, False, (CHARGE, CHARGE_DEEP)),
    "Sprites/UI_magic_missile.dds": magic_missile_popup,
    "Sprites/UI/Dialogue/dialogue_background.dds": dialogue_background,
    "Sprites/UI/ui_spritesheet_2.dds": continue_icons,
    **{f"Sprites/UI/Dialogue/{name}_{side}.dds": (lambda paint=paint, backdrop=backdrop, facing=facing:
                                                   portrait(paint, backdrop, facing))
       for name, (paint, backdrop) in SPEAKERS.items() for side, facing in (("left", 1), ("right", -1))},
    "Sprites/UI_Title.dds": title,
    "Sprites/UI_BG_01.dds": options_panel,
    "Sprites/UI_sliderBG.dds": slider_track,
    "Sprites/UI_slider.dds": slider_knob,
    "Sprites/UI_settings_tickboxFull.dds": lambda: tick_box(True),
    "Sprites/UI_settings_tickboxEmpty.dds": lambda: tick_box(False),
    "Sprites/UI_currency_unlock.dds": currency_unlock_prompt,
}


def main():
    for relative_path, paint in SPRITES.items():
        write(relative_path, paint())
    write("Textures/Def.dds", white_texture(), compressed=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
