"""The rules the game relies on in a level, each broken one reported with the level and the piece."""

import json
import math
from pathlib import Path

from kit import FLOOR_THICKNESS
from objects import (BLOW_HEIGHT, CRATE, CURRENCY_CRYSTAL, CURRENCY_GATE, ENEMY_FLYING, ENEMY_GROUNDED, GATE,
                     HEALING_STATION, HEALTH_UPGRADE, KEYSTONE, SPAWNER, SWITCH)
from scene import PORTAL_BIG, PORTAL_LEVEL, WAVE_ROOM, Name, left_of, reads_colliders, reads_steps
from way import CELL, CLIMB, SWING_REACH, Way, floor_cells

SHIPPED = ("Hub", "Level 1", "Level 2", "Level 3")
HUB_PORTALS = {0: "Level 1", 1: "Level 2", 2: "Level 3"}
ARRIVAL_DISTANCE = 100
TRIGGER_CLEARANCE = 50
# How far below the portal's foot the floor under an arrival spot may lie (a step's height).
ARRIVAL_DROP = 25
REACH = 5000
HUB_FLOOR = 1200
HUB_INTRO_SPOT = (-2200, -242)
HUB_PEDESTAL = (-200, 400)
HUB_PORTAL_HEADINGS = {0: (-200, 2400), 1: (1600, -400), 2: (1600, 1500)}
HUB_ROOM_FROM_PORTAL_0 = 600
# The scripted shots of the hub: where the camera stands and what it must see from there. The intro
# opens on the player lying at the intro spot under the falling capsule, then shows the keystones
# bursting from the pedestal; the return of a keystone starts wide over the pedestal.
HUB_SHOTS = [
    ("the intro's opening shot", (-1800, 1700, -2600), [(-2200, 1250, -242), (-2200, 1400, -250)]),
    ("the intro's first move", (-200, 2100, -1350), [(-200, 1340, 400)]),
    ("the intro's wide shot", (-200, 4000, -5000), [(-200, 1340, 400), (-200, 1300, 2400)]),
    ("the return of keystone 1", (-1600, 3600, 800), [(-200, 1340, 400), (-200, 1300, 2400)]),
    ("the return of keystone 2", (0, 3300, -1800), [(-200, 1340, 400)]),
    ("the return of keystone 3", (-150, 3600, -2100), [(-200, 1340, 400)]),
]
# How far a currency gate sinks: any taller, and its top would stay above the floor.
CURRENCY_GATE_SINK = 410
ENEMY_LEVELS = range(0, 3)
CRYSTAL_STAGES = range(0, 3)
# Objects that take one blow at a time only when a blow touches one collider of theirs.
ONE_COLLIDER = {CRATE: "a crate", SWITCH: "a switch", HEALING_STATION: "a healing station",
                CURRENCY_GATE: "a currency gate"}
# What a level may hold at most, for the frame and the physics to keep up.
LIMITS = {"scene entries": 500, "static colliders": 300, "enemies": 60}
KEYSTONE_REACH = 200
# How near its keystone a level's exit home stands.
EXIT_NEAR_KEYSTONE = 400
UPGRADE_REACH = 30
# The big portal is walked into from either side, this far out from its opening.
BIG_PORTAL_FRONT = 150
# Keystones 2 and 3 leave the pedestal's top in the intro and come home to it, in straight flights.
PEDESTAL_TOP = (-200, 1340, 400)
HUB_FLIGHTS = [
    ("keystone 2 leaving", PEDESTAL_TOP, (1650, 900, -400)),
    ("keystone 3 leaving", PEDESTAL_TOP, (1650, 900, 1500)),
    ("keystone 2 coming home", (1600, 1000, -400), PEDESTAL_TOP),
    ("keystone 3 coming home", (1600, 1000, 1500), PEDESTAL_TOP),
]
# The route through the hub and Levels 1 and 2 and up to Level 3's currency gate pays for it, with
# some to spare. A crystal gives 5 a hit, twice; an enemy its MaxHealth / 100.
CURRENCY_NEEDED = 550
CRYSTAL_CURRENCY = {0: 10, 1: 5, 2: 0}
ENEMY_TUNING = {ENEMY_FLYING: "Json/Data/EnemyFlying.json", ENEMY_GROUNDED: "Json/Data/EnemyGrounded.json"}
SPAWNED_TAGS = {0: ENEMY_FLYING}
HEALTH_PER_LEVEL = 100
HEALTH_PER_CURRENCY = 100
# How far from the way an enemy still comes to the player.
ENEMY_REACH = 400
DATA = Path(__file__).resolve().parents[2] / "data"


def floor_top_at(aPlaced, aX, aZ):
    """The highest walkable top whose footprint holds (x, z), or None."""
    tops = [top for p in aPlaced if p.piece.walkable for x0, z0, x1, z1, top in p.floor_tops()
            if x0 <= aX <= x1 and z0 <= aZ <= z1]
    return max(tops, default=None)


def arrival_spot(aPortal):
    left = left_of(aPortal.yaw)
    return tuple(p + ARRIVAL_DISTANCE * l for p, l in zip(aPortal.position, left))


def check(aName, aPlaced, aShipped=True):
    """Every broken rule of the level as one message each; empty when the level is sound."""
    problems = []

    def report(aPlace, aText):
        where = f"'{aPlace.piece.name}' ({aPlace.path})" if aPlace is not None else "level"
        problems.append(f"{aName}: {where}: {aText}")

    portals = [p for p in aPlaced if p.piece.tag == PORTAL_LEVEL]
    if "." in aName or (aShipped and aName not in SHIPPED):
        report(None, f"level names are {', '.join(SHIPPED)}, without '.'")
    _check_portals(aName, portals, report)
    triggers = [(low, high) for p in aPlaced if p.piece.tag in (PORTAL_LEVEL, PORTAL_BIG)
                for low, high, collider in p.boxes() if collider.trigger]
    for portal in portals:
        _check_arrival(aPlaced, portal, triggers, report)
    for place in aPlaced:
        _check_piece(place, report)
        _check_object(aPlaced, place, report)
    _check_names(aPlaced, report)
    keystones = [p for p in aPlaced if p.piece.tag == KEYSTONE]
    if aName == "Hub" and keystones:
        report(keystones[0], "the hub takes no keystone: they are carried there")
    for keystone in keystones[1:]:
        report(keystone, "a second keystone: a level holds one")
    if aName == "Hub":
        _check_hub(aPlaced, portals, report)
    _check_gates_open(aPlaced, report)
    if aShipped and aName in SHIPPED:
        _check_limits(aPlaced, report)
        _check_way(aName, aPlaced, portals, report)
        if aName != "Hub":
            _check_keystone(aPlaced, portals, report)
    return problems


def _check_portals(aName, aPortals, aReport):
    for portal in aPortals:
        destination = portal.piece.own.get("portalTo")
        if destination not in SHIPPED:
            aReport(portal, f"\"portalTo\" {destination!r} names no shipped level")
        if not isinstance(portal.piece.own.get("portalIndex"), int) or portal.piece.own["portalIndex"] < 0:
            aReport(portal, "\"portalIndex\" must be a whole number of at least 0")
    indices = [portal.piece.own.get("portalIndex") for portal in aPortals]
    if aName == "Hub":
        for index, destination in HUB_PORTALS.items():
            leading = [p for p in aPortals if p.piece.own.get("portalIndex") == index]
            if not leading or leading[0].piece.own.get("portalTo") != destination:
                aReport(None, f"hub portal {index} must lead to {destination!r}")
        if aPortals and indices[0] != 0:
            aReport(aPortals[0], "hub portal 0 must come first in the document")
    elif not any(p.piece.own.get("portalIndex") == 0 and p.piece.own.get("portalTo") == "Hub" for p in aPortals):
        aReport(None, "every level needs portal 0 leading to 'Hub'")


def _check_arrival(aPlaced, aPortal, aTriggers, aReport):
    spot = arrival_spot(aPortal)
    top = floor_top_at(aPlaced, spot[0], spot[2])
    if top is None or not spot[1] - ARRIVAL_DROP <= top <= spot[1] + 0.01:
        aReport(aPortal, f"no floor at height {spot[1]:g} under the arrival spot ({spot[0]:g}, {spot[2]:g})")
    for low, high in aTriggers:
        gap = math.hypot(max(low[0] - spot[0], 0, spot[0] - high[0]), max(low[2] - spot[2], 0, spot[2] - high[2]))
        if gap < TRIGGER_CLEARANCE and low[1] < spot[1] + 200 and high[1] > spot[1]:
            aReport(aPortal, f"a portal trigger lies {gap:g} from the arrival spot ({spot[0]:g}, {spot[2]:g}); "
                             f"keep it {TRIGGER_CLEARANCE} away")


def _check_piece(aPlace, aReport):
    piece = aPlace.piece
    if piece.tag in (PORTAL_LEVEL, PORTAL_BIG):
        if not any(c.trigger for c in piece.colliders):
            aReport(aPlace, "a portal needs a trigger collider")
        if piece.tag == PORTAL_BIG and (not piece.colliders or not piece.colliders[0].trigger):
            aReport(aPlace, "the big portal's first collider must be its trigger")
    if piece.walkable and any(top <= 0 for *_, top in aPlace.floor_tops()):
        aReport(aPlace, "walkable tops must lie above 0")
    if aPlace.is_child and aPlace.local_y < 0:
        aReport(aPlace, "children keep their local y at 0 or above")
    if (reads_colliders(piece.tag) and piece.colliders) or reads_steps(piece.tag):
        if aPlace.yaw % 90 != 0:
            aReport(aPlace, f"yaw {aPlace.yaw:g} is not a quarter turn")
    if reads_colliders(piece.tag) and not reads_steps(piece.tag) and piece.colliders and aPlace.yaw % 360 != 0:
        aReport(aPlace, "its colliders are never turned, so it keeps yaw 0")
    if piece.tag == WAVE_ROOM and piece.mesh is not None:
        aReport(aPlace, "a wave room takes no \"mesh\"")
    for low, high, _ in aPlace.boxes():
        if min(low[0], low[2]) < -REACH or max(high[0], high[2]) > REACH:
            aReport(aPlace, f"lies beyond +-{REACH} in X or Z")
            break
    if max(abs(aPlace.position[0]), abs(aPlace.position[2])) > REACH:
        aReport(aPlace, f"stands beyond +-{REACH} in X or Z")


def _whole_in(aValue, aRange):
    return isinstance(aValue, int) and not isinstance(aValue, bool) and aValue in aRange


def _check_object(aPlaced, aPlace, aReport):
    """The level objects' own needs: the colliders their code switches off or that blows land on,
    their keys' ranges, and the floor under what stands or is spawned."""
    piece, tag = aPlace.piece, aPlace.piece.tag
    boxes = aPlace.boxes()
    base = aPlace.position[1]
    if tag in (GATE, CURRENCY_GATE) and (not boxes or boxes[0][2].trigger):
        aReport(aPlace, "a gate's first collider must block: it is the one an open gate switches off")
    if tag == CURRENCY_GATE and any(high[1] - base > CURRENCY_GATE_SINK for _, high, _ in boxes):
        aReport(aPlace, f"a currency gate stands at most {CURRENCY_GATE_SINK} tall, as far as it sinks")
    if tag == CURRENCY_CRYSTAL:
        if len(boxes) != 2 or any(collider.trigger for *_, collider in boxes):
            aReport(aPlace, "a currency crystal needs two solid colliders: the second goes as it cracks, the first "
                            "as it breaks")
        if not _whole_in(piece.own.get("currencyCrystalStage"), CRYSTAL_STAGES):
            aReport(aPlace, "\"currencyCrystalStage\" runs from 0 to 2")
    if tag in ONE_COLLIDER:
        if len(boxes) != 1 or boxes[0][2].trigger:
            aReport(aPlace, f"{ONE_COLLIDER[tag]} takes one solid collider, so that a blow counts once")
        elif not boxes[0][0][1] <= base + BLOW_HEIGHT <= boxes[0][1][1]:
            aReport(aPlace, f"its collider must reach {BLOW_HEIGHT} above its foot, where blows land")
    if tag == HEALING_STATION and piece.mesh is not None:
        aReport(aPlace, "a healing station takes no \"mesh\": its prefab draws the tank")
    if tag == HEALTH_UPGRADE:
        top = floor_top_at(aPlaced, aPlace.position[0], aPlace.position[2])
        if top is None or abs(top - base) > 0.01:
            aReport(aPlace, "a health upgrade stands on a floor's top: it is taken within 30 of the player's feet")
        if piece.mesh is None or tuple(piece.mesh.scale) != (1, 1, 1):
            aReport(aPlace, "a health upgrade keeps \"scale\" [1, 1, 1]")
    if tag == WAVE_ROOM:
        if not boxes or not all(collider.trigger for *_, collider in boxes):
            aReport(aPlace, "a wave room needs a trigger around the room, and only triggers")
        for key in ("spawners", "gates"):
            if not piece.own.get(key):
                aReport(aPlace, f"a wave room needs \"{key}\"")
    if tag in (SPAWNER, ENEMY_FLYING, ENEMY_GROUNDED):
        top = floor_top_at(aPlaced, aPlace.position[0], aPlace.position[2])
        if top is None or top > base + 0.01:
            aReport(aPlace, "enemies start over a floor: one that falls would never die")
        levels = [piece.own.get("enemyLevel")] if tag != SPAWNER else [e.get("level") for e in piece.own.get("enemies", [])]
        if not all(_whole_in(level, ENEMY_LEVELS) for level in levels):
            aReport(aPlace, "enemy levels run from 0 to 2")


def _check_names(aPlaced, aReport):
    defined = set()
    for place in aPlaced:
        name = place.piece.own.get("goID")
        if isinstance(name, Name):
            if name in defined:
                aReport(place, f"a second {name.kind} named '{name.name}'")
            defined.add(name)
    for place in aPlaced:
        for key, value in place.piece.own.items():
            for name in value if isinstance(value, list) else [value]:
                if key != "goID" and isinstance(name, Name) and name not in defined:
                    aReport(place, f"\"{key}\" names no {name.kind} '{name.name}'")


def _crosses(aStart, anEnd, aLow, aHigh):
    """Whether the segment passes through the inside of the box."""
    enter, leave = 0.0, 1.0
    for start, end, low, high in zip(aStart, anEnd, aLow, aHigh):
        step = end - start
        if step == 0:
            if not low < start < high:
                return False
            continue
        near, far = sorted(((low - start) / step, (high - start) / step))
        enter, leave = max(enter, near), min(leave, far)
        if enter >= leave:
            return False
    return True


def _check_hub_shots(aPlaced, aReport):
    for shot, camera, subjects in HUB_SHOTS:
        for place in aPlaced:
            for low, high, collider in place.boxes():
                if not collider.trigger and any(_crosses(camera, s, low, high) for s in subjects):
                    aReport(place, f"stands between {shot} from {camera} and what it shows")


def _check_hub(aPlaced, aPortals, aReport):
    _check_hub_shots(aPlaced, aReport)
    _check_hub_flights(aPlaced, aReport)
    def floor_at(aX, aZ, aWhat):
        if floor_top_at(aPlaced, aX, aZ) != HUB_FLOOR:
            aReport(None, f"the hub's floor must lie at {HUB_FLOOR} under {aWhat} ({aX:g}, {aZ:g})")

    floor_at(*HUB_INTRO_SPOT, "the intro spot")
    px, pz = HUB_PEDESTAL
    for dx, dz in ((0, 0), (-200, 0), (200, 0), (0, -200), (0, 200)):
        floor_at(px + dx, pz + dz, "the keystone pedestal")
    for portal in aPortals:
        index = portal.piece.own.get("portalIndex")
        if index not in HUB_PORTAL_HEADINGS:
            continue
        toward = HUB_PORTAL_HEADINGS[index]
        wanted = math.atan2(toward[1] - pz, toward[0] - px)
        actual = math.atan2(portal.position[2] - pz, portal.position[0] - px)
        if abs(math.remainder(wanted - actual, 2 * math.pi)) > math.radians(30):
            aReport(portal, f"hub portal {index} must stand from the pedestal toward {toward}")
        if index == 0:
            left = left_of(portal.yaw)
            reach = HUB_ROOM_FROM_PORTAL_0 + 50
            far = (portal.position[0] + left[0] * reach, portal.position[2] + left[2] * reach)
            if floor_top_at(aPlaced, *far) is None:
                aReport(portal, f"leave floor to walk more than {HUB_ROOM_FROM_PORTAL_0} from hub portal 0")


def _check_limits(aPlaced, aReport):
    counts = {"scene entries": len(aPlaced),
              "static colliders": sum(len(p.piece.colliders) for p in aPlaced if reads_colliders(p.piece.tag)),
              "enemies": sum(1 for p in aPlaced if p.piece.tag in (ENEMY_FLYING, ENEMY_GROUNDED)) +
              sum(len(p.piece.own.get("enemies", [])) for p in aPlaced if p.piece.tag == SPAWNER)}
    for what, count in counts.items():
        if count > LIMITS[what]:
            aReport(None, f"{count} {what}; a level holds at most {LIMITS[what]}")


def _check_gates_open(aPlaced, aReport):
    """A switch opens its gate; a wave room shuts its "gates" behind the player and opens them all when
    cleared: the entry a switch opened, and the exit that nothing else opens. A gate that neither
    names stays shut for good."""
    opened = {p.piece.own.get("gateID") for p in aPlaced if p.piece.tag == SWITCH}
    opened |= {name for p in aPlaced if p.piece.tag == WAVE_ROOM for name in p.piece.own.get("gates", [])}
    for place in aPlaced:
        if place.piece.tag == GATE and place.piece.own.get("goID") not in opened:
            aReport(place, "nothing opens this gate: name it in a switch's \"gateID\" or a wave room's \"gates\"")


def _start_of(aPortals):
    """Where the player first stands in a level: beside portal 0."""
    first = next((p for p in aPortals if p.piece.own.get("portalIndex") == 0), None)
    return arrival_spot(first) if first is not None else None


def _targets(aName, aPlaced, aPortals):
    """(place, what, test on a Way) for everything the player must get to."""
    targets = [(p, "its arrival spot", lambda w, s=arrival_spot(p): w.reaches(s, CELL, CLIMB)) for p in aPortals]
    for place in aPlaced:
        tag, position = place.piece.tag, place.position
        if tag == KEYSTONE:
            targets.append((place, f"a spot within {KEYSTONE_REACH} of it",
                            lambda w, s=position: w.reaches_within(s, KEYSTONE_REACH)))
        elif tag == HEALTH_UPGRADE:
            targets.append((place, "its spot", lambda w, s=position: w.reaches_within(s, UPGRADE_REACH)))
        elif tag == PORTAL_BIG:
            left = left_of(place.yaw)
            fronts = [tuple(p + side * BIG_PORTAL_FRONT * l for p, l in zip(position, left)) for side in (-1, 1)]
            targets.append((place, "the floor before it", lambda w, s=fronts: any(w.reaches(f, 2 * CELL, CLIMB) for f in s)))
        elif tag == WAVE_ROOM:
            targets.append((place, "its trigger (a room's own exit gate must not shut its way in)", lambda w, s=place: s in w.entered))
    if aName == "Hub":
        spot = (HUB_INTRO_SPOT[0], HUB_FLOOR, HUB_INTRO_SPOT[1])
        targets.append((None, f"the intro spot {HUB_INTRO_SPOT}", lambda w, s=spot: w.reaches(s, CELL, CLIMB)))
    return targets


def _starts(aName, aPortals):
    """(what, spot) for each place a player starts walking from: in a level, portal 0's arrival; in the
    hub also the intro spot and each portal's arrival, where a player comes back from its level."""
    portals = aPortals if aName == "Hub" else [p for p in aPortals if p.piece.own.get("portalIndex") == 0][:1]
    starts = [(f"portal {p.piece.own.get('portalIndex')}'s arrival", arrival_spot(p)) for p in portals]
    if aName == "Hub":
        starts.append(("the intro spot", (HUB_INTRO_SPOT[0], HUB_FLOOR, HUB_INTRO_SPOT[1])))
    return starts


def _check_way(aName, aPlaced, aPortals, aReport):
    """From where a player starts, it walks to every portal's arrival, the keystone, the upgrade, the big
    portal and into every wave room, climbing at most CLIMB a step and opening gates on the way."""
    floor = floor_cells(aPlaced)
    for start, spot in _starts(aName, aPortals):
        if floor_top_at(aPlaced, spot[0], spot[2]) is None:
            continue
        way = Way(aPlaced, spot, aFloor=floor)
        shut = [p.piece.name for p in aPlaced if p.piece.tag == GATE and id(p) not in way.open]
        for place, what, reached in _targets(aName, aPlaced, aPortals):
            if reached(way):
                continue
            point = place.position if place is not None else (HUB_INTRO_SPOT[0], HUB_FLOOR, HUB_INTRO_SPOT[1])
            climb = way.first_climb_toward(point, KEYSTONE_REACH)
            if climb is not None:
                rise, piece, (x, z) = climb
                why = f"the way climbs {rise:g} onto '{piece.name}' at ({x:g}, {z:g}); a step rises at most {CLIMB}"
            else:
                why = "no floor joins them" + (f" while {', '.join(repr(n) for n in shut)} {'stays' if len(shut) == 1 else 'stay'} shut"
                                               if shut else "")
            aReport(place, f"a player cannot get from {start} to {what}: {why}")


def _check_keystone(aPlaced, aPortals, aReport):
    keystones = [p for p in aPlaced if p.piece.tag == KEYSTONE]
    if not keystones:
        aReport(None, "a level holds exactly one keystone")
        return
    keystone = keystones[0]
    if not any(p.piece.own.get("portalIndex") == 1 and p.piece.own.get("portalTo") == "Hub" and
               math.dist(p.position, keystone.position) <= EXIT_NEAR_KEYSTONE for p in aPortals):
        aReport(keystone, f"portal 1 to 'Hub' stands within {EXIT_NEAR_KEYSTONE} of the keystone, the way home")


def _check_hub_flights(aPlaced, aReport):
    """Keystones fly straight through the air; a floor is a slab FLOOR_THICKNESS deep under its top."""
    for place in aPlaced:
        for low, high, collider in place.boxes():
            if collider.trigger:
                continue
            if place.piece.walkable:
                low = (low[0], max(low[1], high[1] - FLOOR_THICKNESS), low[2])
            for flight, start, end in HUB_FLIGHTS:
                if _crosses(start, end, low, high):
                    aReport(place, f"stands in the flight of {flight}, from {start} to {end}")


def _enemy_currency(aTag, aLevel, aTuning):
    health = aTuning[aTag] + HEALTH_PER_LEVEL * aLevel
    return health // HEALTH_PER_CURRENCY


def route_currency(aPlaced, aShut=()):
    """What a player collects walking a level from portal 0's arrival with aShut closed: each crystal a
    swing reaches, each enemy that comes to the way and each enemy the wave rooms entered send."""
    portals = [p for p in aPlaced if p.piece.tag == PORTAL_LEVEL]
    start = _start_of(portals)
    if start is None:
        return 0
    tuning = {tag: json.loads((DATA / path).read_text(encoding="utf-8"))["Health"] for tag, path in ENEMY_TUNING.items()}
    way = Way(aPlaced, start, aShut)
    total = 0
    for place in aPlaced:
        tag, own = place.piece.tag, place.piece.own
        if tag == CURRENCY_CRYSTAL and way.reaches(place.position, SWING_REACH, BLOW_HEIGHT):
            total += CRYSTAL_CURRENCY.get(own.get("currencyCrystalStage"), 0)
        elif tag in ENEMY_TUNING and way.reaches(place.position, ENEMY_REACH, ENEMY_REACH):
            total += _enemy_currency(tag, own.get("enemyLevel", 0), tuning)
    sent = {name for room in way.entered for name in room.piece.own.get("spawners", [])}
    for place in aPlaced:
        if place.piece.tag == SPAWNER and place.piece.own.get("goID") in sent:
            total += sum(_enemy_currency(SPAWNED_TAGS.get(e["type"], ENEMY_GROUNDED), e["level"], tuning)
                         for e in place.piece.own.get("enemies", []))
    return total


def check_currency(aLevels):
    """Across the four shipped levels ({name: placed}), the currency the route collects before Level 3's
    currency gate; the problems are Level 3's."""
    gates = [p for p in aLevels["Level 3"] if p.piece.tag == CURRENCY_GATE]
    if not gates:
        return ["Level 3: level: Level 3 holds the currency gate"]
    total = sum(route_currency(placed, gates if name == "Level 3" else ()) for name, placed in aLevels.items())
    if total < CURRENCY_NEEDED:
        return [f"Level 3: '{gates[0].piece.name}' ({gates[0].path}): the route collects {total} before it, "
                f"{CURRENCY_NEEDED} needed (crystals and enemies over the hub and Levels 1 to 3)"]
    return []
