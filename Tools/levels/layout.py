"""What the shipped levels lay out alike: the walls around a floor with the openings its ways leave,
the rock hanging under its open edges, and crystals in clusters."""

from kit import MESHES

CLIFF_DROP = 5


def _side(aSide, aCorner, anOtherCorner):
    """The side's line as (fixed axis value, low end, high end, runs along X)."""
    (x0, z0), (x1, z1) = aCorner, anOtherCorner
    return {"south": (z0, x0, x1, True), "north": (z1, x0, x1, True),
            "west": (x0, z0, z1, False), "east": (x1, z0, z1, False)}[aSide]


def _spans(aLow, aHigh, aGaps):
    """The stretches of [aLow, aHigh] left between the gaps (low, high)."""
    spans, start = [], aLow
    for low, high in sorted(aGaps):
        if low < aLow or high > aHigh or low >= high:
            raise ValueError(f"opening ({low}, {high}) does not lie within ({aLow}, {aHigh})")
        if low > start:
            spans.append((start, low))
        start = max(start, high)
    if start < aHigh:
        spans.append((start, aHigh))
    return spans


def _ends(aFixed, aLow, aHigh, anAlongX):
    return ((aLow, aFixed), (aHigh, aFixed)) if anAlongX else ((aFixed, aLow), (aFixed, aHigh))


# The camera looks down from the south-west: walls on the far sides (north, east) stand tall behind
# the play, walls on the near sides stay low enough not to hide the player.
TALL, SHORT = 400, 150
RAILING = 0
# Far ridges stand low, so that only their peaks show at the top of the view, beyond the play.
RIDGE_BASE = -900


def enclose(aKit, aName, aCorner, anOtherCorner, aBase, aSides, anOpenings=None):
    """Walls along the sides of the area between two (x, z) corners (aCorner the lower), aSides
    {side: height, or RAILING}, left open over anOpenings {side: [(low, high), ...]} along each side."""
    openings = anOpenings or {}
    pieces = []
    for side, height in aSides.items():
        fixed, low, high, along_x = _side(side, aCorner, anOtherCorner)
        for index, (start, end) in enumerate(_spans(low, high, openings.get(side, []))):
            name = f"{aName} {side} {index}"
            ends = _ends(fixed, start, end, along_x)
            if height == RAILING:
                pieces.append(aKit.railing(name, *ends, aBase))
            else:
                pieces.append(aKit.wall(name, *ends, aBase, height))
    return pieces


def cliffs(aKit, aName, aCorner, anOtherCorner, aTop, aSides=("south", "west"), aDepth=600):
    """Rock under the named edges of a floor between two (x, z) corners, by default those the camera
    sees: just outside them and a little below its top, so that its face covers the floor's edge
    without flickering against it."""
    outward = MESHES["cliff"][1][2] / 2
    pieces = []
    for side in aSides:
        fixed, low, high, along_x = _side(side, aCorner, anOtherCorner)
        fixed += outward if side in ("north", "east") else -outward
        pieces.append(aKit.cliff(f"{aName} {side}", *_ends(fixed, low, high, along_x), aTop - CLIFF_DROP, aDepth))
    return pieces


# Close enough together that one swing (a sphere of radius 100, 150 ahead) reaches two or three.
CLUSTER = ((0, 0), (130, 40), (40, 140))
# Four crystals in a diamond, one swing's reach across.
DIAMOND = ((0, 0), (140, 0), (70, 120), (70, -120))


def crystal_cluster(aKit, aName, aSpot, aBase, aStages=(0, 0, 0), anOffsets=CLUSTER):
    """Currency crystals about (x, z) at the offsets given, one for each stage given."""
    return [aKit.currency_crystal(f"{aName} {index}", (aSpot[0] + dx, aSpot[1] + dz), aBase, stage)
            for index, ((dx, dz), stage) in enumerate(zip(anOffsets, aStages))]
