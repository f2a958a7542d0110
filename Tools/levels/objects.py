"""The level objects: one function each, built on the kit's pieces. Gates and spawners are named;
switches and wave rooms refer to them by name, and the document gets their numbers."""

from kit import MESHES, Kit
from scene import WAVE_ROOM, Collider, Name, Piece

CRATE, CURRENCY_CRYSTAL, SPAWNER, GATE, SWITCH = 4, 5, 7, 9, 10
ENEMY_FLYING, ENEMY_GROUNDED, HEALTH_UPGRADE = 12, 13, 14
HEALING_STATION, KEYSTONE, CURRENCY_GATE = 16, 17, 18
FLYING, GROUNDED = 0, 1


class Objects(Kit):
    """Level objects in one level's palette. Until their own models exist they wear kit meshes."""

    def _object(self, aName, aTag, aSpot, aBase, aYaw=0, aKey="block", aSolid=True, anOwn=None):
        size = MESHES[aKey][1]
        colliders = [Collider((0, size[1] / 2, 0), size)] if aSolid else []
        return Piece(aName, aTag, (aSpot[0], aBase, aSpot[1]), aYaw, self._mesh(aKey), colliders, dict(anOwn or {}))

    def crate(self, aName, aSpot, aBase, aYaw=0):
        return self._object(aName, CRATE, aSpot, aBase, aYaw)

    def currency_crystal(self, aName, aSpot, aBase, aStage=0):
        return self._object(aName, CURRENCY_CRYSTAL, aSpot, aBase, 0, "pillar", anOwn={"currencyCrystalStage": aStage})

    def spawner(self, aName, aSpot, aBase, anEnemies):
        """anEnemies: (level, FLYING or GROUNDED) in the order the spawner sends them."""
        return self._object(aName, SPAWNER, aSpot, aBase, 0, "pedestal", False,
                            {"goID": Name("spawner", aName),
                             "enemies": [{"level": level, "type": kind} for level, kind in anEnemies]})

    def gate(self, aName, aStart, anEnd, aBase, aHeight=300, aThickness=40):
        """A wall that opens; one mesh, since the gate moves it as a whole."""
        wall = self.wall(aName, aStart, anEnd, aBase, aHeight, aThickness)
        return Piece(aName, GATE, wall.position, wall.yaw, self._mesh("wall", wall.colliders[0].size), wall.colliders,
                     {"goID": Name("gate", aName)}, kind="wall")

    def switch(self, aName, aSpot, aBase, aGate):
        return self._object(aName, SWITCH, aSpot, aBase, 0, "pillar", anOwn={"gateID": Name("gate", aGate)})

    def enemy(self, aName, aKind, aSpot, aBase, aLevel=1):
        tag = ENEMY_FLYING if aKind == FLYING else ENEMY_GROUNDED
        return Piece(aName, tag, (aSpot[0], aBase, aSpot[1]), own={"enemyLevel": aLevel})

    def health_upgrade(self, aName, aSpot, aBase):
        return self._object(aName, HEALTH_UPGRADE, aSpot, aBase, 0, "block", False)

    def wave_room(self, aName, aCorner, anOtherCorner, aBase, aSpawners, aGates, aHeight=300):
        """A trigger over a floor area that, once entered, runs its spawners and shuts its gates."""
        (x0, z0), (x1, z1) = aCorner, anOtherCorner
        size = (abs(x1 - x0), aHeight, abs(z1 - z0))
        return Piece(aName, WAVE_ROOM, ((x0 + x1) / 2, aBase, (z0 + z1) / 2), 0, None,
                     [Collider((0, aHeight / 2, 0), size, trigger=True)],
                     {"spawners": [Name("spawner", name) for name in aSpawners],
                      "gates": [Name("gate", name) for name in aGates]})

    def healing_station(self, aName, aSpot, aBase):
        return self._object(aName, HEALING_STATION, aSpot, aBase, 0, "pedestal")

    def keystone(self, aName, aSpot, aBase):
        return self._object(aName, KEYSTONE, aSpot, aBase, 0, "block")

    def currency_gate(self, aName, aSpot, aBase, aYaw=0):
        return self._object(aName, CURRENCY_GATE, aSpot, aBase, aYaw, "block")
