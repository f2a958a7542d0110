# Builds the benchmark character in Blender: a 20,000-triangle tube skinned to a 20-bone chain,
# and 15 clip files of 30 frames each, exported like the game's models (1 unit = 1 cm).
# Run: blender -b --factory-startup --python Tools/make-fbx-benchmark-model.py -- Benchmarks/External/Data
import math
import os
import sys

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fbx_blender_common import BAKE_SETTINGS, EXPORT_SETTINGS, bind_by_height, make_tube, reset_scene

out_dir = os.path.abspath(sys.argv[sys.argv.index("--") + 1])
os.makedirs(out_dir, exist_ok=True)
BONES = 20
SEGMENTS = 100
RINGS = 101
HEIGHT = 200.0

scene = reset_scene(0, 29)

bpy.ops.object.armature_add(enter_editmode=True, location=(0.0, 0.0, 0.0))
armature = bpy.context.active_object
armature.name = "Armature"
edit_bones = armature.data.edit_bones
step = HEIGHT / BONES
previous = edit_bones[0]
previous.name = "Bone00"
previous.head, previous.tail = (0.0, 0.0, 0.0), (0.0, 0.0, step)
for index in range(1, BONES):
    bone = edit_bones.new("Bone%02d" % index)
    bone.head, bone.tail, bone.parent = (0.0, 0.0, step * index), (0.0, 0.0, step * (index + 1)), previous
    previous = bone
bpy.ops.object.mode_set(mode='OBJECT')

mesh, vertices = make_tube("BodyMesh", SEGMENTS, RINGS, 20.0, HEIGHT)
for loop in mesh.loops:
    x, y, z = vertices[loop.vertex_index]
    mesh.uv_layers[0].data[loop.index].uv = (math.atan2(y, x) / (2.0 * math.pi) + 0.5, z / HEIGHT)
body = bpy.data.objects.new("Body", mesh)
scene.collection.objects.link(body)
bind_by_height(body, armature, ["Bone%02d" % index for index in range(BONES)], vertices, step)

bpy.ops.export_scene.fbx(filepath=os.path.join(out_dir, "bench_character.fbx"), object_types={'ARMATURE', 'MESH'},
    bake_anim=False, **EXPORT_SETTINGS)

bpy.context.view_layer.objects.active = armature
for clip in range(15):
    armature.animation_data_create()
    armature.animation_data.action = bpy.data.actions.new("Clip%02d" % clip)
    bpy.ops.object.mode_set(mode='POSE')
    for frame in (0, 15, 29):
        for index, pose_bone in enumerate(armature.pose.bones):
            pose_bone.rotation_mode = 'XYZ'
            phase = math.radians(5.0 + clip * 3.0) * math.sin(frame / 29.0 * math.pi + index * 0.3)
            pose_bone.rotation_euler = (phase, 0.0, phase * 0.5)
            pose_bone.keyframe_insert("rotation_euler", frame=frame)
    bpy.ops.object.mode_set(mode='OBJECT')
    bpy.ops.export_scene.fbx(filepath=os.path.join(out_dir, "bench_clip_%02d.fbx" % clip), object_types={'ARMATURE'},
        **EXPORT_SETTINGS, **BAKE_SETTINGS)
