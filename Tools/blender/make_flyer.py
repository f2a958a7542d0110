"""Builds the flying enemy, a small winged imp, and writes its files into the data folder:

    Textures/T_EnemyFly_Blue.dds, T_enemyfly.dds, T_EnemyFly_Red.dds   its skins (flyer_texture.py)
    Animations/Flying enemy/sk_flying_enemy.fbx                          the skinned model, at rest
    Animations/Flying enemy/a_flying_enemy_<clip>.fbx                    one skeleton-only file per clip

Regenerate them from the repository root with

    blender -b --factory-startup --python Tools/blender/make_flyer.py -- data

and check them with Tools/blender/check_enemy_assets.py. Files are binary FBX 7.4 in centimetres,
Y up, the imp facing +X with its dangling feet on the origin, clips at 30 frames per second baked
on every frame. As with the golem, a run rewrites every file: commit regenerated files only with a
change to the scripts."""

import math
import os
import sys

import bpy
from mathutils import Euler, Matrix, Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from fbx_blender_common import export_skinned, reset_scene, rest_pose  # noqa: E402
import flyer_clips  # noqa: E402
import flyer_rig  # noqa: E402
import flyer_texture  # noqa: E402

FOLDER = os.path.join("Animations", "Flying enemy")
MODEL_FILE = "sk_flying_enemy.fbx"


def bone_basis(rest, pose, name):
    """The pose bone's own matrix that turns the bone about its head by the pose's design-frame turn
    (and, for the root, about the body's pivot and shifted by the pose's offset)."""
    head = flyer_rig.HEADS[name]
    pivot = Vector(flyer_clips.PIVOT) if name == "Root" else head
    offset = Vector(pose.offset) if name == "Root" else Vector()
    turn = Euler([math.radians(a) for a in pose.rotations[name]]).to_matrix().to_4x4()
    design = Matrix.Translation(offset + pivot) @ turn @ Matrix.Translation(-pivot)
    in_file = flyer_rig.TURN @ design @ flyer_rig.TURN.inverted()
    return rest.inverted() @ in_file @ rest


def key_clip(armature, clip):
    action = bpy.data.actions.new(clip.name)
    armature.animation_data_create().action = action
    period = clip.frames - 1 if clip.loop else None
    for frame in range(clip.frames):
        pose = flyer_clips.sample(clip.keys, frame, period)
        for name in flyer_clips.BONE_NAMES:
            bone = armature.pose.bones[name]
            bone.rotation_mode = "QUATERNION"
            bone.matrix_basis = bone_basis(armature.data.bones[name].matrix_local, pose, name)
            bone.keyframe_insert("location", frame=frame)
            bone.keyframe_insert("rotation_quaternion", frame=frame)


def main():
    arguments = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    data_dir = os.path.abspath(arguments[0] if arguments else os.path.join(root, "data"))
    scene = reset_scene()
    texture = flyer_texture.write(data_dir)
    print("wrote the skins beside", texture)
    armature, _ = flyer_rig.build(texture)

    rest_pose(armature)
    export_skinned(os.path.join(data_dir, FOLDER, MODEL_FILE), {"ARMATURE", "MESH"}, False)
    for clip in flyer_clips.CLIPS:
        key_clip(armature, clip)
        scene.name = clip.name
        scene.frame_start = 0
        scene.frame_end = clip.frames - 1
        export_skinned(os.path.join(data_dir, FOLDER, clip.file_name), {"ARMATURE"}, True)


if __name__ == "__main__":
    main()
