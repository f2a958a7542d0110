"""Where each level object's model samples its texture: the regions, shared by the script that paints
the textures (Tools/make-prop-textures.py) and the one that builds the models
(Tools/blender/make_props.py). A region is (u0, v0, u1, v1) in texture coordinates as the game
samples them: u to the right, v down the image.

Regions marked "shade" hold a baked light: a face takes the column whose brightness suits its
normal, and v runs from the top of the part (row 0) to its bottom, so glowing parts read as solid
under the unlit shader."""

WHOLE = (0.0, 0.0, 1.0, 1.0)

CRATE_FACE = WHOLE
CRYSTAL_SHADE = WHOLE
GATE_FACE = (0.0, 0.0, 0.75, 1.0)
GATE_EDGE = (0.75, 0.0, 1.0, 1.0)
CURRENCY_GATE_STONE = (0.0, 0.0, 0.5, 1.0)
CURRENCY_GATE_GOLD = (0.5, 0.0, 1.0, 0.5)
CURRENCY_GATE_EMBLEM = (0.5, 0.5, 1.0, 1.0)
SWITCH_STONE = (0.0, 0.0, 0.5, 1.0)
SWITCH_RUNES = (0.5, 0.0, 1.0, 1.0)
SPAWNER_TOP = WHOLE
SPAWNER_SIDE = (0.0, 0.0, 0.125, 0.125)
KEYSTONE_STONE = (0.0, 0.0, 0.75, 1.0)
KEYSTONE_GEM_SHADE = (0.75, 0.0, 1.0, 1.0)
UPGRADE_BASE = (0.0, 0.0, 0.5, 1.0)
UPGRADE_HEART_SHADE = (0.5, 0.0, 1.0, 1.0)
STATION_METAL = (0.0, 0.0, 0.5, 0.5)
STATION_GLASS = (0.5, 0.0, 1.0, 0.5)
STATION_LIQUID = (0.0, 0.5, 1.0, 1.0)
DROP_WINDOW = (0.0, 0.0, 0.5, 1.0)
DROP_METAL = (0.5, 0.0, 0.75, 1.0)
DROP_SHIELD = (0.75, 0.0, 1.0, 1.0)

# The currency coin's sprite: the coin's disc fills this fraction of the sprite's width around its
# centre, and its rim band lies between these fractions of that radius.
COIN_DISC = 0.92
COIN_RIM = (0.84, 1.0)
