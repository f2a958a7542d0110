"""A top-down map of a level for its author (not shipped): floors shaded by height, walls and props,
cliffs and far backdrops as the outlines of their meshes, portals with their index and the spot where
the player arrives beside them."""

import math

from kit import MESHES
from objects import ENEMY_FLYING, ENEMY_GROUNDED, HEALTH_UPGRADE, KEYSTONE, SPAWNER
from rules import arrival_spot
from scene import PORTAL_LEVEL

UNITS_PER_PIXEL = 10
# Objects that have no collider to draw, marked by a dot: enemies and spawners red, what is taken gold.
MARKS = {ENEMY_FLYING: (230, 60, 60), ENEMY_GROUNDED: (230, 60, 60), SPAWNER: (160, 30, 30),
         KEYSTONE: (255, 210, 60), HEALTH_UPGRADE: (255, 210, 60)}
MARGIN = 300
# Meshes drawn by their outline, by the file they come from: (fill or None, outline), drawn under the floors
# when they hang below them.
OUTLINED = {"sm_kit_cliff": ((70, 64, 60), (100, 92, 86)), "sm_kit_backdrop": (None, (120, 120, 150)),
            "sm_kit_rock": ((140, 120, 100), (90, 76, 62)), "sm_deco_": ((70, 130, 80), (40, 90, 50))}
_NATIVE = {path: size for path, size in MESHES.values()}


def _outline(aPlace):
    """The corners of a kit mesh's footprint, turned by its yaw, and its colours; None for other meshes."""
    mesh = aPlace.piece.mesh
    if mesh is None or mesh.path not in _NATIVE:
        return None
    look = next((colours for key, colours in OUTLINED.items() if key in mesh.path), None)
    if look is None:
        return None
    half_x, half_z = (_NATIVE[mesh.path][i] * mesh.scale[i] / 2 for i in (0, 2))
    c, s = math.cos(math.radians(aPlace.yaw)), math.sin(math.radians(aPlace.yaw))
    x, _, z = aPlace.position
    corners = [(x + c * dx + s * dz, z - s * dx + c * dz) for dx, dz in
               ((-half_x, -half_z), (half_x, -half_z), (half_x, half_z), (-half_x, half_z))]
    return corners, look


def draw_map(aName, aPlaced, aPath):
    from PIL import Image, ImageDraw  # only the maps need Pillow (Debian's python3-pil)

    boxes = [(place, low, high, collider) for place in aPlaced for low, high, collider in place.boxes()]
    if not boxes:
        return
    outlines = [(place, *found) for place in aPlaced if (found := _outline(place)) is not None]
    xs = [v for _, low, high, _ in boxes for v in (low[0], high[0])] + [x for _, c, _ in outlines for x, _ in c]
    zs = [v for _, low, high, _ in boxes for v in (low[2], high[2])] + [z for _, c, _ in outlines for _, z in c]
    left, right, near, far = min(xs) - MARGIN, max(xs) + MARGIN, min(zs) - MARGIN, max(zs) + MARGIN
    tops = [top for p in aPlaced if p.piece.walkable for *_, top in p.floor_tops()] or [0]
    lowest, highest = min(tops), max(tops)

    def pixel(aX, aZ):  # +Z points up the picture, +X to the right
        return ((aX - left) / UNITS_PER_PIXEL, (far - aZ) / UNITS_PER_PIXEL)

    def rectangle(aLow, aHigh):
        (x0, y0), (x1, y1) = pixel(aLow[0], aHigh[2]), pixel(aHigh[0], aLow[2])
        return [x0, y0, x1, y1]

    picture = Image.new("RGB", (int((right - left) / UNITS_PER_PIXEL) + 1, int((far - near) / UNITS_PER_PIXEL) + 1),
                        (24, 24, 32))
    draw = ImageDraw.Draw(picture)
    for place, corners, (fill, outline) in outlines:
        if place.piece.colliders or "sm_deco_" in place.piece.mesh.path:
            continue
        draw.polygon([pixel(x, z) for x, z in corners], fill=fill, outline=outline)
    walkable = sorted((box for box in boxes if box[0].piece.walkable), key=lambda box: box[2][1])
    for _, low, high, _ in walkable:
        shade = (high[1] - lowest) / (highest - lowest) if highest > lowest else 0.5
        draw.rectangle(rectangle(low, high), fill=(int(70 + 120 * shade), int(110 + 110 * shade), 80),
                       outline=(40, 60, 40))
    for place, low, high, collider in boxes:
        if place.piece.walkable:
            continue
        if collider.trigger:
            draw.rectangle(rectangle(low, high), fill=(60, 200, 255))
        else:
            solid = (40, 40, 48) if place.piece.kind == "wall" else (150, 120, 90)
            draw.rectangle(rectangle(low, high), fill=solid)
    for place, corners, (fill, outline) in outlines:
        if place.piece.colliders or "sm_deco_" in place.piece.mesh.path:
            draw.polygon([pixel(x, z) for x, z in corners], fill=fill if place.piece.colliders else None, outline=outline)
    for place in aPlaced:
        if place.piece.tag in MARKS:
            x, y = pixel(place.position[0], place.position[2])
            draw.ellipse([x - 5, y - 5, x + 5, y + 5], fill=MARKS[place.piece.tag])
        if place.piece.tag != PORTAL_LEVEL:
            continue
        spot = arrival_spot(place)
        x, y = pixel(spot[0], spot[2])
        draw.line([pixel(place.position[0], place.position[2]), (x, y)], fill=(255, 255, 255))
        draw.ellipse([x - 4, y - 4, x + 4, y + 4], fill=(255, 80, 80))
        index = place.piece.own.get("portalIndex")
        draw.text((x + 6, y - 6), f"{index} -> {place.piece.own.get('portalTo')}", fill=(255, 255, 255))
    draw.text((4, 4), f"{aName}   floors {lowest:g} to {highest:g}   1 px = {UNITS_PER_PIXEL} units, +Z up",
              fill=(255, 255, 255))
    picture.save(aPath)
