"""The golem's skeleton and its blocky rock body, built in Blender.

Everything here is in the rig's own frame, which is the frame the FBX file ends up in: centimetres,
+Y up, the golem facing +Z, its left hand on +X, feet on y = 0 at the origin. The armature object
carries the inverse of the exporter's Z-up to Y-up turn, so its node in the file is an identity and
the root bone is the top of the transform chain."""

import math
import random

import bmesh
import bpy
from mathutils import Euler, Matrix, Vector

from fbx_blender_common import build_armature, mirror_name, textured_material, turn_normals_out, with_right_side
import player_texture

ARMATURE_NAME = "Golem"
MESH_NAME = "SK_golem"
MATERIAL_NAME = "M_Golem"

# name, parent, head, tail
BONES = [
    ("Root", None, (0, 0, 0), (0, 12, 0)),
    ("Hips", "Root", (0, 38, 0), (0, 50, 0)),
    ("Spine", "Hips", (0, 50, 0), (0, 64, 0)),
    ("Chest", "Spine", (0, 64, 0), (0, 86, 0)),
    ("Head", "Chest", (0, 87, 3), (0, 108, 3)),
    ("Clavicle_L", "Chest", (6, 80, 0), (27, 84, 0)),
    ("UpperArm_L", "Clavicle_L", (31, 80, 0), (35, 58, 2)),
    ("LowerArm_L", "UpperArm_L", (35, 58, 2), (37, 38, 5)),
    ("Hand_L", "LowerArm_L", (37, 38, 5), (38, 24, 7)),
    ("Thigh_L", "Hips", (13, 38, 0), (14, 20, 1)),
    ("Shin_L", "Thigh_L", (14, 20, 1), (14, 6, 0)),
    ("Foot_L", "Shin_L", (14, 6, 0), (14, 1, 14)),
]


def mirror_point(point):
    return (-point[0], point[1], point[2])


def all_bones():
    return with_right_side(BONES, mirror_point)


class Rock:
    """One block of the body: the bone it follows, its centre, size, a tilt in degrees, whether it
    glows and its shape. The bone may instead be (lower bone, upper bone, low y, high y): the rock's
    vertices then blend from the lower bone to the upper one between the two heights."""

    def __init__(self, bone, centre, size, tilt=(0, 0, 0), glow=False, shape="block"):
        self.bone = bone
        self.centre = centre
        self.size = size
        self.tilt = tilt
        self.glow = glow
        self.shape = shape

    def mirrored(self):
        bone = self.bone if isinstance(self.bone, tuple) else mirror_name(self.bone)
        tilt = (self.tilt[0], -self.tilt[1], -self.tilt[2])
        return Rock(bone, mirror_point(self.centre), self.size, tilt, self.glow, self.shape)


SIDE_ROCKS = [
    Rock("Clavicle_L", (30, 88, 0), (24, 17, 27), (0, 0, -12)),
    Rock("Clavicle_L", (33, 98, -4), (9, 10, 9), (10, 20, -20)),
    Rock("Clavicle_L", (24, 95, 6), (7, 8, 7), (-15, 0, 10)),
    Rock("UpperArm_L", (34, 69, 1), (17, 22, 17), (0, 0, 6)),
    Rock("LowerArm_L", (36, 48, 4), (20, 22, 20), (0, 0, 4)),
    Rock("LowerArm_L", (40, 50, -3), (8, 10, 8), (20, 10, -15)),
    Rock("Hand_L", (38, 30, 7), (20, 16, 21), (5, 0, 0)),
    Rock("Thigh_L", (13, 29, 0), (20, 18, 22)),
    Rock("Shin_L", (14, 14, 0), (19, 13, 18)),
    Rock("Foot_L", (14, 3, 5), (22, 6, 30)),
    Rock("Head", (6, 99, 17.5), (5, 3, 3), glow=True),
]

CENTRE_ROCKS = [
    Rock("Hips", (0, 40, 0), (44, 16, 30)),
    Rock(("Hips", "Spine", 44, 58), (0, 54, 1), (40, 16, 30), (4, 0, 0)),
    Rock("Chest", (0, 75, 2), (62, 26, 40), (-4, 0, 0)),
    Rock("Chest", (0, 81, -21), (32, 18, 10), (12, 0, 0)),
    Rock("Chest", (-9, 88, -19), (12, 12, 10), (20, 15, 5)),
    Rock("Chest", (0, 77, 22), (9, 12, 6), glow=True, shape="crystal"),
    Rock("Head", (0, 97, 5), (26, 20, 24), (-6, 0, 0)),
    Rock("Head", (0, 107, 1), (18, 6, 16), (8, 10, 0)),
]


def all_rocks():
    return CENTRE_ROCKS + SIDE_ROCKS + [rock.mirrored() for rock in SIDE_ROCKS]


def rock_geometry(rock, generator):
    """The rock's corners and triangles: a chamfered box with its corners pushed about so no two
    rocks look alike, or a six-sided double pyramid for a crystal."""
    mesh = bmesh.new()
    if rock.shape == "crystal":
        top = mesh.verts.new((0, 0.5, 0))
        bottom = mesh.verts.new((0, -0.5, 0))
        ring = [mesh.verts.new((0.5 * math.cos(a), 0, 0.5 * math.sin(a))) for a in
                (2 * math.pi * i / 6 for i in range(6))]
        for i in range(6):
            mesh.faces.new((top, ring[(i + 1) % 6], ring[i]))
            mesh.faces.new((bottom, ring[i], ring[(i + 1) % 6]))
    else:
        bmesh.ops.create_cube(mesh, size=1.0)
        bmesh.ops.bevel(mesh, geom=list(mesh.edges), offset=0.14, segments=1, affect="EDGES", profile=0.5)
        for vertex in mesh.verts:
            vertex.co += Vector([generator.uniform(-0.07, 0.07) for _ in range(3)])
    placement = (Matrix.Translation(rock.centre) @ Euler([math.radians(a) for a in rock.tilt]).to_matrix().to_4x4()
                 @ Matrix.Diagonal(Vector(rock.size)).to_4x4())
    bmesh.ops.transform(mesh, matrix=placement, verts=list(mesh.verts))
    bmesh.ops.triangulate(mesh, faces=list(mesh.faces))
    mesh.verts.index_update()
    corners = [vertex.co.copy() for vertex in mesh.verts]
    triangles = [[loop.vert.index for loop in face.loops] for face in mesh.faces]
    mesh.free()
    return corners, triangles


def box_uv(corner, normal, low, high, window):
    """Projects a corner onto the face of the rock's box that its triangle faces most, scaled into
    a window (u0, v0, u1, v1) of the texture."""
    axis = max(range(3), key=lambda i: abs(normal[i]))
    across, up = [i for i in range(3) if i != axis]
    s = (corner[across] - low[across]) / (high[across] - low[across])
    t = (corner[up] - low[up]) / (high[up] - low[up])
    return (window[0] + s * (window[2] - window[0]), window[1] + t * (window[3] - window[1]))


def texture_window(rock, generator):
    """Glowing rocks use the glow strip; each other rock gets its own patch of the rock region."""
    if rock.glow:
        return player_texture.GLOW_REGION
    u0, v0, u1, v1 = player_texture.ROCK_REGION
    width, height = (u1 - u0) * 0.45, (v1 - v0) * 0.45
    left = u0 + generator.uniform(0.01, u1 - u0 - width - 0.01)
    bottom = v0 + generator.uniform(0.01, v1 - v0 - height - 0.01)
    return (left, bottom, left + width, bottom + height)


def rock_weights(rock, position):
    if not isinstance(rock.bone, tuple):
        return [(rock.bone, 1.0)]
    lower, upper, low_y, high_y = rock.bone
    t = min(1.0, max(0.0, (position.y - low_y) / (high_y - low_y)))
    return [(bone, weight) for bone, weight in ((lower, 1.0 - t), (upper, t)) if weight > 0.0]


def build_body(collection, armature, material):
    generator = random.Random(11)
    positions, triangles, uvs, weights = [], [], [], []
    for rock in all_rocks():
        window = texture_window(rock, generator)
        corners, rock_triangles = rock_geometry(rock, generator)
        for corner in corners:
            corner.y = max(corner.y, 0.0)  # the soles rest flat on the ground, at the origin
        low = Vector([min(c[i] for c in corners) for i in range(3)])
        high = Vector([max(c[i] for c in corners) for i in range(3)])
        first = len(positions)
        positions += corners
        weights += [rock_weights(rock, corner) for corner in corners]
        for triangle in rock_triangles:
            a, b, c = (corners[i] for i in triangle)
            normal = (b - a).cross(c - a)
            # Blender winds the rocks counter-clockwise seen from outside; the game's renderer
            # takes a front face the other way round.
            triangles.append([first + i for i in reversed(triangle)])
            uvs.append([box_uv(corners[i], normal, low, high, window) for i in reversed(triangle)])

    data = bpy.data.meshes.new(MESH_NAME)
    data.from_pydata([tuple(p) for p in positions], [], triangles)
    if data.validate():
        raise RuntimeError("the golem's rocks hold degenerate triangles")
    layer = data.uv_layers.new(name="UVMap")
    for polygon, corner_uvs in zip(data.polygons, uvs):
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
    modifier = mesh.modifiers.new("Armature", "ARMATURE")
    modifier.object = armature
    return mesh


def build(texture_path):
    """Builds the golem into the current scene; returns (armature object, mesh object)."""
    collection = bpy.context.scene.collection
    armature = build_armature(collection, ARMATURE_NAME, all_bones())
    mesh = build_body(collection, armature, textured_material(MATERIAL_NAME, texture_path, 0.9))
    return armature, mesh
