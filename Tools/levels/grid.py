"""The walk grid: 200 by 200 cells of 50 units over X and Z from -5000 to 5000, one byte each.

A cell means "a character can stand here": round(T / 10) within 1 to 255, where T is the top of the
highest floor (or stair) under the cell's centre with nothing static and solid standing on it within
the cell, up to a character's height; 0 for void, walls, pillars and static props. Level
objects (crates, crystals, gates, switches, stations, triggers) and enemies are not burnt in: the
player sees them.

The same cells at a finer size, with the obstacles grown by a body's radius, are the ways the rules
walk (rules.py).
"""

import math

from objects import CRATE, CURRENCY_CRYSTAL, CURRENCY_GATE, GATE, HEALING_STATION, KEYSTONE, SWITCH
from scene import WAVE_ROOM

CELLS = 200
CELL_SIZE = 50
ORIGIN = -5000
# How high above a floor a static solid still stands in a character's way.
HEADROOM = 200
LEVEL_OBJECTS = {CRATE, CURRENCY_CRYSTAL, GATE, SWITCH, WAVE_ROOM, HEALING_STATION, KEYSTONE, CURRENCY_GATE}


class Cells:
    """Square cells of one size laid from ORIGIN: index (column, row) along X and Z."""

    def __init__(self, aSize):
        self.size = aSize
        self.count = round(-2 * ORIGIN / aSize)

    def centre(self, aCell):
        return (ORIGIN + (aCell[0] + 0.5) * self.size, ORIGIN + (aCell[1] + 0.5) * self.size)

    def at(self, aX, aZ):
        return (int((aX - ORIGIN) // self.size), int((aZ - ORIGIN) // self.size))

    def centred(self, aLow, aHigh):
        """Indices of the cells whose centre lies within [aLow, aHigh] along one axis."""
        first = max(0, -int(-(aLow - ORIGIN - self.size / 2) // self.size))
        last = min(self.count - 1, int((aHigh - ORIGIN - self.size / 2) // self.size))
        return range(first, last + 1)

    def touched(self, aLow, aHigh):
        """Indices of the cells whose square overlaps the open span (aLow, aHigh) along one axis."""
        first = max(0, int((aLow - ORIGIN) // self.size))
        last = min(self.count - 1, -int(-(aHigh - ORIGIN) // self.size) - 1)
        return range(first, last + 1)


def solid_boxes(aPlaced):
    """(low, high, place) of every static solid collider that is not a level object's."""
    return [(low, high, place) for place in aPlaced if place.piece.tag not in LEVEL_OBJECTS
            for low, high, collider in place.boxes() if not collider.trigger]


def standing(aPlaced, aCells, aClearance=0):
    """{(column, row): (T, place)} for every cell a character can stand on, T the top of the highest floor
    under its centre and place that floor's; a static solid standing above T and below T + HEADROOM
    closes every cell within aClearance of it."""
    boxes = solid_boxes(aPlaced)
    cells = {}
    for low, high, place in boxes:
        if not place.piece.walkable:
            continue
        for row in aCells.centred(low[2], high[2]):
            for column in aCells.centred(low[0], high[0]):
                if high[1] > cells.get((column, row), (float("-inf"),))[0]:
                    cells[(column, row)] = (high[1], place)
    for low, high, place in boxes:
        if place.piece.walkable:
            continue
        for row in aCells.touched(low[2] - aClearance, high[2] + aClearance):
            for column in aCells.touched(low[0] - aClearance, high[0] + aClearance):
                top = cells.get((column, row))
                if top is not None and high[1] > top[0] and low[1] < top[0] + HEADROOM:
                    del cells[(column, row)]
    return cells


def cell_value(aTop):
    """round(T / 10), halves up as the game's own checks round, within 1 to 255."""
    return min(255, max(1, math.floor(aTop / 10 + 0.5)))


def grid_bytes(aPlaced):
    grid = Cells(CELL_SIZE)
    cells = bytearray(CELLS * CELLS)
    for (column, row), (top, _) in standing(aPlaced, grid).items():
        cells[row * CELLS + column] = cell_value(top)
    return bytes(cells)
