#!/usr/bin/env python3
"""Checks the keystones' models and scatter clips in the data folder with a reader that is not ours:
assimp's command-line tool (Debian package assimp-utils) dumps each FBX file, and this script holds
what it finds against what the intro and the next-level sequence need of them: three skinned,
UV-mapped, centimetre models on one skeleton of at most 64 bones, standing 50 to 100 cm tall on the
origin, their faces wound clockwise seen from outside with outward normals, every vertex on one
bone; and three clips at 30 frames per second, at most four seconds long, baked on every frame for
every bone, whose frame 0 is the resting pose (the pose the pedestal keystones show) and which then
move the keystone apart.

    python3 Tools/blender/check_keystone_assets.py [DATA_DIR]

Prints one line per file and exits non-zero when anything is wrong."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_player_assets import (Skin, check_frame, check_normals, dump, numbers, read_take, report,  # noqa: E402
                                 rows_of, world_matrices)

FOLDER = os.path.join("Animations", "Keys")
MODELS = ["sk_key1.fbx", "sk_key2.fbx", "sk_key3.fbx"]
CLIPS = ["a_key1_scatter.fbx", "a_key2_scatter.fbx", "a_key3_scatter.fbx"]
MAX_BONES = 64
LONGEST = 4.0
HEIGHT = (50.0, 100.0)
# How far the corners may be from their resting places on frame 0, and must get on some frame.
AT_REST = 0.05
BURST = 30.0


def check_model(data_dir, name, problems):
    path = os.path.join(data_dir, FOLDER, name)
    check_frame(path, problems)
    meshes = dump(path).find("Scene").findall("MeshList/Mesh")
    problems.check(len(meshes) == 1, "%d meshes" % len(meshes))
    skin = Skin()
    low, high = [math.inf] * 3, [-math.inf] * 3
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
            skin.offsets[bone.get("name")] = rows_of(bone.find("Matrix4"))
            for weight in bone.findall("WeightList/Weight"):
                influences[int(weight.get("index"))].append((bone.get("name"), float(weight.text)))
        skin.add(corners, influences)
        rigid = sum(1 for each in influences if len(each) == 1 and abs(each[0][1] - 1.0) < 1e-4)
        problems.check(rigid == len(corners), "%d of %d vertices are not on exactly one bone" % (len(corners) - rigid, len(corners)))
    problems.check(0 < len(skin.offsets) <= MAX_BONES, "%d bones" % len(skin.offsets))
    problems.check(0.0 <= low[1] <= 10.0, "the foot is not on the origin (lowest y %.2f)" % low[1])
    problems.check(abs(low[0] + high[0]) < 10.0 and abs(low[2] + high[2]) < 10.0, "the keystone is not centred on its origin")
    problems.check(HEIGHT[0] <= high[1] - low[1] <= HEIGHT[1], "height %.1f is outside %s" % (high[1] - low[1], HEIGHT))
    return "%d bones, %d corners, %.0f x %.0f x %.0f cm" % (
        len(skin.offsets), len(skin.corners), high[0] - low[0], high[1] - low[1], high[2] - low[2]), skin


def check_clip(data_dir, name, skin, problems):
    take = read_take(os.path.join(data_dir, FOLDER, name), skin.bones(), problems)
    if take is None:
        return ""
    problems.check(take.length <= LONGEST, "%.2f s, longer than %.1f s" % (take.length, LONGEST))
    if problems.items:
        return "%3d frames" % take.frames
    rest = [corner for corner, _ in skin.corners]

    def farthest(frame):
        posed = skin.pose(world_matrices(take.tree, take.tracks, frame))
        return max(math.dist(a, b) for a, b in zip(posed, rest))

    spread = [farthest(frame) for frame in range(take.frames)]
    problems.check(spread[0] <= AT_REST, "frame 0 is %.2f cm from the resting pose" % spread[0])
    problems.check(max(spread) >= BURST, "the keystone never bursts (at most %.1f cm)" % max(spread))
    return "%3d frames, %.2f s, corners up to %.0f cm from rest" % (take.frames, take.length, max(spread))


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    data_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data")
    passed = []
    skeletons = set()
    for model in MODELS:
        skin, ok = report(model, lambda problems: check_model(data_dir, model, problems))
        passed.append(ok)
        skeletons.add(tuple((bone, tuple(map(tuple, skin.offsets[bone]))) for bone in skin.bones()))
        # Every keystone loads every clip: each must key its bones and start at its rest.
        for clip in CLIPS:
            passed.append(report(model + " / " + clip, lambda problems: (check_clip(data_dir, clip, skin, problems), None))[1])
    shared = len(skeletons) == 1
    print("one skeleton for all three" if shared else "    FAULT: the keystones do not share one skeleton")
    passed.append(shared)
    print("%d checks, %d with faults" % (len(passed), passed.count(False)))
    return 0 if all(passed) else 1


if __name__ == "__main__":
    sys.exit(main())
