"""The level objects' own models (Tools/blender/make_props.py) and textures (Tools/make-prop-textures.py).

PROPS: key -> (model path, (x, y, z) size in units at scale 1, albedo path). The size is that of the
smallest box centred on the model's origin across X and Z, from its origin up, that holds it: every
model stands on its origin at the centre of its bottom. The gate is authored like the kit's wall
(100 along X, 300 tall, 40 thick) to be scaled to its opening; the others are placed at scale 1.

The healing station's document carries no mesh (its prefab draws the glass and liquid); its entry
gives the glass's size for its collider.
"""

PROPS = {
    "crate": ("Models/Props/sm_crate.fbx", (120, 120, 120), "Textures/T_Crate.dds"),
    "crystal": ("Models/Props/crystal/sm_Crystal_01.fbx", (122, 166, 106), "Textures/T_Crystal_01.dds"),
    "gate": ("Models/Props/sm_gate.fbx", (100, 300, 40), "Textures/T_Gate.dds"),
    "currency_gate": ("Models/Props/sm_currency_gate.fbx", (302, 400, 68), "Textures/T_CurrencyGate.dds"),
    "switch": ("Models/Props/sm_switch.fbx", (80, 150, 80), "Textures/T_Switch_Deactivated.dds"),
    "spawner": ("Models/Props/sm_spawner_pad.fbx", (200, 14, 200), "Textures/T_Spawner.dds"),
    "keystone": ("Models/Props/sm_keystone.fbx", (76, 102, 52), "Textures/T_Keystone.dds"),
    "health_upgrade": ("Models/Props/sm_health_upgrade.fbx", (49, 75, 49), "Textures/T_HealthUpgrade.dds"),
    "healing_station": ("Models/Props/Healing Station/sm_Healing_Station_Glass.fbx", (100, 150, 100),
                        "Models/Props/Healing Station/T_Healing_Station.dds"),
}

# The shader each model is drawn with where it is not "Textured": the crystal glows, and its broken
# stages are drawn unlit too.
SHADERS = {"crystal": "Textured_No_Lighting"}
