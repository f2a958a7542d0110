"""Builds the three keystones, glowing crystals the player wins back, and writes them into the data
folder:

    Models/Props/keystone n pedestal/E_Keystone_n_Pedestal.dds   their atlas (keystone_texture.py)
    Animations/Keys/sk_key1.fbx, sk_key2.fbx, sk_key3.fbx         the skinned models, at rest
    Animations/Keys/a_key1_scatter.fbx .. a_key3_scatter.fbx      each one's scatter clip

Regenerate them from the repository root with

    blender -b --factory-startup --python Tools/blender/make_keystones.py -- data

A keystone is a core crystal with six shards hovering round it, each shard on a bone of its own.
The three share one skeleton, bone for bone and at the same rest places, so every scatter clip keys
every joint of every keystone; they differ in the shape of the core and in how the shards lean.
Files are binary FBX in centimetres, Y up, the origin at the keystone's foot, its broad faces
looking along +X. The rest pose is the keystone standing whole on its pedestal, and so is frame 0
of its clip: the game plays the clip forwards as the keystone bursts apart (the core spinning up
and away, the shards flaring out and tumbling) and backwards, ending on frame 0, as it comes home.
Clips run 90 frames at 30 frames per second. The exporter stamps each file with the time and fresh
object ids: commit regenerated files only with a change to the scripts."""

import math
import os
import sys

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path[:0] = [os.path.join(TOOLS, "blender"), TOOLS]
import bpy  # noqa: E402
from mathutils import Vector  # noqa: E402

import fbx_blender_common  # noqa: E402
import keystone_texture  # noqa: E402
import pose_spline  # noqa: E402
from fbx_blender_common import Clip, build_armature, textured_material, turn_normals_out  # noqa: E402

FOLDER = os.path.join("Animations", "Keys")
SHARD_COUNT = 6
# Where each shard's bone starts: round the core, every other one higher up.
SHARD_RADIUS = 28.0
SHARD_HEIGHTS = (26.0, 56.0)


def shard_angle(index):
    return math.radians(60.0 * index + 30.0)


def shard_head(index):
    angle = shard_angle(index)
    return (SHARD_RADIUS * math.cos(angle), SHARD_HEIGHTS[index % 2], SHARD_RADIUS * math.sin(angle))


def outward(index):
    angle = shard_angle(index)
    return Vector((math.cos(angle), 0.0, math.sin(angle)))


# name, parent, head, tail; in the file's frame (Y up).
BONES = [("Root", None, (0, 0, 0), (0, 10, 0)), ("Core", "Root", (0, 6, 0), (0, 60, 0))] + [
    ("Shard_%d" % index, "Core", shard_head(index),
     tuple(Vector(shard_head(index)) + outward(index) * 8.0 + Vector((0.0, 12.0, 0.0)))) for index in range(SHARD_COUNT)]
BONE_NAMES = [bone[0] for bone in BONES]


class Crystal:
    """A crystal along an axis from its lower point: a ring of sides at girdle_low of its length,
    another at girdle_high (turned by twist degrees), both of radius, pinched across X by flatten,
    then the upper point."""

    def __init__(self, sides, length, radius, girdle_low, girdle_high, twist=0.0, flatten=1.0):
        self.sides = sides
        self.length = length
        self.radius = radius
        self.girdle = (girdle_low, girdle_high)
        self.twist = twist
        self.flatten = flatten


class Keystone:
    """The core crystal standing on the origin's axis from foot above it, and the shards: each one a
    crystal leaning outward by lean degrees (and sideways round the core by swirl degrees)."""

    def __init__(self, core, foot, shard, lean, swirl):
        self.core = core
        self.foot = foot
        self.shard = shard
        self.lean = lean
        self.swirl = swirl


KEYSTONES = [
    # Blue: tall and slender, its shards standing almost upright.
    Keystone(Crystal(6, 96.0, 17.0, 0.28, 0.72, flatten=0.7), 4.0, Crystal(4, 26.0, 4.5, 0.35, 0.45), 18.0, 0.0),
    # Pink-violet: eight-sided and twisted, its shards swirling round it.
    Keystone(Crystal(8, 88.0, 20.0, 0.3, 0.66, twist=22.5, flatten=0.75), 6.0, Crystal(5, 32.0, 5.0, 0.3, 0.5, twist=36.0),
             34.0, 28.0),
    # Orange: stout and five-sided, crowned by shards flaring out wide.
    Keystone(Crystal(5, 80.0, 20.0, 0.25, 0.62, flatten=0.8), 5.0, Crystal(4, 36.0, 6.0, 0.25, 0.4), 46.0, 0.0),
]


def crystal_faces(crystal, foot, axis, window):
    """The crystal's triangles as (corners, uvs), wound clockwise seen from outside. Each side's
    facets fill the texture window once: u across the side, v from the lower point to the upper."""
    axis = axis.normalized()
    across = Vector((0.0, 0.0, 1.0)).cross(axis) if abs(axis.z) < 0.9 else Vector((1.0, 0.0, 0.0))
    across.normalize()
    beside = axis.cross(across)

    def ring(fraction, turn):
        centre = foot + axis * (crystal.length * fraction)
        points = []
        for side in range(crystal.sides):
            angle = 2.0 * math.pi * side / crystal.sides + math.radians(turn)
            points.append(centre + across * (crystal.radius * crystal.flatten * math.cos(angle))
                          + beside * (crystal.radius * math.sin(angle)))
        return points

    low, high = crystal.girdle
    lower, upper = ring(low, 0.0), ring(high, crystal.twist)
    bottom, top = foot, foot + axis * crystal.length
    u0, v0, u1, v1 = window

    def uv(u, v):
        return u0 + (u1 - u0) * u, v0 + (v1 - v0) * v

    faces = []
    for side in range(crystal.sides):
        after = (side + 1) % crystal.sides
        faces += [
            ([bottom, lower[side], lower[after]], [uv(0.5, 0.0), uv(0.0, low), uv(1.0, low)]),
            ([lower[side], lower[after], upper[after]], [uv(0.0, low), uv(1.0, low), uv(1.0, high)]),
            ([lower[side], upper[after], upper[side]], [uv(0.0, low), uv(1.0, high), uv(0.0, high)]),
            ([upper[side], upper[after], top], [uv(0.0, high), uv(1.0, high), uv(0.5, 1.0)]),
        ]
    inside = foot + axis * (crystal.length * (low + high) / 2.0)
    return [clockwise(corners, uvs, inside) for corners, uvs in faces]


def clockwise(corners, uvs, inside):
    """The face turned so that it winds clockwise seen from outside, the way the game's renderer
    takes a front face from these files."""
    normal = (corners[1] - corners[0]).cross(corners[2] - corners[0])
    centre = sum(corners, Vector()) / len(corners)
    return (corners, uvs) if normal.dot(centre - inside) < 0.0 else (corners[::-1], uvs[::-1])


def shard_axis(keystone, index):
    lean, swirl = math.radians(keystone.lean), math.radians(keystone.swirl)
    angle = shard_angle(index)
    sideways = Vector((-math.sin(angle), 0.0, math.cos(angle)))
    return outward(index) * math.sin(lean) + sideways * math.sin(swirl) + Vector((0.0, math.cos(lean), 0.0))


def parts(keystone, number):
    """(bone, faces) of each part of the keystone."""
    core_window = keystone_texture.core_window(number)
    shard_window = keystone_texture.shard_window(number)
    result = [("Core", crystal_faces(keystone.core, Vector((0.0, keystone.foot, 0.0)), Vector((0.0, 1.0, 0.0)), core_window))]
    for index in range(SHARD_COUNT):
        result.append(("Shard_%d" % index, crystal_faces(keystone.shard, Vector(shard_head(index)),
                                                         shard_axis(keystone, index), shard_window)))
    return result


def build_mesh(name, keystone, number, armature, material):
    positions, faces, uvs, bones = [], [], [], []
    for bone, part_faces in parts(keystone, number):
        for corners, corner_uvs in part_faces:
            faces.append(list(range(len(positions), len(positions) + len(corners))))
            positions += [tuple(corner) for corner in corners]
            bones += [bone] * len(corners)
            uvs.append(corner_uvs)
    data = bpy.data.meshes.new(name)
    data.from_pydata(positions, [], faces)
    layer = data.uv_layers.new(name="UVMap")
    for polygon, corner_uvs in zip(data.polygons, uvs):
        for loop_index, uv in zip(polygon.loop_indices, corner_uvs):
            layer.data[loop_index].uv = uv
    if data.validate():
        raise RuntimeError(name + " holds degenerate faces")
    for polygon in data.polygons:
        polygon.use_smooth = False
    turn_normals_out(data)
    data.materials.append(material)
    mesh = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(mesh)
    mesh.parent = armature
    groups = {bone: mesh.vertex_groups.new(name=bone) for bone in BONE_NAMES}
    for index, bone in enumerate(bones):
        groups[bone].add([index], 1.0, "REPLACE")
    mesh.modifiers.new("Armature", "ARMATURE").object = armature


class Pose(pose_spline.BonePose):
    BONE_NAMES = BONE_NAMES

    def spin(self, rise, degrees):
        """The core lifted and turned about the upright axis; the shards ride along with it."""
        return self.move("Core", 0.0, rise, 0.0).turn("Core", 0.0, degrees, 0.0)

    def shards(self, out, rise, tumble, keystone):
        """Every shard pushed out from the core and up, tumbling about its own leaning axis; the
        shards alternate their sense of tumble, and each keystone's lean tilts their paths."""
        for index in range(SHARD_COUNT):
            sense = 1.0 if index % 2 == 0 else -1.0
            push = outward(index) * out + Vector((0.0, rise * (1.0 + 0.3 * sense), 0.0))
            self.move("Shard_%d" % index, *push)
            self.turn("Shard_%d" % index, tumble * sense * 0.6, tumble * 0.4 + keystone.swirl, tumble * sense)
        return self


def scatter(keystone):
    """Still at first, then drawn in and up as the light gathers, bursting on frame 14 and drifting
    apart, still spinning, to the end."""
    def pose(rise, spin, out, lift, tumble):
        return Pose().spin(rise, spin).shards(out, lift, tumble, keystone)

    return [(0, Pose()), (4, pose(2.0, 6.0, -2.0, 0.0, 0.0)), (10, pose(8.0, 40.0, -7.0, -2.0, 10.0)),
            (14, pose(14.0, 90.0, 10.0, 6.0, 40.0)), (24, pose(26.0, 210.0, 60.0, 26.0, 160.0)),
            (50, pose(32.0, 420.0, 92.0, 40.0, 330.0)), (89, pose(36.0, 700.0, 110.0, 48.0, 560.0))]


def main():
    arguments = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    data_dir = os.path.abspath(arguments[0] if arguments else os.path.join(os.path.dirname(TOOLS), "data"))
    texture = keystone_texture.write(data_dir)
    print("wrote", texture)
    for number, keystone in enumerate(KEYSTONES):
        name = "sk_key%d" % (number + 1)
        scene = fbx_blender_common.reset_scene()
        armature = build_armature(scene.collection, "Keystone", BONES)
        build_mesh(name, keystone, number, armature, textured_material("M_Keystone", texture, 0.2))
        clip = Clip("a_key%d_scatter" % (number + 1), 90, False, scatter(keystone))
        fbx_blender_common.export_model_and_clips(scene, armature, os.path.join(data_dir, FOLDER, name + ".fbx"), [clip],
                                                  pose_spline.sample, BONE_NAMES)


if __name__ == "__main__":
    main()
