"""Builds the level objects' models as static FBX files in the data folder:

    blender -b --factory-startup --python Tools/blender/make_props.py -- data

Run it only when a model changes; the textures come from Tools/make-prop-textures.py, which paints
the regions of Tools/prop_layout.py that these models sample. Each model is given in the game's
frame (X across, Y up, Z forward), in centimetres, its origin at the centre of its bottom unless
said; Tools/levels/props.py gives the level pipeline the same sizes.

    path (under data/)                                   about       notes
    Models/Props/sm_crate.fbx                            120 cube    planks in iron bands on every side
    Models/Props/crystal/sm_Crystal_01.fbx, _02, _03     150 x 165   a cluster whole, cracked, a broken stump
    Models/Props/sm_gate.fbx                             100 x 300 x 40, like the kit's wall: scaled to fit
    Models/Props/sm_currency_gate.fbx                    302 x 400 x 68, gold bands, a coin on both faces
    Models/Props/sm_switch.fbx                           80 x 150    a post whose head carries the runes
    Models/Props/sm_spawner_pad.fbx                      200 x 14    a round pad, its circle on top
    Models/Props/sm_keystone.fbx                         a carved stone about 100 tall, a gem on both faces
    Models/Props/sm_health_upgrade.fbx                   a heart over a small plinth, 75 tall
    Models/Props/Healing Station/sm_Healing_Station_Glass.fbx      a tank 150 tall, 100 across
    Models/Props/Healing Station/sm_Healing_Station_Liquid_*.fbx   its liquid, full and low, authored
        100 times too large and lying along -Z: the station shows it at scale 0.01 under pitch 90,
        which turns -Z up, so that it stands inside the glass
    Models/Pickups/currency.fbx                          a coin 2500 across facing Z, origin at its
                                                         centre (pickups spin about it); shown at 0.015
    Models/Props/Upgrade Station/sm_intro_drop.fbx       a drop pod 1 tall on four legs, origin at its
                                                         centre; the health pickup at scale 80, the
                                                         intro's at 100
    Models/3DCursor/3Dcursor.fbx                         the aiming arrow, 50 x 2 x 32 flat on the
                                                         ground, pointing +X, origin at its centre

The exporter stamps each file with the time and fresh object ids: commit regenerated files only with
a change to this script."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from mathutils import Vector  # noqa: E402
from static_shapes import Shape, data_folder, normal_of, write_models  # noqa: E402

import prop_layout as layout  # noqa: E402

# The baked light of "shade" regions comes from above, to the left and in front of the game's camera.
LIGHT = Vector((-0.45, 0.8, -0.4)).normalized()


# --- texture mapping: every mapper takes a face's corners and gives their UVs in the game's sense ---

def inset(region, amount=1.0 / 256.0):
    u0, v0, u1, v1 = region
    return u0 + amount, v0 + amount, u1 - amount, v1 - amount


def place(region, s, t):
    u0, v0, u1, v1 = inset(region)
    return u0 + (u1 - u0) * s, v0 + (v1 - v0) * t


def fit(region):
    """The face seen along its main axis fills the region, its top edge at the region's top."""
    def mapper(corners):
        normal = normal_of(corners)
        axis = max(range(3), key=lambda index: abs(normal[index]))
        across, up = {0: (2, 1), 1: (0, 2), 2: (0, 1)}[axis]
        us = [corner[across] for corner in corners]
        vs = [corner[up] for corner in corners]
        width, height = max(us) - min(us) or 1.0, max(vs) - min(vs) or 1.0
        return [place(region, (u - min(us)) / width, (max(vs) - v) / height) for u, v in zip(us, vs)]
    return mapper


def shade(region, bottom, top, darkness=1.0):
    """A column for the face's light, rows by height from top (row 0) to bottom."""
    def mapper(corners):
        light = darkness * (0.4 + 0.6 * max(0.0, normal_of(corners).dot(LIGHT)))
        return [place(region, light, min(1.0, max(0.0, (top - corner.y) / (top - bottom)))) for corner in corners]
    return mapper


def planar(region, centre, radius, mirror=False):
    """Corners seen along Z (or Y when the face looks up) fill a square of the region around centre."""
    def mapper(corners):
        normal = normal_of(corners)
        looks_up = abs(normal.y) > abs(normal.z)
        uvs = []
        for corner in corners:
            across = corner.x - centre[0]
            down = (corner.z - centre[1]) if looks_up else (centre[1] - corner.y)
            across = -across if mirror else across
            uvs.append(place(region, 0.5 + across / (2.0 * radius), 0.5 + down / (2.0 * radius)))
        return uvs
    return mapper


def point(region, s, t):
    return lambda corners: [place(region, s, t)] * len(corners)


def by_normal(mappers):
    """Chooses a mapper by the face's direction: "side" (along X), "top", "bottom", "front" (along Z)."""
    def mapper(corners):
        normal = normal_of(corners)
        if abs(normal.y) >= max(abs(normal.x), abs(normal.z)):
            key = "top" if normal.y > 0.0 else "bottom"
        else:
            key = "front" if abs(normal.z) >= abs(normal.x) else "side"
        return (mappers.get(key) or mappers["other"])(corners)
    return mapper


# --- building faces ---

class Model:
    """A Shape filled part by part, each part with its own mapper; UVs go to Blender's sense."""

    def __init__(self):
        self.shape = Shape()

    def add(self, faces, mapper, inside):
        for corners in faces:
            corners = [Vector(corner) for corner in corners]
            if normal_of(corners).dot(sum(corners, Vector()) / len(corners) - Vector(inside)) < 0.0:
                corners = corners[::-1]
            self.shape.face(corners, [(u, 1.0 - v) for u, v in mapper(corners)])

    def prism(self, base, lift, mapper):
        base = [Vector(corner) for corner in base]
        top = [corner + Vector(lift) for corner in base]
        self.add(column_faces(base, top), mapper, centre_of(base + top))

    def box(self, low, high, mapper):
        (x0, y0, z0), (x1, y1, z1) = low, high
        self.prism([(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)], (0.0, y1 - y0, 0.0), mapper)


def centre_of(points):
    return sum((Vector(p) for p in points), Vector()) / len(points)


def column_faces(base, top, apex=None):
    """The sides between two rings of points (triangles, so that uneven tops stay flat), the base,
    and either a flat top or a point."""
    count = len(base)
    faces = [list(base)]
    for i in range(count):
        j = (i + 1) % count
        faces += [[base[i], base[j], top[j]], [base[i], top[j], top[i]]]
    if apex is None:
        flat = max(abs(corner.y - top[0].y) for corner in top) < 1e-6
        faces += [list(top)] if flat else [[top[i], top[(i + 1) % count], centre_of(top)] for i in range(count)]
    else:
        faces += [[top[i], top[(i + 1) % count], apex] for i in range(count)]
    return faces


def ring(sides, radius, y, centre=(0.0, 0.0), phase=0.0):
    return [Vector((centre[0] + radius * math.cos(phase + 2.0 * math.pi * i / sides), y,
                    centre[1] + radius * math.sin(phase + 2.0 * math.pi * i / sides))) for i in range(sides)]


def lathe(model, profile, sides, region):
    """Turns a profile of (radius, y), from the top down, about the Y axis into a convex solid (or an
    open tube); u runs round it, v down the profile. A radius of 0 closes an end with triangles."""
    lengths = [0.0]
    for (r0, y0), (r1, y1) in zip(profile, profile[1:]):
        lengths.append(lengths[-1] + math.hypot(r1 - r0, y1 - y0))
    heights = [y for _, y in profile]
    inside = (0.0, (min(heights) + max(heights)) / 2.0, 0.0)
    for k, ((r0, y0), (r1, y1)) in enumerate(zip(profile, profile[1:])):
        t0, t1 = lengths[k] / lengths[-1], lengths[k + 1] / lengths[-1]
        for i in range(sides):
            s0, s1 = i / sides, (i + 1) / sides
            corners = [around(r0, y0, s0), around(r0, y0, s1), around(r1, y1, s1), around(r1, y1, s0)]
            uvs = [place(region, s0, t0), place(region, s1, t0), place(region, s1, t1), place(region, s0, t1)]
            for end in ([1] if r0 == 0.0 else []) + ([3] if r1 == 0.0 else []):
                del corners[end], uvs[end]
            model.shape.outward_face(corners, [(u, 1.0 - v) for u, v in uvs], inside)


def around(radius, y, turn):
    angle = 2.0 * math.pi * turn
    return Vector((radius * math.cos(angle), y, radius * math.sin(angle)))


# --- the models ---

def crate():
    model = Model()
    model.box((-60.0, 0.0, -60.0), (60.0, 120.0, 60.0), fit(layout.CRATE_FACE))
    return model.shape


# (x, z) of a crystal's foot, its radius, lean per unit of height (x, z), height of its shaft, of its
# point, and how far a break leaves it (1 whole, else the fraction of the shaft left).
CRYSTALS = [
    ((0.0, 0.0), 26.0, (0.05, 0.0), 120.0, 42.0),
    ((32.0, 8.0), 15.0, (0.22, 0.08), 62.0, 22.0),
    ((-30.0, 12.0), 16.0, (-0.22, 0.12), 70.0, 24.0),
    ((4.0, -28.0), 14.0, (0.05, -0.22), 50.0, 18.0),
]
CRYSTAL_TOP = 165.0
# What is left of each crystal at each stage: None for a whole crystal, a fraction of its shaft for a
# break (its top sloping away), 0 for gone.
CRYSTAL_STAGES = [
    [None, None, None, None],
    [0.7, None, 0.55, 0.0],
    [0.26, 0.3, 0.28, 0.0],
]


def crystal(stage):
    model = Model()
    light = shade(layout.CRYSTAL_SHADE, 0.0, CRYSTAL_TOP)
    # A low bed of dark crystal holds the cluster together.
    model.prism(ring(8, 44.0, 0.0, phase=math.pi / 8.0), (0.0, 10.0, 0.0), shade(layout.CRYSTAL_SHADE, 0.0, CRYSTAL_TOP, 0.45))
    for ((x, z), radius, (lean_x, lean_z), height, tip), left in zip(CRYSTALS, CRYSTAL_STAGES[stage]):
        if left == 0.0:
            continue
        base = ring(6, radius, 4.0, (x, z), phase=0.3)
        lift = Vector((lean_x, 1.0, lean_z)) * height
        if left is None:
            top = [corner + lift for corner in base]
            apex = centre_of(top) + Vector((lean_x, 1.0, lean_z)) * tip
        else:
            # Broken across a slope: one side stands higher than the other.
            top = [corner + lift * (left + 0.18 * math.cos(index * 2.0 * math.pi / 6.0)) for index, corner in enumerate(base)]
            apex = None
        model.add(column_faces(base, top, apex), light, centre_of(base + top))
    return model.shape


def gate():
    model = Model()
    model.box((-50.0, 0.0, -20.0), (50.0, 300.0, 20.0), by_normal({"front": fit(layout.GATE_FACE), "other": fit(layout.GATE_EDGE)}))
    return model.shape


def currency_gate():
    model = Model()
    stone = fit(layout.CURRENCY_GATE_STONE)
    gold = fit(layout.CURRENCY_GATE_GOLD)
    model.box((-150.0, 0.0, -25.0), (150.0, 400.0, 25.0), stone)
    for y in (30.0, 180.0, 370.0):
        model.box((-151.0, y, -29.0), (151.0, y + 24.0, 29.0), gold)
    for side in (-1.0, 1.0):
        disc = ring(20, 58.0, 0.0, phase=math.pi / 20.0)
        disc = [Vector((corner.x, 280.0 + corner.z, side * 25.0)) for corner in disc]
        face = planar(layout.CURRENCY_GATE_EMBLEM, (0.0, 280.0), 58.0, mirror=side > 0.0)
        model.prism(disc, (0.0, 0.0, side * 9.0), by_normal({"front": face, "other": gold}))
    return model.shape


def switch():
    model = Model()
    stone = fit(layout.SWITCH_STONE)
    model.prism(ring(8, 40.0 / math.cos(math.pi / 8.0), 0.0, phase=math.pi / 8.0), (0.0, 14.0, 0.0), stone)
    model.box((-18.0, 14.0, -18.0), (18.0, 110.0, 18.0), stone)
    model.box((-28.0, 110.0, -28.0), (28.0, 150.0, 28.0), by_normal({"top": stone, "bottom": stone, "other": fit(layout.SWITCH_RUNES)}))
    return model.shape


def spawner_pad():
    model = Model()
    top = planar(layout.SPAWNER_TOP, (0.0, 0.0), 100.0)
    model.prism(ring(16, 100.0, 0.0), (0.0, 14.0, 0.0), by_normal({"top": top, "other": fit(layout.SPAWNER_SIDE)}))
    return model.shape


def keystone():
    model = Model()
    stone = fit(layout.KEYSTONE_STONE)
    model.box((-38.0, 0.0, -26.0), (38.0, 10.0, 26.0), stone)
    base = [Vector(corner) for corner in ((-28.0, 10.0, -18.0), (28.0, 10.0, -18.0), (28.0, 10.0, 18.0), (-28.0, 10.0, 18.0))]
    top = [Vector((corner.x * 0.72, 90.0, corner.z * 0.72)) for corner in base]
    model.add(column_faces(base, top, Vector((0.0, 102.0, 0.0))), stone, (0.0, 50.0, 0.0))
    gem = shade(layout.KEYSTONE_GEM_SHADE, 40.0, 68.0)
    for side in (-1.0, 1.0):
        # The face slopes in as the stone narrows; the gem sits on it at 54 up.
        surface = side * 18.0 * (1.0 - 0.28 * (54.0 - 10.0) / 80.0)
        centre = Vector((0.0, 54.0, surface))
        points = [centre + Vector(offset) for offset in ((0, 14, 0), (-10, 0, 0), (0, -14, 0), (10, 0, 0))]
        front = centre + Vector((0.0, 0.0, side * 10.0))
        back = centre - Vector((0.0, 0.0, side * 2.0))
        faces = [[points[i], points[(i + 1) % 4], tip] for tip in (front, back) for i in range(4)]
        model.add(faces, gem, centre + Vector((0.0, 0.0, side * 2.0)))
    return model.shape


def health_upgrade():
    model = Model()
    base = fit(layout.UPGRADE_BASE)
    model.prism(ring(8, 26.0, 0.0, phase=math.pi / 8.0), (0.0, 10.0, 0.0), base)
    model.prism(ring(8, 6.0, 10.0, phase=math.pi / 8.0), (0.0, 22.0, 0.0), base)
    heart = shade(layout.UPGRADE_HEART_SHADE, 28.0, 75.0)
    for x in (-10.0, 10.0):
        lobe = [Vector((corner.x, corner.z + 62.0, -7.0)) for corner in ring(14, 13.0, 0.0, (x, 0.0))]
        model.prism(lobe, (0.0, 0.0, 14.0), heart)
    model.prism([(-22.0, 57.0, -7.0), (22.0, 57.0, -7.0), (0.0, 28.0, -7.0)], (0.0, 0.0, 14.0), heart)
    return model.shape


GLASS_RADIUS, GLASS_BOTTOM, GLASS_TOP = 40.0, 14.0, 134.0


def healing_station_glass():
    model = Model()
    metal = fit(layout.STATION_METAL)
    model.prism(ring(16, 50.0, 0.0), (0.0, GLASS_BOTTOM, 0.0), metal)
    model.prism(ring(16, 50.0, GLASS_TOP), (0.0, 150.0 - GLASS_TOP, 0.0), metal)
    lathe(model, [(GLASS_RADIUS, GLASS_TOP), (GLASS_RADIUS, GLASS_BOTTOM)], 16, layout.STATION_GLASS)
    for index in range(4):
        angle = 2.0 * math.pi * (index + 0.5) / 4.0
        x, z = 46.0 * math.cos(angle), 46.0 * math.sin(angle)
        model.box((x - 3.0, GLASS_BOTTOM, z - 3.0), (x + 3.0, GLASS_TOP, z + 3.0), metal)
    return model.shape


def healing_station_liquid(level):
    """The liquid in the station's frame, then turned so that pitch 90 stands it up: (x, y, z) is
    authored at 100 (x, z, -y)."""
    model = Model()
    radius = GLASS_RADIUS - 3.0
    lathe(model, [(0.0, level), (radius, level), (radius, GLASS_BOTTOM + 2.0), (0.0, GLASS_BOTTOM + 2.0)], 16, layout.STATION_LIQUID)
    model.shape.vertices = [(100.0 * x, 100.0 * z, -100.0 * y) for x, y, z in model.shape.vertices]
    return model.shape


COIN_RADIUS, COIN_THICKNESS = 1250.0, 220.0


def currency_coin():
    model = Model()
    disc = [Vector((corner.x, corner.z, -COIN_THICKNESS / 2.0)) for corner in ring(32, COIN_RADIUS, 0.0)]
    sprite = (0.5 - layout.COIN_DISC / 2.0, 0.5 - layout.COIN_DISC / 2.0, 0.5 + layout.COIN_DISC / 2.0, 0.5 + layout.COIN_DISC / 2.0)
    rim_fraction = sum(layout.COIN_RIM) / 2.0
    faces = {"other": point(layout.WHOLE, 0.5, 0.5 - rim_fraction * layout.COIN_DISC / 2.0)}
    front, back = planar(sprite, (0.0, 0.0), COIN_RADIUS), planar(sprite, (0.0, 0.0), COIN_RADIUS, mirror=True)
    faces["front"] = lambda corners: (back if corners[0].z > 0.0 else front)(corners)
    model.prism(disc, (0.0, 0.0, COIN_THICKNESS), by_normal(faces))
    return model.shape


# The drop pod's hull, from the top down as (radius, y): a riveted hatch, the red window round its
# middle, a heat shield below.
DROP_HATCH = [(0.0, 0.5), (0.08, 0.49), (0.17, 0.42), (0.235, 0.31)]
DROP_HULL = [(0.235, 0.31), (0.25, 0.26), (0.25, -0.14), (0.235, -0.19)]
DROP_SHIELD = [(0.235, -0.19), (0.19, -0.33), (0.1, -0.42), (0.0, -0.45)]
# Each of the four legs as (radius, y) round its edge: from the hull's middle down past the shield.
DROP_LEG = [(0.2, -0.02), (0.28, -0.2), (0.28, -0.5), (0.24, -0.5), (0.16, -0.38)]
DROP_LEG_THICKNESS = 0.025


def intro_drop():
    model = Model()
    lathe(model, DROP_HATCH, 16, layout.DROP_METAL)
    lathe(model, DROP_HULL, 16, layout.DROP_WINDOW)
    lathe(model, DROP_SHIELD, 16, layout.DROP_SHIELD)
    metal = fit(layout.DROP_METAL)
    for quarter in range(4):
        angle = math.pi / 2.0 * quarter
        out, across = Vector((math.cos(angle), 0.0, math.sin(angle))), Vector((-math.sin(angle), 0.0, math.cos(angle)))
        base = [out * radius + Vector((0.0, y, 0.0)) - across * (DROP_LEG_THICKNESS / 2.0) for radius, y in DROP_LEG]
        model.prism(base, across * DROP_LEG_THICKNESS, metal)
    return model.shape


def aiming_arrow():
    """A thin arrow lying on the ground; the reticle turns its +X away from the player."""
    model = Model()
    white = point(layout.WHOLE, 0.5, 0.5)
    model.box((-25.0, 0.0, -6.0), (4.0, 2.0, 6.0), white)
    model.prism([(4.0, 0.0, -16.0), (25.0, 0.0, 0.0), (4.0, 0.0, 16.0)], (0.0, 2.0, 0.0), white)
    return model.shape


PIECES = {
    "Models/Props/sm_crate.fbx": crate,
    "Models/Props/crystal/sm_Crystal_01.fbx": lambda: crystal(0),
    "Models/Props/crystal/sm_Crystal_02.fbx": lambda: crystal(1),
    "Models/Props/crystal/sm_Crystal_03.fbx": lambda: crystal(2),
    "Models/Props/sm_gate.fbx": gate,
    "Models/Props/sm_currency_gate.fbx": currency_gate,
    "Models/Props/sm_switch.fbx": switch,
    "Models/Props/sm_spawner_pad.fbx": spawner_pad,
    "Models/Props/sm_keystone.fbx": keystone,
    "Models/Props/sm_health_upgrade.fbx": health_upgrade,
    "Models/Props/Healing Station/sm_Healing_Station_Glass.fbx": healing_station_glass,
    "Models/Props/Healing Station/sm_Healing_Station_Liquid_Large.fbx": lambda: healing_station_liquid(128.0),
    "Models/Props/Healing Station/sm_Healing_Station_Liquid_Small.fbx": lambda: healing_station_liquid(44.0),
    "Models/Pickups/currency.fbx": currency_coin,
    "Models/Props/Upgrade Station/sm_intro_drop.fbx": intro_drop,
    "Models/3DCursor/3Dcursor.fbx": aiming_arrow,
}


def main():
    write_models(data_folder(), PIECES)


if __name__ == "__main__":
    main()
