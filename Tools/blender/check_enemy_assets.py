#!/usr/bin/env python3
"""Checks the enemies' models, clips and skins in the data folder with a reader that is not ours:
assimp's command-line tool (Debian package assimp-utils) dumps each FBX file, and this script holds
what it finds against what the game needs of them, kind by kind (KINDS): one skinned, UV-mapped,
centimetre model with its origin at the feet, facing +X (the enemy prefabs turn it a quarter to face
+Z in play), at most four normalised influences per vertex and 64 bones, no transform above the
skeleton; every clip the animator loads at 30 frames per second with the frames and lengths the
enemy states rely on, baked on every frame for every bone, looping clips ending where they start;
the moments the states play sounds on; and three skins of one size as sRGB RGBA with full mip chains.

    python3 Tools/blender/check_enemy_assets.py [DATA_DIR]

Prints one line per file and exits non-zero when anything is wrong."""

import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_player_assets import (Skin, check_frame, check_length, check_motion, check_normals, dump,  # noqa: E402
                                 is_identity, nodes, numbers, read_take, report, rows_of, world_matrices)

MAX_BONES = 64
MAX_MESHES = 32
MAX_INFLUENCES = 4
DXGI_R8G8B8A8_UNORM_SRGB = 29


class Clip:
    """loops; fewest frames; length in seconds it must exceed; longest length (or None); frames on
    which the marker bone's corners must be moving down (a wing beat or a foot coming down); whether
    its last frame lies on the ground (a death)."""

    def __init__(self, loops, fewest, longer_than=0.0, longest=None, falling_on=(), ends_lying=False):
        self.loops = loops
        self.fewest = fewest
        self.longer_than = longer_than
        self.longest = longest
        self.falling_on = falling_on
        self.ends_lying = ends_lying


class Kind:
    """folder and model file; the ordinary skin the model's material names and the other two; the
    model's height range in cm; the bone that leads (its corners lie ahead, on +X); the bone whose
    corners the clips' falling_on frames watch; how high the prefab hangs the model above the
    enemy's origin (the dead state slides it down to the origin over the death clip); whether the
    model stands on the ground in every clip; its clips by file; for a body as wide as it is tall,
    which stands as high on its side as on its feet, the bone that a death turns over (its up axis
    ends at least TOPPLED degrees from where it started) instead of the top lying low."""

    def __init__(self, folder, model, skins, height, front_bone, marker_bone, hang, grounded, clips, toppling_bone=None):
        self.folder = folder
        self.model = model
        self.skins = skins
        self.height = height
        self.front_bone = front_bone
        self.marker_bone = marker_bone
        self.hang = hang
        self.grounded = grounded
        self.clips = clips
        self.toppling_bone = toppling_bone


KINDS = {
    "flying": Kind(
        os.path.join("Animations", "Flying enemy"), "sk_flying_enemy.fbx",
        ["Textures/T_enemyfly.dds", "Textures/T_EnemyFly_Blue.dds", "Textures/T_EnemyFly_Red.dds"],
        (70.0, 110.0), "Head", "Finger1_L", 75.0, False, {
            # idle and chase; the flapping sound on frames 7, 23, 39 and 55
            "a_flying_enemy_move.fbx": Clip(True, 57, falling_on=(7, 23, 39, 55)),
            # the strike lands 0.6 s in; its sound on frame 23; Attacking ends at the length
            "a_flying_enemy_attack.fbx": Clip(True, 25, longer_than=0.6),
            "a_flying_enemy_hit.fbx": Clip(False, 2, longest=0.7),
            "a_flying_enemy_death.fbx": Clip(False, 2, longest=2.0, ends_lying=True),
        }),
    "grounded": Kind(
        os.path.join("Animations", "Land enemy"), "sk_land_enemy_rig.fbx",
        ["Textures/T_enemywaddle.dds", "Textures/T_EnemyWaddle_Blue.dds", "Textures/T_EnemyWaddle_Red.dds"],
        (140.0, 180.0), "Tongue", "Foot_L", 0.0, True, {
            "a_land_enemy_idle.fbx": Clip(True, 2),
            # the step sound on frames 0, 12 and 23: the left foot comes down as the loop wraps
            "a_land_enemy_run.fbx": Clip(True, 25, falling_on=(23,)),
            # a second or more: the strike lands 0.5 s in, the lunge runs from 0.3 to 1.0 s, the bite
            # sounds on frame 20; Attacking ends at the length
            "a_land_enemy_attack.fbx": Clip(True, 31, longer_than=0.99),
            "a_land_enemy_hit.fbx": Clip(False, 2, longest=0.7),
            "a_land_enemy_death.fbx": Clip(False, 2, longest=2.0, ends_lying=True),
        }, toppling_bone="Body"),
}

# How far a model may go below and above the ground while a grounded kind's clip plays, and how low
# the top of a dead one lies; how far below the ground any dead one may reach.
SINK = 8.0
LIFT = 25.0
LYING = 55.0
TOPPLED = 60.0


def albedo_names(root):
    return [prop.text.strip().strip('"') for prop in root.iter("MatProperty") if prop.get("key") == "$tex.file"]


def check_model(data_dir, kind, problems):
    path = os.path.join(data_dir, kind.folder, kind.model)
    check_frame(path, problems)
    root = dump(path).find("Scene")
    meshes = root.findall("MeshList/Mesh")
    problems.check(1 <= len(meshes) <= MAX_MESHES, "%d meshes" % len(meshes))
    skin = Skin()
    bone_names = set()
    low = [math.inf] * 3
    high = [-math.inf] * 3
    leading = []
    for mesh in meshes:
        positions = numbers(mesh.find("Positions"))
        corners = [positions[i:i + 3] for i in range(0, len(positions), 3)]
        for corner in corners:
            low = [min(a, b) for a, b in zip(low, corner)]
            high = [max(a, b) for a, b in zip(high, corner)]
        problems.check(mesh.find("TextureCoords") is not None, "a mesh has no UV layer")
        check_normals(mesh, corners, problems)
        influences = [[] for _ in corners]
        for bone in mesh.findall("BoneList/Bone"):
            bone_names.add(bone.get("name"))
            skin.offsets[bone.get("name")] = rows_of(bone.find("Matrix4"))
            for weight in bone.findall("WeightList/Weight"):
                influences[int(weight.get("index"))].append((bone.get("name"), float(weight.text)))
        skin.add(corners, influences)
        crowded = sum(1 for each in influences if len(each) > MAX_INFLUENCES)
        unbalanced = sum(1 for each in influences if abs(sum(w for _, w in each) - 1.0) > 1e-3)
        problems.check(crowded == 0, "%d vertices have more than %d influences" % (crowded, MAX_INFLUENCES))
        problems.check(unbalanced == 0, "%d vertices have weights that do not add up to 1" % unbalanced)
        leading += [corner for corner, each in zip(corners, influences) if [b for b, _ in each] == [kind.front_bone]]
    problems.check(0 < len(bone_names) <= MAX_BONES, "%d bones" % len(bone_names))
    problems.check(abs(low[1]) < 0.5, "the feet are not on the origin (lowest y %.2f)" % low[1])
    problems.check(abs(low[2] + high[2]) < 2.0, "the model is not centred across its facing (z)")
    problems.check(kind.height[0] <= high[1] <= kind.height[1], "height %.1f is outside %s" % (high[1], kind.height))
    middle = (low[0] + high[0]) / 2
    problems.check(bool(leading) and sum(c[0] for c in leading) / max(len(leading), 1) > middle,
                   "the %s does not lead toward +X" % kind.front_bone)
    skeleton = [entry for entry in nodes(root) if entry[0] in bone_names]
    names = [entry[0] for entry in skeleton]
    problems.check(len(names) == len(set(names)), "bone names repeat")
    roots = [entry for entry in skeleton if entry[2] not in bone_names]
    problems.check(len(roots) == 1, "the skeleton has %d roots" % len(roots))
    moved = [entry[0] for entry in nodes(root) if entry[0] not in bone_names and not is_identity(entry[1])]
    problems.check(not moved, "nodes outside the skeleton carry transforms: %s" % moved)
    textures = albedo_names(root)
    problems.check(len(textures) == 1 and os.path.normpath(textures[0]).endswith(os.path.normpath(kind.skins[0])),
                   "the material's albedo is %s" % textures)
    size = [b - a for a, b in zip(low, high)]
    return "%d meshes, %d bones, %d corners, %.0f x %.0f x %.0f cm" % (
        len(meshes), len(bone_names), len(skin.corners), *size), skin


def marker_heights(skin, bone, world):
    """The mean height of the corners that follow only the given bone, posed."""
    corners = [(corner, weights) for corner, weights in skin.corners if [b for b, _ in weights] == [bone]]
    marker = Skin()
    marker.offsets = skin.offsets
    marker.corners = dict.fromkeys(corners)
    posed = marker.pose(world)
    return sum(point[1] for point in posed) / max(len(posed), 1)


def tilt(before, after):
    """The angle in degrees between a node's up (Y) axis in two world matrices."""
    up = [[row[1] for row in matrix[:3]] for matrix in (before, after)]
    lengths = [math.sqrt(sum(c * c for c in axis)) for axis in up]
    cosine = sum(a * b for a, b in zip(*up)) / (lengths[0] * lengths[1])
    return math.degrees(math.acos(max(-1.0, min(1.0, cosine))))


def check_clip(data_dir, kind, name, skin, problems):
    clip = kind.clips[name]
    bones = skin.bones()
    take = read_take(os.path.join(data_dir, kind.folder, name), bones, problems)
    if take is None:
        return ""
    check_length(take, clip.fewest, clip.longer_than, clip.longest, problems)
    if problems.items:
        return "%3d frames" % take.frames
    frames, length = take.frames, take.length
    turned = check_motion(take, bones, clip.loops, problems)
    worlds = [world_matrices(take.tree, take.tracks, frame) for frame in range(frames)]
    extents = []
    for world in worlds:
        heights = [point[1] for point in skin.pose(world)]
        extents.append((min(heights), max(heights)))
    lowest = min(extent[0] for extent in extents)
    if kind.grounded:
        problems.check(lowest >= -SINK, "sinks %.1f cm into the ground" % -lowest)
        problems.check(max(extent[0] for extent in extents) <= LIFT, "leaves the ground")
    for frame in clip.falling_on:
        if problems.check(0 < frame < frames - 1, "frame %d is outside the clip" % frame):
            before, after = (marker_heights(skin, kind.marker_bone, worlds[at]) for at in (frame - 1, frame + 1))
            problems.check(after < before - 1.0, "the %s does not come down on frame %d" % (kind.marker_bone, frame))
    if clip.ends_lying:
        sliding = [extent[0] + kind.hang * (1.0 - frame / (frames - 1)) for frame, extent in enumerate(extents)]
        deepest = min(range(frames), key=lambda frame: sliding[frame])
        problems.check(sliding[deepest] > -SINK,
                       "falls %.0f cm through the ground on frame %d" % (-sliding[deepest], deepest))
        low, top = extents[-1]
        if kind.toppling_bone:
            turned_over = tilt(worlds[0][kind.toppling_bone], worlds[-1][kind.toppling_bone])
            problems.check(turned_over >= TOPPLED and low > -SINK,
                           "the last frame does not lie on its side (turned %.0f degrees, lowest %.0f cm)" % (turned_over, low))
        else:
            problems.check(top < LYING and low > -SINK, "the last frame does not lie on the ground (%.0f to %.0f cm)" % (low, top))
    return "%3d frames, %.3f s, %s, bones turn up to %3.0f degrees, height %+5.1f to %+5.1f cm" % (
        frames, length, "loops" if clip.loops else "once", turned, lowest, max(extent[1] for extent in extents))


def check_skin(data_dir, relative, problems):
    """One skin's header and size; returns its summary and (width, height, mean of its 1 x 1 level)."""
    data = open(os.path.join(data_dir, relative), "rb").read()
    extended = data[:4] == b"DDS " and data[84:88] == b"DX10" and len(data) >= 148
    if not problems.check(extended, "not a DDS file with the extended header"):
        return "", None
    height, width = struct.unpack_from("<II", data, 12)
    mips = struct.unpack_from("<I", data, 28)[0]
    problems.check(struct.unpack_from("<I", data, 128)[0] == DXGI_R8G8B8A8_UNORM_SRGB, "not sRGB RGBA")
    expected = sum(max(1, width >> level) * max(1, height >> level) * 4 for level in range(mips))
    problems.check(len(data) == 148 + expected, "%d bytes for %d mip levels" % (len(data), mips))
    problems.check(mips == int(math.log2(max(width, height))) + 1, "%d mip levels" % mips)
    return "%d x %d sRGB RGBA, %d mip levels" % (width, height, mips), (width, height, tuple(data[-4:-1]))


def check_kind(data_dir, name, kind):
    passed = []
    looks = []
    for relative in kind.skins:
        look, ok = report(relative, lambda problems: check_skin(data_dir, relative, problems))
        passed.append(ok)
        looks.append(look)
    sizes = {look[:2] for look in looks if look}
    colours = {look[2] for look in looks if look}
    _, ok = report(name + " skins", lambda problems: (
        "one size, %d colours" % len(colours),
        problems.check(len(sizes) == 1 and len(colours) == len(kind.skins),
                       "the skins differ in size or share a colour")))
    passed.append(ok)
    skin, ok = report(kind.model, lambda problems: check_model(data_dir, kind, problems))
    passed.append(ok)
    for clip in kind.clips:
        passed.append(report(clip, lambda problems: (check_clip(data_dir, kind, clip, skin, problems), None))[1])
    return passed


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    data_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data")
    passed = []
    for name, kind in KINDS.items():
        passed += check_kind(data_dir, name, kind)
    print("%d checks, %d with faults" % (len(passed), passed.count(False)))
    return 0 if all(passed) else 1


if __name__ == "__main__":
    sys.exit(main())
