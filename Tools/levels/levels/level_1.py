"""Level 1: a cool blue hall with a raised dais at its far end; portal 0 leads back to the hub. Two
grounded enemies wait up the hall, far enough from the arrival that the chase every enemy begins in
the game's first seconds gives up before it; crates stand in the west corner, a crystal on the east
side, and a switch beside the dais steps opens the gate that shuts the dais, where a flying enemy
waits."""

from kit import group
from objects import FLYING, GROUNDED, Objects

NAME = "Level 1"
FLOOR = 600
DAIS = 700


def build():
    kit = Objects(NAME)
    return [
        kit.portal("portal to Hub", 0, "Hub", (0, -700), FLOOR, 90),
        group("floors", [
            kit.floor("hall", (-1500, -1000), (1500, 2000), FLOOR),
            kit.floor("dais", (-800, 2000), (800, 2800), DAIS),
            kit.steps("dais steps", (0, 1840), 0, FLOOR),
        ]),
        group("walls", [
            kit.wall("hall south", (-1500, -1000), (1500, -1000), FLOOR),
            kit.wall("hall west", (-1500, -1000), (-1500, 2000), FLOOR),
            kit.wall("hall east", (1500, -1000), (1500, 2000), FLOOR),
            kit.wall("hall north west", (-1500, 2000), (-800, 2000), FLOOR),
            kit.wall("hall north east", (800, 2000), (1500, 2000), FLOOR),
            kit.wall("dais west", (-800, 2000), (-800, 2800), DAIS),
            kit.wall("dais east", (800, 2000), (800, 2800), DAIS),
            kit.wall("dais north", (-800, 2800), (800, 2800), DAIS),
        ]),
        group("props", [
            *(kit.prop(f"pillar {side} {row}", "pillar", (x, z), FLOOR)
              for row, z in enumerate((0, 800, 1600), 1) for side, x in (("west", -900), ("east", 900))),
            kit.prop("block west", "block", (-1300, -700), FLOOR),
            kit.prop("block east", "block", (1300, 1500), FLOOR),
            kit.prop("block east stacked", "block", (1300, 1500), FLOOR + 100),
        ]),
        group("objects", [
            kit.enemy("grounded west", GROUNDED, (-700, 1500), FLOOR, 0),
            kit.enemy("grounded east", GROUNDED, (700, 1550), FLOOR, 1),
            kit.enemy("flyer", FLYING, (0, 2500), DAIS, 0),
            kit.crate("crate 1", (-1200, 300), FLOOR),
            kit.crate("crate 2", (-1200, 420), FLOOR),
            kit.crate("crate 3", (-1080, 300), FLOOR),
            kit.currency_crystal("crystal", (1200, 500), FLOOR),
            kit.switch("dais switch", (400, 1750), FLOOR, "dais gate"),
            kit.gate("dais gate", (-800, 2100), (800, 2100), DAIS),
        ]),
    ]
