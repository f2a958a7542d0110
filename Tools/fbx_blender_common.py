# Scene set-up and shapes shared by the Blender scripts that make FBX models.
import math

import bpy


def reset_scene(first_frame=1, last_frame=1):
    """An empty scene in which 1 Blender unit is 1 cm, at 30 frames per second."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.unit_settings.system = 'METRIC'
    scene.unit_settings.scale_length = 0.01
    scene.unit_settings.length_unit = 'CENTIMETERS'
    scene.render.fps = 30
    scene.frame_start = first_frame
    scene.frame_end = last_frame
    return scene


# The exporter settings that give files the importer expects.
EXPORT_SETTINGS = dict(use_selection=False, apply_unit_scale=True, apply_scale_options='FBX_SCALE_NONE',
    bake_space_transform=False, add_leaf_bones=False, path_mode='RELATIVE')
BAKE_SETTINGS = dict(bake_anim=True, bake_anim_step=1.0, bake_anim_simplify_factor=0.0, bake_anim_use_all_actions=False,
    bake_anim_use_nla_strips=False, bake_anim_force_startend_keying=True)


def make_tube(name, segments, rings, radius, height):
    """An open tube along +Z as quads; returns the mesh and its vertex positions."""
    vertices = []
    for ring in range(rings):
        z = height * ring / (rings - 1)
        for segment in range(segments):
            angle = 2.0 * math.pi * segment / segments
            vertices.append((radius * math.cos(angle), radius * math.sin(angle), z))
    faces = []
    for ring in range(rings - 1):
        for segment in range(segments):
            a = ring * segments + segment
            b = ring * segments + (segment + 1) % segments
            faces.append((a, b, b + segments, a + segments))
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata(vertices, [], faces)
    mesh.update()
    mesh.uv_layers.new(name="UVMap")
    return mesh, vertices


def bind_by_height(body, armature, bone_names, vertices, bone_length):
    """Skins the body to a chain of bones along +Z, each vertex shared by its two nearest bones."""
    body.parent = armature
    body.modifiers.new("Armature", 'ARMATURE').object = armature
    groups = [body.vertex_groups.new(name=name) for name in bone_names]
    last = len(bone_names) - 1
    for index, (_, _, z) in enumerate(vertices):
        t = min(z / bone_length, float(last))
        lower = min(int(t), last)
        weight = t - lower
        if lower < last and weight > 0.0:
            groups[lower].add([index], 1.0 - weight, 'REPLACE')
            groups[lower + 1].add([index], weight, 'REPLACE')
        else:
            groups[lower].add([index], 1.0, 'REPLACE')
