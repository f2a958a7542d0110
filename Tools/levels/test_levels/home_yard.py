"""A yard for the run that brings a keystone home: one floor, the keystone a few steps ahead of
where portal 1 puts the player (facing +Z), and the return portal 0 to the hub a short walk further
along +Z, its opening across the way.

The keystone counts only in a level named "Level N": the run mounts the yard under "Level 1".
"""

import sys

from objects import Objects
from spots import spots_header

NAME = "Home Yard"
HEADER = "Tests/Support/HomeYard.h"
STRUCT = "HomeYard"
FLOOR = 1000

# Every spot the run needs, (x, z) on the floor; the header gives them with the floor's height.
SPOTS = {
    "Keystone": (0, -250),
    "PortalHome": (0, 200),
}


def build():
    kit = Objects("Level 1")
    return [
        kit.portal("portal to Hub", 0, "Hub", SPOTS["PortalHome"], FLOOR, 90),
        kit.portal("portal to Level 1", 1, "Level 1", (0, -600), FLOOR, 90),
        kit.floor("yard", (-800, -900), (800, 800), FLOOR),
        kit.keystone("keystone", SPOTS["Keystone"], FLOOR),
    ]


def header(aPlaced):
    return spots_header(sys.modules[__name__], aPlaced, [
        "Where things stand in the home yard, at the height of its one floor. The player arrives by portal 1",
        "facing +Z, with the keystone ahead and the portal home (0) further on, crossed going +Z.",
    ])
