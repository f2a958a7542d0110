"""The level kit: one function per kind of piece, each giving its mesh, scale and matching colliders.

Sizes are in game units (1 unit = 1 cm). Colliders are authored for yaw 0 (the piece faces +Z) and
are static; the loader turns them by the piece's "rotationSteps".
"""

import math

from scene import DEFAULT, PORTAL_BIG, PORTAL_LEVEL, SKIPPED, Collider, Mesh, Piece

# Every kit mesh: its path, its size at scale 1 (x, y, z) and where its origin sits ("top" centre of
# its upper face, or "bottom" centre of its lower face). Pieces scale a mesh to the size they want.
MESHES = {
    "floor": ("Models/Kit/sm_floor.fbx", (100, 100, 100), "top"),
    "wall": ("Models/Kit/sm_wall.fbx", (100, 100, 20), "bottom"),
    "portal_small": ("Models/Kit/sm_portal_frame_small.fbx", (114, 220, 30), "bottom"),
    "portal_big": ("Models/Kit/sm_portal_frame_big.fbx", (360, 400, 30), "bottom"),
    "pedestal": ("Models/Kit/sm_pedestal.fbx", (160, 100, 160), "bottom"),
    "pillar": ("Models/Kit/sm_pillar.fbx", (60, 300, 60), "bottom"),
    "block": ("Models/Kit/sm_block.fbx", (100, 100, 100), "bottom"),
    "railing": ("Models/Kit/sm_railing.fbx", (100, 100, 10), "bottom"),
}

# One palette per level: the texture each kind of mesh wears there.
PALETTES = {
    name: {part: f"Textures/Kit/T_Kit_{folder}_{part.capitalize()}.dds" for part in ("floor", "wall", "trim")}
    for name, folder in (("Hub", "Hub"), ("Level 1", "Level1"), ("Level 2", "Level2"), ("Level 3", "Level3"))
}
_SURFACE = {"floor": "floor", "wall": "wall", "railing": "trim", "pillar": "trim",
            "block": "trim", "pedestal": "trim", "portal_small": "trim", "portal_big": "trim"}

# Floors are thick, so that a fall of one frame cannot pass through them.
FLOOR_THICKNESS = 100
# Characters step up at most 25 onto a box top.
STEP_RISE = 20
# The small portal: its trigger fills the opening; its posts stand beside it. The player arrives 100
# to the portal's left, so opening and post stay within 60 of the centre, and the trigger 50 away.
SMALL_OPENING = (90, 220)
SMALL_POST = 12
BIG_OPENING = (300, 400)
BIG_POST = 30
PORTAL_DEPTH = 30


class Kit:
    """The kit functions in one level's palette."""

    def __init__(self, aLevel):
        self.palette = PALETTES[aLevel]

    def _mesh(self, aKey, aSize):
        path, native, _ = MESHES[aKey]
        return Mesh(path, self.palette[_SURFACE[aKey]], tuple(s / n for s, n in zip(aSize, native)))

    def floor(self, aName, aCorner, anOtherCorner, aTop):
        """A slab whose walkable top lies at aTop, between two (x, z) corners."""
        (x0, z0), (x1, z1) = aCorner, anOtherCorner
        width, depth = abs(x1 - x0), abs(z1 - z0)
        return Piece(aName, DEFAULT, ((x0 + x1) / 2, aTop, (z0 + z1) / 2), 0,
                     self._mesh("floor", (width, FLOOR_THICKNESS, depth)),
                     [Collider((0, -FLOOR_THICKNESS / 2, 0), (width, FLOOR_THICKNESS, depth))],
                     kind="floor", walkable=True)

    def wall(self, aName, aStart, anEnd, aBase, aHeight=300, aThickness=40):
        """A straight wall along X or Z from one (x, z) end to the other, standing on aBase."""
        (x0, z0), (x1, z1) = aStart, anEnd
        if x0 != x1 and z0 != z1:
            raise ValueError(f"wall '{aName}' runs neither along X nor along Z")
        length = abs(x1 - x0) + abs(z1 - z0)
        yaw = 0 if z0 == z1 else 90
        return Piece(aName, DEFAULT, ((x0 + x1) / 2, aBase, (z0 + z1) / 2), yaw,
                     self._mesh("wall", (length, aHeight, aThickness)),
                     [Collider((0, aHeight / 2, 0), (length, aHeight, aThickness))], kind="wall")

    def railing(self, aName, aStart, anEnd, aBase):
        piece = self.wall(aName, aStart, anEnd, aBase, 100, 10)
        piece.mesh = self._mesh("railing", (piece.colliders[0].size[0], 100, 10))
        return piece

    def steps(self, aName, aFoot, aYaw, aFromTop, aToTop, aWidth=300, aRun=50):
        """Stairs climbing along the yaw's facing from a floor at aFromTop, foot at (x, z), to aToTop."""
        count = max(1, math.ceil((aToTop - aFromTop) / STEP_RISE))
        rise = (aToTop - aFromTop) / count
        forward = (math.sin(math.radians(aYaw)), math.cos(math.radians(aYaw)))
        stairs = []
        for index in range(count):
            along = aRun * (index + 0.5)
            stairs.append(Piece(f"{aName} stair {index + 1}", DEFAULT,
                                (aFoot[0] + forward[0] * along, aFromTop + rise * (index + 1),
                                 aFoot[1] + forward[1] * along), aYaw,
                                self._mesh("floor", (aWidth, FLOOR_THICKNESS, aRun)),
                                [Collider((0, -FLOOR_THICKNESS / 2, 0), (aWidth, FLOOR_THICKNESS, aRun))],
                                kind="steps", walkable=True))
        return group(aName, stairs)

    def portal(self, aName, anIndex, aDestination, aSpot, aTop, aYaw):
        """A level portal at (x, z) standing on aTop: its frame, its trigger (first) and its solid posts."""
        return Piece(aName, PORTAL_LEVEL, (aSpot[0], aTop, aSpot[1]), aYaw,
                     self._mesh("portal_small", MESHES["portal_small"][1]),
                     _portal_colliders(SMALL_OPENING, SMALL_POST),
                     own={"portalIndex": anIndex, "portalTo": aDestination}, kind="portal")

    def big_portal(self, aName, aSpot, aTop, aYaw):
        """The hub's end portal; its trigger is its first collider, the one it disables while closed."""
        return Piece(aName, PORTAL_BIG, (aSpot[0], aTop, aSpot[1]), aYaw,
                     self._mesh("portal_big", MESHES["portal_big"][1]),
                     _portal_colliders(BIG_OPENING, BIG_POST), kind="portal")

    def prop(self, aName, aKey, aSpot, aBase, aYaw=0, aSize=None, aSolid=True):
        """A kit mesh standing on aBase at (x, z), its box collider matching its size."""
        size = aSize or MESHES[aKey][1]
        colliders = [Collider((0, size[1] / 2, 0), tuple(size))] if aSolid else []
        return Piece(aName, DEFAULT, (aSpot[0], aBase, aSpot[1]), aYaw, self._mesh(aKey, size), colliders)


def _portal_colliders(anOpening, aPost):
    width, height = anOpening
    post_x = width / 2 + aPost / 2
    return [Collider((0, height / 2, 0), (width, height, PORTAL_DEPTH), trigger=True),
            Collider((-post_x, height / 2, 0), (aPost, height, PORTAL_DEPTH)),
            Collider((post_x, height / 2, 0), (aPost, height, PORTAL_DEPTH))]


def group(aName, aPieces, aPosition=None, aYaw=0):
    """Pieces kept together. Without a position the group builds nothing and its pieces stand where
    they say; with one, they are children of an object there and their places are relative to it."""
    if aPosition is None:
        return Piece(aName, SKIPPED, children=list(aPieces), kind="group")
    return Piece(aName, DEFAULT, tuple(aPosition), aYaw, children=list(aPieces), kind="group")
