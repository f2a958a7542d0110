"""The flying imp's clips as key poses on a 30 frames per second timeline.

Poses are written in the rig's design frame (see flyer_rig): each bone gets a turn in degrees about
the X (positive tips a hanging limb back, a standing one forward and curls the tail up), Y (positive
sweeps the left wing back) and Z (positive raises the left wing) axes, about its head. The right side
mirrors the left. The root also takes an offset and turns about a pivot in the middle of the body.

See fbx_blender_common.Clip for how frames and loops count. Frames the game relies on: the wings
beat down on frames 7, 23, 39 and 55 of the move clip (its flapping sound); the attack's claws rake
from frame 18, where the strike lands 0.6 s in, through frame 23 (the strike sound); the death ends
lying on the ground."""

from fbx_blender_common import Clip

import flyer_rig

BONE_NAMES = [bone[0] for bone in flyer_rig.all_bones()]
PIVOT = (0.0, 45.0, 0.0)


class Pose:
    """Every bone's turn, and the root's offset; the builder methods change the pose and return it."""

    def __init__(self):
        self.rotations = {name: [0.0, 0.0, 0.0] for name in BONE_NAMES}
        self.offset = [0.0, 0.0, 0.0]
        self.pivot = list(PIVOT)
        # No feet to keep on the ground: the imp flies.
        self.targets = None

    @property
    def offsets(self):
        return {name: self.offset if name == "Root" else [0.0, 0.0, 0.0] for name in BONE_NAMES}

    def copy(self):
        return Pose.from_values(self.values())

    def turn(self, name, rx=0.0, ry=0.0, rz=0.0):
        self.rotations[name] = [rx, ry, rz]
        return self

    def both(self, name, rx=0.0, ry=0.0, rz=0.0):
        self.turn(name + "_L", rx, ry, rz)
        return self.turn(name + "_R", rx, -ry, -rz)

    def move(self, x=0.0, y=0.0, z=0.0):
        self.offset = [x, y, z]
        return self

    def values(self):
        flat = []
        for name in BONE_NAMES:
            flat += self.rotations[name]
        return flat + self.offset

    @staticmethod
    def from_values(flat):
        pose = Pose()
        for index, name in enumerate(BONE_NAMES):
            pose.rotations[name] = list(flat[3 * index:3 * index + 3])
        pose.offset = list(flat[-3:])
        return pose


def hover(lift=0.0, sway=0.0):
    """Hanging in the air: leaning in, claws held ready, legs and tail dangling."""
    return (Pose().move(0, lift, 0).turn("Chest", 6).turn("Head", -8, sway * 0.3)
            .both("UpperArm", -35, 0, -10).both("LowerArm", -45).both("Hand", -20)
            .both("Thigh", -25).both("Shin", 40).both("Foot", 30)
            .turn("Tail1", -10, sway).turn("Tail2", 12, sway * 0.8).turn("Tail3", 18, sway * 0.6))


def wings(pose, raise_, sweep=0.0, fold=0.0):
    """Sets both wings: raised by raise_ degrees at the shoulder (negative beats down), swept back,
    and folded at the wrist; the outer bones follow part of the shoulder's raise, so the wing bends
    like a whip."""
    return (pose.both("Wing1", 0, sweep, raise_).both("Wing2", 0, fold * 0.5, raise_ * 0.3 - fold)
            .both("Finger1", 0, 0, raise_ * 0.2).both("Finger2", 0, fold * 0.3, raise_ * 0.1)
            .both("Finger3", 0, fold * 0.3, 0))


def flap_keys(first, sways):
    """One beat per sway value, 16 frames each from `first`: the wings top out on its frame 1 and
    end the downstroke on frame 8, while the body sinks and then rises on the beat."""
    keys = []
    for index, sway in enumerate(sways):
        start = first + 16 * index
        keys.append((start + 1, wings(hover(-2.5, sway), 58, 12)))
        keys.append((start + 8, wings(hover(2.5, sway * 0.5), -42, -14, 10)))
    return keys


def rear_back(tremble=0.0):
    """Drawn up and back, claws overhead, wings high."""
    pose = (hover(6).move(0, 6, -10).turn("Root", -22).turn("Chest", -10, 0, tremble).turn("Head", -18)
            .both("UpperArm", -150, 0, 20).both("LowerArm", -35).both("Hand", 10)
            .turn("Tail1", 25).turn("Tail2", 20).turn("Tail3", 20))
    return wings(pose, 62, 20)


def lunge(reach, arm):
    """Thrown forward at the player, claws raking down through `arm` degrees, wings beating."""
    pose = (hover().move(0, -6, reach).turn("Root", 28).turn("Chest", 14).turn("Head", -30)
            .both("UpperArm", arm, 0, -15).both("LowerArm", -20).both("Hand", -30)
            .both("Thigh", -60).both("Shin", 70).turn("Tail1", -25).turn("Tail2", -10))
    return wings(pose, -48, -18, 8)


def recoil(strength):
    """Knocked back: head snapped up, wings flung open and back, limbs splayed."""
    pose = (hover().move(0, 4 * strength, -14 * strength).turn("Root", -26 * strength)
            .turn("Head", -34 * strength, 0, 10 * strength)
            .both("UpperArm", -20, 0, 45 * strength).both("LowerArm", -20).both("Thigh", 10 * strength)
            .both("Shin", 20).turn("Tail1", 30 * strength))
    return wings(pose, 45 * strength, 35 * strength)


def slump():
    """Gone limp in the air: head and arms hanging, wings folding."""
    pose = (hover(-6).turn("Root", 20).turn("Chest", 20).turn("Head", 45, 20)
            .both("UpperArm", 10, 0, -5).both("LowerArm", -5).both("Hand", 0)
            .both("Thigh", 5).both("Shin", 10).both("Foot", 5).turn("Tail1", -30).turn("Tail2", 0).turn("Tail3", 0))
    return wings(pose, -30, -10, 50)


def tumble():
    """Falling backwards, limbs and wings flung up by the fall."""
    pose = (hover(-4).turn("Root", -50).turn("Chest", -10).turn("Head", -30, 25)
            .both("UpperArm", -120, 0, 30).both("LowerArm", -20).both("Thigh", -50).both("Shin", 40)
            .turn("Tail1", 40).turn("Tail2", 20))
    return wings(pose, 30, 30, 30)


def lying():
    """On its back on the ground, wings spread flat beneath it, tail curled aside, legs drawn up."""
    pose = (Pose().move(0, -28, -4).turn("Root", -86).turn("Head", 10, 45)
            .both("UpperArm", -20, 0, 40).both("LowerArm", -20)
            .both("Thigh", -70).both("Shin", 80).both("Foot", 20)
            .turn("Tail1", 70, 30).turn("Tail2", 20, 20).turn("Tail3", 10))
    return wings(pose, 5, -5, 15)


CLIPS = [
    Clip("a_flying_enemy_move", 65, True, flap_keys(0, (10, -10, 10, -10))),
    Clip("a_flying_enemy_attack", 31, True, [
        (0, wings(hover(), 20)), (6, rear_back()), (11, rear_back(3)), (14, rear_back(-3)),
        (18, lunge(26, -60)), (22, lunge(32, 20)), (26, wings(hover(2).move(0, 2, 12), 50, 10)),
    ]),
    Clip("a_flying_enemy_hit", 13, False, [
        (0, wings(hover(), 20)), (3, recoil(1.0)), (7, recoil(0.5)), (12, wings(hover(), 20)),
    ]),
    Clip("a_flying_enemy_death", 31, False, [
        (0, wings(hover(), 20)), (4, recoil(1.3)), (11, slump()), (19, tumble()),
        (26, lying().move(0, -24, -4)), (30, lying()),
    ]),
]
