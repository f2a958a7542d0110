# Builds the benchmark character in Blender: a 20,000-triangle tube skinned to a 20-bone chain,
# and 15 clip files of 30 frames each, exported like the game's models (1 unit = 1 cm).
# Run: blender -b --factory-startup --python Tools/make-fbx-benchmark-model.py -- Benchmarks/External/Data
import math
import os
import sys

import bpy

out_dir = os.path.abspath(sys.argv[sys.argv.index("--") + 1])
os.makedirs(out_dir, exist_ok=True)
BONES = 20
SEGMENTS = 100
RINGS = 101
HEIGHT = 200.0

bpy.ops.wm.read_factory_settings(use_empty=True)
scene = bpy.context.scene
scene.unit_settings.system = 'METRIC'
scene.unit_settings.scale_length = 0.01
scene.render.fps = 30
scene.frame_start = 0
scene.frame_end = 29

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

vertices = []
for ring in range(RINGS):
    z = HEIGHT * ring / (RINGS - 1)
    for segment in range(SEGMENTS):
        angle = 2.0 * math.pi * segment / SEGMENTS
        vertices.append((20.0 * math.cos(angle), 20.0 * math.sin(angle), z))
faces = []
for ring in range(RINGS - 1):
    for segment in range(SEGMENTS):
        a = ring * SEGMENTS + segment
        b = ring * SEGMENTS + (segment + 1) % SEGMENTS
        faces.append((a, b, b + SEGMENTS, a + SEGMENTS))
mesh = bpy.data.meshes.new("BodyMesh")
mesh.from_pydata(vertices, [], faces)
mesh.update()
mesh.uv_layers.new(name="UVMap")
for loop in mesh.loops:
    x, y, z = vertices[loop.vertex_index]
    mesh.uv_layers[0].data[loop.index].uv = (math.atan2(y, x) / (2.0 * math.pi) + 0.5, z / HEIGHT)
body = bpy.data.objects.new("Body", mesh)
scene.collection.objects.link(body)
body.parent = armature
body.modifiers.new("Armature", 'ARMATURE').object = armature
groups = [body.vertex_groups.new(name="Bone%02d" % index) for index in range(BONES)]
for index, (_, _, z) in enumerate(vertices):
    t = min(z / step, BONES - 1.0)
    lower = min(int(t), BONES - 1)
    weight = t - lower
    groups[lower].add([index], 1.0 - weight, 'REPLACE')
    if lower + 1 < BONES and weight > 0.0:
        groups[lower + 1].add([index], weight, 'REPLACE')

settings = dict(use_selection=False, apply_unit_scale=True, apply_scale_options='FBX_SCALE_NONE', bake_space_transform=False,
    add_leaf_bones=False, bake_anim_step=1.0, bake_anim_simplify_factor=0.0, bake_anim_use_all_actions=False,
    bake_anim_use_nla_strips=False, bake_anim_force_startend_keying=True)
bpy.ops.export_scene.fbx(filepath=os.path.join(out_dir, "bench_character.fbx"), object_types={'ARMATURE', 'MESH'},
    bake_anim=False, **settings)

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
        bake_anim=True, **settings)
