"""Builds each level's decorations as static FBX models in the data folder:

    blender -b --factory-startup --python Tools/blender/make_level_deco.py -- data

Run it only when a decoration changes; the atlases come from Tools/make-deco-textures.py, which paints
the regions of Tools/deco_layout.py that these models sample. Each model is given in the game's frame
(X across, Y up, Z forward), in centimetres, flat-shaded, and is fitted to exactly the size the level
pipeline scales it by (Tools/levels/kit.py), its origin at the centre of its bottom.

    path (under data/)                        x, y, z          atlas    what
    Models/Kit/sm_deco_tree.fbx               240 x 480 x 240  Hub      a trunk under a canopy of lumps
    Models/Kit/sm_deco_bush.fbx               140 x 90 x 140   Hub      three leafy lumps on the ground
    Models/Kit/sm_deco_ice_spike.fbx          120 x 260 x 120  Level1   leaning spikes on a frozen mound
    Models/Kit/sm_deco_brazier.fbx            70 x 140 x 70    Level1   an iron bowl of coals and flames
    Models/Kit/sm_deco_crystal_spire.fbx      160 x 300 x 160  Level2   crystals rising from a rock bed
    Models/Kit/sm_deco_basalt_column.fbx      140 x 260 x 140  Level3   hexagonal columns, embers at the foot

Random shapes come from seeded generators, so a run builds the same geometry. The exporter stamps each
file with the time and fresh object ids: commit regenerated files only with a change to this script."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from mathutils import Vector  # noqa: E402
from make_props import Model, by_normal, centre_of, column_faces, place, planar, ring  # noqa: E402
from static_shapes import data_folder, write_models  # noqa: E402

import deco_layout as layout  # noqa: E402


# --- texture mapping ---

def wrap(region, axis, bottom, top):
    """u round the part's axis (axis(y) gives its (x, z) at a height), v by height from top (v0) to
    bottom (v1): tips take the region's top rows, roots its bottom rows. A face near the seam is
    shifted whole, so its texture never stretches across the region."""
    def mapper(corners):
        turns = []
        for corner in corners:
            x, z = axis(corner.y)
            turns.append(None if math.hypot(corner.x - x, corner.z - z) < 1e-3
                         else math.atan2(corner.z - z, corner.x - x) / (2.0 * math.pi))
        known = [turn for turn in turns if turn is not None]
        first = known[0]
        unwrapped = [first + ((turn - first + 0.5) % 1.0) - 0.5 for turn in known]
        middle = sum(unwrapped) / len(unwrapped)
        us = iter(unwrapped)
        us = [middle if turn is None else next(us) for turn in turns]
        low, span = min(us), max(us) - min(us)
        start = min(low % 1.0, 1.0 - span)
        return [place(region, u - low + start, min(1.0, max(0.0, (top - corner.y) / (top - bottom))))
                for u, corner in zip(us, corners)]
    return mapper


def upright(centre):
    return lambda y: centre


# --- parts ---

def tube(model, rings, mapper, apex=None):
    """Sides between consecutive rings of as many points, a flat base, and a flat top or a point."""
    inside = centre_of(rings[0] + rings[-1] + ([apex] if apex else []))
    faces = [list(rings[0])]
    count = len(rings[0])
    for low, high in zip(rings, rings[1:]):
        for i in range(count):
            j = (i + 1) % count
            faces += [[low[i], low[j], high[j]], [low[i], high[j], high[i]]]
    top = rings[-1]
    if apex is None:
        faces.append(list(top))
    else:
        faces += [[top[i], top[(i + 1) % count], apex] for i in range(count)]
    model.add(faces, mapper, inside)


def lump(model, centre, radii, seed, region, sides=7, bands=5, roughness=0.12):
    """A rough ellipsoid of triangles: rings of points between two poles, each point pushed in or out
    a little, so that no two lumps look alike."""
    rng = random.Random(seed)
    cx, cy, cz = centre
    rx, ry, rz = radii
    phase = rng.uniform(0.0, 2.0 * math.pi)
    rows = []
    for band in range(1, bands):
        polar = math.pi * band / bands
        row = []
        for side in range(sides):
            angle = phase + 2.0 * math.pi * (side + 0.5 * (band % 2)) / sides
            scale = 1.0 + rng.uniform(-roughness, roughness)
            row.append(Vector((cx + scale * rx * math.sin(polar) * math.cos(angle), cy + scale * ry * math.cos(polar),
                               cz + scale * rz * math.sin(polar) * math.sin(angle))))
        rows.append(row)
    top, bottom = Vector((cx, cy + ry, cz)), Vector((cx, cy - ry, cz))
    faces = [[rows[0][i], rows[0][(i + 1) % sides], top] for i in range(sides)]
    faces += [[rows[-1][(i + 1) % sides], rows[-1][i], bottom] for i in range(sides)]
    for high, low, odd in zip(rows, rows[1:], range(1, bands)):
        # Rings alternate by half a step, so each band is a strip of triangles.
        for i in range(sides):
            j = (i + 1) % sides
            if odd % 2:
                faces += [[high[i], low[i], high[j]], [high[j], low[i], low[j]]]
            else:
                faces += [[high[i], low[i], low[j]], [high[i], low[j], high[j]]]
    model.add(faces, wrap(region, upright((cx, cz)), cy - ry, cy + ry), centre)


def spike(model, foot, radius, lean, height, tip, region, sides, top, phase=0.3):
    """A prism leaning from its foot, ending in a point; mapped by height up to top."""
    x, y, z = foot
    lean = Vector((lean[0], 1.0, lean[1]))
    base = ring(sides, radius, y, (x, z), phase)
    shaft = [corner + lean * height for corner in base]
    apex = centre_of(shaft) + lean * tip

    def axis(height_at):
        rise = height_at - y
        return x + lean.x * rise, z + lean.z * rise
    tube(model, [base, shaft], wrap(region, axis, y, top), apex)


def fitted(model, size):
    """The model stretched a little to exactly the given size, its bottom's centre at the origin."""
    vertices = model.shape.vertices
    low = [min(vertex[axis] for vertex in vertices) for axis in range(3)]
    high = [max(vertex[axis] for vertex in vertices) for axis in range(3)]
    scale = [size[axis] / (high[axis] - low[axis]) for axis in range(3)]
    if not all(0.8 < factor < 1.25 for factor in scale):
        raise RuntimeError(f"a decoration built at {high[0] - low[0]:.0f} x {high[1] - low[1]:.0f} x "
                           f"{high[2] - low[2]:.0f} is too far from its size {size}")
    centre = [(low[0] + high[0]) / 2.0, low[1], (low[2] + high[2]) / 2.0]
    model.shape.vertices = [tuple((vertex[axis] - centre[axis]) * scale[axis] for axis in range(3)) for vertex in vertices]
    return model.shape


# --- the decorations ---

# The canopy's lumps: centre, radii.
CANOPY = [
    ((0.0, 350.0, 0.0), (112.0, 95.0, 112.0)),
    ((-62.0, 285.0, 28.0), (62.0, 55.0, 62.0)),
    ((48.0, 295.0, -48.0), (62.0, 58.0, 60.0)),
    ((10.0, 275.0, 58.0), (55.0, 48.0, 52.0)),
    ((-14.0, 425.0, -12.0), (62.0, 55.0, 62.0)),
]


def tree():
    model = Model()
    rings = [ring(6, radius, y, (dx, dz), 0.2) for radius, y, dx, dz in
             ((34.0, 0.0, 0.0, 0.0), (23.0, 36.0, 0.0, 0.0), (18.0, 170.0, 4.0, -2.0), (14.0, 300.0, 0.0, 0.0))]
    tube(model, rings, wrap(layout.BARK, upright((0.0, 0.0)), 0.0, 300.0))
    # Two boughs reaching into the side lumps.
    for x, y, z in ((-50.0, 275.0, 24.0), (46.0, 285.0, -24.0)):
        tube(model, [ring(5, 8.0, 180.0, phase=0.4), ring(5, 5.0, y, (x, z), 0.4)], wrap(layout.BARK, upright((0.0, 0.0)), 0.0, 300.0))
    for seed, (centre, radii) in enumerate(CANOPY):
        lump(model, centre, radii, 10 + seed, layout.LEAVES)
    return fitted(model, (240.0, 480.0, 240.0))


def bush():
    model = Model()
    for seed, (centre, radii) in enumerate((((0.0, 46.0, 0.0), (52.0, 44.0, 50.0)),
                                            ((-36.0, 32.0, 20.0), (38.0, 32.0, 38.0)),
                                            ((34.0, 30.0, -16.0), (36.0, 30.0, 40.0)),
                                            ((8.0, 26.0, 40.0), (32.0, 26.0, 28.0)))):
        lump(model, centre, radii, 20 + seed, layout.BUSH, roughness=0.15)
    return fitted(model, (140.0, 90.0, 140.0))


# Spikes: foot (x, z), radius, lean (x, z) per unit of height, shaft, point.
ICE_SPIKES = [
    ((0.0, 0.0), 24.0, (0.03, 0.02), 185.0, 75.0),
    ((26.0, 12.0), 16.0, (0.2, 0.08), 105.0, 42.0),
    ((-26.0, 18.0), 17.0, (-0.18, 0.16), 125.0, 46.0),
    ((6.0, -32.0), 14.0, (0.04, -0.3), 85.0, 36.0),
    ((-20.0, -22.0), 11.0, (-0.16, -0.14), 55.0, 26.0),
]


def ice_spike():
    model = Model()
    lump(model, (0.0, 4.0, 0.0), (52.0, 16.0, 52.0), 30, layout.ICE, roughness=0.1)
    for (x, z), radius, lean, height, tip in ICE_SPIKES:
        spike(model, (x, 0.0, z), radius, lean, height, tip, layout.ICE, 5, 260.0)
    return fitted(model, (120.0, 260.0, 120.0))


def octagon(radius, y):
    return ring(8, radius, y, phase=math.pi / 8.0)


# Flames over the coals: foot (x, z), radius, lean (x, z), shaft, point; the middle one reaches the top.
BRAZIER_FLAMES = [((0.0, 0.0), 15.0, (0.02, 0.0), 16.0, 32.0), ((-13.0, 7.0), 10.0, (-0.18, 0.1), 12.0, 18.0),
                  ((12.0, -6.0), 10.0, (0.16, -0.08), 14.0, 20.0)]


def brazier():
    model = Model()
    iron = wrap(layout.IRON, upright((0.0, 0.0)), 0.0, 92.0)
    tube(model, [octagon(30.0, 0.0), octagon(26.0, 8.0)], iron)
    tube(model, [octagon(9.0, 8.0), octagon(9.0, 30.0), octagon(14.0, 34.0), octagon(14.0, 40.0), octagon(9.0, 62.0)], iron)
    bowl = [octagon(14.0, 60.0), octagon(31.0, 78.0), octagon(35.0, 88.0), octagon(35.0, 92.0)]
    tube(model, bowl, by_normal({"top": planar(layout.COALS, (0.0, 0.0), 35.0), "other": iron}))
    for seed, (x, z) in enumerate(((-16.0, -8.0), (12.0, -14.0), (4.0, 16.0), (-12.0, 14.0), (20.0, 6.0))):
        lump(model, (x, 94.0, z), (11.0, 7.0, 11.0), 40 + seed, layout.COALS, sides=5, bands=3, roughness=0.2)
    for (x, z), radius, lean, height, tip in BRAZIER_FLAMES:
        spike(model, (x, 92.0, z), radius, lean, height, tip, layout.FLAME, 4, 140.0, phase=0.0)
    return fitted(model, (70.0, 140.0, 70.0))


CRYSTAL_SPIRES = [
    ((0.0, 0.0), 28.0, (0.02, -0.02), 215.0, 80.0, layout.CRYSTAL_VIOLET),
    ((40.0, 12.0), 18.0, (0.24, 0.05), 120.0, 45.0, layout.CRYSTAL_PINK),
    ((-36.0, 18.0), 20.0, (-0.22, 0.12), 150.0, 50.0, layout.CRYSTAL_VIOLET),
    ((8.0, -40.0), 16.0, (0.05, -0.25), 100.0, 40.0, layout.CRYSTAL_PINK),
    ((-26.0, -30.0), 13.0, (-0.2, -0.16), 70.0, 30.0, layout.CRYSTAL_VIOLET),
    ((28.0, 38.0), 12.0, (0.12, 0.22), 60.0, 26.0, layout.CRYSTAL_PINK),
]


def crystal_spire():
    model = Model()
    lump(model, (0.0, 8.0, 0.0), (70.0, 22.0, 66.0), 50, layout.CAVE_ROCK, sides=8, roughness=0.14)
    for (x, z), radius, lean, height, tip, region in CRYSTAL_SPIRES:
        spike(model, (x, 4.0, z), radius, lean, height, tip, region, 6, 300.0)
    return fitted(model, (160.0, 300.0, 160.0))


# Columns of a honeycomb: the centre one and five round it, each (step out as a turn, top height,
# tilt of its top along x and z); one stub glows with embers.
BASALT_RADIUS = 26.0
BASALT_COLUMNS = [(None, 260.0, (0.08, -0.05)), (0, 205.0, (-0.1, 0.06)), (1, 165.0, (0.12, 0.1)),
                  (2, 225.0, (0.05, -0.12)), (3, 120.0, (-0.14, -0.05)), (4, 180.0, (0.1, 0.08)),
                  (5, 34.0, (0.2, -0.1))]


def basalt_column():
    model = Model()
    step = 2.0 * BASALT_RADIUS * math.cos(math.pi / 6.0) + 1.0
    for turn, height, (tilt_x, tilt_z) in BASALT_COLUMNS:
        angle = math.pi / 6.0 + turn * math.pi / 3.0 if turn is not None else 0.0
        x, z = (step * math.cos(angle), step * math.sin(angle)) if turn is not None else (0.0, 0.0)
        base = ring(6, BASALT_RADIUS, 0.0, (x, z))
        top = [Vector((corner.x, height + tilt_x * (corner.x - x) + tilt_z * (corner.z - z), corner.z)) for corner in base]
        glowing = height < 60.0
        sides = wrap(layout.EMBERS if glowing else layout.BASALT_SIDE, upright((x, z)), 0.0, 60.0 if glowing else 260.0)
        tops = planar(layout.EMBERS if glowing else layout.BASALT_TOP, (x, z), BASALT_RADIUS)
        model.add(column_faces(base, top), by_normal({"top": tops, "other": sides}), centre_of(base + top))
    return fitted(model, (140.0, 260.0, 140.0))


PIECES = {
    "Models/Kit/sm_deco_tree.fbx": tree,
    "Models/Kit/sm_deco_bush.fbx": bush,
    "Models/Kit/sm_deco_ice_spike.fbx": ice_spike,
    "Models/Kit/sm_deco_brazier.fbx": brazier,
    "Models/Kit/sm_deco_crystal_spire.fbx": crystal_spire,
    "Models/Kit/sm_deco_basalt_column.fbx": basalt_column,
}


def main():
    write_models(data_folder(), PIECES)


if __name__ == "__main__":
    main()
