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
    # Rough rock hanging from a floor's edge down into the void; origin at the centre of its top, runs
    # along x, rough on both faces. No collider: the floor beside it is what stops a body.
    "cliff": ("Models/Kit/sm_kit_cliff.fbx", (200, 600, 80)),
    "rock_small": ("Models/Kit/sm_kit_rock_small.fbx", (100, 70, 90)),
    "rock_medium": ("Models/Kit/sm_kit_rock_medium.fbx", (180, 130, 160)),
    "rock_large": ("Models/Kit/sm_kit_rock_large.fbx", (300, 240, 260)),
    # A doorway across x: two posts 50 wide beside an opening 240 wide and 300 high, an arch over it.
    "arch": ("Models/Kit/sm_kit_arch.fbx", (340, 380, 60)),
    # A distant ridge of peaks along x, drawn with "Fog" so the world's edge fades into the dark.
    "backdrop": ("Models/Kit/sm_kit_backdrop.fbx", (2400, 1600, 400)),
    # Each level's own decoration, in its own texture (DECO_TEXTURES).
    "tree": ("Models/Kit/sm_deco_tree.fbx", (240, 480, 240)),
    "bush": ("Models/Kit/sm_deco_bush.fbx", (140, 90, 140)),
    "ice_spike": ("Models/Kit/sm_deco_ice_spike.fbx", (120, 260, 120)),
    "brazier": ("Models/Kit/sm_deco_brazier.fbx", (70, 140, 70)),
    "crystal_spire": ("Models/Kit/sm_deco_crystal_spire.fbx", (160, 300, 160)),
    "basalt_column": ("Models/Kit/sm_deco_basalt_column.fbx", (140, 260, 140)),
}

# What of a decoration blocks a body, centred on its foot (x, y, z); None: nothing, it is walked through.
DECO_COLLIDERS = {"tree": (70, 300, 70), "bush": None, "ice_spike": (80, 260, 80), "brazier": (70, 140, 70),
                  "crystal_spire": (100, 300, 100), "basalt_column": (120, 260, 120)}
DECO_TEXTURES = {"tree": "Hub", "bush": "Hub", "ice_spike": "Level1", "brazier": "Level1",
                 "crystal_spire": "Level2", "basalt_column": "Level3"}

# One palette per level (Tools/make-kit-textures.py): the texture each kind of mesh wears there.
PALETTES = {
    name: {part: f"Textures/Kit/T_Kit_{folder}_{part.capitalize()}.dds" for part in ("floor", "path", "wall", "trim", "rock")}
    for name, folder in (("Hub", "Hub"), ("Level 1", "Level1"), ("Level 2", "Level2"), ("Level 3", "Level3"))
}
_SURFACE = {"floor": "floor", "floor_1000": "floor", "steps": "wall", "wall": "wall", "railing": "trim",
            "pillar": "wall", "block": "wall", "pedestal": "wall", "portal_small": "trim", "portal_big": "trim",
            "cliff": "rock", "rock_small": "rock", "rock_medium": "rock", "rock_large": "rock", "arch": "wall",
            "backdrop": "rock"}
ROCK_SIZES = ("small", "medium", "large")

# Floor tiles are 100 thick; their colliders reach deeper, so that a falling body (up to about 170 a
# frame) is pushed back up rather than through.
FLOOR_THICKNESS = 100
FLOOR_COLLIDER_DEPTH = 250
# The steps mesh: five stairs of 20 (a character steps up 25, so there is margin), 32 deep each.
STAIRS, STAIR_RISE, STAIR_RUN = 5, 20, 32
ARCH = {"opening": 240, "post": 50}
# Portals face along X at yaw 0, their opening across Z, so the player arrives 100 in front of the
# opening (to the portal's left) and walks straight back in. The trigger fills the opening; the
# posts beside it are solid.
SMALL_FRAME = {"depth": 40, "opening": (160, 220), "post": 30, "height": 250}
BIG_FRAME = {"depth": 60, "opening": (300, 420), "post": 50, "height": 470}


class Kit:
    """The kit functions in one level's palette."""

    def __init__(self, aLevel):
        self.palette = PALETTES[aLevel]

    def _mesh(self, aKey, aSize=None, aSurface=None):
        path, native = MESHES[aKey]
        size = aSize or native
        if aKey in DECO_TEXTURES:
            texture = f"Textures/Kit/T_Deco_{DECO_TEXTURES[aKey]}.dds"
        else:
            texture = self.palette[aSurface or _SURFACE[aKey]]
        return Mesh(path, texture, tuple(s / n for s, n in zip(size, native)))

    def _unshadowed(self, aKey, aSize):
        """Below or beyond the play space, casting no shadow that anyone could see."""
        mesh = self._mesh(aKey, aSize)
        mesh.shadows = False
        return mesh

    def floor(self, aName, aCorner, anOtherCorner, aTop, aSurface="floor"):
        """A slab whose walkable top lies at aTop, between two (x, z) corners: one collider, shown as
        tiles near their own size, in the palette's "floor" or "path" texture."""
        (x0, z0), (x1, z1) = aCorner, anOtherCorner
        width, depth = abs(x1 - x0), abs(z1 - z0)
        key = "floor_1000" if min(width, depth) >= 500 else "floor"
        tile = MESHES[key][1][0]
        columns, rows = max(1, round(width / tile)), max(1, round(depth / tile))
        size = (width / columns, FLOOR_THICKNESS, depth / rows)
        tiles = [Piece(f"{aName} tile {row}.{column}", DEFAULT,
                       ((column + 0.5) * size[0] - width / 2, 0, (row + 0.5) * size[2] - depth / 2),
                       mesh=self._mesh(key, size, aSurface), kind="tile")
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
        """Five stairs rising 100 from aBase along the yaw's facing, the first riser centred on (x, z)."""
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

    def cliff(self, aName, aStart, anEnd, aTop, aDepth=600):
        """Rock under a floor's edge along X or Z from one (x, z) end to the other, its top at aTop and
        reaching aDepth down, shown as segments of about 200; nothing to collide with."""
        (x0, z0), (x1, z1) = aStart, anEnd
        if x0 != x1 and z0 != z1:
            raise ValueError(f"cliff '{aName}' runs neither along X nor along Z")
        length = abs(x1 - x0) + abs(z1 - z0)
        count = max(1, round(length / 200))
        size = (length / count, aDepth, MESHES["cliff"][1][2])
        segments = [Piece(f"{aName} segment {index}", DEFAULT, ((index + 0.5) * size[0] - length / 2, 0, 0),
                          mesh=self._unshadowed("cliff", size), kind="tile") for index in range(count)]
        return Piece(aName, DEFAULT, ((x0 + x1) / 2, aTop, (z0 + z1) / 2), 0 if z0 == z1 else 90, None,
                     children=segments, kind="cliff")

    def rock(self, aName, aSize, aSpot, aBase, aYaw=0):
        """A boulder, "small", "medium" or "large", solid as its box; aYaw a quarter turn."""
        return self.prop(aName, f"rock_{aSize}", aSpot, aBase, aYaw)

    def arch(self, aName, aSpot, aBase, aYaw=0):
        """A doorway standing on aBase at (x, z), its opening across X at yaw 0; its posts are solid."""
        width, height, depth = MESHES["arch"][1]
        post_x = ARCH["opening"] / 2 + ARCH["post"] / 2
        colliders = [Collider((side * post_x, height / 2, 0), (ARCH["post"], height, depth)) for side in (-1, 1)]
        return Piece(aName, DEFAULT, (aSpot[0], aBase, aSpot[1]), aYaw, self._mesh("arch"), colliders)

    def backdrop(self, aName, aSpot, aBase, aYaw=0, aScale=1.0):
        """Far peaks beyond the play space, fading into the dark; never reached, so nothing to collide with."""
        size = tuple(aScale * s for s in MESHES["backdrop"][1])
        mesh = self._unshadowed("backdrop", size)
        mesh.shader = "Fog"
        return Piece(aName, DEFAULT, (aSpot[0], aBase, aSpot[1]), aYaw, mesh, kind="backdrop")

    def deco(self, aName, aKey, aSpot, aBase, aYaw=0):
        """One of the level's decorations (DECO_COLLIDERS), solid where it blocks a body."""
        blocking = DECO_COLLIDERS[aKey]
        colliders = [Collider((0, blocking[1] / 2, 0), blocking)] if blocking else []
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
