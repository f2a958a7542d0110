"""The level objects: one function each, built on the kit's pieces. Gates and spawners are named;
switches and wave rooms refer to them by name, and the document gets their numbers.

Objects wear their own models from props.py where it names them, and kit meshes until then."""

from kit import MESHES, Kit
from scene import WAVE_ROOM, Collider, Mesh, Name, Piece

try:
    from props import PROPS
except ImportError:
    PROPS = {}

CRATE, CURRENCY_CRYSTAL, SPAWNER, GATE, SWITCH = 4, 5, 7, 9, 10
ENEMY_FLYING, ENEMY_GROUNDED, HEALTH_UPGRADE = 12, 13, 14
HEALING_STATION, KEYSTONE, CURRENCY_GATE = 16, 17, 18
FLYING, GROUNDED = 0, 1

# Blows land 100 above the floor: whatever is hit reaches at least that high.
BLOW_HEIGHT = 100
# The healing station's glass tank, which its prefab draws; the document gives it no model.
STATION_SIZE = (120, 150, 120)
# The kit mesh each object wears until its own model exists, and the shader of its own model.
_STAND_INS = {"crate": "block", "crystal": "pillar", "gate": "wall", "currency_gate": "wall", "switch": "pillar",
              "spawner": "pedestal", "keystone": "block", "health_upgrade": "block"}
_SHADERS = {"crystal": "Textured_No_Lighting"}


class Objects(Kit):
    """Level objects in one level's palette."""

    def _look(self, aProp, aSize=None):
        """The object's mesh, scaled to aSize when given, and the size it is drawn at."""
        if aProp in PROPS:
            path, native, albedo = PROPS[aProp]
            size = aSize or native
            return Mesh(path, albedo, tuple(s / n for s, n in zip(size, native)), _SHADERS.get(aProp, "Textured")), size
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

    def _barrier(self, aName, aTag, aProp, aStart, anEnd, aBase, aHeight, aThickness, anOwn):
        """A wall across a way that sinks to open: one mesh and one blocking collider, moved as a whole."""
        wall = self.wall(aName, aStart, anEnd, aBase, aHeight, aThickness)
        mesh, _ = self._look(aProp, wall.colliders[0].size)
        return Piece(aName, aTag, wall.position, wall.yaw, mesh, wall.colliders, anOwn, kind="wall")

    def gate(self, aName, aStart, anEnd, aBase, aHeight=300, aThickness=40):
        return self._barrier(aName, GATE, "gate", aStart, anEnd, aBase, aHeight, aThickness, {"goID": Name("gate", aName)})

    def currency_gate(self, aName, aStart, anEnd, aBase, aHeight=300, aThickness=60):
        """Sinks 410 and stays drawn: no taller than that, or its top would show above the floor."""
        return self._barrier(aName, CURRENCY_GATE, "currency_gate", aStart, anEnd, aBase, aHeight, aThickness, {})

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
        return Piece(aName, HEALING_STATION, (aSpot[0], aBase, aSpot[1]), 0, None, [self._hit_box(STATION_SIZE)])

    def keystone(self, aName, aSpot, aBase):
        """Taken by walking up to it: no collider."""
        mesh, _ = self._look("keystone")
        return Piece(aName, KEYSTONE, (aSpot[0], aBase, aSpot[1]), 0, mesh)
