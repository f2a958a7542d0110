# Builds the FBX test models in Blender and exports them with the settings the importer expects
# (1 unit = 1 cm, unit scale applied, no baked space transform, no leaf bones, every frame baked).
# Run: blender -b --factory-startup --python Tools/make-fbx-test-models.py -- Tests/Platform/Fbx/Data
import math
import os
import sys

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fbx_blender_common import BAKE_SETTINGS, EXPORT_SETTINGS, bind_by_height, make_tube, reset_scene

out_dir = os.path.abspath(sys.argv[sys.argv.index("--") + 1])
os.makedirs(os.path.join(out_dir, "Textures"), exist_ok=True)


def export(name, **extra):
    bpy.ops.export_scene.fbx(filepath=os.path.join(out_dir, name), object_types={'ARMATURE', 'MESH', 'EMPTY'},
        **EXPORT_SETTINGS, **extra)


def make_image(name, colour):
    image = bpy.data.images.new(name, 4, 4)
    image.pixels = list(colour) * 16
    image.filepath_raw = os.path.join(out_dir, "Textures", name + ".png")
    image.file_format = 'PNG'
    image.save()
    return image


def textured_material(name, colour, normal_map=False):
    material = bpy.data.materials.new(name)
    material.use_nodes = True
    nodes = material.node_tree.nodes
    bsdf = nodes["Principled BSDF"]
    texture = nodes.new("ShaderNodeTexImage")
    texture.image = make_image(name + "_D", colour)
    material.node_tree.links.new(texture.outputs["Color"], bsdf.inputs["Base Color"])
    if normal_map:
        normal_texture = nodes.new("ShaderNodeTexImage")
        normal_texture.image = make_image(name + "_N", (0.5, 0.5, 1.0, 1.0))
        normal_node = nodes.new("ShaderNodeNormalMap")
        material.node_tree.links.new(normal_texture.outputs["Color"], normal_node.inputs["Color"])
        material.node_tree.links.new(normal_node.outputs["Normal"], bsdf.inputs["Normal"])
    return material


def static_textured_mesh():
    """A low sphere (quads and pole triangles), two materials, two UV sets, a placed node."""
    reset_scene()
    bpy.ops.mesh.primitive_uv_sphere_add(segments=8, ring_count=5, radius=50.0, location=(20.0, -10.0, 60.0),
        rotation=(0.0, 0.0, math.radians(30.0)))
    sphere = bpy.context.active_object
    sphere.name = "Rock"
    sphere.data.name = "RockMesh"
    sphere.data.materials.append(textured_material("Stone", (0.5, 0.5, 0.5, 1.0), normal_map=True))
    sphere.data.materials.append(textured_material("Moss", (0.1, 0.6, 0.1, 1.0)))
    for polygon in sphere.data.polygons:
        polygon.material_index = 1 if polygon.center.z > 0.0 else 0
    second = sphere.data.uv_layers.new(name="Lightmap")
    for index, loop_uv in enumerate(second.data):
        loop_uv.uv = ((index % 7) / 7.0, (index % 5) / 5.0)
    export("static_textured.fbx", use_tspace=True, bake_anim=False)


def skinned_animated_mesh():
    """A tube bound to a three-bone chain, one baked clip, a socket and an event empty."""
    scene = reset_scene(1, 20)
    bpy.ops.object.armature_add(enter_editmode=True, location=(0.0, 0.0, 0.0))
    armature = bpy.context.active_object
    armature.name = "Armature"
    bones = armature.data.edit_bones
    hip = bones[0]
    hip.name = "Hip"
    hip.head, hip.tail = (0.0, 0.0, 0.0), (0.0, 0.0, 40.0)
    spine = bones.new("Spine")
    spine.head, spine.tail, spine.parent = (0.0, 0.0, 40.0), (0.0, 0.0, 80.0), hip
    head = bones.new("Head")
    head.head, head.tail, head.parent = (0.0, 0.0, 80.0), (0.0, 0.0, 120.0), spine
    bpy.ops.object.mode_set(mode='OBJECT')

    mesh, vertices = make_tube("BodyMesh", 8, 7, 15.0, 120.0)
    for index, loop_uv in enumerate(mesh.uv_layers[0].data):
        loop_uv.uv = ((index % 4) / 4.0, (index // 4 % 6) / 6.0)
    mesh.materials.append(textured_material("Skin", (0.8, 0.6, 0.5, 1.0)))
    body = bpy.data.objects.new("Body", mesh)
    scene.collection.objects.link(body)
    bind_by_height(body, armature, ("Hip", "Spine", "Head"), vertices, 40.0)

    socket = bpy.data.objects.new("Hand_socket", None)
    scene.collection.objects.link(socket)
    socket.parent = armature
    socket.parent_type = 'BONE'
    socket.parent_bone = "Head"
    socket.location = (5.0, 0.0, 0.0)

    event = bpy.data.objects.new("Step_evt", None)
    scene.collection.objects.link(event)
    event.parent = armature
    for frame, offset in ((1, 0.0), (8, 0.0), (9, 5.0), (12, 5.0), (13, 0.0)):
        event.location = (0.0, 0.0, offset)
        event.keyframe_insert("location", frame=frame)
    for curve in event.animation_data.action.fcurves:
        for key in curve.keyframe_points:
            key.interpolation = 'CONSTANT'

    bpy.context.view_layer.objects.active = armature
    bpy.ops.object.mode_set(mode='POSE')
    pose = armature.pose.bones
    for frame, angle, lift in ((1, 0.0, 0.0), (10, 35.0, 6.0), (20, -20.0, 0.0)):
        pose["Hip"].location = (0.0, lift, 0.0)
        pose["Hip"].keyframe_insert("location", frame=frame)
        for name, factor in (("Spine", 1.0), ("Head", -0.5)):
            pose[name].rotation_mode = 'XYZ'
            pose[name].rotation_euler = (math.radians(angle * factor), 0.0, math.radians(angle * 0.3))
            pose[name].keyframe_insert("rotation_euler", frame=frame)
    bpy.ops.object.mode_set(mode='OBJECT')
    armature.animation_data.action.name = "Bend"
    export("skinned_animated.fbx", **BAKE_SETTINGS)


static_textured_mesh()
skinned_animated_mesh()
