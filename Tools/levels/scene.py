"""Pieces of a level and the scene document entries they become.

A piece is one entry of the document: a tag, a place, an optional mesh, colliders authored for yaw 0,
its own keys and its children. The loader turns colliders by "rotationSteps" only, so a piece with
colliders may only stand at a quarter-turn yaw, and the steps are derived from its world yaw here.
"""

import math
from dataclasses import dataclass, field

# Tags of the scene document, by what they build.
DEFAULT, SKIPPED, PORTAL_LEVEL, PORTAL_BIG, WAVE_ROOM = 0, 1, 6, 8, 15

# Per tag: reads mesh keys, reads colliders, reads rotation steps, and where its own keys go
# ("after_r", "before_r", "after_m", "after_c", "at_once").
_BUILT = {
    0: (True, True, True, None), 3: (True, True, True, None), 4: (True, True, True, None),
    5: (True, True, True, "after_r"), 6: (True, True, True, "before_r"), 7: (True, False, False, "after_m"),
    8: (True, True, True, None), 9: (True, True, True, "after_r"), 10: (True, True, True, "after_r"),
    12: (False, False, False, "at_once"), 13: (False, False, False, "at_once"),
    14: (True, False, False, None), 15: (True, True, False, "after_c"), 16: (True, True, True, None),
    17: (True, True, True, None), 18: (True, True, True, None),
}


def builds(aTag):
    return aTag in _BUILT


def reads_colliders(aTag):
    return builds(aTag) and _BUILT[aTag][1]


def reads_steps(aTag):
    return builds(aTag) and _BUILT[aTag][2]


def turn(aVector, aSteps):
    """The loader's quarter turns: a = -n * 90 degrees; (x, y, z) -> (c x - s z, y, s x + c z)."""
    x, y, z = aVector
    a = -aSteps * math.pi / 2
    c, s = round(math.cos(a)), round(math.sin(a))
    return (c * x - s * z, y, s * x + c * z)


def left_of(aYaw):
    radians = math.radians(aYaw)
    return (-math.cos(radians), 0.0, math.sin(radians))


@dataclass(frozen=True)
class Name:
    """An own key's number given by name: the piece that carries it as its "goID" defines the name,
    the pieces that carry it elsewhere (a switch's gate, a wave room's spawners) refer to it."""
    kind: str                   # "gate" or "spawner"
    name: str


def ids_of(aPlaced):
    """Numbers for the names that pieces define, from 1 in document order, unique in the level."""
    ids = {}
    for place in aPlaced:
        defined = place.piece.own.get("goID")
        if isinstance(defined, Name) and defined not in ids:
            ids[defined] = len(ids) + 1
    return ids


def _resolve(aValue, anIds):
    if isinstance(aValue, Name):
        return anIds.get(aValue, -1)
    if isinstance(aValue, list):
        return [_resolve(v, anIds) for v in aValue]
    return aValue


@dataclass
class Collider:
    offset: tuple
    size: tuple = None          # box: full extent; None for a sphere
    radius: float = None        # sphere
    trigger: bool = False

    def entry(self, aNumber):
        if self.size is not None:
            return {"shape": 0, "size": [aNumber(v) for v in self.size], "offset": [aNumber(v) for v in self.offset],
                    "isTrigger": self.trigger, "isStatic": True}
        return {"shape": 1, "radius": aNumber(self.radius), "offset": [aNumber(v) for v in self.offset],
                "isTrigger": self.trigger, "isStatic": True}


@dataclass
class Mesh:
    path: str
    texture: str
    scale: tuple
    shader: str = "Textured"
    shadows: bool = True
    albedo: tuple = (1, 1, 1, 1)


@dataclass
class Piece:
    name: str
    tag: int
    position: tuple = (0, 0, 0)
    yaw: float = 0
    mesh: Mesh = None
    colliders: list = field(default_factory=list)
    own: dict = field(default_factory=dict)
    children: list = field(default_factory=list)
    kind: str = "prop"          # how the map draws it: floor, wall, steps, portal, prop, tile, group
    walkable: bool = False      # its colliders' tops are floors for the walk grid


@dataclass
class Placed:
    """A piece with its world place worked out the way the loader composes it."""
    piece: Piece
    path: str                   # "gameObjects[3].children[1]"
    position: tuple
    yaw: float
    local_y: float
    is_child: bool
    steps: int

    def boxes(self):
        """World boxes of its colliders as (min, max, collider); spheres as their bounding box."""
        result = []
        for collider in self.piece.colliders:
            offset = turn(collider.offset, self.steps)
            if collider.size is not None:
                size = collider.size if self.steps % 2 == 0 else (collider.size[2], collider.size[1], collider.size[0])
            else:
                size = (2 * collider.radius,) * 3
            centre = tuple(p + o for p, o in zip(self.position, offset))
            result.append((tuple(c - s / 2 for c, s in zip(centre, size)),
                           tuple(c + s / 2 for c, s in zip(centre, size)), collider))
        return result

    def floor_tops(self):
        """(min x, min z, max x, max z, top) of each collider of a walkable piece."""
        return [(low[0], low[2], high[0], high[2], high[1]) for low, high, _ in self.boxes()]


def place(aPieces):
    """Every piece, depth first in document order, with its world place."""
    placed = []

    def visit(aPiece, aPath, aParent):
        if aParent is None:
            position, yaw = tuple(aPiece.position), aPiece.yaw
        else:
            rotated = _yaw_rotate(aPiece.position, aParent.yaw)
            position = tuple(p + r for p, r in zip(aParent.position, rotated))
            yaw = aParent.yaw + aPiece.yaw
        steps = int(round(yaw / 90)) % 4
        here = Placed(aPiece, aPath, position, yaw, aPiece.position[1], aParent is not None, steps)
        placed.append(here)
        parent = here if builds(aPiece.tag) else None
        for index, child in enumerate(aPiece.children):
            visit(child, f"{aPath}.children[{index}]", parent)

    for index, piece in enumerate(aPieces):
        visit(piece, f"gameObjects[{index}]", None)
    return placed


def _yaw_rotate(aVector, aYaw):
    """A local offset turned by a yaw, as a Transform composes a child's position (left-handed, Y up)."""
    x, y, z = aVector
    radians = math.radians(aYaw)
    c, s = math.cos(radians), math.sin(radians)
    return (c * x + s * z, y, -s * x + c * z)


def number(aValue):
    """Integral values as JSON integers, the rest rounded to a readable float."""
    if isinstance(aValue, bool):
        raise TypeError("a number was expected")
    rounded = round(float(aValue), 3)
    return int(rounded) if rounded == int(rounded) else rounded


def entry(aPlaced, aChildren, anIds):
    """The document entry of a placed piece, its keys in the order the loader reads them."""
    piece = aPlaced.piece
    own = {key: _resolve(value, anIds) for key, value in piece.own.items()}
    result = {"tag": piece.tag}
    if not builds(piece.tag):
        if aChildren:
            result["children"] = aChildren
        return result
    reads_m, reads_c, reads_r, own_at = _BUILT[piece.tag]
    result["rotation"] = [0, number(piece.yaw), 0]
    result["position"] = [number(v) for v in piece.position]
    if own_at == "at_once":
        result.update(own)
    if reads_m and piece.mesh is not None:
        mesh = piece.mesh
        result.update({"texture": mesh.texture, "shaderName": mesh.shader, "renderShadows": mesh.shadows,
                       "mesh": mesh.path, "albedo": [number(v) for v in mesh.albedo],
                       "scale": [number(v) for v in mesh.scale]})
    if own_at == "after_m":
        result.update(own)
    if reads_c and piece.colliders:
        result["colliders"] = [collider.entry(number) for collider in piece.colliders]
    if own_at in ("after_c", "before_r"):
        result.update(own)
    if reads_r:
        result["rotationSteps"] = aPlaced.steps
    if own_at == "after_r":
        result.update(own)
    if aChildren:
        result["children"] = aChildren
    return result


def document(aPieces):
    """The scene document's root, {"gameObjects": [...]}, and the placed pieces it was made from."""
    placed = place(aPieces)
    ids = ids_of(placed)
    order = iter(placed)

    def build(aPiece):
        here = next(order)
        return entry(here, [build(child) for child in aPiece.children], ids)

    return {"gameObjects": [build(piece) for piece in aPieces]}, placed
