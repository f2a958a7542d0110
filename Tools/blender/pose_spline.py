"""Smooth blending between key poses on a clip's timeline. A pose type gives values() (a flat list of
numbers), a static from_values() and targets: None, or the feet's placements, which the blend keeps
on the ground by blending them and calling the pose's feet() with the result."""

import math

from fbx_blender_common import mirror_name

AXES = range(3)


class BonePose:
    """Every bone's turn in degrees about the rig's X, Y and Z axes and its offset, and the pivot
    the bone "Root" turns about; the builder methods change the pose and return it. A subclass
    names its bones (BONE_NAMES) and the axis across which its left and right sides mirror."""

    BONE_NAMES = ()
    MIRROR_AXIS = 0

    def __init__(self):
        self.rotations = {name: [0.0, 0.0, 0.0] for name in self.BONE_NAMES}
        self.offsets = {name: [0.0, 0.0, 0.0] for name in self.BONE_NAMES}
        self.pivot = [0.0, 0.0, 0.0]
        self.targets = None

    def turn(self, name, rx=0.0, ry=0.0, rz=0.0):
        self.rotations[name] = [rx, ry, rz]
        return self

    def move(self, name, x=0.0, y=0.0, z=0.0):
        self.offsets[name] = [x, y, z]
        return self

    def both(self, name, rx=0.0, ry=0.0, rz=0.0):
        """Turns the left bone as given and the right one as its mirror image."""
        self.turn(name + "_L", rx, ry, rz)
        return self.turn(name + "_R", *self.mirror_turn([rx, ry, rz]))

    def roll(self, angle, pivot, x=0.0, y=0.0, z=0.0):
        """Turns the whole body about the rig's X axis through a pivot, then shifts it."""
        self.pivot = list(pivot)
        self.turn("Root", angle)
        return self.move("Root", x, y, z)

    def mirror_turn(self, turn):
        """A turn seen in the mirror: the one about the mirror's axis stays, the other two reverse."""
        return [value if axis == self.MIRROR_AXIS else -value for axis, value in zip(AXES, turn)]

    def mirror_point(self, point):
        return [-value if axis == self.MIRROR_AXIS else value for axis, value in zip(AXES, point)]

    def mirrored(self):
        pose = type(self)()
        for name in self.BONE_NAMES:
            pose.rotations[name] = self.mirror_turn(self.rotations[mirror_name(name)])
            pose.offsets[name] = self.mirror_point(self.offsets[mirror_name(name)])
        pose.pivot = self.mirror_point(self.pivot)
        return pose

    def values(self):
        flat = []
        for name in self.BONE_NAMES:
            flat += self.rotations[name] + self.offsets[name]
        return flat + self.pivot

    @classmethod
    def from_values(cls, flat):
        pose = cls()
        for index, name in enumerate(cls.BONE_NAMES):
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
    pose = type(keys[0][1]).from_values(blend(around, frame))
    targets = [targets_at(index) for index in range(segment - 1, segment + 3)]
    if targets[1] is not None and targets[2] is not None:
        targets[0] = targets[0] or targets[1]
        targets[3] = targets[3] or targets[2]
        placed = blend([(at, target) for (at, _), target in zip(around, targets)], frame)
        pose.feet(placed[:3], placed[3:])
    return pose
