#!/usr/bin/python3
"""Builds the levels: each level module under levels/ (shipped) and tests/ (the tests' levels) lays a
level out with the kit functions; this writes its scene document "<Name>.json" and walk grid
"<Name> Grid.bin", after checking the rules the game relies on, and a map picture "<Name>.png" for
the author. A level that breaks a rule is not written, and the command fails; built together, the four
shipped levels must also pay for Level 3's currency gate before it. A level module with a
HEADER also writes there the spots its tests need, from header().

  Tools/levels/build.py                     every level: shipped ones to data/Json/Scenes, test
                                            levels to Tests/Data/Levels, maps to build/level-maps
  Tools/levels/build.py "Level 1" Hub       only the levels named
  Tools/levels/build.py --out DIR           documents and grids to DIR instead, and no headers
  Tools/levels/build.py --no-maps           without Pillow

Re-running writes the same bytes.
"""

import argparse
import importlib
import json
import pkgutil
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
sys.path.insert(0, str(HERE))

from grid import grid_bytes  # noqa: E402
from rules import SHIPPED, check, check_currency  # noqa: E402
from scene import document  # noqa: E402

SHIPPED_FOLDER = ROOT / "data" / "Json" / "Scenes"
TEST_FOLDER = ROOT / "Tests" / "Data" / "Levels"
MAP_FOLDER = ROOT / "build" / "level-maps"


def level_modules():
    """(module, shipped) for every level module, shipped ones first, each in name order."""
    found = []
    for package, shipped in (("levels", True), ("test_levels", False)):
        for info in sorted(pkgutil.iter_modules([str(HERE / package)]), key=lambda i: i.name):
            found.append((importlib.import_module(f"{package}.{info.name}"), shipped))
    return found


def to_json(aValue, anIndent=0):
    """JSON with one key a line, except that number arrays and flat objects stay on one line."""
    pad, inner = " " * anIndent, " " * (anIndent + 2)
    if isinstance(aValue, dict) and not _flat(aValue):
        items = [f"{inner}{json.dumps(k)}: {to_json(v, anIndent + 2)}" for k, v in aValue.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(aValue, list) and not all(_flat(v) and not isinstance(v, dict) for v in aValue):
        if not aValue:
            return "[]"
        return "[\n" + ",\n".join(inner + to_json(v, anIndent + 2) for v in aValue) + "\n" + pad + "]"
    return json.dumps(aValue, ensure_ascii=False)


def _flat(aValue):
    if isinstance(aValue, dict):
        return all(_flat(v) and not isinstance(v, dict) for v in aValue.values()) and "tag" not in aValue
    if isinstance(aValue, list):
        return all(not isinstance(v, (dict, list)) for v in aValue)
    return True


def missing_files(aName, aPlaced):
    """Models and textures a level names that are not in the data folder."""
    missing = []
    for place in aPlaced:
        mesh = place.piece.mesh
        for path in (mesh.path, mesh.texture) if mesh else ():
            if path and not (ROOT / "data" / path).is_file():
                missing.append(f"{aName}: '{place.piece.name}' ({place.path}): no file data/{path}")
    return missing


def currency_problems(aModules):
    """The route's currency before Level 3's currency gate, when all four shipped levels are built."""
    shipped = {module.NAME: module for module, is_shipped in aModules if is_shipped}
    if set(shipped) != set(SHIPPED):
        return []
    return check_currency({name: document(shipped[name].build())[1] for name in SHIPPED})


def build(aModule, aShipped, anOut, aMaps, aHeader=True, anOtherProblems=()):
    """Writes one level, and its header unless aHeader is False; returns its broken rules and
    anOtherProblems (nothing is written then)."""
    name = aModule.NAME
    root, placed = document(aModule.build())
    problems = check(name, placed, aShipped) + missing_files(name, placed) + list(anOtherProblems)
    if problems:
        return problems
    anOut.mkdir(parents=True, exist_ok=True)
    (anOut / f"{name}.json").write_text(to_json(root) + "\n", encoding="utf-8")
    (anOut / f"{name} Grid.bin").write_bytes(grid_bytes(placed))
    if aHeader and hasattr(aModule, "HEADER"):
        (ROOT / aModule.HEADER).write_text(aModule.header(placed), encoding="utf-8")
    if aMaps is not None:
        from maps import draw_map
        aMaps.mkdir(parents=True, exist_ok=True)
        draw_map(name, placed, aMaps / f"{name}.png")
    return []


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("levels", nargs="*", help="level names to build (default: all)")
    parser.add_argument("--out", type=Path, help="folder for documents and grids")
    parser.add_argument("--maps", type=Path, default=MAP_FOLDER, help="folder for the map pictures")
    parser.add_argument("--no-maps", action="store_true")
    arguments = parser.parse_args()

    modules = level_modules()
    known = {module.NAME for module, _ in modules}
    unknown = [name for name in arguments.levels if name not in known]
    if unknown:
        parser.error(f"no level named {', '.join(unknown)}; levels: {', '.join(sorted(known))}")
    chosen = [(module, shipped) for module, shipped in modules if not arguments.levels or module.NAME in arguments.levels]
    currency = currency_problems(chosen)
    failed = False
    for module, shipped in chosen:
        out = arguments.out or (SHIPPED_FOLDER if shipped else TEST_FOLDER)
        problems = build(module, shipped, out, None if arguments.no_maps else arguments.maps, arguments.out is None,
                         [p for p in currency if p.startswith(f"{module.NAME}: ")] if shipped else ())
        for problem in problems:
            print(problem, file=sys.stderr)
        failed = failed or bool(problems)
        if not problems:
            print(f"{module.NAME}: {out / (module.NAME + '.json')}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
