"""A yard for the runs that roll and shoot: one floor, one wall, a crate, one grounded enemy and the
return portal 0, where the player arrives facing +Z.

From the arrival, running away from the camera (W, or the stick pushed up) goes along the diagonal
+X +Z; the crate stands on that diagonal far enough off for a roll, a run and a roll attack. The
wall stands to the left (-X) of the arrival; the enemy stands far to the left ahead, beyond its aggro
range from anywhere on that diagonal, with a clear line from the arrival to it.

The runs mount the yard under "Level 1"; it holds no keystone.
"""

import sys

from objects import GROUNDED, Objects
from spots import spots_header

NAME = "Aim Yard"
HEADER = "Tests/Support/AimYard.h"
STRUCT = "AimYard"
FLOOR = 1000

# Every spot a run needs, (x, z) on the floor; the header gives them with the floor's height.
SPOTS = {
    "Portal": (0, -1000),
    "Crate": (2100, 1200),
    "WallNear": (-700, -1500),
    "WallFar": (-700, -300),
    "Enemy": (-1400, 1400),
}


def build():
    kit = Objects("Level 1")
    spot = SPOTS
    return [
        kit.portal("portal to Hub", 0, "Hub", spot["Portal"], FLOOR, 90),
        kit.floor("yard", (-1600, -1600), (2600, 1600), FLOOR),
        kit.wall("wall", spot["WallNear"], spot["WallFar"], FLOOR),
        kit.crate("crate", spot["Crate"], FLOOR),
        kit.enemy("grounded enemy", GROUNDED, spot["Enemy"], FLOOR),
    ]


def header(aPlaced):
    return spots_header(sys.modules[__name__], aPlaced, [
        "Where things stand in the aim yard, at the height of its one floor. The player arrives by portal 0",
        "facing +Z; running away from the camera takes it along the diagonal +X +Z to the crate. The wall",
        "runs along Z at the x of its two ends; the enemy stands beyond its aggro range from that diagonal.",
    ])
