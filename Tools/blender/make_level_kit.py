"""Builds the level kit and the portals' glowing surfaces as static FBX models in the data folder:

    blender -b --factory-startup --python Tools/blender/make_level_kit.py -- data

Run it only when the kit changes; the textures come from Tools/make-kit-textures.py. Files are binary
FBX in centimetres, Y up, transforms applied, flat-shaded, with UVs on every face. Each piece is
given below in its own frame: X across, Y up, Z forward (yaw 0 faces +Z); every piece is symmetric
about x = 0. Box UVs repeat every 200 units, the texture size of the kit's stone, so pieces at
scale 1 share one grain.

    path (under data/)                          extent in x, y, z           origin
    Models/Kit/sm_kit_floor.fbx                 100 x 100 x 100             centre of its top (y 0 to -100)
    Models/Kit/sm_kit_floor_1000.fbx            1000 x 100 x 1000           centre of its top (y 0 to -100)
    Models/Kit/sm_kit_wall.fbx                  100 x 300 x 40              bottom centre; runs along x
    Models/Kit/sm_kit_steps.fbx                 100 x 100 x 160             bottom of the first riser, centre;
                                                                            4 steps of 25 up, 40 deep each,
                                                                            rising toward +z (top 100 at z 120-160)
    Models/Kit/sm_kit_portal_frame_small.fbx    40 x 250 x 220              bottom centre; an arch across z,
                                                                            opening 160 wide (z -80 to 80), 220
                                                                            high, its faces toward -x and +x
    Models/Kit/sm_kit_portal_frame_big.fbx      60 x 470 x 400              bottom centre; opening 300 wide
                                                                            (z -150 to 150), 420 high
    Models/Tile/sm_portal_small.fbx             0 x 220 x 160               bottom centre; fills the small
                                                                            frame's opening, seen from both sides
    Models/Tile/sm_portal_big.fbx               0 x 420 x 300               bottom centre; fills the big opening
    Models/Kit/sm_kit_pedestal.fbx              240 x 100 x 240             bottom centre; octagonal, top at 100
    Models/Kit/sm_kit_pillar.fbx                80 x 300 x 80               bottom centre; octagonal shaft
    Models/Kit/sm_kit_block.fbx                 100 x 100 x 100             bottom centre
    Models/Kit/sm_kit_railing.fbx               100 x 100 x 10              bottom centre; runs along x

The portal surfaces take "Textures/T_Portal.dds", whose swirl centres on the opening. The exporter
stamps each file with the time and fresh object ids, so a run rewrites every file even when nothing
changed: commit regenerated files only with a change to this script."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mathutils import Vector  # noqa: E402
from static_shapes import Shape, data_folder, write_models  # noqa: E402


def polygon(sides, radius, y, phase=math.pi / 8.0):
    return [(radius * math.cos(phase + 2.0 * math.pi * i / sides), y, radius * math.sin(phase + 2.0 * math.pi * i / sides))
            for i in range(sides)]


def floor(size):
    shape = Shape()
    shape.box((-size / 2, -100.0, -size / 2), (size / 2, 0.0, size / 2))
    return shape


def wall():
    shape = Shape()
    shape.box((-50.0, 0.0, -20.0), (50.0, 300.0, 20.0))
    return shape


def steps():
    shape = Shape()
    for step in range(4):
        shape.box((-50.0, 0.0, 40.0 * step), (50.0, 25.0 * (step + 1), 40.0 * (step + 1)))
    return shape


ARCH_SEGMENTS = 12


def arch_point(radius, spring, segment):
    angle = math.pi * segment / ARCH_SEGMENTS
    return radius * math.cos(angle), spring + radius * math.sin(angle)


def portal_frame(half_width, spring, thickness, depth):
    """Two posts up to the spring line and a round arch over them, around an opening half_width
    either side of z = 0, its depth along x."""
    shape = Shape()
    outer = half_width + thickness
    for side in (-1.0, 1.0):
        inner_z, outer_z = sorted((side * half_width, side * outer))
        shape.box((-depth / 2, 0.0, inner_z), (depth / 2, spring, outer_z))
    for segment in range(ARCH_SEGMENTS):
        quad = [arch_point(half_width, spring, segment), arch_point(half_width, spring, segment + 1),
                arch_point(outer, spring, segment + 1), arch_point(outer, spring, segment)]
        shape.prism([(-depth / 2, y, z) for z, y in quad], (depth, 0.0, 0.0))
    return shape


def portal_surface(half_width, spring):
    """The opening's outline in the plane x = 0, facing both ways; the texture spans its width and
    height, so the swirl's centre sits in the middle of the opening."""
    outline = [(-half_width, 0.0), (half_width, 0.0)]
    outline += [arch_point(half_width, spring, segment) for segment in range(ARCH_SEGMENTS + 1)]
    height = spring + half_width
    corners = [Vector((0.0, y, z)) for z, y in outline]
    uvs = [((z + half_width) / (2.0 * half_width), y / height) for z, y in outline]
    shape = Shape()
    shape.face(corners, uvs)
    shape.face(corners[::-1], uvs[::-1])
    return shape


def pedestal():
    shape = Shape()
    shape.prism(polygon(8, 120.0 / math.cos(math.pi / 8.0), 0.0), (0.0, 20.0, 0.0))
    shape.prism(polygon(8, 100.0, 20.0), (0.0, 80.0, 0.0))
    return shape


def pillar():
    shape = Shape()
    shape.box((-40.0, 0.0, -40.0), (40.0, 20.0, 40.0))
    shape.prism(polygon(8, 30.0, 20.0), (0.0, 260.0, 0.0))
    shape.box((-40.0, 280.0, -40.0), (40.0, 300.0, 40.0))
    return shape


def block():
    shape = Shape()
    shape.box((-50.0, 0.0, -50.0), (50.0, 100.0, 50.0))
    return shape


def railing():
    shape = Shape()
    for x in (-46.0, 38.0):
        shape.box((x, 0.0, -4.0), (x + 8.0, 90.0, 4.0))
    shape.box((-50.0, 90.0, -5.0), (50.0, 100.0, 5.0))
    shape.box((-46.0, 45.0, -3.0), (46.0, 52.0, 3.0))
    return shape


PIECES = {
    "Models/Kit/sm_kit_floor.fbx": lambda: floor(100.0),
    "Models/Kit/sm_kit_floor_1000.fbx": lambda: floor(1000.0),
    "Models/Kit/sm_kit_wall.fbx": wall,
    "Models/Kit/sm_kit_steps.fbx": steps,
    "Models/Kit/sm_kit_portal_frame_small.fbx": lambda: portal_frame(80.0, 140.0, 30.0, 40.0),
    "Models/Kit/sm_kit_portal_frame_big.fbx": lambda: portal_frame(150.0, 270.0, 50.0, 60.0),
    "Models/Tile/sm_portal_small.fbx": lambda: portal_surface(80.0, 140.0),
    "Models/Tile/sm_portal_big.fbx": lambda: portal_surface(150.0, 270.0),
    "Models/Kit/sm_kit_pedestal.fbx": pedestal,
    "Models/Kit/sm_kit_pillar.fbx": pillar,
    "Models/Kit/sm_kit_block.fbx": block,
    "Models/Kit/sm_kit_railing.fbx": railing,
}


def main():
    write_models(data_folder(), PIECES)


if __name__ == "__main__":
    main()
