"""Where each level decoration samples its level's atlas: the regions, shared by the script that paints
the atlases (Tools/make-deco-textures.py) and the one that builds the models
(Tools/blender/make_level_deco.py). A region is (u0, v0, u1, v1) in texture coordinates as the game
samples them: u to the right, v down the image.

Every region runs from a part's top (v0) to its foot (v1), so that a model mapping faces by height
gets light tips and dark roots, and across (u) holds detail that repeats nowhere else."""

# Hub: a tree and a bush on the meadow.
LEAVES = (0.0, 0.0, 0.5, 0.5)
BUSH = (0.5, 0.0, 1.0, 0.5)
BARK = (0.0, 0.5, 1.0, 1.0)

# Level 1: ice spikes and braziers.
ICE = (0.0, 0.0, 0.5, 1.0)
IRON = (0.5, 0.0, 1.0, 0.5)
COALS = (0.5, 0.5, 0.75, 1.0)
FLAME = (0.75, 0.5, 1.0, 1.0)

# Level 2: crystal spires on a rock bed.
CRYSTAL_VIOLET = (0.0, 0.0, 0.5, 1.0)
CRYSTAL_PINK = (0.5, 0.0, 1.0, 0.5)
CAVE_ROCK = (0.5, 0.5, 1.0, 1.0)

# Level 3: basalt columns, their worn tops, embers between them.
BASALT_SIDE = (0.0, 0.0, 0.5, 1.0)
BASALT_TOP = (0.5, 0.0, 1.0, 0.5)
EMBERS = (0.5, 0.5, 1.0, 1.0)
