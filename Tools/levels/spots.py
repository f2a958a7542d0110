"""The C++ header a test level writes for its runs: the level's name and floor, the spots the runs
need and the spot where the player arrives by each portal, all at floor height unless given one."""

from rules import arrival_spot
from scene import PORTAL_LEVEL, number


def _literal(aValue):
    value = number(aValue)
    return f"{value}.0f" if isinstance(value, int) else f"{value}f"


def _vector(aX, aY, aZ):
    return f"CommonUtilities::Vector3f({_literal(aX)}, {_literal(aY)}, {_literal(aZ)})"


def spots_header(aModule, aPlaced, aComment):
    """aModule names NAME, STRUCT, FLOOR and SPOTS ((x, z) or (x, y, z) by name); aComment is the
    struct's comment, one line a list entry."""
    spots = {f"Arrival{p.piece.own['portalIndex']}": arrival_spot(p) for p in aPlaced if p.piece.tag == PORTAL_LEVEL}
    spots.update({name: (s[0], aModule.FLOOR, s[1]) if len(s) == 2 else s for name, s in aModule.SPOTS.items()})
    module_path = aModule.__name__.replace(".", "/")
    return "\n".join([
        "#pragma once",
        "",
        f"// Made by Tools/levels/build.py from Tools/levels/{module_path}.py, with the level itself",
        f"// (Tests/Data/Levels/\"{aModule.NAME}.json\"): change it there and build it again.",
        "",
        "#include \"CommonUtilities/Math/Vector3.h\"",
        "",
        *[f"// {line}" for line in aComment],
        f"struct {aModule.STRUCT}",
        "{",
        f"\tstatic constexpr const char* ourName = \"{aModule.NAME}\";",
        f"\tstatic constexpr float ourFloor = {_literal(aModule.FLOOR)};",
        *[f"\tstatic constexpr CommonUtilities::Vector3f our{name} = {_vector(*spot)};" for name, spot in spots.items()],
        "};",
        "",
    ])
