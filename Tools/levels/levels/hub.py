"""The hub: a meadow plateau of grass and warm stone, paved ways crossing at the keystone pedestal.
The intro begins in the west meadow; portal 0 (to Level 1) stands at the end of the north way, the
big portal at the end of the south way. East of the pedestal the plateau ends at a cliff: keystones
2 and 3 leave and come home over that edge, below the plateau's top, so the only ground out there is
a narrow pier between their two flight lines, running to the balcony where portals 1 and 2 stand."""

from kit import group
from layout import DIAMOND, crystal_cluster
from objects import Objects

NAME = "Hub"
FLOOR = 1200
# Two raised lawns, a step up from the meadow: the west garden and the north-east lookout.
TERRACE = 1300
WEST_GARDEN = ((-2800, -1000), (-2200, -500))
LOOKOUT = ((50, 2300), (700, 2900))
# Where the plateau ends east of the pedestal: the keystones' flights dip below its top just beyond.
EAST_EDGE = 200
# The pier and balcony east of that edge, between the flight lines (which spread apart eastwards).
PIER = ((EAST_EDGE, 300), (800, 560))
BALCONY = ((800, 100), (1600, 800))
# Crystals of a cluster stand this close, so that one swing reaches several.


def build():
    kit = Objects(NAME)
    return [
        kit.portal("portal to Level 1", 0, "Level 1", (-200, 2400), FLOOR, 270),
        kit.portal("portal to Level 2", 1, "Level 2", (1400, 300), FLOOR, 0),
        kit.portal("portal to Level 3", 2, "Level 3", (1400, 620), FLOOR, 0),
        kit.big_portal("big portal", (-200, -1600), FLOOR, 90),
        _floors(kit), _cliffs(kit), _walls(kit), _props(kit), _green(kit), _objects(kit), _far(kit),
    ]


def _floors(kit):
    meadow = [
        ("west meadow", (-2800, -500), (-1000, 1000)),
        ("west meadow south", (-2200, -1000), (-1000, -500)),
        ("north-west meadow", (-1000, 800), (-450, 2900)),
        ("north-east meadow", (50, 1200), (700, 2300)),
        ("north-east lawn", (50, 800), (EAST_EDGE, 1200)),
        ("south-west meadow", (-1000, -2000), (-450, 0)),
        ("south-east meadow", (50, -2000), (700, -250)),
        ("south-east lawn", (50, -250), (EAST_EDGE, 0)),
    ]
    paved = [
        ("plaza", (-1000, 0), (EAST_EDGE, 800)),
        ("north way", (-450, 800), (50, 2900)),
        ("south way", (-450, -2000), (50, 0)),
        ("pier", *PIER),
        ("balcony", *BALCONY),
    ]
    raised = [
        kit.floor("west garden", *WEST_GARDEN, TERRACE),
        kit.steps("west garden steps", (-2400, -340), 180, FLOOR),
        kit.floor("lookout", *LOOKOUT, TERRACE),
        kit.steps("lookout steps", (450, 2140), 0, FLOOR),
    ]
    return group("floors", [kit.floor(name, a, b, FLOOR) for name, a, b in meadow] +
                 [kit.floor(name, a, b, FLOOR, "path") for name, a, b in paved] + raised)


def _cliffs(kit):
    """Rock under every outer edge, so the plateau stands on a mountain rather than in the air."""
    plateau = [
        ((-2800, -500), (-2800, 1000)), ((-2800, 1000), (-1000, 1000)), ((-2200, -1000), (-1000, -1000)),
        ((-1000, 1000), (-1000, 2900)), ((-1000, 2900), (50, 2900)), ((700, 1200), (700, 2300)),
        ((EAST_EDGE, 1200), (700, 1200)), ((EAST_EDGE, 560), (EAST_EDGE, 1200)),
        ((EAST_EDGE, -250), (EAST_EDGE, 300)), ((EAST_EDGE, -250), (700, -250)), ((700, -2000), (700, -250)),
        ((-1000, -2000), (700, -2000)), ((-1000, -2000), (-1000, -1000)),
    ]
    raised = [((-2800, -1000), (-2800, -500)), ((-2800, -1000), (-2200, -1000)), ((50, 2900), (700, 2900)),
              ((700, 2300), (700, 2900))]
    out_there = [
        ((EAST_EDGE, 300), (800, 300)), ((EAST_EDGE, 560), (800, 560)),
        ((800, 100), (1600, 100)), ((800, 800), (1600, 800)), ((1600, 100), (1600, 800)),
        ((800, 100), (800, 300)), ((800, 560), (800, 800)),
    ]
    return group("cliffs", [kit.cliff(f"cliff {index}", a, b, top, depth) for index, (a, b, top, depth) in enumerate(
        [(a, b, FLOOR, 700) for a, b in plateau] + [(a, b, TERRACE, 800) for a, b in raised] +
        [(a, b, FLOOR, 500) for a, b in out_there])])


def _walls(kit):
    """Old warm-stone walls: low enough in the west that the intro's opening shot sees over them."""
    return group("walls", [
        kit.wall("west meadow ruin", (-2800, 200), (-2800, 1000), FLOOR, 200),
        kit.wall("west meadow north ruin", (-2800, 1000), (-2000, 1000), FLOOR, 200),
        kit.wall("north-west wall", (-1000, 1400), (-1000, 2900), FLOOR),
        kit.wall("north end wall", (-1000, 2900), (50, 2900), FLOOR),
        kit.wall("lookout north wall", (50, 2900), (700, 2900), TERRACE, 200),
        kit.railing("lookout rail west", (50, 2300), (50, 2900), TERRACE),
        kit.railing("lookout rail south", (50, 2300), (300, 2300), TERRACE),
        kit.railing("west garden rail north", (-2800, -500), (-2550, -500), TERRACE),
        kit.railing("west garden rail east", (-2200, -1000), (-2200, -500), TERRACE),
        kit.railing("south-west rail", (-1000, -2000), (-450, -2000), FLOOR),
        kit.railing("south-east rail", (50, -2000), (700, -2000), FLOOR),
        kit.railing("balcony east rail", (1600, 100), (1600, 800), FLOOR),
        kit.railing("balcony north rail", (900, 800), (1600, 800), FLOOR),
        kit.railing("balcony south rail", (900, 100), (1600, 100), FLOOR),
    ])


def _props(kit):
    return group("props", [
        kit.prop("keystone pedestal", "pedestal", (-200, 400), FLOOR),
        kit.arch("north arch", (-200, 1200), FLOOR),
        kit.arch("south arch", (-200, -700), FLOOR),
        kit.arch("west arch", (-1000, 400), FLOOR, 90),
        kit.arch("pier arch", (500, 430), FLOOR, 90),
        kit.prop("plaza pillar south-west", "pillar", (-850, 100), FLOOR),
        kit.prop("plaza pillar north-west", "pillar", (-850, 700), FLOOR),
        kit.prop("big portal pillar west", "pillar", (-600, -1600), FLOOR),
        kit.prop("big portal pillar east", "pillar", (200, -1600), FLOOR),
        kit.rock("west rock", "large", (-2600, -800), TERRACE),
        kit.rock("west boulder", "medium", (-2500, 700), FLOOR, 90),
        kit.rock("north rock", "large", (-750, 2600), FLOOR, 90),
        kit.rock("north-east rock", "medium", (500, 2750), TERRACE),
        kit.rock("south rock", "large", (450, -1700), FLOOR, 90),
        kit.rock("south-west stone", "small", (-800, -1750), FLOOR),
        kit.rock("meadow stone", "small", (-1500, -800), FLOOR, 90),
    ])


def _green(kit):
    trees = [(-2600, 850), (-1400, 850), (-1200, -850), (-800, 2000), (-800, 1100), (620, 1750), (450, 1400), (-2350, -900), (350, 2800),
             (-850, -1300), (450, -1100), (-2650, -200)]
    bushes = [(-2400, 880), (-1150, 700), (-650, 1500), (250, 1700), (-700, -400), (300, -700), (-1700, -900),
              (-2700, 300), (600, 2450), (-700, -1900), (-2100, -600)]
    return group("green", [kit.deco(f"tree {i}", "tree", spot, _ground(spot), 90 * (i % 4)) for i, spot in enumerate(trees)] +
                 [kit.deco(f"bush {i}", "bush", spot, _ground(spot), 90 * (i % 4)) for i, spot in enumerate(bushes)])


def _ground(aSpot):
    """The top of the meadow or of the raised lawn at (x, z)."""
    raised = any(a[0] <= aSpot[0] <= b[0] and a[1] <= aSpot[1] <= b[1] for a, b in (WEST_GARDEN, LOOKOUT))
    return TERRACE if raised else FLOOR


def _cluster(kit, aName, aSpot):
    return crystal_cluster(kit, aName, aSpot, FLOOR, (0,) * len(DIAMOND), DIAMOND)


def _objects(kit):
    return group("objects", [
        kit.healing_station("healing station", (-700, 150), FLOOR),
        kit.crate("crate west", (-1600, 650), FLOOR),
        kit.crate("crate west 2", (-1480, 700), FLOOR),
        kit.crate("crate south", (-800, -1000), FLOOR),
        kit.crate("lookout crate", (200, 2780), TERRACE),
        kit.crate("lookout crate 2", (320, 2600), TERRACE),
        *_cluster(kit, "west crystal", (-1900, 400)),
        *_cluster(kit, "north crystal", (-800, 1700)),
        *_cluster(kit, "south crystal", (300, -1300)),
    ])


def _far(kit):
    """Ridges beyond the plateau, their feet far below it and their peaks above it, near enough to show
    through the haze. None lies south: neither the camera, which looks north-east, nor the intro's
    shots, which look north, would ever show it, and it would only cost the shadow pass."""
    return group("far ridges", [
        kit.backdrop("ridge north", (-400, 4700), -600, 0, 1.6),
        kit.backdrop("ridge north-east", (2600, 3000), -600, 90, 1.4),
        kit.backdrop("ridge east", (3600, 300), -600, 90, 1.6),
        kit.backdrop("ridge south-east", (3300, -2600), -600, 90, 1.4),
        kit.backdrop("ridge west", (-4300, -200), -600, 90, 1.6),
        kit.backdrop("ridge north-west", (-3400, 3400), -600, 0, 1.4),
    ])
