"""The grounded enemy's skeleton and body, built in Blender: a squat, wide-jawed waddler that is
mostly mouth, on stubby legs, with a spiked crest down its back.

Everything here is in the rig's own frame, which is the frame the FBX file ends up in: centimetres,
+Y up, the waddler facing +X, its left side on -Z, feet on y = 0 at the origin. As with the golem,
the armature object carries the inverse of the exporter's Z-up to Y-up turn (see
fbx_blender_common.build_armature), so its node in the file is an identity. Each part of the body
follows one bone rigidly and takes its colours from one window of the skin texture
(waddler_texture)."""

import math

import bpy
from mathutils import Euler, Matrix, Vector

from fbx_blender_common import build_armature, mirror_name, textured_material, with_right_side
import waddler_texture

ARMATURE_NAME = "Waddler"
MESH_NAME = "sk_land_enemy"
MATERIAL_NAME = "M_EnemyWaddle"

# The mouth splits the body in two at this height: the head above tips back about the hinge at the
# back of the mouth, the belly below carries the legs.
MOUTH_Y = 72
MOUTH_HINGE = (-66, MOUTH_Y, 0)

# name, parent, head, tail
BONES = [
    ("Root", None, (0, 0, 0), (0, 12, 0)),
    ("Body", "Root", (0, 30, 0), (0, MOUTH_Y, 0)),
    ("Head", "Body", MOUTH_HINGE, (20, 130, 0)),
    ("Tongue", "Body", (-40, MOUTH_Y, 0), (40, MOUTH_Y + 4, 0)),
    ("Tail", "Body", (-62, 44, 0), (-100, 26, 0)),
    ("Arm_L", "Body", (30, 66, -64), (44, 44, -80)),
    ("Leg_L", "Body", (0, 40, -40), (0, 14, -46)),
    ("Foot_L", "Leg_L", (0, 14, -46), (28, 4, -48)),
]


def mirror_point(point):
    return (point[0], point[1], -point[2])


def all_bones():
    return with_right_side(BONES, mirror_point)


class Part:
    """One piece of the body, following one bone: a "blob" (an ellipsoid between two latitudes in
    degrees), a "spike" (a cone along +Y, size (radius, length, radius)) or a "disk" (a flat ellipse
    facing +Y), placed at a centre with radii, turned by degrees about X, Y and Z, and coloured from
    a window of the texture."""

    def __init__(self, bone, shape, centre, size, window, turn=(0, 0, 0), latitudes=(-90, 90)):
        self.bone = bone
        self.shape = shape
        self.centre = centre
        self.size = size
        self.window = window
        self.turn = turn
        self.latitudes = latitudes

    def mirrored(self):
        return Part(mirror_name(self.bone), self.shape, mirror_point(self.centre), self.size, self.window,
                    (-self.turn[0], -self.turn[1], self.turn[2]), self.latitudes)


def on_rim(radius_x, radius_z, angle, height):
    return (radius_x * math.cos(math.radians(angle)), height, radius_z * math.sin(math.radians(angle)))


def fangs(bone, height, radius_x, radius_z, length, angles, downward):
    """A row of fangs round the front of the mouth's rim."""
    turn = (180, 0, 0) if downward else (0, 0, 0)
    return [Part(bone, "spike", on_rim(radius_x, radius_z, angle, height), (6, length, 6), waddler_texture.TEETH, turn)
            for angle in angles]


def crest():
    """Spikes down the middle of the back, each standing out from the curve of the head."""
    spikes = []
    for angle, length in ((100, 30), (125, 36), (150, 32), (172, 24)):
        lean = math.radians(angle)
        centre = (64 * math.cos(lean), MOUTH_Y + 62 * math.sin(lean), 0)
        spikes.append(Part("Head", "spike", centre, (9, length, 7), waddler_texture.CREST, (0, 0, angle - 90)))
    return spikes


WINDOW_MARGIN = 2.0 / waddler_texture.SIZE
SKIN = waddler_texture.SKIN
MOUTH = waddler_texture.MOUTH
EYE_AT = (40, 128, -30)
SIDE_PARTS = [
    Part("Leg_L", "blob", (0, 24, -44), (20, 22, 19), SKIN),
    Part("Foot_L", "blob", (12, 6, -47), (28, 8, 21), SKIN),
    Part("Arm_L", "blob", (38, 56, -74), (11, 17, 10), SKIN, (-25, 0, 20)),
    Part("Head", "blob", EYE_AT, (17, 17, 17), waddler_texture.EYE),
    Part("Head", "blob", (EYE_AT[0] + 14, EYE_AT[1] + 2, EYE_AT[2] - 3), (6, 8, 7), waddler_texture.PUPIL),
] + [Part("Foot_L", "spike", (36, 5, -47 + across), (4, 12, 4), waddler_texture.CREST, (0, 0, -80))
     for across in (-9, 0, 9)]

CENTRE_PARTS = [
    Part("Body", "blob", (0, MOUTH_Y, 0), (68, 46, 72), waddler_texture.BELLY, latitudes=(-90, 0)),
    Part("Body", "disk", (0, MOUTH_Y, 0), (68, 1, 72), MOUTH),
    Part("Tongue", "blob", (6, MOUTH_Y, 0), (40, 9, 36), waddler_texture.TONGUE),
    Part("Head", "blob", (4, MOUTH_Y, 0), (74, 68, 78), SKIN, latitudes=(0, 90)),
    Part("Head", "disk", (4, MOUTH_Y, 0), (74, 1, 78), MOUTH, (180, 0, 0)),
    Part("Tail", "spike", (-62, 44, 0), (15, 44, 12), SKIN, (0, 0, 112)),
] + crest() + fangs("Head", MOUTH_Y, 70, 74, 18, (-60, -40, -20, 0, 20, 40, 60), True) + fangs(
    "Body", MOUTH_Y, 58, 62, 13, (-50, -30, -10, 10, 30, 50), False)


def all_parts():
    return CENTRE_PARTS + SIDE_PARTS + [part.mirrored() for part in SIDE_PARTS]


def unit_corners(part):
    """The part's corners on the unit shape, each with its (u, v) in the unit square, and its faces
    as corner index lists wound clockwise seen from outside. u runs around +Y from the back (-X), so
    the texture's seam is out of sight behind; v runs from the bottom to the top of a blob, from the
    base to the tip of a spike, and from the rim to the middle of a disk."""
    segments = 16 if part.shape == "blob" else 8
    if part.shape == "blob":
        low, high = part.latitudes
        rings = max(2, round((high - low) / 18))
    else:
        rings = 1
    corners = []
    for ring in range(rings + 1):
        v = ring / rings
        for segment in range(segments + 1):
            u = segment / segments
            angle = 2.0 * math.pi * u + math.pi
            if part.shape == "blob":
                latitude = math.radians(low + (high - low) * v)
                across, up = math.cos(latitude), math.sin(latitude)
            elif part.shape == "spike":
                across, up = 1.0 - v, v
            else:
                across, up = 1.0 - v, 0.0
            corners.append(((across * math.cos(angle), up, across * math.sin(angle)), (u, v)))
    faces = []
    for ring in range(rings):
        for segment in range(segments):
            a = ring * (segments + 1) + segment
            quad = [a, a + 1, a + segments + 2, a + segments + 1]
            # Where a ring shrinks to a point (a pole, a tip, a disk's middle) the quad is a triangle.
            face = [index for position, index in enumerate(quad)
                    if Vector(corners[index][0]) != Vector(corners[quad[position - 1]][0])]
            if len(face) >= 3:
                faces.append(face)
    if part.shape == "spike":
        base = len(corners)
        corners.append(((0.0, 0.0, 0.0), (0.5, 0.0)))
        faces += [[base, segment + 1, segment] for segment in range(segments)]
    return corners, faces


def part_geometry(part):
    corners, faces = unit_corners(part)
    placement = (Matrix.Translation(part.centre) @ Euler([math.radians(a) for a in part.turn]).to_matrix().to_4x4()
                 @ Matrix.Diagonal(Vector(part.size)).to_4x4())
    return [(placement @ Vector(point), uv) for point, uv in corners], faces


def build_body(collection, armature, material):
    positions, faces, uvs, bones, smooth = [], [], [], [], []
    for part in all_parts():
        corners, part_faces = part_geometry(part)
        # Kept two texels inside the window, so filtering never reaches a neighbouring window's colour.
        u0, v0, u1, v1 = (edge + side * WINDOW_MARGIN for edge, side in zip(part.window, (1, 1, -1, -1)))
        first = len(positions)
        # The soles rest flat on the ground, at the origin.
        positions += [(point.x, max(point.y, 0.0), point.z) for point, _ in corners]
        bones += [part.bone] * len(corners)
        for face in part_faces:
            faces.append([first + i for i in face])
            smooth.append(part.shape == "blob")
            uvs.append([(u0 + corners[i][1][0] * (u1 - u0), v0 + corners[i][1][1] * (v1 - v0)) for i in face])

    data = bpy.data.meshes.new(MESH_NAME)
    data.from_pydata(positions, [], faces)
    layer = data.uv_layers.new(name="UVMap")
    for polygon, corner_uvs in zip(data.polygons, uvs):
        for loop_index, uv in zip(polygon.loop_indices, corner_uvs):
            layer.data[loop_index].uv = uv
    if data.validate():
        raise RuntimeError("the waddler's parts hold degenerate faces")
    for polygon, is_smooth in zip(data.polygons, smooth):
        polygon.use_smooth = is_smooth
    # The parts are wound clockwise seen from outside, the way the game's renderer takes a front
    # face from these files (checked on screen), so Blender's normals point inward: turn them out.
    data.use_auto_smooth = True
    data.auto_smooth_angle = math.pi
    data.calc_normals_split()
    data.normals_split_custom_set([tuple(-c for c in loop.normal) for loop in data.loops])
    data.materials.append(material)
    mesh = bpy.data.objects.new(MESH_NAME, data)
    collection.objects.link(mesh)
    mesh.parent = armature
    groups = {}
    for index, bone in enumerate(bones):
        if bone not in groups:
            groups[bone] = mesh.vertex_groups.new(name=bone)
        groups[bone].add([index], 1.0, "REPLACE")
    mesh.modifiers.new("Armature", "ARMATURE").object = armature
    return mesh


def build(texture_path):
    """Builds the waddler into the current scene; returns (armature object, mesh object)."""
    collection = bpy.context.scene.collection
    armature = build_armature(collection, ARMATURE_NAME, all_bones())
    mesh = build_body(collection, armature, textured_material(MATERIAL_NAME, texture_path, 0.7))
    return armature, mesh
