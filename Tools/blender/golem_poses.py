"""Poses of the golem and their blending, written in the rig's frame (see golem_rig): each bone gets
a rotation in degrees about the rig's X (positive tips a hanging limb back and a standing one
forward), Y (positive turns toward the golem's left) and Z (positive swings a hanging left limb
outward and leans a standing one to the golem's right) axes, plus an offset in centimetres. The root
turns about a pivot point of its own, so the golem can roll and fall about its body, not its feet."""

import math

from mathutils import Euler, Matrix, Vector

import golem_rig

BONE_NAMES = [bone[0] for bone in golem_rig.all_bones()]
HEADS = {bone[0]: Vector(bone[2]) for bone in golem_rig.all_bones()}
TAILS = {bone[0]: Vector(bone[3]) for bone in golem_rig.all_bones()}


def sole_corners():
    """The foot rock's outline seen from the side: (height, forward) corners relative to the ankle."""
    rock = next(rock for rock in golem_rig.SIDE_ROCKS if rock.bone == "Foot_L")
    ankle = HEADS["Foot_L"]
    return [(rock.centre[1] + up * rock.size[1] / 2 - ankle.y, rock.centre[2] + ahead * rock.size[2] / 2 - ankle.z)
            for up in (-1, 1) for ahead in (-1, 1)]


SOLE_CORNERS = sole_corners()


def ankle_height(pitch):
    """How far the ankle sits above the lowest point of the foot with the toes pointing down by pitch."""
    angle = math.radians(pitch)
    return -min(up * math.cos(angle) - ahead * math.sin(angle) for up, ahead in SOLE_CORNERS)


def forward_angle(vector):
    """The angle in degrees by which a limb swings forward (+Z) from pointing straight down."""
    return math.degrees(math.atan2(vector.z, -vector.y))


class Pose:
    """Every bone's turn and offset; the builder methods change the pose and return it."""

    def __init__(self):
        self.rotations = {name: [0.0, 0.0, 0.0] for name in BONE_NAMES}
        self.offsets = {name: [0.0, 0.0, 0.0] for name in BONE_NAMES}
        self.pivot = [0.0, 0.0, 0.0]
        # Where the legs reach, as feet() was last given it: left then right (sole, forward, pitch).
        self.targets = None

    def copy(self):
        pose = Pose.from_values(self.values())
        pose.targets = self.targets
        return pose

    def turn(self, name, rx=0.0, ry=0.0, rz=0.0):
        self.rotations[name] = [rx, ry, rz]
        return self

    def move(self, name, x=0.0, y=0.0, z=0.0):
        self.offsets[name] = [x, y, z]
        return self

    def both(self, name, rx=0.0, ry=0.0, rz=0.0):
        """Turns the left bone as given and the right one as its mirror image."""
        self.turn(name + "_L", rx, ry, rz)
        return self.turn(name + "_R", rx, -ry, -rz)

    def roll(self, angle, pivot, x=0.0, y=0.0, z=0.0):
        """Turns the whole golem about the rig's X axis through a pivot, then shifts it."""
        self.pivot = list(pivot)
        self.turn("Root", angle)
        return self.move("Root", x, y, z)

    def mirrored(self):
        pose = Pose()
        for name in BONE_NAMES:
            other = golem_rig.mirror_name(name)
            rx, ry, rz = self.rotations[other]
            x, y, z = self.offsets[other]
            pose.rotations[name] = [rx, -ry, -rz]
            pose.offsets[name] = [-x, y, z]
        pose.pivot = [-self.pivot[0], self.pivot[1], self.pivot[2]]
        pose.targets = None if self.targets is None else self.targets[3:] + self.targets[:3]
        return pose

    def root_matrix(self):
        rotation = Euler([math.radians(a) for a in self.rotations["Root"]]).to_matrix().to_4x4()
        pivot = Vector(self.pivot)
        return Matrix.Translation(Vector(self.offsets["Root"]) + pivot) @ rotation @ Matrix.Translation(-pivot)

    def feet(self, left, right):
        """Bends each leg so its foot's lowest point lies at (height, forward position) with the sole
        at the given pitch in degrees (positive points the toes down); only the hips' and root's turns
        about X are taken into account. Blending two poses that both place their feet this way
        blends the targets, so a planted foot stays on the ground in between."""
        self.targets = list(left) + list(right)
        for side, (sole, forward, pitch) in (("_L", left), ("_R", right)):
            ankle = Vector((0.0, sole + ankle_height(pitch), forward))
            self._reach("Thigh" + side, "Shin" + side, "Foot" + side, ankle, pitch)
        return self

    def _reach(self, thigh, shin, foot, ankle, pitch):
        lean = self.rotations["Root"][0] + self.rotations["Hips"][0]
        hip = self.root_matrix() @ (HEADS["Hips"] + Vector(self.offsets["Hips"]))
        thigh_rest = TAILS[thigh] - HEADS[thigh]
        shin_rest = TAILS[shin] - HEADS[shin]
        upper = Vector((0.0, thigh_rest.y, thigh_rest.z)).length
        lower = Vector((0.0, shin_rest.y, shin_rest.z)).length
        reach = Vector((0.0, ankle.y - hip.y, ankle.z - hip.z))
        distance = min(max(reach.length, 1.001 * abs(upper - lower)), 0.999 * (upper + lower))
        aim = forward_angle(reach)
        knee = math.degrees(math.acos((upper ** 2 + distance ** 2 - lower ** 2) / (2 * upper * distance)))
        heel = math.degrees(math.acos((lower ** 2 + distance ** 2 - upper ** 2) / (2 * lower * distance)))
        thigh_x = -(aim + knee - forward_angle(thigh_rest)) - lean
        shin_x = -(aim - heel - forward_angle(shin_rest)) - lean - thigh_x
        self.turn(thigh, thigh_x)
        self.turn(shin, shin_x)
        self.turn(foot, pitch - (lean + thigh_x + shin_x))

    def values(self):
        flat = []
        for name in BONE_NAMES:
            flat += self.rotations[name] + self.offsets[name]
        return flat + self.pivot

    @staticmethod
    def from_values(flat):
        pose = Pose()
        for index, name in enumerate(BONE_NAMES):
            pose.rotations[name] = list(flat[6 * index:6 * index + 3])
            pose.offsets[name] = list(flat[6 * index + 3:6 * index + 6])
        pose.pivot = list(flat[-3:])
        return pose


def slope(before, here, after):
    """The tangent at a key from its neighbours (frame, value): flat at a turning point and never so
    steep that the curve overshoots the next key."""
    left = (here[1] - before[1]) / (here[0] - before[0]) if here[0] != before[0] else 0.0
    right = (after[1] - here[1]) / (after[0] - here[0]) if after[0] != here[0] else 0.0
    if left * right <= 0.0:
        return 0.0
    tangent = (after[1] - before[1]) / (after[0] - before[0])
    return math.copysign(min(abs(tangent), 3 * abs(left), 3 * abs(right)), tangent)


def hermite(k0, k1, k2, k3, frame):
    """The value at a frame between keys k1 and k2, each key a (frame, value) pair."""
    span = k2[0] - k1[0]
    if span == 0:
        return k1[1]
    s = min(1.0, max(0.0, (frame - k1[0]) / span))
    m1, m2 = slope(k0, k1, k2) * span, slope(k1, k2, k3) * span
    return ((2 * s ** 3 - 3 * s ** 2 + 1) * k1[1] + (s ** 3 - 2 * s ** 2 + s) * m1
            + (-2 * s ** 3 + 3 * s ** 2) * k2[1] + (s ** 3 - s ** 2) * m2)


def blend(keys, frame):
    """Blends lists of values given at four key frames [(frame, values)] channel by channel."""
    return [hermite(*[(at, values[channel]) for at, values in keys], frame) for channel in range(len(keys[0][1]))]


def sample(keys, frame, period=None):
    """The pose at a frame, through a cubic spline over the key poses [(frame, Pose)]. With a period
    the keys repeat (the pose at `period` is the pose at 0); without one the ends hold."""
    frames = [key[0] for key in keys]
    values = [key[1].values() for key in keys]
    count = len(keys)

    def wrap(index):
        if period is None:
            return 0, min(max(index, 0), count - 1)
        return divmod(index, count)

    def key_at(index):
        laps, wrapped = wrap(index)
        return frames[wrapped] + laps * (period or 0), values[wrapped]

    def targets_at(index):
        return keys[wrap(index)[1]][1].targets

    if period is not None:
        frame = (frame - frames[0]) % period + frames[0]
    segment = 0
    while segment + 1 < count + (1 if period is not None else 0) and key_at(segment + 1)[0] <= frame:
        segment += 1
    around = [key_at(index) for index in range(segment - 1, segment + 3)]
    pose = Pose.from_values(blend(around, frame))
    targets = [targets_at(index) for index in range(segment - 1, segment + 3)]
    if targets[1] is not None and targets[2] is not None:
        targets[0] = targets[0] or targets[1]
        targets[3] = targets[3] or targets[2]
        placed = blend([(at, target) for (at, _), target in zip(around, targets)], frame)
        pose.feet(placed[:3], placed[3:])
    return pose
