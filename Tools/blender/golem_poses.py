"""Poses of the golem, written in the rig's frame (see golem_rig): each bone gets
a rotation in degrees about the rig's X (positive tips a hanging limb back and a standing one
forward), Y (positive turns toward the golem's left) and Z (positive swings a hanging left limb
outward and leans a standing one to the golem's right) axes, plus an offset in centimetres. The root
turns about a pivot point of its own, so the golem can roll and fall about its body, not its feet.
pose_spline blends them."""

import math

from mathutils import Euler, Matrix, Vector

import golem_rig
from pose_spline import BonePose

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


class Pose(BonePose):
    """The golem's pose, with its legs reaching for the ground (feet)."""

    BONE_NAMES = BONE_NAMES
    MIRROR_AXIS = 0

    def copy(self):
        pose = Pose.from_values(self.values())
        # Where the legs reach, as feet() was last given it: left then right (sole, forward, pitch).
        pose.targets = self.targets
        return pose

    def mirrored(self):
        pose = super().mirrored()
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
