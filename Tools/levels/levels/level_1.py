"""Level 1: a cool blue hall with a raised dais at its far end; portal 0 leads back to the hub."""

from kit import Kit, group

NAME = "Level 1"
FLOOR = 600
DAIS = 700


def build():
    kit = Kit(NAME)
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
    ]
