"""Smooth blending between key poses on a clip's timeline. A pose type gives values() (a flat list of
numbers), a static from_values() and targets: None, or the feet's placements, which the blend keeps
on the ground by blending them and calling the pose's feet() with the result."""

import math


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
