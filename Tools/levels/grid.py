"""The walk grid: 200 by 200 cells of 50 units over X and Z from -5000 to 5000, one byte each."""

CELLS = 200
CELL_SIZE = 50
ORIGIN = -5000


def grid_bytes(aPlaced):
    """Cells whose centre lies on a floor top T hold round(T / 10), within 1 to 255; the highest wins."""
    cells = bytearray(CELLS * CELLS)
    for place in aPlaced:
        if not place.piece.walkable:
            continue
        for x0, z0, x1, z1, top in place.floor_tops():
            value = min(255, max(1, round(top / 10)))
            for row in _covered(z0, z1):
                for column in _covered(x0, x1):
                    index = row * CELLS + column
                    cells[index] = max(cells[index], value)
    return bytes(cells)


def _covered(aLow, aHigh):
    """Indices of the cells whose centre lies within [aLow, aHigh] along one axis."""
    first = max(0, -int(-(aLow - ORIGIN - CELL_SIZE / 2) // CELL_SIZE))
    last = min(CELLS - 1, int((aHigh - ORIGIN - CELL_SIZE / 2) // CELL_SIZE))
    return range(first, last + 1)
