"""The hub: a green and gold plaza around the keystone pedestal. The intro begins in the west court;
portal 0 (to Level 1) stands up the north walk, portals 1 and 2 on the raised east terrace, where
keystones 2 and 3 come home from, and the big portal closes the south court."""

from kit import Kit, group

NAME = "Hub"
FLOOR = 1200
TERRACE = 1300


def build():
    kit = Kit(NAME)
    floors = group("floors", [
        kit.floor("west court", (-2800, -1000), (-1000, 1000), FLOOR),
        kit.floor("plaza", (-1000, -600), (600, 1400), FLOOR),
        kit.floor("north walk", (-1200, 1400), (600, 2900), FLOOR),
        kit.floor("south court", (-1000, -2000), (600, -600), FLOOR),
        kit.floor("east terrace", (600, -1000), (2200, 2000), TERRACE),
        kit.steps("terrace steps", (440, 400), 90, FLOOR),
    ])
    walls = group("walls", [
        kit.wall("west court west", (-2800, -1000), (-2800, 1000), FLOOR),
        kit.wall("west court north", (-2800, 1000), (-1000, 1000), FLOOR),
        kit.wall("plaza west", (-1000, 1000), (-1000, 1400), FLOOR),
        kit.wall("north walk south", (-1200, 1400), (-1000, 1400), FLOOR),
        kit.wall("north walk west", (-1200, 1400), (-1200, 2900), FLOOR),
        kit.wall("north walk north", (-1200, 2900), (600, 2900), FLOOR),
        kit.wall("north walk east", (600, 2000), (600, 2900), FLOOR),
        kit.wall("terrace east", (2200, -1000), (2200, 2000), TERRACE),
        kit.wall("terrace north", (600, 2000), (2200, 2000), TERRACE),
        kit.wall("terrace south", (600, -1000), (2200, -1000), TERRACE),
        kit.wall("south court west", (-1000, -2000), (-1000, -1000), FLOOR),
        kit.wall("south court south", (-1000, -2000), (600, -2000), FLOOR),
        kit.wall("south court east", (600, -2000), (600, -1000), FLOOR),
        # Low, so that the intro's opening shot sees over it onto the lying player.
        kit.railing("west court rail south", (-2800, -1000), (-1000, -1000), FLOOR),
        kit.railing("terrace rail south", (620, -1000), (620, 250), TERRACE),
        kit.railing("terrace rail north", (620, 550), (620, 2000), TERRACE),
    ])
    props = group("props", [
        kit.prop("keystone pedestal", "pedestal", (-200, 400), FLOOR),
        kit.prop("plaza pillar south-west", "pillar", (-800, -400), FLOOR),
        kit.prop("plaza pillar north-west", "pillar", (-800, 1200), FLOOR),
        kit.prop("plaza pillar south-east", "pillar", (400, -400), FLOOR),
        kit.prop("plaza pillar north-east", "pillar", (400, 1200), FLOOR),
    ])
    return [
        kit.portal("portal to Level 1", 0, "Level 1", (-200, 2400), FLOOR, 270),
        kit.portal("portal to Level 2", 1, "Level 2", (1600, -400), TERRACE, 0),
        kit.portal("portal to Level 3", 2, "Level 3", (1600, 1500), TERRACE, 0),
        kit.big_portal("big portal", (-200, -1500), FLOOR, 90),
        floors, walls, props,
    ]
