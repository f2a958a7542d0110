"""A yard for the end-to-end runs over enemies and level objects, two walled areas on one floor height.

Area A, where portal 0's arrival puts the player facing +Z: a grounded and a flying enemy some 850
ahead in the open, a crate 600 to the left (-X) and a currency crystal 600 to the right (+X).

Area B, where portal 1's arrival puts the player facing +Z, is one straight corridor along +Z at
x = 3000, walked in this order: a switch on the right (+X) of the path, 200 short of the gate it
opens; the wave room behind that gate, whose trigger spans the corridor from 200 past it, with two
spawners (three entries and one) and an exit gate; a currency gate on the path, walled on both sides
so that it closes the corridor, with a crystal on the right just before it; then on the path the keystone, a healing station on the right, and the
health upgrade on the path. Everything to hit on the right stands 200 from the path's centre line, so
that a player on the line who turns to +X reaches it with a swing.

The keystone counts only in a level named "Level N": the runs mount the yard under "Level 1".
"""

from kit import group
from objects import FLYING, GROUNDED, Objects
from rules import arrival_spot
from scene import PORTAL_LEVEL, Name, ids_of, number

NAME = "Fight Yard"
HEADER = "Tests/Support/FightYard.h"
FLOOR = 1000
PATH_X = 3000
BESIDE = PATH_X + 200

# Every spot a run needs, (x, z) on the floor; the header gives them with the floor's height.
SPOTS = {
    "PortalA": (0, -1000),
    "GroundedEnemyA": (-300, -100),
    "FlyingEnemyA": (300, -100),
    "CrateA": (-600, -900),
    "CrystalA": (600, -900),
    "PortalB": (PATH_X, -2400),
    "Switch": (BESIDE, -1700),
    "EntranceGate": (PATH_X, -1500),
    "WaveRoomNear": (PATH_X, -1300),
    "WaveRoomFar": (PATH_X, -200),
    "SpawnerWest": (PATH_X - 200, -500),
    "SpawnerEast": (PATH_X + 200, -500),
    "ExitGate": (PATH_X, -100),
    "CrystalB": (BESIDE, 500),
    "CurrencyGate": (PATH_X, 700),
    "Keystone": (PATH_X, 1100),
    "HealingStation": (BESIDE, 1500),
    "HealthUpgrade": (PATH_X, 2000),
}
CORRIDOR = (PATH_X - 400, PATH_X + 400)
SPAWNER_WEST = [(0, GROUNDED), (0, FLYING), (0, GROUNDED)]
SPAWNER_EAST = [(0, FLYING)]


def _across(aSpot):
    """A barrier across the corridor at the spot's z."""
    return (CORRIDOR[0], aSpot[1]), (CORRIDOR[1], aSpot[1])


def build():
    kit = Objects("Level 1")
    spot = SPOTS
    area_a = group("area A", [
        kit.floor("area A floor", (-1500, -1200), (1500, 1200), FLOOR),
        kit.wall("area A west", (-1500, -1200), (-1500, 1200), FLOOR),
        kit.wall("area A east", (1500, -1200), (1500, 1200), FLOOR),
        kit.wall("area A south", (-1500, -1200), (1500, -1200), FLOOR),
        kit.wall("area A north", (-1500, 1200), (1500, 1200), FLOOR),
        kit.enemy("grounded enemy", GROUNDED, spot["GroundedEnemyA"], FLOOR, 0),
        kit.enemy("flying enemy", FLYING, spot["FlyingEnemyA"], FLOOR, 0),
        kit.crate("crate", spot["CrateA"], FLOOR),
        kit.currency_crystal("crystal A", spot["CrystalA"], FLOOR),
    ])
    (x0, x1) = CORRIDOR
    near, far = spot["WaveRoomNear"][1], spot["WaveRoomFar"][1]
    gate_z, gate_half = spot["CurrencyGate"][1], kit.currency_gate_width() / 2
    area_b = group("area B", [
        kit.floor("corridor", (x0, -2600), (x1, 2600), FLOOR),
        kit.wall("corridor west", (x0, -2600), (x0, 2600), FLOOR),
        kit.wall("corridor east", (x1, -2600), (x1, 2600), FLOOR),
        kit.wall("corridor south", (x0, -2600), (x1, -2600), FLOOR),
        kit.wall("corridor north", (x0, 2600), (x1, 2600), FLOOR),
        kit.switch("switch", spot["Switch"], FLOOR, "entrance gate"),
        kit.gate("entrance gate", *_across(spot["EntranceGate"]), FLOOR),
        kit.wave_room("wave room", (x0, near), (x1, far), FLOOR, ["spawner west", "spawner east"],
                      ["entrance gate", "exit gate"]),
        kit.spawner("spawner west", spot["SpawnerWest"], FLOOR, SPAWNER_WEST),
        kit.spawner("spawner east", spot["SpawnerEast"], FLOOR, SPAWNER_EAST),
        kit.gate("exit gate", *_across(spot["ExitGate"]), FLOOR),
        kit.currency_crystal("crystal B", spot["CrystalB"], FLOOR),
        kit.currency_gate("currency gate", spot["CurrencyGate"], FLOOR),
        kit.wall("currency gate west wing", (x0, gate_z), (PATH_X - gate_half, gate_z), FLOOR),
        kit.wall("currency gate east wing", (PATH_X + gate_half, gate_z), (x1, gate_z), FLOOR),
        kit.keystone("keystone", spot["Keystone"], FLOOR),
        kit.healing_station("healing station", spot["HealingStation"], FLOOR),
        kit.health_upgrade("health upgrade", spot["HealthUpgrade"], FLOOR),
    ])
    return [
        kit.portal("portal to Hub", 0, "Hub", spot["PortalA"], FLOOR, 90),
        kit.portal("portal to Level 1", 1, "Level 1", spot["PortalB"], FLOOR, 90),
        area_a,
        area_b,
    ]


def header(aPlaced):
    """The spots as C++ constants for the runs, with the numbers the document gives the named gates and
    spawners and the spots where the player arrives by each portal."""
    def literal(aValue):
        value = number(aValue)
        return f"{value}.0f" if isinstance(value, int) else f"{value}f"

    def vector(aSpot, aY=FLOOR):
        return f"CommonUtilities::Vector3f({literal(aSpot[0])}, {literal(aY)}, {literal(aSpot[1])})"

    numbers = ids_of(aPlaced)
    arrivals = {f"Arrival{'AB'[p.piece.own['portalIndex']]}": arrival_spot(p) for p in aPlaced
                if p.piece.tag == PORTAL_LEVEL}
    lines = [f"\tstatic constexpr CommonUtilities::Vector3f our{name} = {vector((x, z), y)};"
             for name, (x, y, z) in sorted(arrivals.items())]
    lines += [f"\tstatic constexpr CommonUtilities::Vector3f our{name} = {vector(value)};" for name, value in SPOTS.items()]
    ids = [f"\tstatic constexpr int our{name}Id = {numbers[Name(kind, label)]};"
           for name, kind, label in (("EntranceGate", "gate", "entrance gate"), ("ExitGate", "gate", "exit gate"),
                                     ("SpawnerWest", "spawner", "spawner west"),
                                     ("SpawnerEast", "spawner", "spawner east"))]
    return "\n".join([
        "#pragma once",
        "",
        "// Made by Tools/levels/build.py from Tools/levels/test_levels/fight_yard.py, with the level itself",
        "// (Tests/Data/Levels/\"Fight Yard.json\"): change the yard there and build it again.",
        "",
        "#include \"CommonUtilities/Math/Vector3.h\"",
        "",
        "// Where things stand in the fight yard, at the height of its one floor. The player arrives by portal 0",
        "// in area A and by portal 1 in area B, facing +Z. In area B the path runs along +Z at x = ourPathX;",
        "// what stands beside it is 200 to its right (+X). Gates and the currency gate span the corridor at",
        "// their spot's z; the wave room's trigger spans it from WaveRoomNear to WaveRoomFar.",
        "struct FightYard",
        "{",
        f"\tstatic constexpr const char* ourName = \"{NAME}\";",
        f"\tstatic constexpr float ourFloor = {literal(FLOOR)};",
        f"\tstatic constexpr float ourPathX = {literal(PATH_X)};",
        *lines,
        *ids,
        f"\tstatic constexpr int ourSpawnerWestEntries = {len(SPAWNER_WEST)};",
        f"\tstatic constexpr int ourSpawnerEastEntries = {len(SPAWNER_EAST)};",
        "};",
        "",
    ])

