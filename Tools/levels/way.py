"""Walking a level as a player does: over the cells a character stands on, at a size finer than the
stairs' run so that no stair is skipped between two cells, each step up at most a character's climb
and down any height. Gates stay shut until the player reaches the switch that opens them or enters
the wave room that opens them once cleared."""

import math
from collections import deque

from grid import HEADROOM, Cells, standing
from objects import GATE, SWITCH
from scene import WAVE_ROOM

CELL = 25
# A character's radius: obstacles close the cells whose centre it could not stand on.
BODY = 40
# The highest step a character climbs.
CLIMB = 25
# From a player's feet to what its swing strikes: 150 ahead and a sphere of 100.
SWING_REACH = 250
_NEIGHBOURS = ((1, 0), (-1, 0), (0, 1), (0, -1))


def floor_cells(aPlaced):
    """The cells a character stands on, out of an obstacle's way by its radius."""
    return standing(aPlaced, Cells(CELL), BODY)


class Way:
    """Where a player gets from a start (x, y, z); aShut lists pieces that stay shut (a currency gate
    while the currency is counted). aFloor: the level's floor_cells(), when already worked out."""

    def __init__(self, aPlaced, aStart, aShut=(), aFloor=None):
        self.cells = Cells(CELL)
        self.floor = aFloor if aFloor is not None else floor_cells(aPlaced)
        self._barriers = {id(p): p for p in aPlaced if p.piece.tag == GATE}
        self._barriers.update({id(p): p for p in aShut})
        self._closes = {key: self._closed_by(place) for key, place in self._barriers.items()}
        self._start = self._cell_under(aStart)
        self.open = set()
        self.entered = []
        switches = [p for p in aPlaced if p.piece.tag == SWITCH]
        rooms = [p for p in aPlaced if p.piece.tag == WAVE_ROOM]
        gate_names = {id(p): p.piece.own.get("goID") for p in self._barriers.values() if p.piece.tag == GATE}
        while True:
            self.reached = self._walk(self._blocked())
            opened = {self._named(gate_names, s.piece.own.get("gateID")) for s in switches
                      if self.reaches(s.position, SWING_REACH, HEADROOM)}
            self.entered = [room for room in rooms if self._enters(room)]
            for room in self.entered:
                opened |= {self._named(gate_names, name) for name in room.piece.own.get("gates", [])}
            opened -= {None}
            if opened <= self.open:
                break
            self.open |= opened

    @staticmethod
    def _named(aNames, aName):
        return next((key for key, name in aNames.items() if name == aName), None)

    def _cell_under(self, aPoint):
        cell = self.cells.at(aPoint[0], aPoint[2])
        top = self.floor.get(cell)
        return cell if top is not None and abs(top[0] - aPoint[1]) <= CLIMB else None

    def _closed_by(self, aPlace):
        closed = set()
        for low, high, collider in aPlace.boxes():
            if collider.trigger:
                continue
            for row in self.cells.touched(low[2] - BODY, high[2] + BODY):
                for column in self.cells.touched(low[0] - BODY, high[0] + BODY):
                    top = self.floor.get((column, row))
                    if top is not None and high[1] > top[0] and low[1] < top[0] + HEADROOM:
                        closed.add((column, row))
        return closed

    def _blocked(self):
        return set().union(*(cells for key, cells in self._closes.items() if key not in self.open))

    def _steps(self, aCell, aBlocked):
        """(neighbour, rise) of each cell a character moves to from aCell, however high."""
        top = self.floor[aCell][0]
        for dx, dz in _NEIGHBOURS:
            other = (aCell[0] + dx, aCell[1] + dz)
            if other in self.floor and other not in aBlocked:
                yield other, self.floor[other][0] - top

    def _walk(self, aBlocked):
        if self._start is None or self._start in aBlocked:
            return set()
        floor, reached, queue = self.floor, {self._start}, deque([self._start])
        while queue:
            x, z = cell = queue.popleft()
            highest = floor[cell][0] + CLIMB + 0.01
            for other in ((x + 1, z), (x - 1, z), (x, z + 1), (x, z - 1)):
                if other in reached or other in aBlocked:
                    continue
                here = floor.get(other)
                if here is not None and here[0] <= highest:
                    reached.add(other)
                    queue.append(other)
        return reached

    def _near(self, aPoint, aHorizontal):
        low, high = self.cells.at(aPoint[0] - aHorizontal, aPoint[2] - aHorizontal), \
            self.cells.at(aPoint[0] + aHorizontal, aPoint[2] + aHorizontal)
        for row in range(low[1], high[1] + 1):
            for column in range(low[0], high[0] + 1):
                x, z = self.cells.centre((column, row))
                if (column, row) in self.floor and math.hypot(x - aPoint[0], z - aPoint[2]) <= aHorizontal:
                    yield (column, row), (x, self.floor[(column, row)][0], z)

    def reaches(self, aPoint, aHorizontal, aVertical):
        """Whether a reached cell lies within aHorizontal of the point across and aVertical up or down."""
        return any(cell in self.reached and abs(centre[1] - aPoint[1]) <= aVertical
                   for cell, centre in self._near(aPoint, aHorizontal))

    def reaches_within(self, aPoint, aDistance):
        """Whether a reached cell's floor lies within aDistance of the point (3D)."""
        return any(cell in self.reached and math.dist(centre, aPoint) <= aDistance
                   for cell, centre in self._near(aPoint, aDistance))

    def _enters(self, aRoom):
        for low, high, _ in aRoom.boxes():
            for row in self.cells.centred(low[2], high[2]):
                for column in self.cells.centred(low[0], high[0]):
                    if (column, row) in self.reached and low[1] - CLIMB <= self.floor[(column, row)][0] <= high[1]:
                        return True
        return False

    def first_climb_toward(self, aPoint, aHorizontal):
        """On the way to the nearest cell within aHorizontal of the point that climbs least often more
        than CLIMB: (rise, floor piece, (x, z)) of its first such climb, or None when no way joins them."""
        targets = {cell for cell, _ in self._near(aPoint, aHorizontal)}
        if self._start is None or not targets:
            return None
        blocked = self._blocked()
        cost, parent, queue = {self._start: 0}, {}, deque([self._start])
        while queue:
            cell = queue.popleft()
            if cell in targets:
                break
            for other, rise in self._steps(cell, blocked):
                step = 0 if rise <= CLIMB + 0.01 else 1
                if cost[cell] + step < cost.get(other, math.inf):
                    cost[other], parent[other] = cost[cell] + step, cell
                    (queue.appendleft if step == 0 else queue.append)(other)
        found = [cell for cell in targets if cell in cost]
        if not found:
            return None
        cell, climbs = min(found, key=cost.get), []
        while cell in parent:
            before = parent[cell]
            rise = self.floor[cell][0] - self.floor[before][0]
            if rise > CLIMB + 0.01:
                climbs.append((rise, self.floor[cell][1].piece, self.cells.centre(cell)))
            cell = before
        return climbs[-1] if climbs else None
