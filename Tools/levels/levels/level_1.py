"""Level 1: pale stone halls and frost on a mountain top, braziers burning warm against the blue. The
player arrives from the hub in the entry hall, breaks through the crates that fill the corridor north,
fights grounded and flying enemies in the open courtyard, climbs to the gallery, where a switch opens
the gate to the sanctum, and takes the keystone there; the portal beside it leads home."""

from kit import group
from layout import DIAMOND, crystal_cluster
from objects import FLYING, GROUNDED, Objects

NAME = "Level 1"
FLOOR = 600
GALLERY = 700
SANCTUM = 800
# Every corridor is this wide between its walls, which stand centred WALL_SIDE from its middle.
CORRIDOR = 500
WALL_SIDE = CORRIDOR / 2 + 20
# Crystals of a cluster stand this close, so that one swing reaches several.


def build():
    kit = Objects(NAME)
    return [
        kit.portal("portal to Hub", 0, "Hub", (0, -3150), FLOOR, 90),
        kit.portal("portal home", 1, "Hub", (350, 3250), SANCTUM, 0),
        _floors(kit), _walls(kit), _cliffs(kit), _props(kit), _objects(kit), _enemies(kit), _far(kit),
    ]


def _floors(kit):
    half = CORRIDOR / 2
    return group("floors", [
        kit.floor("entry hall", (-700, -3400), (700, -2200), FLOOR),
        kit.floor("crate corridor", (-half, -2200), (half, -1300), FLOOR, "path"),
        kit.floor("courtyard", (-1400, -1300), (1400, 900), FLOOR),
        kit.floor("courtyard path", (-half, -1300), (half, 740), FLOOR + 4, "path"),
        kit.steps("gallery steps", (0, 740), 0, FLOOR, CORRIDOR),
        kit.floor("gallery", (-1000, 900), (1000, 2100), GALLERY),
        kit.floor("alcove", (-1600, 1250), (-1000, 1750), GALLERY, "path"),
        kit.floor("gate corridor", (-half, 2100), (half, 2540), GALLERY, "path"),
        kit.steps("sanctum steps", (0, 2540), 0, GALLERY, CORRIDOR),
        kit.floor("sanctum", (-800, 2700), (800, 3700), SANCTUM),
    ])


def _walls(kit):
    side = WALL_SIDE
    return group("walls", [
        kit.wall("entry south", (-700, -3400), (700, -3400), FLOOR),
        kit.wall("entry west", (-700, -3400), (-700, -2200), FLOOR),
        kit.wall("entry east", (700, -3400), (700, -2200), FLOOR),
        kit.wall("entry north west", (-700, -2200), (-side, -2200), FLOOR),
        kit.wall("entry north east", (side, -2200), (700, -2200), FLOOR),
        kit.wall("crate corridor west", (-side, -2200), (-side, -1300), FLOOR),
        kit.wall("crate corridor east", (side, -2200), (side, -1300), FLOOR),
        kit.wall("courtyard south west", (-1400, -1300), (-side, -1300), FLOOR, 200),
        kit.wall("courtyard south east", (side, -1300), (1400, -1300), FLOOR, 200),
        kit.railing("courtyard west rail", (-1400, -1300), (-1400, 900), FLOOR),
        kit.railing("courtyard east rail", (1400, -1300), (1400, 900), FLOOR),
        kit.railing("courtyard north-west rail", (-1400, 900), (-1000, 900), FLOOR),
        kit.railing("courtyard north-east rail", (1000, 900), (1400, 900), FLOOR),
        kit.wall("gallery parapet west", (-1000, 900), (-side, 900), FLOOR, 200),
        kit.wall("gallery parapet east", (side, 900), (1000, 900), FLOOR, 200),
        kit.wall("gallery west south", (-1000, 900), (-1000, 1250), GALLERY),
        kit.wall("gallery west north", (-1000, 1750), (-1000, 2100), GALLERY),
        kit.wall("alcove south", (-1600, 1250), (-1000, 1250), GALLERY),
        kit.wall("alcove north", (-1600, 1750), (-1000, 1750), GALLERY),
        kit.wall("alcove west", (-1600, 1250), (-1600, 1750), GALLERY),
        kit.wall("gallery east", (1000, 900), (1000, 2100), GALLERY),
        kit.wall("gallery north west", (-1000, 2100), (-side, 2100), GALLERY),
        kit.wall("gallery north east", (side, 2100), (1000, 2100), GALLERY),
        kit.wall("gate corridor west", (-side, 2100), (-side, 2700), GALLERY),
        kit.wall("gate corridor east", (side, 2100), (side, 2700), GALLERY),
        kit.wall("sanctum south west", (-800, 2700), (-side, 2700), SANCTUM),
        kit.wall("sanctum south east", (side, 2700), (800, 2700), SANCTUM),
        kit.wall("sanctum west", (-800, 2700), (-800, 3700), SANCTUM),
        kit.wall("sanctum east", (800, 2700), (800, 3700), SANCTUM),
        kit.wall("sanctum north", (-800, 3700), (800, 3700), SANCTUM),
    ])


def _cliffs(kit):
    """The mountain under the courtyard's open sides and the halls' outer walls."""
    edges = [((-1400, -1300), (-1400, 900), FLOOR), ((1400, -1300), (1400, 900), FLOOR),
             ((-1400, 900), (-1000, 900), FLOOR), ((1000, 900), (1400, 900), FLOOR),
             ((-700, -3400), (-700, -2200), FLOOR), ((700, -3400), (700, -2200), FLOOR),
             ((-700, -3400), (700, -3400), FLOOR), ((1000, 900), (1000, 2100), GALLERY),
             ((-800, 2700), (-800, 3700), SANCTUM), ((800, 2700), (800, 3700), SANCTUM),
             ((-800, 3700), (800, 3700), SANCTUM)]
    return group("cliffs", [kit.cliff(f"cliff {index}", a, b, top, 800) for index, (a, b, top) in enumerate(edges)])


def _props(kit):
    spikes = [(-1250, -1150), (-1250, 750), (1250, -1150), (1250, 750), (-550, -3250), (550, -3250),
              (-1450, 1350), (880, 1000), (-650, 3550), (650, 3550)]
    braziers = [((-400, -2300), FLOOR), ((400, -2300), FLOOR), ((-400, 650), FLOOR), ((400, 650), FLOOR),
                ((-400, 2000), GALLERY), ((400, 2000), GALLERY), ((-350, 3000), SANCTUM), ((250, 3000), SANCTUM),
                ((-1100, -1200), FLOOR), ((1100, -1200), FLOOR)]
    return group("props", [
        *(kit.deco(f"ice spike {i}", "ice_spike", spot, GALLERY if 900 < spot[1] < 2700 else
                   SANCTUM if spot[1] >= 2700 else FLOOR, 90 * (i % 4)) for i, spot in enumerate(spikes)),
        *(kit.deco(f"brazier {i}", "brazier", spot, top) for i, (spot, top) in enumerate(braziers)),
        *(kit.prop(f"courtyard pillar {i}", "pillar", spot, FLOOR)
          for i, spot in enumerate(((-800, -700), (800, -700), (-800, 400), (800, 400)))),
        kit.arch("crate corridor arch", (0, -1400), FLOOR),
        kit.arch("entry arch", (0, -2300), FLOOR),
        kit.arch("sanctum arch", (0, 2800), SANCTUM),
        kit.rock("courtyard rock west", "large", (-1150, -200), FLOOR, 90),
        kit.rock("courtyard rock east", "medium", (1150, 100), FLOOR),
        kit.rock("courtyard stone", "small", (1200, -500), FLOOR),
        kit.rock("gallery rock", "medium", (800, 1250), GALLERY, 90),
        kit.rock("sanctum rock", "medium", (-550, 3350), SANCTUM),
        kit.prop("keystone plinth west", "pillar", (-300, 3500), SANCTUM),
        kit.prop("keystone plinth east", "pillar", (300, 3500), SANCTUM),
    ])


def _cluster(kit, aName, aSpot, aTop, aCount=4):
    return crystal_cluster(kit, aName, aSpot, aTop, (0,) * aCount, DIAMOND)


def _objects(kit):
    half = CORRIDOR / 2
    crate_width = 123
    return group("objects", [
        *(kit.crate(f"corridor crate {i}", (-half + crate_width * (i + 0.5), -1750), FLOOR) for i in range(4)),
        *(kit.crate(f"corridor crate back {i}", (-half + 60 + crate_width * (i + 0.5), -1620), FLOOR) for i in range(3)),
        kit.crate("entry crate", (-550, -2400), FLOOR),
        kit.crate("courtyard crate", (1200, -1000), FLOOR),
        *_cluster(kit, "entry crystal", (-500, -2750), FLOOR, 3),
        *_cluster(kit, "courtyard crystal west", (-1150, -520), FLOOR),
        *_cluster(kit, "courtyard crystal east", (1000, -300), FLOOR, 3),
        *_cluster(kit, "gallery crystal", (650, 1750), GALLERY),
        kit.healing_station("healing station", (-750, 1050), GALLERY),
        kit.health_upgrade("health upgrade", (-1400, 1500), GALLERY),
        kit.switch("gate switch", (-700, 1900), GALLERY, "sanctum gate"),
        kit.gate("sanctum gate", (-half, 2350), (half, 2350), GALLERY),
        kit.keystone("keystone", (0, 3250), SANCTUM),
    ])


def _enemies(kit):
    return group("enemies", [
        kit.enemy("grounded west", GROUNDED, (-700, 100), FLOOR, 0),
        kit.enemy("grounded east", GROUNDED, (700, 300), FLOOR, 0),
        kit.enemy("flyer courtyard", FLYING, (350, 500), FLOOR, 0),
        kit.enemy("grounded gallery", GROUNDED, (0, 1800), GALLERY, 0),
        kit.enemy("flyer gallery west", FLYING, (-500, 1500), GALLERY, 0),
        kit.enemy("flyer gallery east", FLYING, (500, 1500), GALLERY, 0),
    ])


def _far(kit):
    """Ridges to the north and east of the mountain top, their peaks level with the halls: the camera
    looks north-east, so ridges on the other sides would never show and would only cost the shadow
    pass."""
    return group("far ridges", [
        kit.backdrop("ridge north", (0, 4900), -800, 0, 1.6),
        kit.backdrop("ridge north-east", (3500, 2200), -800, 90, 1.4),
        kit.backdrop("ridge south-east", (3500, -1800), -800, 90, 1.5),
    ])
