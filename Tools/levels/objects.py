"""The level objects: one function each, built on the kit's pieces. Gates and spawners are named;
switches and wave rooms refer to them by name, and the document gets their numbers.

Objects wear their own models from props.py where it names them, and kit meshes until then."""

from kit import MESHES, Kit
from scene import WAVE_ROOM, Collider, Mesh, Name, Piece

try:
    from props import PROPS, SHADERS
except ImportError:
    PROPS, SHADERS = {}, {}

CRATE, CURRENCY_CRYSTAL, SPAWNER, GATE, SWITCH = 4, 5, 7, 9, 10
ENEMY_FLYING, ENEMY_GROUNDED, HEALTH_UPGRADE = 12, 13, 14
HEALING_STATION, KEYSTONE, CURRENCY_GATE = 16, 17, 18
FLYING, GROUNDED = 0, 1

# Blows land 100 above the floor: whatever is hit reaches at least that high.
BLOW_HEIGHT = 100
# The healing station's glass tank until its model exists; its prefab draws it, the document gives no model.
STATION_SIZE = (100, 150, 100)
# The kit mesh each object wears until its own model exists.
_STAND_INS = {"crate": "block", "crystal": "pillar", "gate": "wall", "currency_gate": "wall", "switch": "pillar",
              "spawner": "pedestal", "keystone": "block", "health_upgrade": "block"}


class Objects(Kit):
    """Level objects in one level's palette."""

    def _look(self, aProp, aSize=None):
        """The object's mesh, scaled to aSize when given, and the size it is drawn at."""
        if aProp in PROPS:
            path, native, albedo = PROPS[aProp]
            size = aSize or native
            return Mesh(path, albedo, tuple(s / n for s, n in zip(size, native)), SHADERS.get(aProp, "Textured")), size
        key = _STAND_INS[aProp]
        size = aSize or MESHES[key][1]
        return self._mesh(key, size), size

    def _hit_box(self, aSize):
        """The one collider of an object that blows land on, as tall as it is drawn and at least BLOW_HEIGHT."""
        height = max(aSize[1], BLOW_HEIGHT)
        return Collider((0, height / 2, 0), (aSize[0], height, aSize[2]))

    def crate(self, aName, aSpot, aBase, aYaw=0):
        mesh, size = self._look("crate")
        return Piece(aName, CRATE, (aSpot[0], aBase, aSpot[1]), aYaw, mesh, [self._hit_box(size)])

    def currency_crystal(self, aName, aSpot, aBase, aStage=0):
        """Two colliders: the crystal loses the second (its top) when it cracks and the first when it breaks."""
        mesh, size = self._look("crystal")
        low = max(size[1] / 2, BLOW_HEIGHT)
        high = max(size[1], low + BLOW_HEIGHT / 2)
        colliders = [Collider((0, low / 2, 0), (size[0], low, size[2])),
                     Collider((0, (low + high) / 2, 0), (size[0], high - low, size[2]))]
        return Piece(aName, CURRENCY_CRYSTAL, (aSpot[0], aBase, aSpot[1]), 0, mesh, colliders,
                     {"currencyCrystalStage": aStage})

    def spawner(self, aName, aSpot, aBase, anEnemies):
        """anEnemies: (level, FLYING or GROUNDED) in the order the spawner sends them."""
        mesh, _ = self._look("spawner")
        return Piece(aName, SPAWNER, (aSpot[0], aBase, aSpot[1]), 0, mesh,
                     own={"goID": Name("spawner", aName),
                          "enemies": [{"level": level, "type": kind} for level, kind in anEnemies]})

    def gate(self, aName, aStart, anEnd, aBase, aHeight=300, aThickness=40):
        """A wall across a way that sinks to open: one mesh fitted to it and one blocking collider."""
        wall = self.wall(aName, aStart, anEnd, aBase, aHeight, aThickness)
        mesh, _ = self._look("gate", wall.colliders[0].size)
        return Piece(aName, GATE, wall.position, wall.yaw, mesh, wall.colliders, {"goID": Name("gate", aName)},
                     kind="wall")

    def currency_gate_width(self):
        """How wide the currency gate stands across its way, which walls beside it close to that width."""
        return self._look("currency_gate")[1][0]

    def currency_gate(self, aName, aSpot, aBase, aYaw=0):
        """At its own size, across X at yaw 0. It sinks 410 and stays drawn, so it is no taller than that."""
        mesh, size = self._look("currency_gate")
        return Piece(aName, CURRENCY_GATE, (aSpot[0], aBase, aSpot[1]), aYaw, mesh, [self._hit_box(size)], kind="wall")

    def switch(self, aName, aSpot, aBase, aGate):
        mesh, size = self._look("switch")
        return Piece(aName, SWITCH, (aSpot[0], aBase, aSpot[1]), 0, mesh, [self._hit_box(size)],
                     {"gateID": Name("gate", aGate)})

    def enemy(self, aName, aKind, aSpot, aBase, aLevel=1):
        tag = ENEMY_FLYING if aKind == FLYING else ENEMY_GROUNDED
        return Piece(aName, tag, (aSpot[0], aBase, aSpot[1]), own={"enemyLevel": aLevel})

    def health_upgrade(self, aName, aSpot, aBase):
        """Taken by walking onto it: no collider, its origin on the floor's top."""
        mesh, _ = self._look("health_upgrade")
        return Piece(aName, HEALTH_UPGRADE, (aSpot[0], aBase, aSpot[1]), 0, mesh)

    def wave_room(self, aName, aCorner, anOtherCorner, aBase, aSpawners, aGates, aHeight=300):
        """A trigger over a floor area that, once entered, runs its spawners and shuts its gates."""
        (x0, z0), (x1, z1) = aCorner, anOtherCorner
        size = (abs(x1 - x0), aHeight, abs(z1 - z0))
        return Piece(aName, WAVE_ROOM, ((x0 + x1) / 2, aBase, (z0 + z1) / 2), 0, None,
                     [Collider((0, aHeight / 2, 0), size, trigger=True)],
                     {"spawners": [Name("spawner", name) for name in aSpawners],
                      "gates": [Name("gate", name) for name in aGates]})

    def healing_station(self, aName, aSpot, aBase):
        """The prefab draws the tank; the document gives only the collider that blows land on."""
        size = PROPS["healing_station"][1] if "healing_station" in PROPS else STATION_SIZE
        return Piece(aName, HEALING_STATION, (aSpot[0], aBase, aSpot[1]), 0, None, [self._hit_box(size)])

    def keystone(self, aName, aSpot, aBase):
        """Taken by walking up to it: no collider."""
        mesh, _ = self._look("keystone")
        return Piece(aName, KEYSTONE, (aSpot[0], aBase, aSpot[1]), 0, mesh)
