#!/usr/bin/python3
"""Writes the particle documents under data/Json/Particle Systems/, one per effect the game loads,
all drawing from the sheet Tools/make-particle-sprites.py writes. Each document is a shared base
with the effect's own settings over it. Sizes and speeds are in world units (a golem is about 80
wide; gravity is -2500 per second squared). "rateAtStart" is emitted twice when a prefab loads the
document before the emitter starts, so it holds half the burst. The over-lifetime colour has the
same gradient at both ends, so that it is read at the particle's life fraction however the two
ends are blended."""

import json
import os
import sys

SHEET = "Sprites/Particles.dds"
GRID = [4, 4]
LINE_LENGTH = 100

# Cells of the sheet, [column, row from the bottom].
SOFT_PUFF = [0, 0]
BILLOWING_SMOKE = [1, 0]
DUST = [2, 0]
EMBER = [3, 0]
FLAME = [0, 1]
FIREBALL = [1, 1]
DROPLET = [2, 1]
GLINT = [3, 1]
SWIRL = [0, 2]
SPARKLE = [1, 2]


def gradient(*nodes, blend="Linear"):
    """Nodes are (position, [r, g, b, a])."""
    return {"blendMode": blend, "colorNodes": [{"color": colour, "position": position} for position, colour in nodes]}


def over_life(*nodes):
    shared = gradient(*nodes, blend="Smooth")
    return {"start": shared, "end": shared}


def span(start, end):
    return {"start": start, "end": end}


def bounds(low, high):
    return {"min": low, "max": high}


def cell(column_row):
    column, row = column_row
    return {"min": [column, row], "max": [column + 1, row + 1]}


# Fades in quickly and out over the rest of the life.
FADE_IN_OUT = over_life((0, [1, 1, 1, 0]), (0.15, [1, 1, 1, 1]), (1, [1, 1, 1, 0]))
FADE_OUT = over_life((0, [1, 1, 1, 1]), (0.6, [1, 1, 1, 0.8]), (1, [1, 1, 1, 0]))

BASE = {
    "rateAtStart": 0,
    "rateOverTime": 0,
    "rateOverDistance": 0,
    "ratePerFrame": 0,
    "gravityScale": 0,
    "timeScale": 1,
    "inheritedVelocityScale": 0,
    "step": 0,
    "continualInitialization": False,
    "oneShot": False,
    "startColor": gradient((0, [1, 1, 1, 1])),
    "startSize": span([40, 40], [40, 40]),
    "lifeTime": span(1, 1),
    "startRotation": span(0, 360),
    "startAngularVelocity": span(0, 0),
    "startVelocityOuterBounds": bounds([0, 0, 0], [0, 0, 0]),
    "startVelocityInnerBounds": bounds([0, 0, 0], [0, 0, 0]),
    "colorOverLifeTime": FADE_OUT,
    "sizeOverLifeTime": span(1, 1),
    "angularVelocityOverLifeTime": span(1, 1),
    "velocityOverLifeTime": span([1, 1, 1], [1, 1, 1]),
    "simulationSpace": "World",
    "emissionShape": "Point",
    "boxSize": [0, 0, 0],
    "offset": [0, 0, 0],
    "sphereRadius": 10,
    "texture": SHEET,
    "spriteSheetGrid": GRID,
    "source": cell(SOFT_PUFF),
    "disposeAfterRead": False,
}

DOCUMENTS = {
    # Low dust kicked up at the feet, mostly by distance so that it follows the steps.
    "Player Smoke": {
        "rateOverTime": 2,
        "rateOverDistance": 0.04,
        "startColor": gradient((0, [0.5, 0.45, 0.38, 0.55]), (1, [0.66, 0.6, 0.52, 0.4])),
        "startSize": span([30, 30], [50, 50]),
        "lifeTime": span(0.45, 0.7),
        "startAngularVelocity": span(-60, 60),
        "startVelocityOuterBounds": bounds([-40, 20, -40], [40, 60, 40]),
        "startVelocityInnerBounds": bounds([-10, 0, -10], [10, 0, 10]),
        "colorOverLifeTime": FADE_IN_OUT,
        "sizeOverLifeTime": span(0.8, 1.8),
        "velocityOverLifeTime": span([1, 1, 1], [0.3, 0.3, 0.3]),
        "emissionShape": "Box",
        "boxSize": [40, 6, 40],
        "offset": [0, 5, 0],
        "source": cell(DUST),
    },
    # Sparks shed along the flight, drifting and dropping as they cool from yellow to red.
    "Projectile Trail Embers": {
        "rateOverDistance": 0.03,
        "gravityScale": 0.3,
        "inheritedVelocityScale": 0.05,
        "continualInitialization": True,
        "startColor": gradient((0, [1, 0.55, 0.15, 1]), (1, [1, 0.85, 0.4, 1])),
        "startSize": span([12, 12], [22, 22]),
        "lifeTime": span(0.3, 0.6),
        "startVelocityOuterBounds": bounds([-220, -120, -220], [220, 260, 220]),
        "colorOverLifeTime": over_life((0, [1, 1, 1, 1]), (0.6, [1, 0.55, 0.35, 1]), (1, [1, 0.3, 0.2, 0])),
        "sizeOverLifeTime": span(1, 0.3),
        "source": cell(EMBER),
    },
    # The fireball itself: burning blobs laid so close along the flight that they merge into one
    # body, largest and hottest at the head, narrowing into a short tail that reddens as it dies.
    "Projectile Trail Flame": {
        "rateOverDistance": 0.12,
        "continualInitialization": True,
        "startColor": gradient((0, [1, 1, 1, 1]), (1, [1, 0.9, 0.75, 1])),
        "startSize": span([95, 95], [125, 125]),
        "lifeTime": span(0.08, 0.15),
        "startRotation": span(0, 360),
        "startAngularVelocity": span(-180, 180),
        "startVelocityOuterBounds": bounds([-40, 0, -40], [40, 80, 40]),
        "colorOverLifeTime": over_life((0, [1, 1, 1, 1]), (0.5, [1, 0.75, 0.55, 0.9]), (1, [0.8, 0.3, 0.15, 0])),
        "sizeOverLifeTime": span(1, 0.2),
        "source": cell(FIREBALL),
    },
    # A ball of fire bursting out from the hit: a dense, hot core that swells and slows, reddening
    # and going dark as it fades, while the small fast pieces fly out as sparks.
    "Projectile Explosion": {
        "rateAtStart": 30,
        "gravityScale": -0.08,
        "oneShot": True,
        "startColor": gradient((0, [1, 1, 1, 1]), (1, [1, 0.85, 0.65, 1])),
        "startSize": span([30, 30], [110, 110]),
        "lifeTime": span(0.4, 0.8),
        "startRotation": span(0, 360),
        "startAngularVelocity": span(-120, 120),
        "startVelocityOuterBounds": bounds([-320, -240, -320], [320, 400, 320]),
        "startVelocityInnerBounds": bounds([-40, -40, -40], [40, 40, 40]),
        "colorOverLifeTime": over_life(
            (0, [1, 1, 1, 1]), (0.35, [1, 0.75, 0.5, 0.95]), (0.7, [0.6, 0.3, 0.18, 0.6]), (1, [0.25, 0.18, 0.15, 0])),
        "sizeOverLifeTime": span(0.5, 1.8),
        "velocityOverLifeTime": span([1, 1, 1], [0.05, 0.05, 0.05]),
        "emissionShape": "Sphere",
        "sphereRadius": 25,
        "source": cell(FIREBALL),
    },
    # Blue-violet glitter left hanging along the trail's arc.
    "Magic Trail": {
        "rateOverTime": 60,
        "rateOverDistance": 0.05,
        "gravityScale": 0.02,
        "continualInitialization": True,
        "startColor": gradient((0, [0.4, 0.5, 1, 1]), (0.5, [0.7, 0.4, 1, 1]), (1, [0.9, 0.8, 1, 1])),
        "startSize": span([12, 12], [28, 28]),
        "lifeTime": span(0.5, 1),
        "startAngularVelocity": span(-180, 180),
        "startVelocityOuterBounds": bounds([-40, -40, -40], [40, 40, 40]),
        "sizeOverLifeTime": span(1, 0),
        "source": cell(GLINT),
    },
    # The trail's bright core: spinning swirls that travel with it.
    "Magic Trail Source": {
        "rateOverTime": 20,
        "startColor": gradient((0, [0.75, 0.7, 1, 0.9]), (1, [0.55, 0.6, 1, 0.9])),
        "startSize": span([50, 50], [70, 70]),
        "lifeTime": span(0.3, 0.5),
        "startAngularVelocity": span(180, 360),
        "colorOverLifeTime": FADE_IN_OUT,
        "sizeOverLifeTime": span(1, 0.5),
        "simulationSpace": "Local",
        "source": cell(SWIRL),
    },
    # Dark drops thrown up and out that fall back under full gravity.
    "Blood Splatter": {
        "rateAtStart": 12,
        "gravityScale": 1,
        "oneShot": True,
        "startColor": gradient((0, [0.4, 0.02, 0.02, 1]), (1, [0.65, 0.05, 0.05, 1])),
        "startSize": span([10, 10], [22, 22]),
        "lifeTime": span(0.4, 0.6),
        "startRotation": span(0, 0),
        "startVelocityOuterBounds": bounds([-250, 100, -250], [250, 450, 250]),
        "colorOverLifeTime": over_life((0, [1, 1, 1, 1]), (0.8, [1, 1, 1, 1]), (1, [1, 1, 1, 0])),
        "sizeOverLifeTime": span(1, 0.7),
        "source": cell(DROPLET),
    },
    # Thick grey smoke billowing up; enemies set the radius and double the burst, a breaking crate
    # emits from a box instead.
    "Destroy Smoke": {
        "rateAtStart": 12,
        "gravityScale": -0.04,
        "oneShot": True,
        "startColor": gradient((0, [0.35, 0.35, 0.35, 0.85]), (1, [0.6, 0.6, 0.6, 0.8])),
        "startSize": span([70, 70], [110, 110]),
        "lifeTime": span(0.8, 1.4),
        "startAngularVelocity": span(-40, 40),
        "startVelocityOuterBounds": bounds([-80, 20, -80], [80, 160, 80]),
        "startVelocityInnerBounds": bounds([-60, -60, -60], [60, 60, 60]),
        "colorOverLifeTime": FADE_IN_OUT,
        "sizeOverLifeTime": span(0.7, 1.8),
        "velocityOverLifeTime": span([1, 1, 1], [0.2, 0.2, 0.2]),
        "emissionShape": "Sphere",
        "sphereRadius": 60,
        "source": cell(BILLOWING_SMOKE),
    },
    # A puff of purple smoke where an enemy appears.
    "Spawner Smoke": {
        "rateAtStart": 10,
        "gravityScale": -0.03,
        "oneShot": True,
        "startColor": gradient((0, [0.45, 0.2, 0.6, 0.8]), (1, [0.7, 0.4, 0.9, 0.7])),
        "startSize": span([80, 80], [130, 130]),
        "lifeTime": span(0.7, 1.2),
        "startAngularVelocity": span(-30, 30),
        "startVelocityOuterBounds": bounds([-70, 30, -70], [70, 140, 70]),
        "startVelocityInnerBounds": bounds([-50, -50, -50], [50, 50, 50]),
        "colorOverLifeTime": FADE_IN_OUT,
        "sizeOverLifeTime": span(0.6, 1.5),
        "velocityOverLifeTime": span([1, 1, 1], [0.2, 0.2, 0.2]),
        "emissionShape": "Sphere",
        "sphereRadius": 50,
        "offset": [0, 40, 0],
        "source": cell(SOFT_PUFF),
    },
    # Slow golden sparkles drifting up around the keystone.
    "Keystone": {
        "rateOverTime": 6,
        "startColor": gradient((0, [1, 0.85, 0.35, 1]), (1, [1, 0.7, 0.2, 1])),
        "startSize": span([15, 15], [30, 30]),
        "lifeTime": span(1.2, 2),
        "startAngularVelocity": span(-30, 30),
        "startVelocityOuterBounds": bounds([-10, 15, -10], [10, 40, 10]),
        "colorOverLifeTime": FADE_IN_OUT,
        "sizeOverLifeTime": span(1, 0.2),
        "emissionShape": "Sphere",
        "sphereRadius": 50,
        "offset": [0, 50, 0],
        "source": cell(SPARKLE),
    },
}


def render(value, depth=0):
    """JSON with tabs, keeping each value on one line where it fits."""
    inline = json.dumps(value, separators=(", ", ": "))
    if depth > 0 and (len(inline) + depth * 4 <= LINE_LENGTH or not isinstance(value, (dict, list))):
        return inline.replace("{", "{ ").replace("}", " }").replace("{  }", "{}")
    inner = "\t" * (depth + 1)
    if isinstance(value, dict):
        items = [inner + json.dumps(key) + ": " + render(item, depth + 1) for key, item in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + "\t" * depth + "}"
    items = [inner + render(item, depth + 1) for item in value]
    return "[\n" + ",\n".join(items) + "\n" + "\t" * depth + "]"


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = os.path.join(root, "data", "Json", "Particle Systems")
    os.makedirs(folder, exist_ok=True)
    for name, settings in DOCUMENTS.items():
        document = dict(BASE, **settings)
        with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as output:
            output.write(render(document) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
