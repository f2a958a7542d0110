"""Static meshes for the game built from faces, shared by the scripts that write the level kit and
the level objects. Shapes are given in the game's frame: X across, Y up, Z forward (yaw 0 faces +Z),
in centimetres. Files are binary FBX, Y up, transforms applied, flat-shaded, UVs on every face."""

import os
import sys

import bpy
from bpy_extras.io_utils import axis_conversion
from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from fbx_blender_common import reset_scene  # noqa: E402

EXPORT_SETTINGS = dict(
    use_selection=False, object_types={"MESH"}, apply_unit_scale=True, apply_scale_options="FBX_SCALE_NONE",
    bake_space_transform=False, axis_forward="-Z", axis_up="Y", use_mesh_modifiers=False, mesh_smooth_type="OFF",
    use_tspace=True, use_triangles=True, colors_type="NONE", add_leaf_bones=False, path_mode="RELATIVE",
    embed_textures=False, bake_anim=False)


class Shape:
    """Faces gathered in the game's frame, each with its corner UVs as Blender keeps them (v up the
    image; the game's importer turns it down)."""

    def __init__(self, uv_units=200.0):
        self.vertices = []
        self.faces = []
        self.uvs = []
        self.uv_units = uv_units

    def face(self, corners, uvs=None):
        first = len(self.vertices)
        self.vertices += [tuple(corner) for corner in corners]
        self.faces.append(list(range(first, first + len(corners))))
        self.uvs.append(uvs or box_uvs(corners, self.uv_units))

    def outward_face(self, corners, uvs, inside):
        """A face turned away from the point inside, its UVs following its corners."""
        corners = [Vector(corner) for corner in corners]
        if normal_of(corners).dot(sum(corners, Vector()) / len(corners) - Vector(inside)) < 0.0:
            corners, uvs = corners[::-1], uvs[::-1]
        self.face(corners, uvs)

    def prism(self, base, lift):
        """A convex prism: the convex polygon base (3D points in order) swept by lift, every face
        turned outward."""
        base = [Vector(point) for point in base]
        lift = Vector(lift)
        top = [point + lift for point in base]
        centre = sum(base, Vector()) / len(base) + lift / 2.0
        count = len(base)
        sides = [[base[i], base[(i + 1) % count], top[(i + 1) % count], top[i]] for i in range(count)]
        for corners in [base, top] + sides:
            self.face(outward(corners, centre))

    def box(self, low, high):
        (x0, y0, z0), (x1, y1, z1) = low, high
        self.prism([(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)], (0.0, y1 - y0, 0.0))


def normal_of(corners):
    return (corners[1] - corners[0]).cross(corners[2] - corners[0]).normalized()


def outward(corners, centre):
    corners = [Vector(corner) for corner in corners]
    return corners if normal_of(corners).dot(sum(corners, Vector()) / len(corners) - centre) > 0.0 else corners[::-1]


def box_uvs(corners, units):
    """Projects each corner along the face's main axis, so a surface keeps its size on every side."""
    normal = normal_of([Vector(corner) for corner in corners])
    axis = max(range(3), key=lambda index: abs(normal[index]))
    across = {0: (2, 1), 1: (0, 2), 2: (0, 1)}[axis]
    return [(corner[across[0]] / units, corner[across[1]] / units) for corner in corners]


def add_mesh(name, shape):
    """The game reads a file's +z as its own -z, so the shape is mirrored in z on the way out. The
    corners keep their order: the mirror turns each face about, as the game's reading turns it back."""
    data = bpy.data.meshes.new(name)
    data.from_pydata([(x, y, -z) for x, y, z in shape.vertices], [], shape.faces)
    data.uv_layers.new(name="UVMap")
    layer = data.uv_layers["UVMap"]
    for polygon_data, corner_uvs in zip(data.polygons, shape.uvs):
        for loop_index, uv in zip(polygon_data.loop_indices, corner_uvs):
            layer.data[loop_index].uv = uv
    if data.validate():
        raise RuntimeError(name + " holds degenerate faces")
    material = bpy.data.materials.new("M_" + name)
    material.use_nodes = True
    data.materials.append(material)
    mesh = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(mesh)
    # The exporter turns Z up into Y up; the object carries the inverse turn, so its node in the file
    # is an identity and the vertices keep the game's frame.
    mesh.matrix_world = axis_conversion(to_forward="-Z", to_up="Y").to_4x4().inverted()


def write_models(data_dir, pieces):
    """Writes each piece, {path under data_dir: function returning its Shape}, as its own file."""
    for relative_path, build in pieces.items():
        reset_scene()
        add_mesh(os.path.splitext(os.path.basename(relative_path))[0], build())
        path = os.path.join(data_dir, relative_path)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if bpy.ops.export_scene.fbx(filepath=path, **EXPORT_SETTINGS) != {"FINISHED"}:
            raise RuntimeError("exporting " + path + " failed")
        print("wrote", path)


def data_folder():
    """The data folder named after "--" on Blender's command line, else the repository's."""
    arguments = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    return os.path.abspath(arguments[0] if arguments else os.path.join(root, "data"))
