"""A large level for the scene-load benchmark: rooms of kit floors, walls, steps and props, with
some of every level object, portals and groups; about 500 entries."""

from kit import group
from objects import FLYING, GROUNDED, Objects

NAME = "Bench Yard"
FLOOR = 1000
ROOM = 1000
ROOMS = 5


def room(aKit, aColumn, aRow):
    x0, z0 = -2000 + aColumn * ROOM, -2000 + aRow * ROOM
    top = FLOOR + 100 * ((aColumn + aRow) % 2)
    tag = f"room {aColumn}.{aRow}"
    pieces = [aKit.floor(f"{tag} floor", (x0, z0), (x0 + ROOM, z0 + ROOM), top),
              aKit.wall(f"{tag} south wall", (x0, z0), (x0 + 400, z0), top),
              aKit.wall(f"{tag} west wall", (x0, z0 + 600), (x0, z0 + ROOM), top),
              aKit.railing(f"{tag} rail", (x0 + 600, z0 + 20), (x0 + ROOM, z0 + 20), top)]
    pieces += [aKit.prop(f"{tag} pillar {i}", "pillar", (x0 + 200 + 600 * (i % 2), z0 + 200 + 600 * (i // 2)), top)
               for i in range(4)]
    pieces += [aKit.crate(f"{tag} crate {i}", (x0 + 350 + 100 * i, z0 + 500), top) for i in range(2)]
    pieces.append(aKit.currency_crystal(f"{tag} crystal", (x0 + 650, z0 + 500), top, (aColumn + aRow) % 3))
    return group(tag, pieces)


def build():
    kit = Objects("Level 1")
    rooms = [room(kit, column, row) for column in range(ROOMS) for row in range(ROOMS)]
    objects = group("objects", [
        kit.spawner("spawner west", (-1500, -1700), FLOOR, [(1, FLYING), (2, GROUNDED)]),
        kit.spawner("spawner east", (-1300, -1700), FLOOR, [(1, GROUNDED)]),
        kit.gate("gate north", (-1900, -1100), (-1500, -1100), FLOOR),
        kit.switch("switch", (-1700, -1300), FLOOR, "gate north"),
        kit.wave_room("wave room", (-1950, -1950), (-1050, -1050), FLOOR, ["spawner west", "spawner east"],
                      ["gate north"]),
        kit.enemy("flyer", FLYING, (-1600, -1500), FLOOR, 1),
        kit.enemy("walker", GROUNDED, (-1400, -1500), FLOOR, 2),
        kit.health_upgrade("upgrade", (-500, -1500), FLOOR + 100),
        kit.healing_station("healing station", (-300, -1300), FLOOR + 100),
        kit.keystone("keystone", (500, -1500), FLOOR),
        kit.currency_gate("currency gate", (700, -1300), FLOOR, 90),
    ])
    return [
        kit.portal("portal to Hub", 0, "Hub", (-1800, -1600), FLOOR, 0),
        kit.portal("portal to Level 1", 1, "Level 1", (1500, 1500), FLOOR, 90),
        kit.big_portal("big portal", (1500, -1500), FLOOR + 100, 90),
        kit.steps("steps", (-1500, 160), 180, FLOOR),
        objects,
        *rooms,
    ]
