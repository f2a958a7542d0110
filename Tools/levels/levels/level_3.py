"""Level 3: dark basalt terraces climbing east over a glowing void, joined by pale paths. Portal 0
opens on a walled landing; a railed causeway crosses to the basalt court, where red enemies wait
beyond the first seconds' chase, and steps climb to the terrace and up a path to the upper court.
Crystals enough for the currency gate lie along the way, one of them already cracked; the currency
gate in the upper court's east wall opens onto the steps to the summit, where the keystone lies
before the exit portal."""

from kit import STAIR_RUN, STAIRS, group
from layout import RAILING, RIDGE_BASE, SHORT, TALL, cliffs, crystal_cluster, enclose
from objects import FLYING, GROUNDED, Objects

NAME = "Level 3"
FLOOR = 400
RAISED = 500
TERRACE = 500
UPPER = 600
SUMMIT = 700
# Red enemies: the strongest.
STRONG = 2

LANDING = ((-4400, -1700), (-3200, -300))
CAUSEWAY = ((-3200, -1250), (-2000, -750))
COURT = ((-2000, -2200), (-400, 200))
COURT_PATH = ((-2000, -1250), (-400, -750))
TERRACE_AREA = ((-240, -2400), (1600, -400))
NORTH_PATH = ((900, -400), (1400, 960))
UPPER_COURT = ((200, 960), (2400, 2400))
GATE_Z = 1700
EAST_PATH = ((2400, 1450), (3160, 1950))
SUMMIT_AREA = ((3160, 900), (4400, 2600))


def _landing(aKit):
    return group("landing", [
        aKit.floor("landing floor", *LANDING, FLOOR),
        *enclose(aKit, "landing wall", *LANDING, FLOOR, {"north": TALL, "east": TALL, "south": RAILING, "west": RAILING},
                 {"east": [(-1250, -750)]}),
        *cliffs(aKit, "landing rock", *LANDING, FLOOR),
        aKit.deco("landing column south", "basalt_column", (-4250, -1550), FLOOR),
        aKit.deco("landing column north", "basalt_column", (-4250, -450), FLOOR),
        aKit.rock("landing rock", "medium", (-3400, -450), FLOOR),
        aKit.crate("landing crate 1", (-3450, -1550), FLOOR),
        aKit.crate("landing crate 2", (-3320, -1550), FLOOR),
        *crystal_cluster(aKit, "landing crystal", (-3700, -600), FLOOR),
    ])


def _causeway(aKit):
    return group("causeway", [
        aKit.floor("causeway deck", *CAUSEWAY, FLOOR, "path"),
        *enclose(aKit, "causeway rail", *CAUSEWAY, FLOOR, {"south": RAILING, "north": RAILING}),
        *cliffs(aKit, "causeway rock", *CAUSEWAY, FLOOR, ("south",)),
        aKit.arch("causeway arch", (-2600, -1000), FLOOR, 90),
    ])


def _court(aKit):
    (x0, z0), (x1, z1) = COURT
    (_, path_south), (_, path_north) = COURT_PATH
    return group("court", [
        aKit.floor("court south floor", (x0, z0), (x1, path_south), FLOOR),
        aKit.floor("court path", *COURT_PATH, FLOOR, "path"),
        aKit.floor("court north floor", (x0, path_north), (x1, z1), RAISED),
        aKit.steps("court steps", (-1200, path_north - STAIRS * STAIR_RUN), 0, FLOOR, 400),
        *enclose(aKit, "court wall", *COURT, FLOOR, {"north": TALL, "east": TALL, "south": RAILING, "west": SHORT},
                 {"west": [(path_south, path_north)], "east": [(path_south, path_north)]}),
        *cliffs(aKit, "court rock", *COURT, FLOOR, aDepth=800),
        aKit.enemy("court grounded south", GROUNDED, (-1000, -1700), FLOOR, STRONG),
        aKit.enemy("court grounded north", GROUNDED, (-900, -300), RAISED, STRONG),
        aKit.enemy("court flyer", FLYING, (-700, -1000), FLOOR, STRONG),
        *crystal_cluster(aKit, "court crystal south", (-1850, -2050), FLOOR),
        *crystal_cluster(aKit, "court crystal north", (-750, -100), RAISED),
        *(aKit.deco(f"court column {index}", "basalt_column", spot, FLOOR)
          for index, spot in enumerate(((-1500, -1500), (-900, -1500)))),
        *(aKit.deco(f"court column {index}", "basalt_column", spot, RAISED)
          for index, spot in enumerate(((-1500, -500), (-900, -500), (-1850, 50)), 2)),
        aKit.rock("court boulder", "large", (-1300, 0), RAISED),
    ])


def _terrace(aKit):
    (_, path_south), (_, path_north) = COURT_PATH
    (north_x0, _), (north_x1, _) = NORTH_PATH
    return group("terrace", [
        aKit.steps("terrace steps", (-400, -1000), 90, FLOOR, 500),
        # The steps bridge the gap between court and terrace: walls keep a body from stepping off their sides.
        *enclose(aKit, "terrace steps wall", (-400, path_south), (-240, path_north), FLOOR,
                 {"south": TERRACE - FLOOR + SHORT, "north": TERRACE - FLOOR + SHORT}),
        aKit.floor("terrace floor", *TERRACE_AREA, TERRACE),
        *enclose(aKit, "terrace wall", *TERRACE_AREA, TERRACE, {"north": TALL, "east": TALL, "south": RAILING, "west": SHORT},
                 {"west": [(path_south, path_north)], "north": [(north_x0, north_x1)]}),
        *cliffs(aKit, "terrace rock", *TERRACE_AREA, TERRACE, aDepth=800),
        aKit.enemy("terrace grounded", GROUNDED, (400, -1600), TERRACE, STRONG),
        aKit.enemy("terrace flyer west", FLYING, (800, -2000), TERRACE, STRONG),
        aKit.enemy("terrace flyer east", FLYING, (1200, -1000), TERRACE, STRONG),
        *crystal_cluster(aKit, "terrace crystal west", (-100, -2250), TERRACE),
        *crystal_cluster(aKit, "terrace crystal east", (1350, -2250), TERRACE),
        aKit.healing_station("terrace healing", (1450, -550), TERRACE),
        aKit.rock("terrace rock large", "large", (300, -700), TERRACE),
        aKit.deco("terrace column", "basalt_column", (800, -1300), TERRACE),
    ])


def _upper_court(aKit):
    (north_x0, _), (north_x1, _) = NORTH_PATH
    gate_half = aKit.currency_gate_width() / 2
    (x0, z0), (x1, z1) = UPPER_COURT
    return group("upper court", [
        aKit.floor("north path floor", *NORTH_PATH, TERRACE, "path"),
        *enclose(aKit, "north path wall", *NORTH_PATH, TERRACE, {"west": SHORT, "east": TALL}),
        *cliffs(aKit, "north path rock", *NORTH_PATH, TERRACE, ("west",)),
        aKit.steps("north path steps", ((north_x0 + north_x1) / 2, 800), 0, TERRACE, north_x1 - north_x0),
        aKit.floor("upper court floor", *UPPER_COURT, UPPER),
        *enclose(aKit, "upper court wall", *UPPER_COURT, UPPER,
                 {"north": RAILING, "east": TALL, "south": SHORT, "west": SHORT},
                 {"south": [(north_x0, north_x1)], "east": [(GATE_Z - gate_half, GATE_Z + gate_half)]}),
        *cliffs(aKit, "upper court rock", *UPPER_COURT, UPPER, aDepth=800),
        aKit.enemy("upper grounded", GROUNDED, (900, 2000), UPPER, STRONG),
        aKit.enemy("upper flyer", FLYING, (1800, 1500), UPPER, STRONG),
        # One crystal already cracked by someone before: half its worth left.
        *crystal_cluster(aKit, "upper crystal", (400, 2150), UPPER, (1, 0, 0)),
        *crystal_cluster(aKit, "upper crystal east", (2100, 2150), UPPER),
        aKit.currency_gate("currency gate", (x1, GATE_Z), UPPER, 90),
        aKit.deco("gate column south", "basalt_column", (x1 - 120, GATE_Z - 300), UPPER),
        aKit.deco("gate column north", "basalt_column", (x1 - 120, GATE_Z + 300), UPPER),
        aKit.rock("upper court boulder", "large", (500, 1500), UPPER, 90),
    ])


def _summit(aKit):
    (_, path_south), (_, path_north) = EAST_PATH
    return group("summit", [
        aKit.floor("east path floor", EAST_PATH[0], (3000, path_north), UPPER, "path"),
        *enclose(aKit, "east path wall", *EAST_PATH, UPPER, {"north": TALL, "south": SHORT}),
        *cliffs(aKit, "east path rock", *EAST_PATH, UPPER, ("south",)),
        aKit.steps("east path steps", (3000, GATE_Z), 90, UPPER, path_north - path_south),
        aKit.floor("summit floor", *SUMMIT_AREA, SUMMIT),
        *enclose(aKit, "summit wall", *SUMMIT_AREA, SUMMIT, {"north": RAILING, "east": RAILING, "south": SHORT, "west": SHORT},
                 {"west": [(path_south, path_north)]}),
        *cliffs(aKit, "summit rock", *SUMMIT_AREA, SUMMIT, aDepth=1000),
        aKit.keystone("keystone", (3850, GATE_Z), SUMMIT),
        aKit.portal("portal to Hub", 1, "Hub", (4150, GATE_Z), SUMMIT, 0),
        aKit.arch("summit arch", (3230, GATE_Z), SUMMIT, 90),
        *(aKit.deco(f"summit column {index}", "basalt_column", spot, SUMMIT)
          for index, spot in enumerate(((3850, 1350), (3850, 2050), (4250, 1100), (4250, 2400)))),
        aKit.rock("summit rock small", "small", (3350, 1050), SUMMIT),
    ])


def _far_ridges(aKit):
    """Beyond the far sides, where the camera looks."""
    return group("far ridges", [
        aKit.backdrop("ridge north of the landing", (-3200, 1500), RIDGE_BASE, 0, 1.2),
        aKit.backdrop("ridge north of the court", (-1800, 3000), RIDGE_BASE, 0),
        aKit.backdrop("ridge north west", (800, 4300), RIDGE_BASE, 0, 1.2),
        aKit.backdrop("ridge north east", (3600, 4400), RIDGE_BASE, 0),
        aKit.backdrop("ridge east of the terrace", (3200, -1500), RIDGE_BASE, 90),
    ])


def build():
    kit = Objects(NAME)
    return [
        kit.portal("portal to Hub", 0, "Hub", (-4250, -1000), FLOOR, 180),
        _landing(kit), _causeway(kit), _court(kit), _terrace(kit), _upper_court(kit), _summit(kit),
        _far_ridges(kit),
    ]
