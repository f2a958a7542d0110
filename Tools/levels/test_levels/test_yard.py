"""A yard for the tests: a wide floor at 1200 whose edges on +X and +Z are open, walled on -X and -Z,
with a short wall, a pillar and portal 0, in front of which the player arrives at (0, 1200, 0)
facing +X."""

from kit import Kit, group

NAME = "Test Yard"
FLOOR = 1200


def build():
    kit = Kit("Hub")
    return [
        kit.portal("portal to Hub", 0, "Hub", (-100, 0), FLOOR, 180),
        kit.floor("yard", (-3250, -3250), (1250, 1250), FLOOR),
        group("walls", [
            kit.wall("yard west", (-3250, -3250), (-3250, 1250), FLOOR),
            kit.wall("yard south", (-3250, -3250), (1250, -3250), FLOOR),
            kit.wall("short wall", (-900, -400), (-900, 400), FLOOR, 150),
        ]),
        kit.prop("pillar", "pillar", (-500, 500), FLOOR),
    ]
