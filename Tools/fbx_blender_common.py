# Scene set-up, shapes, export and clip keying shared by the Blender scripts that make FBX models.
import math
import os

import bpy
from mathutils import Euler, Matrix, Vector

FPS = 30


def reset_scene(first_frame=1, last_frame=1):
    """An empty scene in which 1 Blender unit is 1 cm, at 30 frames per second."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.unit_settings.system = 'METRIC'
    scene.unit_settings.scale_length = 0.01
    scene.unit_settings.length_unit = 'CENTIMETERS'
    scene.render.fps = FPS
    scene.render.fps_base = 1.0
    scene.frame_start = first_frame
    scene.frame_end = last_frame
    return scene


# The exporter settings that give files the importer expects.
EXPORT_SETTINGS = dict(use_selection=False, apply_unit_scale=True, apply_scale_options='FBX_SCALE_NONE',
    bake_space_transform=False, add_leaf_bones=False, path_mode='RELATIVE')
BAKE_SETTINGS = dict(bake_anim=True, bake_anim_step=1.0, bake_anim_simplify_factor=0.0, bake_anim_use_all_actions=False,
    bake_anim_use_nla_strips=False, bake_anim_force_startend_keying=True)


def mirror_name(name):
    """The name of the bone on the other side; a bone on the middle line is its own mirror."""
    sides = {"_L": "_R", "_R": "_L"}
    return name[:-2] + sides[name[-2:]] if name[-2:] in sides else name


def with_right_side(bones, mirror_point):
    """A bone table (name, parent, head, tail) with each left ("_L") bone's mirror image added, so
    parents still come before their children."""
    return bones + [(mirror_name(name), mirror_name(parent), mirror_point(head), mirror_point(tail))
                    for name, parent, head, tail in bones if name.endswith("_L")]


def build_armature(collection, name, bones):
    """An armature of the bones (name, parent, head, tail), given in the FBX file's Y-up frame. The
    exporter turns Blender's Z-up world into that frame on root objects; the armature object undoes
    the turn, so the bones' frame is exactly the file's."""
    data = bpy.data.armatures.new(name)
    armature = bpy.data.objects.new(name, data)
    collection.objects.link(armature)
    armature.rotation_euler = (math.pi / 2, 0, 0)
    bpy.context.view_layer.objects.active = armature
    bpy.ops.object.mode_set(mode="EDIT")
    for bone_name, parent, head, tail in bones:
        bone = data.edit_bones.new(bone_name)
        bone.head = head
        bone.tail = tail
        bone.roll = 0
        if parent:
            bone.parent = data.edit_bones[parent]
    bpy.ops.object.mode_set(mode="OBJECT")
    return armature


def textured_material(name, texture_path, roughness):
    """A material whose base colour is the albedo file, which the exported model then names."""
    material = bpy.data.materials.new(name)
    material.use_nodes = True
    nodes = material.node_tree.nodes
    shader = nodes["Principled BSDF"]
    shader.inputs["Roughness"].default_value = roughness
    image = nodes.new("ShaderNodeTexImage")
    image.image = bpy.data.images.load(texture_path)
    material.node_tree.links.new(image.outputs["Color"], shader.inputs["Base Color"])
    return material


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


def turn_normals_out(data):
    """For a mesh wound clockwise seen from outside, the way the game's renderer takes a front face
    from these files: Blender's normals then point inward, so the exported ones are turned out."""
    data.use_auto_smooth = True
    data.auto_smooth_angle = math.pi
    data.calc_normals_split()
    data.normals_split_custom_set([tuple(-c for c in loop.normal) for loop in data.loops])


# The exporter settings for a skinned character and its skeleton-only clip files: binary FBX in
# centimetres, Y up, every bone baked on every frame.
SKINNED_EXPORT_SETTINGS = dict(
    apply_unit_scale=True, apply_scale_options="FBX_SCALE_NONE", bake_space_transform=False,
    axis_forward="-Z", axis_up="Y", use_mesh_modifiers=False, mesh_smooth_type="OFF", use_tspace=True,
    use_triangles=True, colors_type="NONE", add_leaf_bones=False, primary_bone_axis="Y", secondary_bone_axis="X",
    armature_nodetype="NULL", use_armature_deform_only=False, path_mode="RELATIVE", embed_textures=False,
    bake_anim_use_all_bones=True, bake_anim_use_nla_strips=False, bake_anim_use_all_actions=False,
    bake_anim_force_startend_keying=True, bake_anim_step=1.0, bake_anim_simplify_factor=0.0)


class Clip:
    """A clip of N frames spans frames 0 to N - 1. A looping clip's frame N - 1 repeats its frame 0,
    so the loop shows frames 0 to N - 2 and wraps without a seam. Keys are (frame, pose) pairs."""

    def __init__(self, name, frames, loop, keys):
        self.name = name
        self.frames = frames
        self.loop = loop
        self.keys = keys

    @property
    def file_name(self):
        return self.name + ".fbx"


def bone_basis(rest, pose, name, frame=Matrix()):
    """The pose bone's own matrix that puts the bone where the pose's rig-frame turn (degrees) and
    offset say; the bone "Root" turns about the pose's pivot instead of its head. A pose written in
    a frame of its own gives the turn from that frame into the rig's."""
    head = frame.inverted() @ rest.to_translation()
    pivot = Vector(pose.pivot) - head if name == "Root" else Vector()
    turn = Euler([math.radians(a) for a in pose.rotations[name]]).to_matrix().to_4x4()
    around_head = (Matrix.Translation(Vector(pose.offsets[name]) + pivot) @ turn @ Matrix.Translation(-pivot))
    moved = frame @ Matrix.Translation(head) @ around_head @ Matrix.Translation(-head) @ frame.inverted()
    return rest.inverted() @ moved @ rest


def key_clip(armature, clip, sample, bone_names, frame=Matrix()):
    """Keys every bone on every frame of the clip with the pose that sample(keys, frame, period) gives,
    a pose written in the given frame (see bone_basis)."""
    action = bpy.data.actions.new(clip.name)
    armature.animation_data_create().action = action
    period = clip.frames - 1 if clip.loop else None
    for at in range(clip.frames):
        pose = sample(clip.keys, at, period)
        for name in bone_names:
            bone = armature.pose.bones[name]
            bone.rotation_mode = "QUATERNION"
            bone.matrix_basis = bone_basis(armature.data.bones[name].matrix_local, pose, name, frame)
            bone.keyframe_insert("location", frame=at)
            bone.keyframe_insert("rotation_quaternion", frame=at)


def rest_pose(armature):
    """Takes the armature's action off and puts every bone back in its rest pose."""
    if armature.animation_data:
        armature.animation_data.action = None
    for bone in armature.pose.bones:
        bone.matrix_basis = Matrix()


def export_skinned(path, object_types, bake_anim):
    """Writes the scene's armature (and, for a model, its mesh) with SKINNED_EXPORT_SETTINGS."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    result = bpy.ops.export_scene.fbx(filepath=path, use_selection=False, object_types=object_types,
                                      bake_anim=bake_anim, **SKINNED_EXPORT_SETTINGS)
    if result != {"FINISHED"}:
        raise RuntimeError("exporting " + path + " failed")
    print("wrote", path)


def export_model_and_clips(scene, armature, model_path, clips, sample, bone_names, frame=Matrix()):
    """Writes the model in its rest pose, then one skeleton-only file per clip beside it."""
    rest_pose(armature)
    export_skinned(model_path, {"ARMATURE", "MESH"}, False)
    for clip in clips:
        key_clip(armature, clip, sample, bone_names, frame)
        scene.name = clip.name
        scene.frame_start = 0
        scene.frame_end = clip.frames - 1
        export_skinned(os.path.join(os.path.dirname(model_path), clip.file_name), {"ARMATURE"}, True)
