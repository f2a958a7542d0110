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

import os
import sys

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path[:0] = [os.path.join(TOOLS, "blender"), TOOLS]
import fbx_blender_common  # noqa: E402
import golem_clips  # noqa: E402
import golem_poses  # noqa: E402
import golem_rig  # noqa: E402
import player_texture  # noqa: E402
import pose_spline  # noqa: E402

MODEL_PATH = os.path.join("Animations", "Golem", "SK_golem.fbx")


def main():
    arguments = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    data_dir = os.path.abspath(arguments[0] if arguments else os.path.join(os.path.dirname(TOOLS), "data"))
    scene = fbx_blender_common.reset_scene()
    texture = player_texture.write(data_dir)
    print("wrote", texture)
    armature, _ = golem_rig.build(texture)
    fbx_blender_common.export_model_and_clips(scene, armature, os.path.join(data_dir, MODEL_PATH), golem_clips.CLIPS,
                                              pose_spline.sample, golem_poses.BONE_NAMES)


if __name__ == "__main__":
    main()
