#!/usr/bin/env python3
"""Checks the player's model, clips and albedo in the data folder with a reader that is not ours:
assimp's command-line tool (Debian package assimp-utils) dumps each FBX file, and this script holds
what it finds against what the game needs of the files: one skinned, UV-mapped, centimetre model
standing on the origin and facing +Z, its faces wound clockwise seen from outside with outward
normals, at most four normalised influences per vertex and 64 bones, no transform above the
skeleton, and every clip the animator loads at 30 frames per second with the frame counts and
lengths the player's states rely on, baked on every frame for every bone.

    python3 Tools/blender/check_player_assets.py [DATA_DIR]

Prints one line per file and exits non-zero when anything is wrong."""

import math
import os
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

FOLDER = os.path.join("Animations", "Golem")
MODEL = "SK_golem.fbx"
ALBEDO = os.path.join("Textures", "PlayerTexture.dds")
FPS = 30.0
FRAMES_30 = 6  # the FBX time mode of 30 frames per second
MAX_BONES = 64
MAX_MESHES = 32
MAX_INFLUENCES = 4

# file: (loops, fewest frames, shortest length in seconds (exclusive), longest length in seconds)
CLIPS = {
    "A_golem_windupCharge.fbx": (False, 2, 0.0, None),
    "A_golem_meleeAttack_02.fbx": (False, 2, 0.0, None),
    "A_golem_meleeAttack_01.fbx": (False, 11, 0.0, None),
    "A_golem_chargeAttack.fbx": (False, 2, 0.0, None),
    "A_golem_dash.fbx": (False, 9, 0.0, None),
    "A_golem_dashAttack.fbx": (False, 11, 0.0, None),
    "A_golem_idleToRanged.fbx": (False, 2, 0.63, None),
    "A_golem_rangedAttack.fbx": (False, 2, 0.0, None),
    "A_golem_idle.fbx": (True, 2, 0.0, None),
    "A_golem_run.fbx": (True, 16, 0.0, None),
    "A_golem_damage.fbx": (False, 2, 0.0, None),
    "A_golem_death.fbx": (False, 2, 0.0, None),
    "A_golem_introStandingupp.fbx": (False, 2, 0.0, 16.0),
    "A_golem_getItem.fbx": (False, 2, 0.0, None),
}


# How far the golem's lowest point may go below and above the ground while a clip plays: fists driven
# into the ground, a rolling ball, a leap before a slam.
SINK = 8.0
LIFT = 15.0
# Poses the states rely on, by frame (negative from the end); the top of the model tells lying from standing.
POSES = {
    "A_golem_introStandingupp.fbx": [(0, "lying"), (-1, "standing")],
    "A_golem_death.fbx": [(-1, "lying")],
    "A_golem_idle.fbx": [(0, "standing")],
}
LYING = 65.0
STANDING = 95.0


class Problems:
    def __init__(self):
        self.items = []

    def check(self, condition, text):
        if not condition:
            self.items.append(text)
        return condition


def numbers(element):
    return [float(value) for value in element.text.split()]


def rows_of(matrix):
    """A dumped 4x4 matrix as four rows; assimp's matrices act on column vectors."""
    values = numbers(matrix)
    return [values[i:i + 4] for i in range(0, 16, 4)]


def multiply(a, b):
    return [[sum(a[r][k] * b[k][c] for k in range(4)) for c in range(4)] for r in range(4)]


def transform(matrix, point):
    return [sum(matrix[r][c] * point[c] for c in range(3)) + matrix[r][3] for r in range(3)]


def compose(position, rotation, scaling):
    """Translation x rotation x scaling, from a key's position, quaternion (x, y, z, w) and scale."""
    x, y, z, w = rotation
    turn = [[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
            [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
            [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]]
    return [[turn[r][c] * scaling[c] for c in range(3)] + [position[r]] for r in range(3)] + [[0, 0, 0, 1]]


class Skin:
    """The model's distinct corners with their bone weights, and each bone's offset (bind) matrix."""

    def __init__(self):
        self.corners = {}
        self.offsets = {}

    def add(self, corners, influences):
        for corner, weights in zip(corners, influences):
            self.corners[(tuple(corner), tuple(weights))] = None

    def bones(self):
        return sorted(self.offsets)

    def pose(self, globals_by_name):
        """The corners moved by the bones whose world matrices are given."""
        moved = {bone: multiply(globals_by_name[bone], offset) for bone, offset in self.offsets.items()
                 if bone in globals_by_name}
        posed = []
        for corner, weights in self.corners:
            point = [0.0, 0.0, 0.0]
            for bone, weight in weights:
                point = [p + weight * q for p, q in zip(point, transform(moved[bone], corner))]
            posed.append(point)
        return posed


def dump(path):
    """assimp's XML dump of a file, parsed."""
    with tempfile.TemporaryDirectory() as folder:
        target = os.path.join(folder, "dump.xml")
        result = subprocess.run(["assimp", "dump", path, target, "-s"], capture_output=True, text=True)
        if result.returncode != 0 or not os.path.exists(target):
            raise RuntimeError("assimp could not read " + path + ": " + result.stdout[-300:] + result.stderr[-300:])
        return ElementTree.parse(target).getroot()


def global_settings(path):
    """A few GlobalSettings values straight from the binary FBX records: each property is a run of
    typed fields ('S' + length + text for its name and type names, then the value)."""
    data = open(path, "rb").read()
    settings = {}
    for name, kind in (("UnitScaleFactor", "d"), ("UpAxis", "i"), ("UpAxisSign", "i"), ("FrontAxis", "i"),
                       ("FrontAxisSign", "i"), ("TimeMode", "i")):
        key = name.encode()
        at = data.find(b"S" + struct.pack("<I", len(key)) + key)
        if at < 0:
            continue
        at += 5 + len(key)
        for _ in range(3):
            if data[at:at + 1] != b"S":
                break
            at += 5 + struct.unpack_from("<I", data, at + 1)[0]
        code = data[at:at + 1]
        if code == b"D":
            settings[name] = struct.unpack_from("<d", data, at + 1)[0]
        elif code == b"I":
            settings[name] = struct.unpack_from("<i", data, at + 1)[0]
    return settings


def check_frame(path, problems):
    settings = global_settings(path)
    scale = settings.get("UnitScaleFactor")
    problems.check(scale == 1.0, "units are not centimetres: %r" % scale)
    problems.check((settings.get("UpAxis"), settings.get("UpAxisSign")) == (1, 1), "the up axis is not +Y")
    problems.check((settings.get("FrontAxis"), settings.get("FrontAxisSign")) == (2, 1), "the front axis is not +Z")
    problems.check(settings.get("TimeMode") == FRAMES_30, "the time mode is not 30 frames per second")


def nodes(root):
    """Every node of the dump as (name, 4x4 matrix rows, parent name)."""
    found = []

    def walk(node, parent):
        found.append((node.get("name"), rows_of(node.find("Matrix4")), parent))
        for child in node.findall("NodeList/Node"):
            walk(child, node.get("name"))

    walk(root.find("Node"), None)
    return found


def is_identity(rows):
    return all(abs(rows[r][c] - (1.0 if r == c else 0.0)) < 1e-4 for r in range(4) for c in range(4))


def against_winding(mesh, corners):
    """How many triangles have vertex normals pointing against the normal their winding gives (in
    the file's right-handed frame), and how many triangles with an area there are. The game's
    renderer takes a triangle wound clockwise seen from outside as a front face, so the normals,
    which light the outside, must point against the winding's normal."""
    normals = numbers(mesh.find("Normals"))
    against = 0
    faces = 0
    for face in mesh.findall("FaceList/Face"):
        a, b, c = (corners[int(index)] for index in face.text.split())
        edge1 = [q - p for p, q in zip(a, b)]
        edge2 = [q - p for p, q in zip(a, c)]
        wound = [edge1[1] * edge2[2] - edge1[2] * edge2[1], edge1[2] * edge2[0] - edge1[0] * edge2[2],
                 edge1[0] * edge2[1] - edge1[1] * edge2[0]]
        if sum(w * w for w in wound) < 1e-8:
            continue
        lit = [sum(normals[3 * int(index) + axis] for index in face.text.split()) for axis in range(3)]
        against += sum(w * n for w, n in zip(wound, lit)) < 0.0
        faces += 1
    return against, faces


def check_normals(mesh, corners, problems):
    if problems.check(mesh.find("Normals") is not None, "a mesh has no normals"):
        against, faces = against_winding(mesh, corners)
        problems.check(against == faces, "%d of %d triangles are lit from the side the renderer hides"
                       % (faces - against, faces))


def check_model(data_dir, problems):
    path = os.path.join(data_dir, FOLDER, MODEL)
    check_frame(path, problems)
    root = dump(path).find("Scene")
    meshes = root.findall("MeshList/Mesh")
    problems.check(1 <= len(meshes) <= MAX_MESHES, "%d meshes" % len(meshes))
    skin = Skin()
    bone_names = set()
    corner_count = 0
    low = [math.inf] * 3
    high = [-math.inf] * 3
    toes = []
    for mesh in meshes:
        positions = numbers(mesh.find("Positions"))
        corners = [positions[i:i + 3] for i in range(0, len(positions), 3)]
        corner_count += len(corners)
        for corner in corners:
            low = [min(a, b) for a, b in zip(low, corner)]
            high = [max(a, b) for a, b in zip(high, corner)]
        problems.check(mesh.find("TextureCoords") is not None, "a mesh has no UV layer")
        check_normals(mesh, corners, problems)
        influences = [[] for _ in corners]
        bones = mesh.findall("BoneList/Bone")
        for bone in bones:
            bone_names.add(bone.get("name"))
            skin.offsets[bone.get("name")] = rows_of(bone.find("Matrix4"))
            for weight in bone.findall("WeightList/Weight"):
                influences[int(weight.get("index"))].append((bone.get("name"), float(weight.text)))
        skin.add(corners, influences)
        crowded = sum(1 for each in influences if len(each) > MAX_INFLUENCES)
        unbalanced = sum(1 for each in influences if abs(sum(w for _, w in each) - 1.0) > 1e-3)
        problems.check(crowded == 0, "%d vertices have more than %d influences" % (crowded, MAX_INFLUENCES))
        problems.check(unbalanced == 0, "%d vertices have weights that do not add up to 1" % unbalanced)
        toes += [corner for corner, each in zip(corners, influences) if [b for b, _ in each] == ["Foot_L"]]
    problems.check(0 < len(bone_names) <= MAX_BONES, "%d bones" % len(bone_names))
    problems.check(abs(low[1]) < 0.5, "the feet are not on the origin (lowest y %.2f)" % low[1])
    problems.check(abs(low[0] + high[0]) < 2.0, "the model is not centred on x")
    problems.check(80.0 <= high[1] <= 150.0, "height %.1f is not that of the player" % high[1])
    problems.check(bool(toes) and sum(c[2] for c in toes) / max(len(toes), 1) > 0.0, "the feet do not point to +Z")
    skeleton = [entry for entry in nodes(root) if entry[0] in bone_names]
    names = [entry[0] for entry in skeleton]
    problems.check(len(names) == len(set(names)), "bone names repeat")
    tops = [entry for entry in skeleton if entry[2] not in bone_names]
    problems.check(len(tops) == 1, "the skeleton has %d roots" % len(tops))
    others = [entry for entry in nodes(root) if entry[0] not in bone_names]
    moved = [entry[0] for entry in others if not is_identity(entry[1])]
    problems.check(not moved, "nodes outside the skeleton carry transforms: %s" % moved)
    textures = [prop.text.strip().strip('"') for prop in root.iter("MatProperty") if prop.get("key") == "$tex.file"]
    problems.check(len(textures) == 1 and os.path.normpath(textures[0]).endswith(ALBEDO),
                   "the material's albedo is %s" % textures)
    if textures:
        problems.check(os.path.exists(os.path.join(os.path.dirname(path), textures[0])), "the albedo file is missing")
    size = [b - a for a, b in zip(low, high)]
    return "%d meshes, %d bones, %d corners, %.0f x %.0f x %.0f cm" % (
        len(meshes), len(bone_names), corner_count, *size), skin


def keys(channel, kind):
    found = []
    for key in channel.findall(kind + "KeyList/" + kind + "Key"):
        found.append((float(key.get("time")), numbers(key)))
    return found


def angle_between(a, b):
    """The angle in degrees between two unit quaternions' rotations."""
    return math.degrees(2 * math.acos(min(1.0, abs(sum(x * y for x, y in zip(a, b))))))


def same_rotation(a, b):
    return angle_between(a, b) < 0.5


def same_position(a, b):
    return max(abs(x - y) for x, y in zip(a, b)) < 0.05


def world_matrices(tree, tracks, frame):
    """Every node's world matrix on a frame: its keys where it has them, else its matrix in the file."""
    world = {}
    for name, rows, parent in tree:
        local = compose(*(track[frame][1] for track in tracks[name])) if name in tracks else rows
        world[name] = local if parent is None else multiply(world[parent], local)
    return world


class Take:
    """A clip file's node tree (as nodes() gives it), keys by node (position, rotation and scaling
    lists of (time, values)), frame count and length in seconds."""

    def __init__(self, tree, tracks, frames, length):
        self.tree = tree
        self.tracks = tracks
        self.frames = frames
        self.length = length


def read_take(path, bones, problems):
    """Checks what every clip needs: the file's frame, a skeleton holding the bones, one animation at
    FPS that ends on a frame, every bone keyed once on every frame. Returns the take, or None when the
    file holds no single animation."""
    check_frame(path, problems)
    root = dump(path).find("Scene")
    tree = nodes(root)
    node_names = {entry[0] for entry in tree}
    problems.check(set(bones) <= node_names, "the skeleton is missing %s" % sorted(set(bones) - node_names))
    animations = root.findall("AnimationList/Animation")
    if not problems.check(len(animations) == 1, "%d animations" % len(animations)):
        return None
    animation = animations[0]
    rate = float(animation.get("tick_cnt"))
    span = float(animation.get("duration"))
    frames = round(span) + 1
    problems.check(rate == FPS, "%g frames per second" % rate)
    problems.check(abs(span - round(span)) < 1e-4, "the take does not end on a frame")
    tracks = {channel.get("node"): [keys(channel, kind) for kind in ("Position", "Rotation", "Scaling")]
              for channel in animation.findall("NodeAnimList/NodeAnim")}
    problems.check(set(bones) <= set(tracks), "no keys for %s" % sorted(set(bones) - set(tracks)))
    every_frame = [float(frame) for frame in range(frames)]
    for node, track in tracks.items():
        problems.check(all([time for time, _ in found] == every_frame for found in track),
                       "%s is not keyed once on every frame" % node)
    return Take(tree, tracks, frames, span / rate)


def check_length(take, fewest, longer_than, longest, problems):
    problems.check(take.frames >= fewest, "%d frames, fewer than %d" % (take.frames, fewest))
    problems.check(take.length > longer_than, "%.3f s, not longer than %.2f s" % (take.length, longer_than))
    problems.check(longest is None or take.length <= longest,
                   "%.3f s, longer than %.2f s" % (take.length, longest or 0))


def check_motion(take, bones, loops, problems):
    """A looping clip ends where it starts, and some bone turns; returns the widest turn in degrees."""
    turned = 0.0
    for bone in bones:
        positions, rotations, _ = take.tracks[bone]
        if loops and positions and rotations:
            closes = (same_position(positions[0][1], positions[-1][1])
                      and same_rotation(rotations[0][1], rotations[-1][1]))
            problems.check(closes, "%s does not end where it starts" % bone)
        for _, rotation in rotations:
            turned = max(turned, angle_between(rotations[0][1], rotation))
    problems.check(turned > 2.0, "nothing moves")
    return turned


def check_clip(data_dir, name, skin, problems):
    loops, fewest, shortest, longest = CLIPS[name]
    bones = skin.bones()
    take = read_take(os.path.join(data_dir, FOLDER, name), bones, problems)
    if take is None:
        return ""
    check_length(take, fewest, shortest, longest, problems)
    if problems.items:
        return "%3d frames" % take.frames
    frames, length = take.frames, take.length
    turned = check_motion(take, bones, loops, problems)
    extents = []
    for frame in range(frames):
        heights = [point[1] for point in skin.pose(world_matrices(take.tree, take.tracks, frame))]
        extents.append((min(heights), max(heights)))
    lowest = min(range(frames), key=lambda frame: extents[frame][0])
    highest = max(range(frames), key=lambda frame: extents[frame][0])
    sink, lift = -extents[lowest][0], extents[highest][0]
    problems.check(sink <= SINK, "sinks %.1f cm into the ground on frame %d" % (sink, lowest))
    problems.check(lift <= LIFT, "floats %.1f cm above the ground on frame %d" % (lift, highest))
    for frame, stance in POSES.get(name, []):
        top = extents[frame][1]
        problems.check(top < LYING if stance == "lying" else top > STANDING,
                       "frame %d is not %s (top %.0f cm)" % (frame % frames, stance, top))
    return "%3d frames, %.3f s, %s, bones turn up to %3.0f degrees, lowest point %+5.1f to %+5.1f cm" % (
        frames, length, "loops" if loops else "once", turned, extents[lowest][0], extents[highest][0])


def check_albedo(data_dir, problems):
    data = open(os.path.join(data_dir, ALBEDO), "rb").read()
    if not problems.check(data[:4] == b"DDS " and len(data) >= 128, "not a DDS file"):
        return ""
    height, width = struct.unpack_from("<II", data, 12)
    mips = struct.unpack_from("<I", data, 28)[0]
    flags, _, bits, red, green, blue, alpha = struct.unpack_from("<IIIIIII", data, 80)
    problems.check((bits, red, green, blue, alpha) == (32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000), "not 32-bit RGBA")
    expected = sum(max(1, width >> level) * max(1, height >> level) * 4 for level in range(mips))
    problems.check(len(data) == 128 + expected, "%d bytes for %d mip levels" % (len(data), mips))
    problems.check(mips == int(math.log2(max(width, height))) + 1, "%d mip levels" % mips)
    return "%d x %d RGBA, %d mip levels" % (width, height, mips)


def report(label, check):
    """Runs one file's check, prints its summary and faults; returns the check's result and whether it passed."""
    problems = Problems()
    summary, result = check(problems)
    print("%-30s %s" % (label, summary))
    for item in problems.items:
        print("    FAULT: " + item)
    return result, not problems.items


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    data_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data")
    _, albedo_ok = report(ALBEDO, lambda problems: (check_albedo(data_dir, problems), None))
    skin, model_ok = report(MODEL, lambda problems: check_model(data_dir, problems))
    passed = [albedo_ok, model_ok]
    for name in CLIPS:
        passed.append(report(name, lambda problems: (check_clip(data_dir, name, skin, problems), None))[1])
    print("%d files checked, %d with faults" % (len(passed), passed.count(False)))
    return 0 if all(passed) else 1


if __name__ == "__main__":
    sys.exit(main())
