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

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import fbx_blender_common  # noqa: E402
import flyer_clips  # noqa: E402
import flyer_rig  # noqa: E402
import flyer_texture  # noqa: E402
import pose_spline  # noqa: E402

MODEL_PATH = os.path.join("Animations", "Flying enemy", "sk_flying_enemy.fbx")


def main():
    arguments = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    data_dir = os.path.abspath(arguments[0] if arguments else os.path.join(root, "data"))
    scene = fbx_blender_common.reset_scene()
    texture = flyer_texture.write(data_dir)
    print("wrote the skins beside", texture)
    armature, _ = flyer_rig.build(texture)
    # The poses are written facing +Z; the file's imp faces +X.
    fbx_blender_common.export_model_and_clips(scene, armature, os.path.join(data_dir, MODEL_PATH), flyer_clips.CLIPS,
                                              pose_spline.sample, flyer_clips.BONE_NAMES, flyer_rig.TURN)


if __name__ == "__main__":
    main()
