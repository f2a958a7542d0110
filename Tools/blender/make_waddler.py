"""Builds the grounded enemy, a squat and wide-jawed waddler, and writes its files into the data folder:

    Textures/T_enemywaddle.dds, T_EnemyWaddle_Blue.dds, T_EnemyWaddle_Red.dds   its skins (waddler_texture.py)
    Animations/Land enemy/sk_land_enemy_rig.fbx                               the skinned model, at rest
    Animations/Land enemy/a_land_enemy_<clip>.fbx                             one skeleton-only file per clip

Regenerate them from the repository root with

    blender -b --factory-startup --python Tools/blender/make_waddler.py -- data

Files are binary FBX 7.4 in centimetres, Y up, the waddler facing +X, clips at 30 frames per second
baked on every frame. The exporter stamps each file with the time and fresh object ids, so a run
rewrites every file even when nothing changed: commit regenerated files only with a change to the
scripts."""

import os
import sys

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path[:0] = [os.path.join(TOOLS, "blender"), TOOLS]
import fbx_blender_common  # noqa: E402
import pose_spline  # noqa: E402
import waddler_clips  # noqa: E402
import waddler_rig  # noqa: E402
import waddler_texture  # noqa: E402

MODEL_PATH = os.path.join("Animations", "Land enemy", "sk_land_enemy_rig.fbx")


def main():
    arguments = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    data_dir = os.path.abspath(arguments[0] if arguments else os.path.join(os.path.dirname(TOOLS), "data"))
    scene = fbx_blender_common.reset_scene()
    textures = waddler_texture.write(data_dir)
    for texture in textures:
        print("wrote", texture)
    armature, _ = waddler_rig.build(textures[0])
    fbx_blender_common.export_model_and_clips(scene, armature, os.path.join(data_dir, MODEL_PATH),
                                              waddler_clips.CLIPS, pose_spline.sample, waddler_clips.BONE_NAMES)


if __name__ == "__main__":
    main()
