"""Builds the player character, a stocky rock golem, and writes its files into the data folder:

    Textures/PlayerTexture.dds                  its albedo (player_texture.py)
    Animations/Golem/SK_golem.fbx               the skinned model, in its rest pose
    Animations/Golem/A_golem_<clip>.fbx         one skeleton-only file per clip (golem_clips.py)

Regenerate them from the repository root with

    blender -b --factory-startup --python Tools/blender/make_player.py -- data

and check them with Tools/blender/check_player_assets.py. Files are binary FBX 7.4 in centimetres,
Y up, the golem facing +Z, clips at 30 frames per second baked on every frame. The exporter stamps
each file with the time and fresh object ids, so a run rewrites every file even when nothing changed:
commit regenerated files only with a change to the scripts."""

import math
import os
import sys

import bpy
from mathutils import Euler, Matrix, Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from fbx_blender_common import export_skinned, reset_scene, rest_pose  # noqa: E402
import golem_clips  # noqa: E402
import golem_poses  # noqa: E402
import golem_rig  # noqa: E402
import player_texture  # noqa: E402

MODEL_PATH = os.path.join("Animations", "Golem", "SK_golem.fbx")

def bone_basis(rest, pose, name):
    """The pose bone's own matrix that puts the bone where the pose's rig-frame turn and offset say."""
    head = rest.to_translation()
    pivot = Vector(pose.pivot) - head if name == "Root" else Vector()
    turn = Euler([math.radians(a) for a in pose.rotations[name]]).to_matrix().to_4x4()
    around_head = (Matrix.Translation(Vector(pose.offsets[name]) + pivot) @ turn @ Matrix.Translation(-pivot))
    return rest.inverted() @ Matrix.Translation(head) @ around_head @ Matrix.Translation(-head) @ rest


def key_clip(armature, clip):
    action = bpy.data.actions.new(clip.name)
    armature.animation_data_create().action = action
    period = clip.frames - 1 if clip.loop else None
    for frame in range(clip.frames):
        pose = golem_poses.sample(clip.keys, frame, period)
        for name in golem_poses.BONE_NAMES:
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
    texture = player_texture.write(data_dir)
    print("wrote", texture)
    armature, _ = golem_rig.build(texture)

    rest_pose(armature)
    export_skinned(os.path.join(data_dir, MODEL_PATH), {"ARMATURE", "MESH"}, False)
    for clip in golem_clips.CLIPS:
        key_clip(armature, clip)
        scene.name = clip.name
        scene.frame_start = 0
        scene.frame_end = clip.frames - 1
        export_skinned(os.path.join(data_dir, os.path.dirname(MODEL_PATH), clip.file_name), {"ARMATURE"}, True)


if __name__ == "__main__":
    main()
