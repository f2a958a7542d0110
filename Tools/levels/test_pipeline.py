#!/usr/bin/python3
"""Checks of the level pipeline itself: python3 -m unittest discover -s Tools/levels"""

import unittest

from grid import grid_bytes
from kit import Kit
from objects import Objects
from rules import check
from scene import document, turn


def sound_level(aKit, *anExtra):
    return [aKit.portal("home", 0, "Hub", (0, -600), 500, 90),
            aKit.floor("floor", (-1000, -1000), (1000, 1000), 500), *anExtra]


class Rules(unittest.TestCase):
    def problems(self, aPieces, aName="Level 2"):
        return check(aName, document(aPieces)[1])

    def test_a_sound_level_passes(self):
        self.assertEqual(self.problems(sound_level(Kit("Level 2"))), [])

    def test_each_broken_rule_names_the_level_and_the_piece(self):
        kit, objects = Kit("Level 2"), Objects("Level 2")
        cases = [
            ("portal 0 leads elsewhere", [kit.portal("away", 0, "Level 1", (0, -600), 500, 90),
                                         kit.floor("floor", (-1000, -1000), (1000, 1000), 500)],
             "every level needs portal 0 leading to 'Hub'"),
            ("destination unknown", sound_level(kit, kit.portal("lost", 1, "Level 9", (600, 0), 500, 90)),
             "'lost' (gameObjects[2]): \"portalTo\" 'Level 9' names no shipped level"),
            ("arrival over the void", [kit.portal("edge", 0, "Hub", (0, -950), 500, 270),
                                       kit.floor("floor", (-1000, -1000), (1000, 1000), 500)],
             "'edge' (gameObjects[0]): no floor"),
            ("arrival beside a trigger", sound_level(kit, kit.portal("near", 1, "Level 1", (0, -460), 500, 90)),
             "'home' (gameObjects[0]): a portal trigger lies"),
            ("floor at 0", sound_level(kit, kit.floor("pit", (1000, 0), (1200, 200), 0)),
             "'pit' (gameObjects[2]): walkable tops must lie above 0"),
            ("beyond the grid", sound_level(kit, kit.prop("far", "block", (5100, 0), 500)),
             "'far' (gameObjects[2]): lies beyond"),
            ("collider off a quarter turn", sound_level(kit, kit.prop("askew", "block", (0, 0), 500, 45)),
             "'askew' (gameObjects[2]): yaw 45 is not a quarter turn"),
            ("switch without its gate", sound_level(kit, objects.switch("lever", (0, 0), 500, "gate")),
             "'lever' (gameObjects[2]): \"gateID\" names no gate 'gate'"),
        ]
        for label, pieces, expected in cases:
            with self.subTest(label):
                problems = self.problems(pieces)
                self.assertTrue(any(p.startswith("Level 2: ") and expected in p for p in problems), problems)

    def test_the_hub_needs_its_three_portals_with_0_first(self):
        kit = Kit("Hub")
        floor = kit.floor("floor", (-3000, -2000), (2500, 3000), 1200)
        portals = [kit.portal("p1", 1, "Level 2", (1600, -400), 1200, 0),
                   kit.portal("p0", 0, "Level 1", (-200, 2400), 1200, 270)]
        problems = check("Hub", document([*portals, floor])[1])
        self.assertIn("Hub: 'p1' (gameObjects[0]): hub portal 0 must come first in the document", problems)
        self.assertIn("Hub: level: hub portal 2 must lead to 'Level 3'", problems)


class Document(unittest.TestCase):
    def test_quarter_turns_match_the_loader(self):
        self.assertEqual(turn((10, 0, 0), 1), (0, 0, -10))
        self.assertEqual(turn((10, 0, 0), 2), (-10, 0, 0))
        self.assertEqual(turn((10, 0, 0), 0), (10, 0, 0))

    def test_keys_follow_the_order_the_loader_reads_them(self):
        root, _ = document(sound_level(Kit("Level 2")))
        portal = root["gameObjects"][0]
        self.assertEqual(list(portal), ["tag", "rotation", "position", "texture", "shaderName", "renderShadows", "mesh",
                                        "albedo", "scale", "colliders", "portalIndex", "portalTo", "rotationSteps"])
        self.assertEqual(portal["rotationSteps"], 1)
        self.assertTrue(portal["colliders"][0]["isTrigger"])

    def test_named_gates_and_spawners_get_unique_numbers(self):
        objects = Objects("Level 2")
        root, _ = document([objects.spawner("s", (0, 0), 500, [(1, 0)]),
                            objects.gate("g", (0, 100), (200, 100), 500),
                            objects.switch("w", (0, 300), 500, "g"),
                            objects.wave_room("room", (-500, -500), (500, 500), 500, ["s"], ["g"])])
        spawner, gate, switch, room = root["gameObjects"]
        self.assertNotEqual(spawner["goID"], gate["goID"])
        self.assertEqual(switch["gateID"], gate["goID"])
        self.assertEqual((room["spawners"], room["gates"]), ([spawner["goID"]], [gate["goID"]]))


class Grid(unittest.TestCase):
    def test_cells_whose_centre_lies_on_a_floor_hold_its_height(self):
        kit = Kit("Level 2")
        _, placed = document([kit.floor("low", (-5000, -5000), (-4950, -4950), 10),
                              kit.floor("high", (-4950, -4950), (-4900, -4900), 2600),
                              kit.floor("over", (-100, -100), (100, 100), 500),
                              kit.floor("under", (-100, -100), (0, 0), 300)])
        cells = grid_bytes(placed)
        self.assertEqual(len(cells), 40000)
        self.assertEqual((cells[0], cells[201]), (1, 255))
        self.assertEqual(cells[98 * 200 + 98: 98 * 200 + 102], bytes([50] * 4))
        self.assertEqual(sum(1 for cell in cells if cell), 2 + 16)


if __name__ == "__main__":
    unittest.main()
