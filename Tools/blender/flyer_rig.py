"""The flying imp's skeleton and body, built in Blender.

Shapes and bones are written in a design frame: centimetres, +Y up, the imp facing +Z with its left
wing on +X and its dangling feet on y = 0 at the origin. The file's frame is the design frame turned
a quarter about +Y, so the imp faces +X in the file (its prefab turns it to face +Z in play); TURN
maps points and turns from one to the other. As with the golem, the armature object carries the
inverse of the exporter's Z-up to Y-up turn, so its node in the file is an identity."""

import math

import bpy
from mathutils import Matrix, Vector

from fbx_blender_common import build_armature, mirror_name, textured_material, turn_normals_out, with_right_side
import flyer_texture

ARMATURE_NAME = "FlyingEnemy"
MESH_NAME = "SK_flying_enemy"
MATERIAL_NAME = "M_FlyingEnemy"

# From the design frame (facing +Z) to the file's (facing +X).
TURN = Matrix.Rotation(math.radians(90.0), 4, "Y")

# name, parent, head, tail (design frame)
BONES = [
    ("Root", None, (0, 0, 0), (0, 10, 0)),
    ("Pelvis", "Root", (0, 32, 0), (0, 42, 0)),
    ("Chest", "Pelvis", (0, 42, 0), (0, 58, 1)),
    ("Head", "Chest", (0, 58, 1), (0, 76, 3)),
    ("Tail1", "Pelvis", (0, 34, -8), (0, 28, -22)),
    ("Tail2", "Tail1", (0, 28, -22), (0, 26, -36)),
    ("Tail3", "Tail2", (0, 26, -36), (0, 32, -50)),
    ("Thigh_L", "Pelvis", (7, 33, 1), (9, 21, 5)),
    ("Shin_L", "Thigh_L", (9, 21, 5), (9, 9, 0)),
    ("Foot_L", "Shin_L", (9, 9, 0), (9, 2, 6)),
    ("UpperArm_L", "Chest", (11, 54, 1), (18, 44, 6)),
    ("LowerArm_L", "UpperArm_L", (18, 44, 6), (21, 36, 14)),
    ("Hand_L", "LowerArm_L", (21, 36, 14), (22, 31, 20)),
    ("Wing1_L", "Chest", (7, 56, -6), (30, 66, -10)),
    ("Wing2_L", "Wing1_L", (30, 66, -10), (52, 74, -13)),
    ("Finger1_L", "Wing2_L", (52, 74, -13), (96, 84, -18)),
    ("Finger2_L", "Wing2_L", (52, 74, -13), (92, 50, -17)),
    ("Finger3_L", "Wing2_L", (52, 74, -13), (64, 28, -13)),
]


def mirror_point(point):
    return (-point[0], point[1], point[2])


def all_bones():
    return with_right_side(BONES, mirror_point)


HEADS = {bone[0]: Vector(bone[2]) for bone in all_bones()}
TAILS = {bone[0]: Vector(bone[3]) for bone in all_bones()}


def to_file(point):
    return TURN @ Vector(point)


class Part:
    """Triangles of one piece of the body: corners (design frame), triangles, one UV per triangle
    corner, and the bones its corners may follow (each corner follows its two nearest)."""

    def __init__(self, bones, smooth=True):
        self.bones = bones
        self.smooth = smooth
        self.corners = []
        self.triangles = []
        self.uvs = []

    def add_grid(self, point, columns, rows, window, closed=False, two_sided=False):
        """A grid of quads over point(s, t) with s, t from 0 to 1; s wraps when closed. UVs fill
        the window (u0, v0, u1, v1) with u along t and v along s. The ellipsoids and tubes come out
        wound clockwise seen from outside, as the game's renderer takes a front face."""
        first = len(self.corners)
        count = columns if closed else columns + 1
        for row in range(rows + 1):
            for column in range(count):
                self.corners.append(Vector(point(column / columns, row / rows)))
        u0, v0, u1, v1 = window

        def uv(column, row):
            return (u0 + (u1 - u0) * row / rows, v0 + (v1 - v0) * column / columns)

        for row in range(rows):
            for column in range(columns):
                a = first + row * count + column
                b = first + row * count + (column + 1) % count
                c, d = b + count, a + count
                corner_uvs = [uv(column, row), uv(column + 1, row), uv(column + 1, row + 1), uv(column, row + 1)]
                for indices, at in (((a, b, c), (0, 1, 2)), ((a, c, d), (0, 2, 3))):
                    if len({tuple(round(c, 3) for c in self.corners[i]) for i in indices}) < 3:
                        continue
                    self.triangles.append(list(indices))
                    self.uvs.append([corner_uvs[i] for i in at])
        if two_sided:
            # The back face gets corners of its own: faces over the same corners count as duplicates.
            shift = len(self.corners) - first
            self.corners += [corner.copy() for corner in self.corners[first:]]
            front = [index for index, triangle in enumerate(self.triangles) if triangle[0] >= first]
            for index in front:
                self.triangles.append([i + shift for i in reversed(self.triangles[index])])
                self.uvs.append(list(reversed(self.uvs[index])))

    def mirrored(self):
        part = Part([mirror_name(bone) for bone in self.bones], self.smooth)
        part.corners = [Vector(mirror_point(corner)) for corner in self.corners]
        part.triangles = [list(reversed(triangle)) for triangle in self.triangles]
        part.uvs = [list(reversed(uvs)) for uvs in self.uvs]
        return part


def ellipsoid(bones, centre, radii, window, tilt=Matrix(), rings=8, segments=12):
    part = Part(bones)
    centre = Vector(centre)

    def point(s, t):
        angle = 2.0 * math.pi * s
        height = math.pi * (t - 0.5)
        local = Vector((radii[0] * math.cos(height) * math.cos(angle), radii[1] * math.sin(height),
                        radii[2] * math.cos(height) * math.sin(angle)))
        return centre + tilt.to_3x3() @ local

    part.add_grid(point, segments, rings, window, closed=True)
    return part


def along(points, t):
    """The point at fraction t of the way along a polyline, by length."""
    points = [Vector(p) for p in points]
    lengths = [(b - a).length for a, b in zip(points, points[1:])]
    remaining = t * sum(lengths)
    for a, b, length in zip(points, points[1:], lengths):
        if remaining <= length or b is points[-1]:
            return a.lerp(b, min(1.0, remaining / length) if length else 0.0)
        remaining -= length
    return points[-1]


def tube(bones, path, radii, window, segments=8, rows=None, flatten=1.0):
    """A tapered tube along a polyline, its radius blending from radii[0] to radii[1], closed by
    points at both ends."""
    part = Part(bones)
    rows = rows or max(2, 2 * (len(path) - 1))
    ends = [Vector(path[0]), Vector(path[-1])]

    def frame(t):
        step = 0.02
        direction = along(path, min(1.0, t + step)) - along(path, max(0.0, t - step))
        direction.normalize()
        side = direction.cross(Vector((0, 1, 0)))
        if side.length < 1e-3:
            side = direction.cross(Vector((0, 0, 1)))
        side.normalize()
        return side, side.cross(direction).normalized()

    def point(s, t):
        if t <= 0.0 or t >= 1.0:
            return ends[0] if t <= 0.0 else ends[1]
        radius = radii[0] + (radii[1] - radii[0]) * t
        side, up = frame(t)
        angle = 2.0 * math.pi * s
        return along(path, t) + radius * (math.cos(angle) * side + flatten * math.sin(angle) * up)

    # Rows at t = 0 and t = 1 collapse into the end points; the first and last real rings sit close to them.
    def capped(s, t):
        scaled = 0.0 if t == 0.0 else 1.0 if t == 1.0 else 0.04 + 0.92 * (t * rows - 1) / (rows - 2)
        return point(s, scaled)

    part.add_grid(capped, segments, rows, window, closed=True)
    return part


def cone(bones, base, tip, radius, window, segments=6, bend=(0, 0, 0)):
    """A horn or claw: a bent cone from a round base to a point."""
    bend = Vector(bend)
    path = [Vector(base).lerp(Vector(tip), t) + bend * math.sin(math.pi * t) for t in (0.0, 0.5, 1.0)]
    return tube(bones, path, (radius, 0.0), window, segments=segments, rows=4)


def membrane(bones, point, window, columns=8, rows=5):
    part = Part(bones, smooth=False)
    part.add_grid(point, columns, rows, window, two_sided=True)
    return part


def wing_parts():
    """The left wing: arm and finger bones as thin tubes, and the skin between them in three panels
    with scalloped edges."""
    shoulder, elbow, wrist = HEADS["Wing1_L"], HEADS["Wing2_L"], HEADS["Finger1_L"]
    tips = [TAILS["Finger%d_L" % n] for n in (1, 2, 3)]
    hip = Vector((9, 36, -6))
    skin = flyer_texture.MEMBRANE_REGION
    bone = flyer_texture.SKIN_REGION
    claw = flyer_texture.HORN_REGION
    wing_bones = ["Chest", "Wing1_L", "Wing2_L", "Finger1_L", "Finger2_L", "Finger3_L"]
    parts = [tube(["Wing1_L", "Wing2_L"], [shoulder, elbow, wrist], (3.2, 2.2), bone, rows=6),
             cone(["Wing2_L"], wrist, wrist + Vector((4, 9, 2)), 1.6, claw)]
    for tip in tips:
        parts.append(tube(["Wing2_L", "Finger1_L", "Finger2_L", "Finger3_L"], [wrist, tip], (1.8, 0.6), bone, rows=3))

    def between_fingers(first, second):
        def point(s, t):
            edge = 1.0 - 0.22 * math.sin(math.pi * t)
            return wrist + s * edge * (first - wrist).lerp(second - wrist, t)
        return point

    def inner(s, t):
        top = along([shoulder, elbow, wrist], 1.0 - s)
        bottom = hip.lerp(tips[2], 1.0 - s)
        return top.lerp(bottom, t * (1.0 - 0.2 * math.sin(math.pi * s)))

    parts += [membrane(wing_bones, between_fingers(tips[0], tips[1]), skin),
              membrane(wing_bones, between_fingers(tips[1], tips[2]), skin),
              membrane(wing_bones, inner, skin, columns=10)]
    return parts


def side_parts():
    skin, belly = flyer_texture.SKIN_REGION, flyer_texture.BELLY_REGION
    horn, eye = flyer_texture.HORN_REGION, flyer_texture.EYE_REGION
    hand, foot = TAILS["Hand_L"], TAILS["Foot_L"]
    parts = [
        tube(["UpperArm_L", "LowerArm_L"], [HEADS["UpperArm_L"], HEADS["LowerArm_L"], HEADS["Hand_L"]], (3.6, 2.6),
             skin),
        ellipsoid(["Hand_L"], HEADS["Hand_L"].lerp(hand, 0.5), (3.2, 2.6, 3.6), skin, rings=4, segments=6),
        tube(["Thigh_L", "Shin_L"], [HEADS["Thigh_L"], HEADS["Shin_L"], HEADS["Foot_L"]], (5.0, 2.8), skin),
        ellipsoid(["Foot_L"], HEADS["Foot_L"].lerp(foot, 0.5), (3.0, 2.4, 4.4), skin, rings=4, segments=6),
        ellipsoid(["Head"], (5.0, 68.5, 12.0), (3.4, 2.8, 1.8), eye, rings=4, segments=8),
        cone(["Head"], (6, 74, 2), (16, 92, -8), 3.4, horn, bend=(2, 2, 3)),
        cone(["Head"], (11, 67, 0), (21, 71, -4), 2.8, skin, bend=(0, 2, 0)),
        ellipsoid(["Chest"], (8, 52, 4), (6, 5, 5), belly, rings=5, segments=8),
    ]
    for spread in (-1.0, 0.0, 1.0):
        parts.append(cone(["Hand_L"], hand, hand + Vector((1.2 * spread, -4, 5)), 0.9, horn, segments=4))
        parts.append(cone(["Foot_L"], foot + Vector((0, 0, -1)), foot + Vector((1.5 * spread, -2, 4)), 0.9, horn,
                          segments=4))
    return parts + wing_parts()


def middle_parts():
    skin, belly, horn = flyer_texture.SKIN_REGION, flyer_texture.BELLY_REGION, flyer_texture.HORN_REGION
    tail = [HEADS["Tail1"], HEADS["Tail2"], HEADS["Tail3"], TAILS["Tail3"]]
    spade_base, spade_tip = TAILS["Tail3"], TAILS["Tail3"] + Vector((0, 6, -12))

    def spade(s, t):
        width = 8.0 * math.sin(math.pi * s) * (1.2 - s)
        return spade_base.lerp(spade_tip, s) + Vector(((t - 0.5) * 2.0 * width, 0, 0))

    spade_part = Part(["Tail3"], smooth=False)
    spade_part.add_grid(spade, 4, 2, horn, two_sided=True)
    return [
        ellipsoid(["Pelvis", "Chest"], (0, 45, 0), (12, 15, 10), skin, rings=8, segments=14),
        ellipsoid(["Pelvis", "Chest"], (0, 44, 5.5), (8.5, 11, 5.5), belly, rings=6, segments=10),
        ellipsoid(["Head"], (0, 67, 3), (12, 11, 11), skin, rings=8, segments=12),
        ellipsoid(["Head"], (0, 63, 12), (7, 4.5, 5.0), belly, rings=5, segments=8),
        cone(["Head"], (-3, 60, 15), (-3, 56.5, 15.5), 1.0, horn, segments=4),
        cone(["Head"], (3, 60, 15), (3, 56.5, 15.5), 1.0, horn, segments=4),
        tube(["Pelvis", "Tail1", "Tail2", "Tail3"], tail, (3.4, 1.2), skin, rows=9),
        spade_part,
    ]


def all_parts():
    sides = side_parts()
    return middle_parts() + sides + [part.mirrored() for part in sides]


def distance_to_bone(point, name):
    head, tail = HEADS[name], TAILS[name]
    axis = tail - head
    t = max(0.0, min(1.0, (point - head).dot(axis) / axis.length_squared))
    return (point - head.lerp(tail, t)).length


def weights_for(point, bones):
    """The corner's two nearest bones of the part, weighted by inverse squared distance."""
    if len(bones) == 1:
        return [(bones[0], 1.0)]
    nearest = sorted((distance_to_bone(point, bone), bone) for bone in bones)[:2]
    inverse = [1.0 / max(distance, 0.5) ** 2 for distance, _ in nearest]
    kept = [(bone, value) for (_, bone), value in zip(nearest, inverse) if value / sum(inverse) > 0.02]
    total = sum(value for _, value in kept)
    return [(bone, value / total) for bone, value in kept]


def build_body(collection, armature, material):
    positions, triangles, uvs, weights, smooth = [], [], [], [], []
    for part in all_parts():
        first = len(positions)
        positions += [to_file(corner) for corner in part.corners]
        weights += [weights_for(corner, part.bones) for corner in part.corners]
        triangles += [[first + i for i in triangle] for triangle in part.triangles]
        uvs += part.uvs
        smooth += [part.smooth] * len(part.triangles)

    data = bpy.data.meshes.new(MESH_NAME)
    data.from_pydata([tuple(p) for p in positions], [], triangles)
    if data.validate():
        raise RuntimeError("the imp's body holds degenerate triangles")
    layer = data.uv_layers.new(name="UVMap")
    for polygon, corner_uvs, is_smooth in zip(data.polygons, uvs, smooth):
        polygon.use_smooth = is_smooth
        for loop_index, uv in zip(polygon.loop_indices, corner_uvs):
            layer.data[loop_index].uv = uv
    turn_normals_out(data)
    data.materials.append(material)
    mesh = bpy.data.objects.new(MESH_NAME, data)
    collection.objects.link(mesh)
    mesh.parent = armature
    for vertex_index, influences in enumerate(weights):
        for bone, weight in influences:
            group = mesh.vertex_groups.get(bone) or mesh.vertex_groups.new(name=bone)
            group.add([vertex_index], weight, "REPLACE")
    mesh.modifiers.new("Armature", "ARMATURE").object = armature
    return mesh


def build(texture_path):
    """Builds the imp into the current scene; returns (armature object, mesh object)."""
    collection = bpy.context.scene.collection
    armature = build_armature(collection, ARMATURE_NAME,
                              [(name, parent, to_file(head), to_file(tail)) for name, parent, head, tail in all_bones()])
    mesh = build_body(collection, armature, textured_material(MATERIAL_NAME, texture_path, 0.8))
    return armature, mesh
