"""Every clip the player's animator plays, as key poses on a 30 frames per second timeline (see
fbx_blender_common.Clip for how frames and loops count). Frame numbers the game relies on: the run
plants the left foot on frame 6 and the right on frame 14 (footsteps); the dash attack is entered
0.2 s (6 frames) in, lunges until frame 10 and lands its blow on frame 10; the raise to aim reaches
the aiming pose before 0.63 s (frame 19), where a repeated aim starts it; the stand-up's first frame
is the lying pose."""

from fbx_blender_common import Clip
from golem_poses import Pose


def stand():
    return (Pose().move("Hips", 0, -1.5, 0).turn("Spine", 3).turn("Chest", 5).turn("Head", -7)
            .both("UpperArm", -6, 0, 5).both("LowerArm", -18).both("Hand", -5)
            .feet((0, 0.5, 0), (0, 0.5, 0)))


def breathe_in():
    return (stand().move("Hips", 0, -2.4, 0).turn("Spine", 4.5).turn("Chest", 2.5).turn("Head", -5)
            .both("UpperArm", -7, 0, 8).both("LowerArm", -23).feet((0, 0.5, 0), (0, 0.5, 0)))


def crouch(depth=12):
    return (Pose().move("Hips", 0, -depth, 2).turn("Hips", 8).turn("Spine", 22).turn("Chest", 16).turn("Head", -12)
            .both("UpperArm", -38, 0, 6).both("LowerArm", -48).both("Hand", -10)
            .feet((0, 3, 0), (0, -2, 0)))


def run_contact():
    """Left heel strikes ahead while the right foot pushes off behind; the right arm swings forward."""
    return (Pose().move("Hips", 0, -3.5, 0).turn("Hips", 4, -7).turn("Spine", 10, 3).turn("Chest", 6, 9)
            .turn("Head", -14, -5).turn("UpperArm_L", 32, 0, 8).turn("UpperArm_R", -40, 0, -6)
            .both("LowerArm", -58).both("Hand", -10)
            .feet((0, 21, -14), (5, -19, 35)))


def run_passing():
    """The right foot carries the weight under the body while the left swings through, lifted."""
    return (Pose().move("Hips", 0, 1.5, 0).turn("Hips", 4).turn("Spine", 10).turn("Chest", 6).turn("Head", -14)
            .turn("UpperArm_L", -8, 0, 7).turn("UpperArm_R", 6, 0, -7).both("LowerArm", -62).both("Hand", -10)
            .feet((15, 3, 5), (0, -3, 0)))


def curl():
    return (Pose().move("Hips", 0, -6, 0).turn("Spine", 38).turn("Chest", 32).turn("Head", 30)
            .both("UpperArm", -75, 0, -6).both("LowerArm", -75).both("Hand", -20)
            .both("Thigh", -100).both("Shin", 125).both("Foot", 10))


# Where the curled-up golem's middle is, and how high it rides while rolling over the ground.
BALL_CENTRE = (0, 47, 25)
BALL_HEIGHT = 40


def ball(angle):
    return curl().roll(angle, BALL_CENTRE, 0, BALL_HEIGHT - BALL_CENTRE[1], -BALL_CENTRE[2])


def arms_overhead(stance):
    return (stance.turn("Spine", -10).turn("Chest", -10).turn("Head", -12)
            .both("UpperArm", -165, 0, -14).both("LowerArm", -35).both("Hand", -15))


def slam(depth):
    """Both fists driven into the ground ahead, legs in a wide lunge."""
    return (Pose().move("Hips", 0, -depth, 4).turn("Hips", 10).turn("Spine", 30).turn("Chest", 24).turn("Head", -28)
            .both("UpperArm", -75, 0, -8).both("LowerArm", -12).both("Hand", 10)
            .feet((0, 16, -5), (0, -16, 10)))


def hook_windup():
    """Right fist drawn back beside the head, body turned away from the blow."""
    return (Pose().move("Hips", 0, -5, -2).turn("Hips", 0, -10).turn("Spine", 8, -12).turn("Chest", 4, -24)
            .turn("Head", -8, 25).turn("UpperArm_R", 20, 0, -55).turn("LowerArm_R", -95).turn("Hand_R", -15)
            .turn("UpperArm_L", -45, 0, 10).turn("LowerArm_L", -35)
            .feet((0, 12, 0), (0, -10, 0)))


def hook_strike(turn):
    """The right fist swept across in front, body turned into the blow."""
    return (Pose().move("Hips", 0, -6, 3).turn("Hips", 4, 12).turn("Spine", 12, 14).turn("Chest", 8, turn)
            .turn("Head", -14, -turn * 0.6).turn("UpperArm_R", -85, 25, -10).turn("LowerArm_R", -30)
            .turn("Hand_R", -5)
            .turn("UpperArm_L", 25, 0, 12).turn("LowerArm_L", -40)
            .feet((0, 14, 0), (0, -12, 5)))


def aim():
    """Both fists held out ahead at shoulder height, ready to throw."""
    return (Pose().move("Hips", 0, -3, 0).turn("Spine", 2).turn("Chest", -2).turn("Head", -4)
            .both("UpperArm", -84, 0, -10).both("LowerArm", -8).both("Hand", -12)
            .feet((0, 8, 0), (0, -8, 0)))


def recoil():
    return (Pose().move("Hips", 0, -3, -4).turn("Spine", -4).turn("Chest", -10).turn("Head", -10)
            .both("UpperArm", -105, 0, -6).both("LowerArm", -2).both("Hand", 12)
            .feet((0, 9, 0), (0, -10, 0)))


def flinch(strength):
    return (Pose().move("Hips", 0, -3, -4 * strength).turn("Spine", -12 * strength).turn("Chest", -14 * strength)
            .turn("Head", -18 * strength, 10 * strength)
            .both("UpperArm", 20 * strength, 0, 28 * strength).both("LowerArm", -25).both("Hand", -10)
            .feet((0, 4, 0), (0, -6 * strength, 0)))


def buckle():
    """Knees giving way, head sagging."""
    return (Pose().move("Hips", 0, -16, 4).turn("Hips", 10).turn("Spine", 22).turn("Chest", 14).turn("Head", 28)
            .both("UpperArm", -15, 0, 10).both("LowerArm", -70)
            .feet((0, 14, 0), (0, 2, 0)))


# The tips of the toes: the golem topples forward over them.
TOES = (0, 0, 21)


def face_down(angle, lift):
    """Toppled forward about the toes: arms flung out along the ground, head turned aside."""
    return (Pose().roll(angle, TOES, 0, lift, 0).turn("Head", 0, 55)
            .both("UpperArm", -10, 0, 80).both("LowerArm", -10).both("Shin", 8).both("Foot", 30))


def lying():
    """On its back, feet toward +Z, the shoulders propped up on the rocks of its back."""
    return (Pose().roll(-80, (0, 38, 0), 0, -17, 0).turn("Head", -6)
            .both("UpperArm", 4, 0, 10).both("LowerArm", -5).both("Thigh", 0).both("Shin", 2).both("Foot", -30))


def sitting():
    return (Pose().move("Hips", 0, -19, 0).turn("Spine", -12).turn("Chest", 4).turn("Head", -6)
            .both("UpperArm", 32, 0, 14).both("LowerArm", -6).both("Hand", 30)
            .feet((0, 30, -40), (0, 30, -40)))


def tucked():
    """Still sitting, knees drawn up and feet pulled in, leaning forward to rise."""
    return (Pose().move("Hips", 0, -19, 0).turn("Spine", 18).turn("Chest", 12).turn("Head", -20)
            .both("UpperArm", 20, 0, 22).both("LowerArm", -10).both("Hand", 20)
            .feet((0, 12, 0), (0, 6, 10)))


def kneeling():
    """Right knee on the ground, left foot planted, left hand on the left knee."""
    return (Pose().move("Hips", 0, -13, -4).turn("Spine", 20).turn("Chest", 10).turn("Head", -22)
            .turn("UpperArm_L", -45, 0, -5).turn("LowerArm_L", -40)
            .turn("UpperArm_R", -25, 0, -8).turn("LowerArm_R", -20)
            .feet((0, 18, 0), (1, -25, 80)))


def flex():
    """Standing tall, chest out, fists up beside the head."""
    return (Pose().move("Hips", 0, -4, 0).turn("Spine", -6).turn("Chest", -10).turn("Head", -22)
            .both("UpperArm", -15, 0, 72).both("LowerArm", -95).both("Hand", -10)
            .feet((0, 6, 0), (0, -6, 0)))


def triumph():
    return (Pose().move("Hips", 0, -2, 0).turn("Spine", -6).turn("Chest", -10).turn("Head", -24)
            .both("UpperArm", -172, 0, 16).both("LowerArm", -12).both("Hand", -20)
            .feet((0, 3, 0), (0, -3, 0)))


def hug_core():
    return (stand().turn("Chest", 10).turn("Head", 8)
            .both("UpperArm", -42, 0, -16).both("LowerArm", -105).both("Hand", -20))


def tremble(pose, amount):
    return pose.copy().turn("Chest", pose.rotations["Chest"][0], pose.rotations["Chest"][1], amount)


def windup_top():
    return arms_overhead(Pose().move("Hips", 0, -7, -2).turn("Hips", -4).feet((0, 14, 0), (0, -14, 0)))


def leap():
    return arms_overhead(Pose().move("Hips", 0, 10, 6).feet((12, 4, 20), (10, -6, 20)))


def hook(frames, mirrored):
    """A hooking swing of the right fist, or with mirrored of the left: wind-up, blow, follow-through
    and back to standing on the given frames."""
    poses = [hook_windup(), hook_strike(34), hook_strike(46), hook_strike(42), stand()]
    return [(frame, pose.mirrored() if mirrored else pose) for frame, pose in zip(frames, poses)]


CLIPS = [
    Clip("A_golem_idle", 61, True, [(0, stand()), (30, breathe_in())]),
    Clip("A_golem_run", 17, True, [(2, run_passing().mirrored()), (6, run_contact()), (10, run_passing()),
                                   (14, run_contact().mirrored())]),
    Clip("A_golem_dash", 16, False, [
        (0, stand()), (2, crouch()), (3, ball(0)), (6, ball(120)), (9, ball(240)), (12, ball(360)),
        (14, crouch().roll(360, BALL_CENTRE)), (15, stand().roll(360, BALL_CENTRE))]),
    Clip("A_golem_dashAttack", 25, False, [
        (0, crouch()), (4, arms_overhead(crouch(4))), (7, leap()), (10, slam(15)), (13, slam(15.5)),
        (18, crouch(6)), (24, stand())]),
    Clip("A_golem_windupCharge", 24, False, [
        (0, stand()), (8, windup_top()), (14, windup_top().both("UpperArm", -170, 0, -14)),
        (17, tremble(windup_top(), 2.5)), (19, tremble(windup_top(), -2.5)), (21, tremble(windup_top(), 2.5)),
        (23, windup_top())]),
    Clip("A_golem_chargeAttack", 24, False, [
        (0, windup_top()), (3, slam(8).both("UpperArm", -120, 0, -6)), (5, slam(15)), (12, slam(15.5)),
        (18, crouch(6)), (23, stand())]),
    Clip("A_golem_meleeAttack_01", 18, False, hook((0, 3, 6, 10, 17), False)),
    Clip("A_golem_meleeAttack_02", 20, False, hook((0, 3, 6, 11, 19), True)),
    Clip("A_golem_idleToRanged", 25, False, [
        (0, stand()), (9, aim().both("UpperArm", -50, 0, -4)), (17, aim()), (24, aim())]),
    Clip("A_golem_rangedAttack", 12, False, [
        (0, aim()), (2, recoil()), (6, aim().both("UpperArm", -90, 0, -9)), (11, aim())]),
    Clip("A_golem_damage", 14, False, [(0, stand()), (3, flinch(1.0)), (7, flinch(0.6)), (13, stand())]),
    Clip("A_golem_death", 45, False, [
        (0, stand()), (5, flinch(1.3)), (13, buckle()), (20, buckle().roll(20, TOES)),
        (24, buckle().roll(50, TOES, 0, 6, 0)), (28, face_down(84, 6)), (31, face_down(78, 8)),
        (35, face_down(88, 10)), (44, face_down(88, 10))]),
    Clip("A_golem_introStandingupp", 150, False, [
        (0, lying()), (15, lying()), (40, sitting()), (52, sitting()), (62, tucked()), (75, kneeling()),
        (88, kneeling()), (104, stand()), (118, flex()), (132, flex()), (149, stand())]),
    Clip("A_golem_getItem", 45, False, [
        (0, stand()), (8, crouch(8)), (18, triumph()), (28, triumph()), (36, hug_core()), (44, stand())]),
]
