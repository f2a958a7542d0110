"""The grounded enemy's poses and its five clips, at 30 frames per second (see fbx_blender_common.Clip
for how frames and loops count).

Poses are written in the rig's frame (see waddler_rig): each bone gets a turn in degrees about the
rig's X axis (the waddler's forward axis: positive rolls its top toward its right, +Z), Y (positive
turns its nose toward its left, -Z) and Z (positive tips an upright bone back and swings a hanging
one forward; the head's positive turn opens the mouth), plus an offset in centimetres. The root
turns about a pivot of its own, so the waddler can rock on one foot and topple over its side.

Frames the game relies on: the run plants its left foot on frame 0 (coming down through frame 23
as the loop wraps) and its right on frame 12, where the step sounds play; the attack crouches with its mouth
open, scurries forward while the game lunges it from 0.3 s to 1.0 s and bites shut on frame 20,
where the bite sounds; the hit recoils for about 0.4 s; the death topples onto the waddler's side
in about a second."""

from fbx_blender_common import Clip
from pose_spline import BonePose

import waddler_rig

BONE_NAMES = [bone[0] for bone in waddler_rig.all_bones()]


class Pose(BonePose):
    BONE_NAMES = BONE_NAMES
    MIRROR_AXIS = 2


# Where each foot's sole meets the ground: the waddler rocks about the planted one.
LEFT_SOLE = (0, 0, -47)


def stand():
    return Pose().turn("Tail", 0, 0, 4).both("Arm", 0, 0, 8)


def breathe():
    """Belly swelling and the mouth a crack open."""
    return (Pose().move("Body", 0, 2, 0).move("Leg_L", 0, -2, 0).move("Leg_R", 0, -2, 0).turn("Head", 0, 0, 7)
            .move("Tongue", 3, 1, 0).turn("Tail", 0, 0, -6).both("Arm", -6, 0, 14))


def step():
    """The left foot just planted flat ahead and the waddler rocked onto it; the right one trails,
    heel up, lifted by the rock."""
    return (Pose().roll(-9, LEFT_SOLE, 0, 6, 0).turn("Body", 0, 6, -4).turn("Head", 0, -4, 6)
            .turn("Leg_L", 0, 0, 14).turn("Foot_L", 0, 0, -14).turn("Leg_R", 0, 0, -20).turn("Foot_R", 0, 0, -10)
            .turn("Arm_L", -10, 0, -30).turn("Arm_R", -10, 0, 35).turn("Tail", 0, -14, 4))


def passing():
    """Upright over the left foot while the right one swings through high."""
    return (Pose().move("Root", 0, 3, 0).turn("Body", 0, 0, -3).turn("Head", 0, 0, 3)
            .move("Leg_L", 0, -3, 0).turn("Leg_R", 0, 0, 8).move("Leg_R", 0, 12, 0).turn("Foot_R", 0, 0, 10)
            .turn("Tail", 0, 0, 8).both("Arm", -15, 0, 5))


def crouch():
    """Sunk onto its legs, head low, about to spring."""
    return (Pose().move("Body", 0, -7, 0).move("Leg_L", 0, 7, 0).move("Leg_R", 0, 7, 0)
            .turn("Body", 0, 0, -6).both("Leg", 0, 0, 6).turn("Head", 0, 0, 4).turn("Tail", 0, 0, 20)
            .both("Arm", 10, 0, -20))


def gape(lean=8.0):
    """Leaning back with the mouth thrown wide open and the tongue out."""
    return (Pose().turn("Body", 0, 0, lean).both("Leg", 0, 0, -lean).turn("Head", 0, 0, 42)
            .move("Tongue", 10, 3, 0).turn("Tongue", 0, 0, -10).turn("Tail", 0, 0, 25).both("Arm", -30, 0, 40))


def scurry(left_ahead, lean):
    """Charging forward with the mouth open, legs paddling under it."""
    forward = 28 if left_ahead else -28
    return (gape(-lean).turn("Leg_L", 0, 0, forward + lean).turn("Leg_R", 0, 0, -forward + lean)
            .move("Root", 0, 10, 0))


def chomp():
    """Jaws snapped shut, thrown forward into the bite."""
    return (Pose().move("Root", 14, 0, 0).turn("Body", 0, 0, -12).both("Leg", 0, 0, 12).turn("Head", 0, 0, -4)
            .turn("Tail", 0, 0, 30).both("Arm", 20, 0, -30))


def recoil(strength):
    """Knocked back: tipped onto its heels, mouth agape, arms flung up."""
    return (Pose().move("Root", -8 * strength, 0, 0).turn("Body", 0, 0, 14 * strength)
            .both("Leg", 0, 0, -14 * strength).turn("Head", 0, 8 * strength, 22 * strength)
            .both("Arm", -40 * strength, 0, 50 * strength).turn("Tail", 0, 0, -20 * strength))


# The middle of the round body: it topples about it, rolling over its right flank.
MIDDLE = (0, 72, 0)


def topple(angle, lift):
    """Tipping over onto its right side, mouth lolling, legs and arms stuck out."""
    return (Pose().roll(angle, MIDDLE, 0, lift, 0).turn("Head", 0, 0, 20).move("Tongue", 14, 0, 0)
            .turn("Tongue", 0, 0, -20).both("Leg", -25, 0, 20).turn("Arm_R", 50, 0, 40).turn("Arm_L", -40, 0, 30)
            .turn("Tail", 0, 20, 0))


CLIPS = [
    Clip("a_land_enemy_idle", 41, True, [(0, stand()), (20, breathe())]),
    Clip("a_land_enemy_run", 25, True, [(0, step()), (6, passing()), (12, step().mirrored()),
                                        (18, passing().mirrored())]),
    Clip("a_land_enemy_attack", 34, True, [
        (0, stand()), (5, crouch()), (9, gape()), (12, scurry(True, 6)), (15, scurry(False, 8)),
        (18, scurry(True, 10)), (20, chomp()), (25, chomp().turn("Head", 0, 0, -2))]),
    Clip("a_land_enemy_hit", 13, False, [(0, stand()), (3, recoil(1.0)), (7, recoil(0.5)), (12, stand())]),
    Clip("a_land_enemy_death", 31, False, [
        (0, stand()), (4, recoil(1.2)), (10, recoil(0.8).roll(8, MIDDLE, 0, 8, 0)), (18, topple(45, 17)),
        (24, topple(84, 8)), (27, topple(76, 12)), (30, topple(84, 8))]),
]
