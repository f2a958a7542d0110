"""Level 2: violet crystal caverns climbing north-east. Portal 0 opens in a walled grotto; a railed
bridge over a chasm leads north into the hall, where grounded and flying enemies wait beyond the
first seconds' chase among crystal clusters. Steps east climb to the antechamber, whose switch opens
the entry gate of the wave room; the room shuts it behind the player and sends its two spawners'
waves, then opens its exit gate onto the steps up to the sanctum, where the keystone lies before the
exit portal."""

from kit import STAIR_RUN, STAIRS, group
from objects import FLYING, GROUNDED, Objects
from layout import RAILING, RIDGE_BASE, SHORT, TALL, cliffs, crystal_cluster, enclose
from scene import Piece

NAME = "Level 2"
FLOOR = 500
LEDGE = 600
SANCTUM = 700
DAIS = 600
STAIRS_DEPTH = STAIRS * STAIR_RUN
# Kept by the loader as an entry without an object of its own: its children stand where they say.
LOOSE = 2

GROTTO = ((-800, -4600), (800, -3400))
BRIDGE = ((-250, -3400), (250, -2600))
HALL = ((-1400, -2600), (1400, -600))
HALL_DAIS = ((-300, -2100), (500, -1500))
EAST_WAY = ((1400, -1850), (1960, -1350))
ANTECHAMBER = ((1960, -2000), (3000, -1000))
ROOM_WAY = ((2230, -1000), (2730, -600))
WAVE_ROOM = ((1800, -600), (3400, 700))
NORTH_WAY = ((2350, 700), (2850, 1460))
SANCTUM_AREA = ((1600, 1460), (3600, 2800))


def _grotto(aKit):
    return group("grotto", [
        aKit.floor("grotto floor", *GROTTO, FLOOR),
        *enclose(aKit, "grotto wall", *GROTTO, FLOOR, {"north": TALL, "east": TALL, "south": RAILING, "west": RAILING},
                 {"north": [(-250, 250)]}),
        *cliffs(aKit, "grotto rock", *GROTTO, FLOOR),
        aKit.deco("grotto spire west", "crystal_spire", (-620, -3550), FLOOR),
        aKit.deco("grotto spire east", "crystal_spire", (620, -4420), FLOOR),
        aKit.rock("grotto rock", "medium", (560, -3650), FLOOR, 90),
        aKit.rock("grotto pebble", "small", (-640, -4400), FLOOR),
        *crystal_cluster(aKit, "grotto crystal", (-560, -3950), FLOOR),
    ])


def _bridge(aKit):
    return group("bridge", [
        aKit.floor("bridge deck", *BRIDGE, FLOOR, "path"),
        *enclose(aKit, "bridge rail", *BRIDGE, FLOOR, {"west": RAILING, "east": RAILING}),
        *cliffs(aKit, "bridge rock", *BRIDGE, FLOOR, ("west",), 400),
        aKit.arch("bridge arch", (0, -2700), FLOOR),
    ])


def _hall(aKit):
    return group("hall", [
        aKit.floor("hall floor", *HALL, FLOOR),
        *enclose(aKit, "hall wall", *HALL, FLOOR, {"north": TALL, "east": TALL, "south": SHORT, "west": RAILING},
                 {"south": [(-250, 250)], "east": [(-1850, -1350)]}),
        *cliffs(aKit, "hall rock", *HALL, FLOOR, aDepth=800),
        *crystal_cluster(aKit, "hall crystal west", (-1200, -2400), FLOOR),
        *crystal_cluster(aKit, "hall crystal east", (1100, -950), FLOOR),
        *crystal_cluster(aKit, "hall crystal north", (-900, -900), FLOOR),
        aKit.enemy("hall grounded west", GROUNDED, (-600, -1200), FLOOR, 1),
        aKit.enemy("hall grounded east", GROUNDED, (700, -1400), FLOOR, 1),
        aKit.enemy("hall flyer", FLYING, (100, -900), FLOOR, 1),
        aKit.rock("hall boulder", "large", (-650, -1900), FLOOR),
        aKit.rock("hall stone", "medium", (900, -2300), FLOOR, 90),
        aKit.deco("hall spire north-east", "crystal_spire", (1250, -750), FLOOR),
        aKit.deco("hall spire south-east", "crystal_spire", (1250, -2450), FLOOR),
        aKit.deco("hall spire north-west", "crystal_spire", (-1250, -750), FLOOR),
        aKit.rock("hall rock north", "large", (600, -760), FLOOR, 90),
        aKit.rock("hall rock east", "medium", (1290, -1100), FLOOR, 90),
        # A raised floor in the hall's middle, spires at its corners round a stone, placed about it.
        aKit.floor("hall dais", *HALL_DAIS, DAIS),
        aKit.steps("hall dais steps south", (100, HALL_DAIS[0][1] - STAIRS_DEPTH), 0, FLOOR, 300),
        aKit.steps("hall dais steps north", (100, HALL_DAIS[1][1] + STAIRS_DEPTH), 180, FLOOR, 300),
        group("hall crystal ring", [
            aKit.rock("ring stone", "small", (0, 0), 0),
            *(aKit.deco(f"ring spire {index}", "crystal_spire", (x, z), 0)
              for index, (x, z) in enumerate(((-320, -200), (320, -200), (-320, 200), (320, 200)))),
        ], (100, DAIS, -1800)),
    ])


def _antechamber(aKit):
    return group("antechamber", [
        aKit.floor("east way floor", *EAST_WAY, FLOOR, "path"),
        *enclose(aKit, "east way wall", *EAST_WAY, FLOOR, {"north": TALL, "south": SHORT}),
        *cliffs(aKit, "east way rock", *EAST_WAY, FLOOR, ("south",)),
        aKit.steps("east way steps", (1800, -1600), 90, FLOOR, 500),
        aKit.floor("antechamber floor", *ANTECHAMBER, LEDGE),
        *enclose(aKit, "antechamber wall", *ANTECHAMBER, LEDGE, {"north": TALL, "east": TALL, "south": SHORT, "west": SHORT},
                 {"west": [(-1850, -1350)], "north": [(2230, 2730)]}),
        *cliffs(aKit, "antechamber rock", *ANTECHAMBER, LEDGE),
        aKit.healing_station("antechamber healing", (2850, -1850), LEDGE),
        aKit.switch("entry switch", (2100, -1180), LEDGE, "entry gate"),
        *crystal_cluster(aKit, "antechamber crystal", (2700, -1700), LEDGE),
        aKit.deco("antechamber spire", "crystal_spire", (2880, -1150), LEDGE),
        aKit.gate("entry gate", (ROOM_WAY[0][0], ROOM_WAY[0][1]), (ROOM_WAY[1][0], ROOM_WAY[0][1]), LEDGE),
        aKit.floor("room way floor", *ROOM_WAY, LEDGE, "path"),
        *enclose(aKit, "room way wall", *ROOM_WAY, LEDGE, {"west": SHORT, "east": TALL}),
    ])


def _wave_room(aKit):
    (x0, z0), (x1, z1) = WAVE_ROOM
    return group("wave room", [
        aKit.floor("wave room floor", *WAVE_ROOM, LEDGE),
        *enclose(aKit, "wave room wall", *WAVE_ROOM, LEDGE, {"north": TALL, "east": TALL, "south": SHORT, "west": SHORT},
                 {"south": [(2230, 2730)], "north": [(2350, 2850)]}),
        *cliffs(aKit, "wave room rock", *WAVE_ROOM, LEDGE),
        # Its trigger begins well inside, so the entry gate rises behind the player, not on it.
        aKit.wave_room("wave room", (x0 + 50, z0 + 200), (x1 - 50, z1 - 50), LEDGE,
                       ["west spawner", "east spawner"], ["entry gate", "exit gate"]),
        aKit.spawner("west spawner", (2200, 300), LEDGE, [(1, GROUNDED), (1, FLYING), (2, GROUNDED)]),
        aKit.spawner("east spawner", (3000, 300), LEDGE, [(1, FLYING), (0, GROUNDED), (2, FLYING)]),
        *(aKit.deco(f"wave room spire {index}", "crystal_spire", spot, LEDGE)
          for index, spot in enumerate(((1950, 550), (3250, 550), (3250, -450)))),
        aKit.rock("wave room rock", "large", (3270, -100), LEDGE, 90),
        aKit.gate("exit gate", (NORTH_WAY[0][0], z1), (NORTH_WAY[1][0], z1), LEDGE),
    ])


def _sanctum(aKit):
    return group("sanctum", [
        aKit.floor("north way floor", *NORTH_WAY, LEDGE, "path"),
        *enclose(aKit, "north way wall", *NORTH_WAY, LEDGE, {"west": SHORT, "east": TALL}),
        *cliffs(aKit, "north way rock", *NORTH_WAY, LEDGE, ("west",)),
        aKit.steps("north way steps", (2600, 1300), 0, LEDGE, 500),
        aKit.floor("sanctum floor", *SANCTUM_AREA, SANCTUM),
        *enclose(aKit, "sanctum wall", *SANCTUM_AREA, SANCTUM, {"east": TALL, "north": RAILING, "south": SHORT, "west": SHORT},
                 {"south": [(2350, 2850)]}),
        *cliffs(aKit, "sanctum rock", *SANCTUM_AREA, SANCTUM, aDepth=800),
        aKit.keystone("keystone", (2600, 2250), SANCTUM),
        aKit.portal("portal to Hub", 1, "Hub", (2600, 2650), SANCTUM, 270),
        *crystal_cluster(aKit, "sanctum crystal", (1850, 1700), SANCTUM),
        aKit.deco("keystone spire west", "crystal_spire", (2250, 2250), SANCTUM),
        aKit.deco("keystone spire east", "crystal_spire", (2950, 2250), SANCTUM),
        aKit.arch("sanctum arch", (2600, 1600), SANCTUM),
        # Boulders along the walls, each standing where it says.
        Piece("sanctum boulders", LOOSE, children=[
            aKit.rock("sanctum boulder north", "large", (1850, 2550), SANCTUM),
            aKit.rock("sanctum boulder east", "medium", (3400, 1700), SANCTUM, 90),
            aKit.rock("sanctum pebble", "small", (3300, 2600), SANCTUM),
        ], kind="group"),
    ])


def _far_ridges(aKit):
    """Beyond the far sides, where the camera looks."""
    return group("far ridges", [
        aKit.backdrop("ridge by the grotto", (3000, -3600), RIDGE_BASE, 90),
        aKit.backdrop("ridge east south", (4700, -1200), RIDGE_BASE, 90, 1.2),
        aKit.backdrop("ridge east north", (4700, 1500), RIDGE_BASE, 90),
        aKit.backdrop("ridge north west", (600, 4400), RIDGE_BASE, 0, 1.1),
        aKit.backdrop("ridge north east", (3400, 4600), RIDGE_BASE, 0),
        aKit.backdrop("ridge beyond the hall", (-300, 1500), RIDGE_BASE, 0, 1.2),
    ])


def build():
    kit = Objects(NAME)
    return [
        kit.portal("portal to Hub", 0, "Hub", (0, -4450), FLOOR, 90),
        _grotto(kit), _bridge(kit), _hall(kit), _antechamber(kit), _wave_room(kit), _sanctum(kit),
        _far_ridges(kit),
    ]
