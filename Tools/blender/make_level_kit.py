"""Builds the level kit and the portals' glowing surfaces as static FBX models in the data folder:

    blender -b --factory-startup --python Tools/blender/make_level_kit.py -- data

Run it only when the kit changes; the textures come from Tools/make-kit-textures.py. Files are binary
FBX in centimetres, Y up, transforms applied, flat-shaded, with UVs on every face. Each piece is
given below in its own frame: X across, Y up, Z forward (yaw 0 faces +Z); the built pieces are
symmetric about x = 0, the rough ones (cliff, rocks, backdrop) seeded so that a run repeats them.
Box UVs repeat every 200 units, the texture size of the kit's stone, so pieces at scale 1 share one
grain; the backdrop's every 400, as it is only seen from afar.

    path (under data/)                          extent in x, y, z           origin
    Models/Kit/sm_kit_floor.fbx                 100 x 100 x 100             centre of its top (y 0 to -100)
    Models/Kit/sm_kit_floor_1000.fbx            1000 x 100 x 1000           centre of its top (y 0 to -100)
    Models/Kit/sm_kit_wall.fbx                  100 x 300 x 40              bottom centre; runs along x
    Models/Kit/sm_kit_steps.fbx                 100 x 100 x 160             bottom of the first riser, centre;
                                                                            5 steps of 20 up, 32 deep each,
                                                                            rising toward +z (top 100 at z 128-160)
    Models/Kit/sm_kit_portal_frame_small.fbx    40 x 250 x 220              bottom centre; an arch across z,
                                                                            opening 160 wide (z -80 to 80), 220
                                                                            high, its faces toward -x and +x
    Models/Kit/sm_kit_portal_frame_big.fbx      60 x 470 x 400              bottom centre; opening 300 wide
                                                                            (z -150 to 150), 420 high
    Models/Tile/sm_portal_small.fbx             0 x 220 x 160               bottom centre; fills the small
                                                                            frame's opening, seen from both sides
    Models/Tile/sm_portal_big.fbx               0 x 420 x 300               bottom centre; fills the big opening
    Models/Kit/sm_kit_pedestal.fbx              240 x 100 x 240             bottom centre; octagonal, top at 100
    Models/Kit/sm_kit_pillar.fbx                80 x 300 x 80               bottom centre; octagonal shaft
    Models/Kit/sm_kit_block.fbx                 100 x 100 x 100             bottom centre
    Models/Kit/sm_kit_railing.fbx               100 x 100 x 10              bottom centre; runs along x
    Models/Kit/sm_kit_cliff.fbx                 200 x 600 x 80              centre of its top (y 0 to -600); rough
                                                                            rock along x, thinning and jagged below,
                                                                            its two ends alike so segments join
    Models/Kit/sm_kit_rock_small.fbx            100 x 70 x 90               bottom centre; a rounded boulder
    Models/Kit/sm_kit_rock_medium.fbx           180 x 130 x 160             bottom centre; a slab split by a cleft
    Models/Kit/sm_kit_rock_large.fbx            300 x 240 x 260             bottom centre; a tall crag leaning on
                                                                            a lower lump
    Models/Kit/sm_kit_arch.fbx                  340 x 380 x 60              bottom centre; a doorway across x: posts
                                                                            50 wide beside an opening 240 wide (x -120
                                                                            to 120) and 300 high under a round arch
    Models/Kit/sm_kit_backdrop.fbx              2400 x 1600 x 400           bottom centre; a ridge of five peaks
                                                                            along x, closed at its ends and base

The portal surfaces take "Textures/T_Portal.dds", whose swirl centres on the opening. The exporter
stamps each file with the time and fresh object ids, so a run rewrites every file even when nothing
changed: commit regenerated files only with a change to this script, and only those of the pieces
that changed."""

import math
import os
import random
import sys

import bmesh

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mathutils import Vector  # noqa: E402
from static_shapes import Shape, data_folder, write_models  # noqa: E402


def polygon(sides, radius, y, phase=math.pi / 8.0):
    return [(radius * math.cos(phase + 2.0 * math.pi * i / sides), y, radius * math.sin(phase + 2.0 * math.pi * i / sides))
            for i in range(sides)]


def floor(size):
    shape = Shape()
    shape.box((-size / 2, -100.0, -size / 2), (size / 2, 0.0, size / 2))
    return shape


def wall():
    shape = Shape()
    shape.box((-50.0, 0.0, -20.0), (50.0, 300.0, 20.0))
    return shape


def steps():
    shape = Shape()
    for step in range(5):
        shape.box((-50.0, 0.0, 32.0 * step), (50.0, 20.0 * (step + 1), 32.0 * (step + 1)))
    return shape


def facing(shape, corners, direction):
    """A flat face whose normal leans along direction, its corners turned about if need be; the
    normal is the polygon's area vector, so the face may be concave."""
    corners = [Vector(corner) for corner in corners]
    area = sum((corner.cross(corners[(index + 1) % len(corners)]) for index, corner in enumerate(corners)), Vector())
    if area.dot(Vector(direction)) < 0.0:
        corners = corners[::-1]
    shape.face(corners)


def quad(shape, a, b, c, d, direction):
    """A four-cornered patch that need not be flat, as two triangles."""
    facing(shape, (a, b, c), direction)
    facing(shape, (a, c, d), direction)


def seam(shape, first, second, direction):
    """The strip between two rows of corners, of equal length, as quads."""
    for index in range(len(first) - 1):
        quad(shape, first[index], first[index + 1], second[index + 1], second[index], direction)


def patch(shape, grid, direction):
    """A surface over a grid of corners, rows by columns."""
    for upper, lower in zip(grid, grid[1:]):
        seam(shape, upper, lower, direction)


CLIFF_REACH = (380.0, 520.0, 600.0, 450.0, 560.0, 470.0, 380.0)
CLIFF_ROWS = 7


def rough(rng, row):
    thickness = 40.0 * (1.0 - 0.8 * row / (CLIFF_ROWS - 1))
    return (rng.uniform(-12.0, 12.0), rng.uniform(-18.0, 18.0), thickness * rng.uniform(0.65, 1.0),
            thickness * rng.uniform(0.65, 1.0))


def cliff():
    """Rock hanging 600 from a straight top edge 80 thick, thinning and jagged below, rough on both
    faces. Its two end columns are the same, so segments laid end to end join without a step."""
    rng = random.Random(11)
    columns = len(CLIFF_REACH)
    # Per column and row: a nudge across, a nudge down, and the thickness in front and behind.
    nudges = [[(0.0, 0.0, 40.0, 40.0)] + [rough(rng, row) for row in range(1, CLIFF_ROWS)] for _ in range(columns - 1)]
    nudges[0] = [(0.0,) + nudge[1:] for nudge in nudges[0]]
    nudges.append(nudges[0])

    def corner(column, row, side):
        across, down, front, back = nudges[column][row]
        bottom = row == CLIFF_ROWS - 1
        x = -100.0 + 200.0 * column / (columns - 1) + across
        y = -CLIFF_REACH[column] * row / (CLIFF_ROWS - 1) + (0.0 if bottom else down)
        return (x, y, side * (front if side > 0 else back))

    shape = Shape()
    for side in (1.0, -1.0):
        patch(shape, [[corner(column, row, side) for column in range(columns)] for row in range(CLIFF_ROWS)],
              (0.0, 0.0, side))
    for column, side in ((0, -1.0), (columns - 1, 1.0)):
        seam(shape, [corner(column, row, 1.0) for row in range(CLIFF_ROWS)],
             [corner(column, row, -1.0) for row in range(CLIFF_ROWS)], (side, 0.0, 0.0))
    for row, side in ((0, 1.0), (CLIFF_ROWS - 1, -1.0)):
        seam(shape, [corner(column, row, 1.0) for column in range(columns)],
             [corner(column, row, -1.0) for column in range(columns)], (0.0, side, 0.0))
    return shape


def lump(rng, centre, radii, count):
    """Points scattered over an ellipsoid, those below the ground pressed onto it."""
    points = []
    for index in range(count):
        y = 1.0 - 2.0 * (index + 0.5) / count
        angle = index * math.pi * (3.0 - math.sqrt(5.0)) + rng.uniform(-0.3, 0.3)
        ring = math.sqrt(1.0 - y * y)
        reach = rng.uniform(0.78, 1.05)
        direction = (ring * math.cos(angle), y, ring * math.sin(angle))
        point = [c + reach * r * d for c, r, d in zip(centre, radii, direction)]
        points.append((point[0], max(point[1], 0.0), point[2]))
    return points


def hull_faces(points):
    """The convex hull of the points as lists of corners."""
    mesh = bmesh.new()
    corners = [mesh.verts.new(point) for point in points]
    made = bmesh.ops.convex_hull(mesh, input=corners)
    faces = [[tuple(vertex.co) for vertex in face.verts] for face in made["geom"] if isinstance(face, bmesh.types.BMFace)]
    mesh.free()
    return faces


def boulder(seed, lumps, size):
    """Overlapping convex lumps, flat-shaded, stretched together to fill size exactly with the
    lowest point on the ground at the centre of the bottom."""
    rng = random.Random(seed)
    solids = [hull_faces(lump(rng, centre, radii, count)) for centre, radii, count in lumps]
    corners = [corner for faces in solids for face in faces for corner in face]
    low = [min(corner[axis] for corner in corners) for axis in range(3)]
    high = [max(corner[axis] for corner in corners) for axis in range(3)]

    def fitted(corner):
        return tuple(size[axis] * ((corner[axis] - low[axis]) / (high[axis] - low[axis]) - (0.0 if axis == 1 else 0.5))
                     for axis in range(3))

    shape = Shape()
    for faces in solids:
        inside = Vector(fitted([sum(corner[axis] for face in faces for corner in face) / sum(len(face) for face in faces)
                                for axis in range(3)]))
        for face in faces:
            points = [fitted(corner) for corner in face]
            facing(shape, points, sum((Vector(point) for point in points), Vector()) / len(points) - inside)
    return shape


ROCKS = {
    "small": (3, [((0.0, 0.3, 0.0), (1.0, 0.75, 0.9), 18)], (100.0, 70.0, 90.0)),
    "medium": (5, [((-0.36, 0.2, 0.05), (0.6, 0.75, 0.8), 16), ((0.4, 0.1, -0.1), (0.55, 0.6, 0.7), 14)],
               (180.0, 130.0, 160.0)),
    "large": (8, [((-0.3, 0.1, 0.0), (0.55, 1.4, 0.6), 18), ((0.45, 0.0, 0.15), (0.75, 0.7, 0.75), 16),
                  ((0.0, 0.0, -0.45), (0.6, 0.45, 0.5), 12)], (300.0, 240.0, 260.0)),
}


ARCH = {"half_width": 120.0, "spring": 180.0, "post": 50.0, "depth": 60.0, "ring": 145.0, "cornice": 350.0,
        "height": 380.0, "stones": 9}


def arch_ring_point(radius, angle):
    return radius * math.cos(angle), ARCH["spring"] + radius * math.sin(angle)


def arch():
    """A doorway: two posts to the spring line, a ring of stones about the round head (the middle one
    a keystone standing proud), the stone about the ring set back, and a cornice on top."""
    half, spring, depth = ARCH["half_width"], ARCH["spring"], ARCH["depth"]
    outer = half + ARCH["post"]
    shape = Shape()
    for side in (-1.0, 1.0):
        low, high = sorted((side * half, side * outer))
        shape.box((low, 0.0, -depth / 2), (high, spring, depth / 2))
    stones = ARCH["stones"]
    for stone in range(stones):
        first, last = math.pi * stone / stones, math.pi * (stone + 1) / stones
        reach = ARCH["ring"] + (20.0 if stone == stones // 2 else 0.0)
        outline = [arch_ring_point(half, first), arch_ring_point(half, last), arch_ring_point(reach, last),
                   arch_ring_point(reach, first)]
        shape.prism([(x, y, -depth / 2) for x, y in outline], (0.0, 0.0, depth))
    # The fill reaches from inside the ring out to the square about it, its corners at 45 degrees.
    square = ARCH["cornice"] - spring
    angles = sorted({math.pi * stone / stones for stone in range(stones + 1)} | {math.pi / 4, 3 * math.pi / 4})
    inset = depth / 2 - 6.0

    def on_square(angle):
        reach = min(square / max(abs(math.cos(angle)), 1e-9), square / max(math.sin(angle), 1e-9))
        return arch_ring_point(reach, angle)

    for first, last in zip(angles, angles[1:]):
        outline = [arch_ring_point(ARCH["ring"] - 5.0, first), arch_ring_point(ARCH["ring"] - 5.0, last),
                   on_square(last), on_square(first)]
        shape.prism([(x, y, -inset) for x, y in outline], (0.0, 0.0, 2.0 * inset))
    shape.box((-outer, ARCH["cornice"], -depth / 2), (outer, ARCH["height"], depth / 2))
    return shape


BACKDROP_PEAKS = ((-860.0, 1150.0), (-380.0, 1600.0), (120.0, 1000.0), (560.0, 1380.0), (980.0, 880.0))
BACKDROP_ROWS = (-200.0, -140.0, -70.0, 0.0, 70.0, 140.0, 200.0)
BACKDROP_FALL = (0.0, 0.45, 0.8, 1.0, 0.8, 0.45, 0.0)
BACKDROP_COLUMNS = 21


def backdrop():
    """A ridge of peaks along x over a base 2400 by 400: a height field falling to the ground at its
    front and back edges, closed by its two end faces and its base."""
    rng = random.Random(5)
    half = 1200.0

    def crest(x):
        return max([250.0] + [height * (1.0 - abs(x - peak) / 650.0) for peak, height in BACKDROP_PEAKS])

    grid = []
    for row, (z, fall) in enumerate(zip(BACKDROP_ROWS, BACKDROP_FALL)):
        edge_row = row in (0, len(BACKDROP_ROWS) - 1)
        line = []
        for column in range(BACKDROP_COLUMNS):
            end = column in (0, BACKDROP_COLUMNS - 1)
            x = -half + 2.0 * half * column / (BACKDROP_COLUMNS - 1)
            if not (end or edge_row):
                x += rng.uniform(-35.0, 35.0)
                z_here = z + rng.uniform(-20.0, 20.0)
            else:
                z_here = z
            y = 0.0 if edge_row else crest(x) * fall * rng.uniform(0.92, 1.04)
            line.append([x, y, z_here])
        grid.append(line)
    top = max(corner[1] for line in grid for corner in line)
    for line in grid:
        for corner in line:
            corner[1] *= 1600.0 / top
    shape = Shape(uv_units=400.0)
    patch(shape, grid, (0.0, 1.0, 0.0))
    for column, side in ((0, -1.0), (BACKDROP_COLUMNS - 1, 1.0)):
        facing(shape, [line[column] for line in grid], (side, 0.0, 0.0))
    seam(shape, grid[0], grid[-1], (0.0, -1.0, 0.0))
    return shape


ARCH_SEGMENTS = 12


def arch_point(radius, spring, segment):
    angle = math.pi * segment / ARCH_SEGMENTS
    return radius * math.cos(angle), spring + radius * math.sin(angle)


def portal_frame(half_width, spring, thickness, depth):
    """Two posts up to the spring line and a round arch over them, around an opening half_width
    either side of z = 0, its depth along x."""
    shape = Shape()
    outer = half_width + thickness
    for side in (-1.0, 1.0):
        inner_z, outer_z = sorted((side * half_width, side * outer))
        shape.box((-depth / 2, 0.0, inner_z), (depth / 2, spring, outer_z))
    for segment in range(ARCH_SEGMENTS):
        quad = [arch_point(half_width, spring, segment), arch_point(half_width, spring, segment + 1),
                arch_point(outer, spring, segment + 1), arch_point(outer, spring, segment)]
        shape.prism([(-depth / 2, y, z) for z, y in quad], (depth, 0.0, 0.0))
    return shape


def portal_surface(half_width, spring):
    """The opening's outline in the plane x = 0, facing both ways; the texture spans its width and
    height, so the swirl's centre sits in the middle of the opening."""
    outline = [(-half_width, 0.0), (half_width, 0.0)]
    outline += [arch_point(half_width, spring, segment) for segment in range(ARCH_SEGMENTS + 1)]
    height = spring + half_width
    corners = [Vector((0.0, y, z)) for z, y in outline]
    uvs = [((z + half_width) / (2.0 * half_width), y / height) for z, y in outline]
    shape = Shape()
    shape.face(corners, uvs)
    shape.face(corners[::-1], uvs[::-1])
    return shape


def pedestal():
    shape = Shape()
    shape.prism(polygon(8, 120.0 / math.cos(math.pi / 8.0), 0.0), (0.0, 20.0, 0.0))
    shape.prism(polygon(8, 100.0, 20.0), (0.0, 80.0, 0.0))
    return shape


def pillar():
    shape = Shape()
    shape.box((-40.0, 0.0, -40.0), (40.0, 20.0, 40.0))
    shape.prism(polygon(8, 30.0, 20.0), (0.0, 260.0, 0.0))
    shape.box((-40.0, 280.0, -40.0), (40.0, 300.0, 40.0))
    return shape


def block():
    shape = Shape()
    shape.box((-50.0, 0.0, -50.0), (50.0, 100.0, 50.0))
    return shape


def railing():
    shape = Shape()
    for x in (-46.0, 38.0):
        shape.box((x, 0.0, -4.0), (x + 8.0, 90.0, 4.0))
    shape.box((-50.0, 90.0, -5.0), (50.0, 100.0, 5.0))
    shape.box((-46.0, 45.0, -3.0), (46.0, 52.0, 3.0))
    return shape


PIECES = {
    "Models/Kit/sm_kit_floor.fbx": lambda: floor(100.0),
    "Models/Kit/sm_kit_floor_1000.fbx": lambda: floor(1000.0),
    "Models/Kit/sm_kit_wall.fbx": wall,
    "Models/Kit/sm_kit_steps.fbx": steps,
    "Models/Kit/sm_kit_portal_frame_small.fbx": lambda: portal_frame(80.0, 140.0, 30.0, 40.0),
    "Models/Kit/sm_kit_portal_frame_big.fbx": lambda: portal_frame(150.0, 270.0, 50.0, 60.0),
    "Models/Tile/sm_portal_small.fbx": lambda: portal_surface(80.0, 140.0),
    "Models/Tile/sm_portal_big.fbx": lambda: portal_surface(150.0, 270.0),
    "Models/Kit/sm_kit_pedestal.fbx": pedestal,
    "Models/Kit/sm_kit_pillar.fbx": pillar,
    "Models/Kit/sm_kit_block.fbx": block,
    "Models/Kit/sm_kit_railing.fbx": railing,
    "Models/Kit/sm_kit_cliff.fbx": cliff,
    "Models/Kit/sm_kit_rock_small.fbx": lambda: boulder(*ROCKS["small"]),
    "Models/Kit/sm_kit_rock_medium.fbx": lambda: boulder(*ROCKS["medium"]),
    "Models/Kit/sm_kit_rock_large.fbx": lambda: boulder(*ROCKS["large"]),
    "Models/Kit/sm_kit_arch.fbx": arch,
    "Models/Kit/sm_kit_backdrop.fbx": backdrop,
}


def main():
    write_models(data_folder(), PIECES)


if __name__ == "__main__":
    main()
