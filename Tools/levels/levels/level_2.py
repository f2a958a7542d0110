"""Level 2, a placeholder: a floor in the level's palette and portal 0 back to the hub."""

from kit import Kit

NAME = "Level 2"
FLOOR = 500


def build():
    kit = Kit(NAME)
    return [
        kit.portal("portal to Hub", 0, "Hub", (0, -600), FLOOR, 90),
        kit.floor("floor", (-1000, -1000), (1000, 1000), FLOOR),
    ]
