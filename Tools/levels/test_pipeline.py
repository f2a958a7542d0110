#!/usr/bin/python3
"""Checks of the level pipeline itself: python3 -m unittest discover -s Tools/levels"""

import math
import unittest
from unittest import mock

import objects as objects_module

from grid import grid_bytes
from kit import Kit
from objects import CURRENCY_CRYSTAL, CURRENCY_GATE, FLYING, GROUNDED, HEALING_STATION, SWITCH, Objects
from rules import check, check_currency, route_currency
from scene import Collider, document, turn


def sound_level(aKit, *anExtra):
    """A floor with the way in, the keystone and the way home beside it."""
    return [aKit.portal("home", 0, "Hub", (0, -600), 500, 90),
            aKit.floor("floor", (-1000, -1000), (1000, 1000), 500), *anExtra,
            Objects("Level 2").keystone("the keystone", (0, 700), 500),
            aKit.portal("exit", 1, "Hub", (300, 600), 500, 90)]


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

    def test_level_objects_are_refused_where_they_would_not_work(self):
        objects = Objects("Level 2")
        gate = objects.gate("gate", (-200, 300), (200, 300), 500)
        spawner = objects.spawner("pad", (0, 0), 500, [(0, 0)])

        def changed(aPiece, **someChanges):
            for key, value in someChanges.items():
                setattr(aPiece, key, value)
            return aPiece

        def crystal(**someChanges):
            return changed(objects.currency_crystal("crystal", (0, 0), 500), **someChanges)

        cases = [
            ("gate without a collider", [changed(objects.gate("g", (0, 0), (200, 0), 500), colliders=[])],
             "'g' (gameObjects[2]): a gate's first collider must block"),
            ("currency gate taller than it sinks", [changed(objects.currency_gate("cg", (0, 0), 500),
                                                            colliders=[Collider((0, 225, 0), (300, 450, 60))])],
             "'cg' (gameObjects[2]): a currency gate stands at most 410 tall"),
            ("crystal with one collider", [crystal(colliders=crystal().colliders[:1])],
             "'crystal' (gameObjects[2]): a currency crystal needs two solid colliders"),
            ("crystal stage 3", [crystal(own={"currencyCrystalStage": 3})],
             "'crystal' (gameObjects[2]): \"currencyCrystalStage\" runs from 0 to 2"),
            ("crate with two colliders", [changed(objects.crate("box", (0, 0), 500),
                                                  colliders=crystal().colliders)],
             "'box' (gameObjects[2]): a crate takes one solid collider"),
            ("switch too low to hit", [changed(objects.switch("lever", (0, 0), 500, "gate"),
                                               colliders=[Collider((0, 25, 0), (50, 50, 50))]), gate],
             "'lever' (gameObjects[2]): its collider must reach 100 above its foot"),
            ("station with a mesh", [changed(objects.healing_station("tank", (0, 0), 500),
                                             mesh=crystal().mesh)],
             "'tank' (gameObjects[2]): a healing station takes no \"mesh\""),
            ("two keystones", [objects.keystone("k1", (0, 0), 500), objects.keystone("k2", (200, 0), 500)],
             "'k2' (gameObjects[3]): a second keystone"),
            ("upgrade in the air", [objects.health_upgrade("up", (0, 0), 600)],
             "'up' (gameObjects[2]): a health upgrade stands on a floor's top"),
            ("upgrade scaled", [changed(objects.health_upgrade("up", (0, 0), 500), mesh=changed(
                objects.health_upgrade("up", (0, 0), 500).mesh, scale=(2, 2, 2)))],
             "'up' (gameObjects[2]): a health upgrade keeps \"scale\" [1, 1, 1]"),
            ("solid wave room", [changed(objects.wave_room("room", (-500, -500), (500, 500), 500, ["pad"], ["gate"]),
                                         colliders=gate.colliders), spawner, gate],
             "'room' (gameObjects[2]): a wave room needs a trigger around the room"),
            ("wave room without gates", [objects.wave_room("room", (-500, -500), (500, 500), 500, ["pad"], []),
                                         spawner],
             "'room' (gameObjects[2]): a wave room needs \"gates\""),
            ("wave room naming an unknown spawner",
             [objects.wave_room("room", (-500, -500), (500, 500), 500, ["pda"], ["gate"]), spawner, gate],
             "'room' (gameObjects[2]): \"spawners\" names no spawner 'pda'"),
            ("spawner over the void", [objects.spawner("pad", (1500, 0), 500, [(0, 0)])],
             "'pad' (gameObjects[2]): enemies start over a floor"),
            ("enemy below the floor", [objects.enemy("imp", 0, (0, 0), 400)],
             "'imp' (gameObjects[2]): enemies start over a floor"),
            ("enemy level 3", [objects.enemy("imp", 0, (0, 0), 500, 3)],
             "'imp' (gameObjects[2]): enemy levels run from 0 to 2"),
            ("spawned level -1", [objects.spawner("pad", (0, 0), 500, [(1, 0), (-1, 1)])],
             "'pad' (gameObjects[2]): enemy levels run from 0 to 2"),
            ("two gates of one name", [gate, objects.gate("gate", (-200, 600), (200, 600), 500)],
             "'gate' (gameObjects[3]): a second gate named 'gate'"),
        ]
        for label, pieces, expected in cases:
            with self.subTest(label):
                problems = self.problems(sound_level(objects, *pieces))
                self.assertTrue(any(p.startswith("Level 2: ") and expected in p for p in problems), problems)

    def test_the_hub_takes_no_keystone(self):
        kit = Objects("Hub")
        floor = kit.floor("floor", (-3000, -2000), (2500, 3000), 1200)
        problems = check("Hub", document([floor, kit.keystone("keystone", (0, 0), 1200)])[1])
        self.assertIn("Hub: 'keystone' (gameObjects[1]): the hub takes no keystone: they are carried there", problems)

    def test_every_object_in_its_place_passes(self):
        objects = Objects("Level 2")
        pieces = [objects.crate("crate", (-600, 0), 500), objects.currency_crystal("crystal", (-400, 0), 500, 2),
                  objects.gate("gate", (-200, 300), (200, 300), 500),
                  objects.currency_gate("currency gate", (0, 600), 500),
                  objects.switch("switch", (400, 0), 500, "gate"), objects.healing_station("station", (600, 0), 500),
                  objects.health_upgrade("upgrade", (200, 800), 500),
                  objects.spawner("pad", (0, -300), 500, [(0, 0), (2, 1)]),
                  objects.enemy("imp", 0, (300, -300), 500, 0), objects.enemy("brute", 1, (600, -300), 500, 2),
                  objects.wave_room("room", (-900, -900), (900, 900), 500, ["pad"], ["gate"])]
        self.assertEqual(self.problems(sound_level(objects, *pieces)), [])

    def test_the_hub_needs_its_three_portals_with_0_first(self):
        kit = Kit("Hub")
        floor = kit.floor("floor", (-3000, -2000), (2500, 3000), 1200)
        portals = [kit.portal("p1", 1, "Level 2", (1600, -400), 1200, 0),
                   kit.portal("p0", 0, "Level 1", (-200, 2400), 1200, 270)]
        problems = check("Hub", document([*portals, floor])[1])
        self.assertIn("Hub: 'p1' (gameObjects[0]): hub portal 0 must come first in the document", problems)
        self.assertIn("Hub: level: hub portal 2 must lead to 'Level 3'", problems)

    def test_nothing_stands_in_the_hubs_scripted_shots(self):
        kit = Kit("Hub")
        floor = kit.floor("floor", (-3000, -2000), (2500, 3000), 1200)
        portals = [kit.portal("p0", 0, "Level 1", (-200, 2400), 1200, 270),
                   kit.portal("p1", 1, "Level 2", (1600, -400), 1200, 0),
                   kit.portal("p2", 2, "Level 3", (1600, 1500), 1200, 0)]
        cases = [("a low rail", kit.railing("rail", (-2800, -1000), (-1000, -1000), 1200), None),
                 ("a wall before the lying player", kit.wall("wall", (-2800, -1000), (-1000, -1000), 1200),
                  "the intro's opening shot"),
                 ("a pillar before the pedestal", kit.prop("pillar", "pillar", (-200, 150), 1200),
                  "the intro's first move")]
        for label, piece, shot in cases:
            with self.subTest(label):
                problems = check("Hub", document([*portals, floor, piece])[1])
                blocking = [p for p in problems if "stands between" in p]
                if shot is None:
                    self.assertEqual(blocking, [])
                else:
                    self.assertTrue(any(p.startswith(f"Hub: '{piece.name}'") and shot in p for p in blocking), problems)


def corridor(anObjects, *anExtra):
    """A walled corridor along +Z at 500: the arrival at its south end, the keystone and the way home at
    its north end."""
    return [anObjects.portal("home", 0, "Hub", (0, -1400), 500, 90),
            anObjects.floor("corridor", (-300, -1500), (300, 1500), 500),
            anObjects.wall("west", (-300, -1500), (-300, 1500), 500),
            anObjects.wall("east", (300, -1500), (300, 1500), 500),
            *anExtra,
            anObjects.keystone("the keystone", (0, 1300), 500),
            anObjects.portal("exit", 1, "Hub", (200, 1200), 500, 90)]


class Way(unittest.TestCase):
    """From portal 0's arrival a player gets to every portal, the keystone and into every wave room,
    climbing at most 25 a step and opening gates as it goes."""

    def test_what_shuts_the_way_is_named(self):
        objects = Objects("Level 2")
        band_steps = [objects.floor("band", (-300, 0), (300, 200), 600),
                      objects.steps("up", (0, -160), 0, 500, 600), objects.steps("down", (0, 360), 180, 500, 600)]
        entry = [objects.switch("lever", (150, -400), 500, "entry"),
                 objects.gate("entry", (-300, -200), (300, -200), 500),
                 objects.wave_room("room", (-300, -100), (300, 500), 500, ["pad"], ["entry", "exit"]),
                 objects.spawner("pad", (0, 200), 500, [(1, GROUNDED)]),
                 objects.gate("exit", (-300, 600), (300, 600), 500)]
        cases = [
            ("stairs of 20 over a band", band_steps, []),
            ("a 40 ledge across the way", [objects.floor("ledge", (-300, 0), (300, 200), 540)],
             ["'the keystone' (gameObjects[5]): a player cannot get from portal 0's arrival to a spot within 200 of it: "
              "the way climbs 40 onto 'ledge'", "'exit' (gameObjects[6]): a player cannot get"]),
            ("a gate nothing opens", [objects.gate("shut", (-300, 0), (300, 0), 500)],
             ["'shut' (gameObjects[4]): nothing opens this gate",
              "'the keystone' (gameObjects[5]): a player cannot get from portal 0's arrival to a spot within 200 of it: "
              "no floor joins them while 'shut' stays shut", "'exit' (gameObjects[6]): a player cannot get"]),
            ("a switch, its entry gate, the room that shuts it and the room's exit", entry, []),
            ("a room behind the exit only it opens", [objects.wave_room("room", (-300, -100), (300, 500), 500, ["pad"], ["door"]),
                                                      objects.spawner("pad", (0, 200), 500, [(1, GROUNDED)]),
                                                      objects.gate("door", (-300, -200), (300, -200), 500)],
             ["'room' (gameObjects[4]): a player cannot get from portal 0's arrival to its trigger",
              "'the keystone' (gameObjects[7]): a player cannot get", "'exit' (gameObjects[8]): a player cannot get"]),
        ]
        for label, pieces, expected in cases:
            with self.subTest(label):
                problems = check("Level 2", document(corridor(objects, *pieces))[1])
                for text in expected:
                    self.assertTrue(any(p.startswith(f"Level 2: {text}") for p in problems), problems)
                self.assertEqual(len(problems), len(expected), problems)

    def test_in_the_hub_a_player_gets_back_from_every_portal(self):
        kit = Kit("Hub")
        plateau = [kit.portal("p0", 0, "Level 1", (-200, 2400), 1200, 270),
                   kit.floor("plateau", (-3000, -2000), (150, 3000), 1200)]
        pit = [kit.floor("pit", (150, -1000), (1000, 0), 1100), kit.portal("p1", 1, "Level 2", (700, -400), 1100, 0)]
        cases = [("a pit dropped into", pit,
                  ["Hub: 'p0' (gameObjects[0]): a player cannot get from portal 1's arrival to its arrival spot: "
                   "the way climbs 100 onto 'plateau'",
                   "Hub: level: a player cannot get from portal 1's arrival to the intro spot (-2200, -242): the way climbs 100"]),
                 ("stairs back out of it", [*pit, kit.steps("stairs", (310, -500), 270, 1100, 300)], [])]
        for label, pieces, expected in cases:
            with self.subTest(label):
                problems = [p for p in check("Hub", document([*plateau, *pieces])[1]) if "cannot get" in p]
                self.assertEqual(len(problems), len(expected), problems)
                for text in expected:
                    self.assertTrue(any(p.startswith(text) for p in problems), problems)

    def test_a_level_keeps_one_keystone_with_the_way_home_beside_it(self):
        objects = Objects("Level 2")
        level = corridor(objects)
        far_exit = [*level[:-1], objects.portal("exit", 1, "Hub", (200, -800), 500, 90)]
        cases = [("no keystone", level[:-2] + level[-1:], "Level 2: level: a level holds exactly one keystone"),
                 ("the way home far off", far_exit, "Level 2: 'the keystone' (gameObjects[4]): portal 1 to 'Hub' stands within 400")]
        for label, pieces, expected in cases:
            with self.subTest(label):
                problems = check("Level 2", document(pieces)[1])
                self.assertTrue(any(p.startswith(expected) for p in problems), problems)

    def test_a_level_holds_at_most_60_enemies_counting_what_spawners_send(self):
        objects = Objects("Level 2")
        crowd = [objects.enemy(f"imp {i}", FLYING, (-200 + 40 * (i % 10), -1000 + 40 * (i // 10)), 500, 0) for i in range(30)]
        pad = objects.spawner("pad", (0, 0), 500, [(0, GROUNDED)] * 31)
        room = objects.wave_room("room", (-300, -100), (300, 100), 500, ["pad"], ["gate"])
        gate = objects.gate("gate", (-300, 400), (300, 400), 500)
        problems = check("Level 2", document(corridor(objects, *crowd, pad, room, gate))[1])
        self.assertIn("Level 2: level: 61 enemies; a level holds at most 60", problems)


class Currency(unittest.TestCase):
    def test_the_route_counts_what_it_reaches_before_the_currency_gate(self):
        """Crystals give 10, 5 and 0 by stage; enemies MaxHealth / 100 (300 grounded, 200 flying, and 100
        a level); a wave room's spawners only when the way enters the room."""
        objects = Objects("Level 3")
        gate = objects.currency_gate("toll", (0, 700), 500)
        pieces = corridor(objects,
                          objects.wall("toll west", (-300, 700), (-150, 700), 500),
                          objects.wall("toll east", (150, 700), (300, 700), 500), gate,
                          objects.currency_crystal("whole", (-200, -900), 500, 0),
                          objects.currency_crystal("cracked", (200, -900), 500, 1),
                          objects.currency_crystal("broken", (200, -700), 500, 2),
                          objects.enemy("walker", GROUNDED, (0, -300), 500, 0),
                          objects.enemy("flyer", FLYING, (0, -200), 500, 2),
                          objects.spawner("pad", (0, 200), 500, [(1, GROUNDED)]),
                          objects.spawner("idle pad", (0, 400), 500, [(2, GROUNDED)]),
                          objects.wave_room("room", (-300, 0), (300, 300), 500, ["pad"], ["room exit"]),
                          objects.gate("room exit", (-300, 500), (300, 500), 500),
                          objects.currency_crystal("beyond", (-200, 1000), 500, 0))
        placed = document(pieces)[1]
        shut = [p for p in placed if p.piece.tag == CURRENCY_GATE]
        self.assertEqual(route_currency(placed, shut), 10 + 5 + 3 + 4 + 4)
        self.assertEqual(route_currency(placed), 10 + 5 + 3 + 4 + 4 + 10)
        levels = {name: document(corridor(Objects(name)))[1] for name in ("Hub", "Level 1", "Level 2")}
        self.assertEqual(check_currency({**levels, "Level 3": placed}),
                         ["Level 3: 'toll' (gameObjects[6]): the route collects 26 before it, 550 needed "
                          "(crystals and enemies over the hub and Levels 1 to 3)"])


class HubFlights(unittest.TestCase):
    def test_keystones_fly_out_over_an_edge_and_home_clear_of_floors(self):
        kit = Kit("Hub")
        cases = [("the plateau runs under the flights", (2500, 3000), ["'floor' (gameObjects[0]): stands in the flight of"]),
                 ("the plateau ends before them", (150, 3000), [])]
        for label, corner, expected in cases:
            with self.subTest(label):
                problems = check("Hub", document([kit.floor("floor", (-3000, -2000), corner, 1200)])[1])
                flights = [p for p in problems if "flight of" in p]
                self.assertEqual(len(flights) > 0, bool(expected), flights)
                for text in expected:
                    self.assertTrue(all(p.startswith(f"Hub: {text}") for p in flights), flights)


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


class Props(unittest.TestCase):
    PROPS = {"gate": ("Models/Props/sm_gate.fbx", (100, 300, 40), "Textures/T_Gate.dds"),
             "crystal": ("Models/Props/crystal/sm_Crystal_01.fbx", (80, 240, 80), "Textures/T_Crystal_01.dds"),
             "crate": ("Models/Props/sm_crate.fbx", (120, 80, 120), "Textures/T_Crate.dds")}

    def test_objects_wear_their_own_models_fitted_to_their_place(self):
        with mock.patch.dict(objects_module.PROPS, self.PROPS):
            kit = Objects("Level 2")
            gate = kit.gate("gate", (0, 0), (400, 0), 500, 300, 40)
            crystal = kit.currency_crystal("crystal", (0, 0), 500)
            crate = kit.crate("crate", (0, 0), 500)
        self.assertEqual((gate.mesh.path, gate.mesh.texture, gate.mesh.scale),
                         ("Models/Props/sm_gate.fbx", "Textures/T_Gate.dds", (4, 1, 1)))
        self.assertEqual((crystal.mesh.shader, crystal.mesh.scale), ("Textured_No_Lighting", (1, 1, 1)))
        self.assertEqual([(c.offset, c.size) for c in crystal.colliders],
                         [((0, 60, 0), (80, 120, 80)), ((0, 180, 0), (80, 120, 80))])
        self.assertEqual(crate.colliders[0].size, (120, 100, 120), "a low crate is still hit 100 up")

    def test_without_their_models_objects_wear_kit_meshes(self):
        with mock.patch.dict(objects_module.PROPS, clear=True):
            crate = Objects("Level 2").crate("crate", (0, 0), 500)
        self.assertTrue(crate.mesh.path.startswith("Models/Kit/"))


class FightYard(unittest.TestCase):
    """The runs walk the yard's path and swing at what stands beside it: a blow is a sphere of 100,
    150 ahead of the player and 100 up; the player's body is 40 wide each way."""
    SWING_AHEAD, SWING_RADIUS, SWING_HEIGHT, BODY = 150, 100, 100, 40

    def setUp(self):
        from test_levels import fight_yard
        self.yard = fight_yard
        self.placed = document(fight_yard.build())[1]

    def box_at(self, aTag, aSpot):
        found = [p for p in self.placed if p.piece.tag == aTag and (p.position[0], p.position[2]) == aSpot]
        self.assertEqual(len(found), 1, aSpot)
        return found[0].boxes()[0]

    def test_what_stands_beside_the_path_is_in_a_swing_to_the_right_and_out_of_the_way(self):
        for tag, name in ((SWITCH, "Switch"), (CURRENCY_CRYSTAL, "CrystalB"), (HEALING_STATION, "HealingStation")):
            with self.subTest(name):
                spot = self.yard.SPOTS[name]
                low, high, _ = self.box_at(tag, spot)
                centre = (self.yard.PATH_X + self.SWING_AHEAD, self.yard.FLOOR + self.SWING_HEIGHT, spot[1])
                nearest = [min(max(c, l), h) for c, l, h in zip(centre, low, high)]
                self.assertLess(math.dist(centre, nearest), self.SWING_RADIUS)
                self.assertGreater(low[0], self.yard.PATH_X + self.BODY)

    def test_what_is_taken_on_the_way_stands_on_the_path(self):
        for name in ("Keystone", "HealthUpgrade"):
            self.assertEqual(self.yard.SPOTS[name][0], self.yard.PATH_X, name)


class Grid(unittest.TestCase):
    @staticmethod
    def cell(aCells, aX, aZ):
        return aCells[int((aZ + 5000) // 50) * 200 + int((aX + 5000) // 50)]

    def test_cells_hold_the_floor_a_character_stands_on(self):
        """Each small level and the cells written at some (x, z): cells are 50 wide, from -5000."""
        kit = Objects("Level 2")
        cases = [
            ("a floor", [kit.floor("floor", (0, 0), (200, 100), 500)],
             {(25, 25): 50, (175, 75): 50, (-25, 25): 0, (225, 25): 0, (25, 125): 0}),
            ("a wall across it", [kit.floor("floor", (0, 0), (400, 200), 500),
                                  kit.wall("wall", (200, 0), (200, 200), 500)],
             {(125, 75): 50, (175, 75): 0, (225, 75): 0, (275, 75): 50}),
            ("a stair of 20-unit steps", [kit.floor("low", (0, 0), (200, 200), 500),
                                          kit.steps("stairs", (100, 200), 0, 500, 200),
                                          kit.floor("high", (0, 360), (200, 600), 600)],
             {(75, 175): 50, (75, 225): 52, (75, 275): 56, (75, 325): 58, (75, 375): 60}),
            ("a 40-unit ledge", [kit.floor("low", (0, 0), (200, 200), 500),
                                 kit.floor("ledge", (0, 200), (200, 400), 540)],
             {(75, 175): 50, (75, 225): 54}),
            ("a prop on a floor", [kit.floor("floor", (0, 0), (400, 400), 500),
                                   kit.rock("rock", "medium", (200, 200), 500)],
             {(75, 75): 50, (125, 125): 0, (275, 275): 0, (325, 325): 50, (225, 325): 50}),
            ("a rail beside the cell's centre", [kit.floor("floor", (0, 0), (200, 200), 500),
                                                 kit.railing("rail", (0, 90), (200, 90), 500)],
             {(75, 75): 0, (75, 125): 50, (75, 25): 50}),
            ("a beam far overhead", [kit.floor("floor", (0, 0), (200, 200), 500),
                                     kit.prop("beam", "block", (100, 100), 800)],
             {(75, 75): 50, (125, 125): 50}),
            ("level objects are not burnt in", [kit.floor("floor", (0, 0), (400, 200), 500),
                                                kit.crate("crate", (75, 75), 500),
                                                kit.gate("gate", (200, 0), (200, 200), 500),
                                                kit.portal("portal", 1, "Hub", (325, 100), 500, 0)],
             {(75, 75): 50, (175, 75): 50, (225, 75): 50, (325, 75): 50, (325, 175): 0}),
            ("the highest floor wins", [kit.floor("under", (0, 0), (100, 100), 300),
                                        kit.floor("over", (0, 0), (200, 200), 500)],
             {(25, 25): 50, (125, 125): 50}),
            ("heights clamp to 1 and 255", [kit.floor("low", (0, 0), (50, 50), 4),
                                            kit.floor("high", (50, 0), (100, 50), 2600)],
             {(25, 25): 1, (75, 25): 255}),
        ]
        for label, pieces, expected in cases:
            with self.subTest(label):
                cells = grid_bytes(document(pieces)[1])
                self.assertEqual(len(cells), 40000)
                self.assertEqual({spot: self.cell(cells, *spot) for spot in expected}, expected)


if __name__ == "__main__":
    unittest.main()
