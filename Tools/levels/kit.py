"""The level kit: one function per kind of piece, each giving its mesh, scale and matching colliders.

Sizes are in game units (1 unit = 1 cm). Colliders are authored for yaw 0 (the piece faces +Z) and
are static; the loader turns them by the piece's "rotationSteps".
"""

from scene import DEFAULT, PORTAL_BIG, PORTAL_LEVEL, SKIPPED, Collider, Mesh, Piece

# Every kit mesh (Tools/blender/make_level_kit.py): its path and its size at scale 1 (x, y, z).
# Floors have their origin at the centre of their top, every other piece at the centre of its bottom.
# Box UVs repeat every 200 units, so pieces are laid from several meshes near scale 1 rather than
# one stretched mesh.
MESHES = {
    "floor": ("Models/Kit/sm_kit_floor.fbx", (100, 100, 100)),
    "floor_1000": ("Models/Kit/sm_kit_floor_1000.fbx", (1000, 100, 1000)),
    "wall": ("Models/Kit/sm_kit_wall.fbx", (100, 300, 40)),
    "steps": ("Models/Kit/sm_kit_steps.fbx", (100, 100, 160)),
    "portal_small": ("Models/Kit/sm_kit_portal_frame_small.fbx", (40, 250, 220)),
    "portal_big": ("Models/Kit/sm_kit_portal_frame_big.fbx", (60, 470, 400)),
    "pedestal": ("Models/Kit/sm_kit_pedestal.fbx", (240, 100, 240)),
    "pillar": ("Models/Kit/sm_kit_pillar.fbx", (80, 300, 80)),
    "block": ("Models/Kit/sm_kit_block.fbx", (100, 100, 100)),
    "railing": ("Models/Kit/sm_kit_railing.fbx", (100, 100, 10)),
}

# One palette per level (Tools/make-kit-textures.py): the texture each kind of mesh wears there.
PALETTES = {
    name: {part: f"Textures/Kit/T_Kit_{folder}_{part.capitalize()}.dds" for part in ("floor", "wall", "trim")}
    for name, folder in (("Hub", "Hub"), ("Level 1", "Level1"), ("Level 2", "Level2"), ("Level 3", "Level3"))
}
_SURFACE = {"floor": "floor", "floor_1000": "floor", "steps": "wall", "wall": "wall", "railing": "trim",
            "pillar": "wall", "block": "wall", "pedestal": "wall", "portal_small": "trim", "portal_big": "trim"}

# Floor tiles are 100 thick; their colliders reach deeper, so that a falling body (up to about 170 a
# frame) is pushed back up rather than through.
FLOOR_THICKNESS = 100
FLOOR_COLLIDER_DEPTH = 250
# The steps mesh: four stairs of 25 (what a character steps up), 40 deep each.
STAIRS, STAIR_RISE, STAIR_RUN = 4, 25, 40
# Portals face along X at yaw 0, their opening across Z, so the player arrives 100 in front of the
# opening (to the portal's left) and walks straight back in. The trigger fills the opening; the
# posts beside it are solid.
SMALL_FRAME = {"depth": 40, "opening": (160, 220), "post": 30, "height": 250}
BIG_FRAME = {"depth": 60, "opening": (300, 420), "post": 50, "height": 470}


class Kit:
    """The kit functions in one level's palette."""

    def __init__(self, aLevel):
        self.palette = PALETTES[aLevel]

    def _mesh(self, aKey, aSize=None):
        path, native = MESHES[aKey]
        size = aSize or native
        return Mesh(path, self.palette[_SURFACE[aKey]], tuple(s / n for s, n in zip(size, native)))

    def floor(self, aName, aCorner, anOtherCorner, aTop):
        """A slab whose walkable top lies at aTop, between two (x, z) corners: one collider, shown as
        tiles near their own size."""
        (x0, z0), (x1, z1) = aCorner, anOtherCorner
        width, depth = abs(x1 - x0), abs(z1 - z0)
        key = "floor_1000" if min(width, depth) >= 500 else "floor"
        tile = MESHES[key][1][0]
        columns, rows = max(1, round(width / tile)), max(1, round(depth / tile))
        size = (width / columns, FLOOR_THICKNESS, depth / rows)
        tiles = [Piece(f"{aName} tile {row}.{column}", DEFAULT,
                       ((column + 0.5) * size[0] - width / 2, 0, (row + 0.5) * size[2] - depth / 2),
                       mesh=self._mesh(key, size), kind="tile")
                 for row in range(rows) for column in range(columns)]
        return Piece(aName, DEFAULT, ((x0 + x1) / 2, aTop, (z0 + z1) / 2), 0, None,
                     [Collider((0, -FLOOR_COLLIDER_DEPTH / 2, 0), (width, FLOOR_COLLIDER_DEPTH, depth))],
                     children=tiles, kind="floor", walkable=True)

    def wall(self, aName, aStart, anEnd, aBase, aHeight=300, aThickness=40, aKey="wall"):
        """A straight wall along X or Z from one (x, z) end to the other, standing on aBase: one
        collider, shown as segments of about 200."""
        (x0, z0), (x1, z1) = aStart, anEnd
        if x0 != x1 and z0 != z1:
            raise ValueError(f"wall '{aName}' runs neither along X nor along Z")
        length = abs(x1 - x0) + abs(z1 - z0)
        count = max(1, round(length / 200))
        size = (length / count, aHeight, aThickness)
        segments = [Piece(f"{aName} segment {index}", DEFAULT, ((index + 0.5) * size[0] - length / 2, 0, 0),
                          mesh=self._mesh(aKey, size), kind="tile") for index in range(count)]
        return Piece(aName, DEFAULT, ((x0 + x1) / 2, aBase, (z0 + z1) / 2), 0 if z0 == z1 else 90, None,
                     [Collider((0, aHeight / 2, 0), (length, aHeight, aThickness))], children=segments,
                     kind="wall")

    def railing(self, aName, aStart, anEnd, aBase):
        return self.wall(aName, aStart, anEnd, aBase, 100, 10, "railing")

    def steps(self, aName, aFoot, aYaw, aBase, aWidth=300):
        """Four stairs rising 100 from aBase along the yaw's facing, the first riser centred on (x, z)."""
        colliders = [Collider((0, STAIR_RISE * (i + 1) / 2, STAIR_RUN * (i + 0.5)),
                              (aWidth, STAIR_RISE * (i + 1), STAIR_RUN)) for i in range(STAIRS)]
        return Piece(aName, DEFAULT, (aFoot[0], aBase, aFoot[1]), aYaw,
                     self._mesh("steps", (aWidth, STAIRS * STAIR_RISE, STAIRS * STAIR_RUN)), colliders,
                     kind="steps", walkable=True)

    def portal(self, aName, anIndex, aDestination, aSpot, aTop, aYaw):
        """A level portal at (x, z) standing on aTop: its frame, its trigger (first) and its solid posts.
        The player arrives 100 to its left, facing away."""
        return Piece(aName, PORTAL_LEVEL, (aSpot[0], aTop, aSpot[1]), aYaw, self._mesh("portal_small"),
                     _portal_colliders(SMALL_FRAME), own={"portalIndex": anIndex, "portalTo": aDestination},
                     kind="portal")

    def big_portal(self, aName, aSpot, aTop, aYaw):
        """The hub's end portal; its trigger is its first collider, the one it disables while closed."""
        return Piece(aName, PORTAL_BIG, (aSpot[0], aTop, aSpot[1]), aYaw, self._mesh("portal_big"),
                     _portal_colliders(BIG_FRAME), kind="portal")

    def prop(self, aName, aKey, aSpot, aBase, aYaw=0, aSolid=True):
        """A kit mesh at scale 1 standing on aBase at (x, z), with a box collider of its size."""
        size = MESHES[aKey][1]
        colliders = [Collider((0, size[1] / 2, 0), size)] if aSolid else []
        return Piece(aName, DEFAULT, (aSpot[0], aBase, aSpot[1]), aYaw, self._mesh(aKey), colliders)


def _portal_colliders(aFrame):
    depth, (width, height), post = aFrame["depth"], aFrame["opening"], aFrame["post"]
    post_z = width / 2 + post / 2
    posts = (depth, aFrame["height"], post)
    return [Collider((0, height / 2, 0), (depth, height, width), trigger=True),
            Collider((0, posts[1] / 2, -post_z), posts), Collider((0, posts[1] / 2, post_z), posts)]


def group(aName, aPieces, aPosition=None, aYaw=0):
    """Pieces kept together. Without a position the group builds nothing and its pieces stand where
    they say; with one, they are children of an object there and their places are relative to it."""
    if aPosition is None:
        return Piece(aName, SKIPPED, children=list(aPieces), kind="group")
    return Piece(aName, DEFAULT, tuple(aPosition), aYaw, children=list(aPieces), kind="group")
