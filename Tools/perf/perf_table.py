"""The figures of Tools/perf.sh: reads the benchmarks' JSON and the play-through's per-frame CSV
(Tests/PlayThrough/PerformanceLog) and makes the table it prints."""

import csv
import json
import statistics

PLACES = ("Hub", "Level 1", "Level 2", "Level 3")
# Meetings after a level change whose frames still carry the load or the first frame's drawing.
SETTLING_MEETINGS = 2
# The wave room's fight is Level 2's busiest stretch; a second of frames at the fixed step.
BUSIEST_PLACE = "Level 2"
BUSIEST_WINDOW = 30


def read_play(aPath):
    """The CSV's rows with their numbers as numbers; a last row cut short (a run that ended
    abruptly, or one still writing) is left out."""
    with open(aPath, newline="") as file:
        return [{**row, "seconds": float(row["seconds"]), "frame_ms": float(row["frame_ms"]),
                 "logic_ms": float(row["logic_ms"]), "enemies": int(row["enemies"]),
                 "triangles": int(row["triangles"]), "resident_mb": float(row["resident_mb"])}
                for row in csv.DictReader(file) if None not in row.values() and row["resident_mb"]]


def level_changes(someRows):
    """Every arrival in a place of PLACES: (place, milliseconds, first). The time runs from the last
    meeting in the place before to the meeting after the first one in the new place, by which the new
    place's first frame has been drawn."""
    changes, seen = [], {someRows[0]["place"]} if someRows else set()
    for index in range(1, len(someRows) - 1):
        place, before = someRows[index]["place"], someRows[index - 1]["place"]
        if place == before or place not in PLACES:
            continue
        milliseconds = 1000.0 * (someRows[index + 1]["seconds"] - someRows[index - 1]["seconds"])
        changes.append((place, milliseconds, place not in seen))
        seen.add(place)
    return changes


def settled_rows(someRows):
    """The rows of each place from the SETTLING_MEETINGS-th meeting in it on."""
    settled, run = [], 0
    for index, row in enumerate(someRows):
        run = run + 1 if index > 0 and someRows[index - 1]["place"] == row["place"] else 0
        if run >= SETTLING_MEETINGS:
            settled.append(row)
    return settled


def busiest_logic(someRows, aPlace=BUSIEST_PLACE, aWindow=BUSIEST_WINDOW):
    """The highest mean logic frame over aWindow settled frames in a row in aPlace, in milliseconds,
    with the most enemies alive in that window; None when the place has too few frames."""
    frames = [row for row in settled_rows(someRows) if row["place"] == aPlace]
    best = None
    for start in range(len(frames) - aWindow + 1):
        window = frames[start:start + aWindow]
        mean = statistics.fmean(row["logic_ms"] for row in window)
        if best is None or mean > best[0]:
            best = (mean, max(row["enemies"] for row in window))
    return best


def play_figures(someRows):
    """Per place: frames per second over its settled frames, the logic frame's mean and worst, the
    peak of enemies alive and of triangles drawn."""
    figures = {}
    settled = settled_rows(someRows)
    for place in PLACES:
        frames = [row for row in settled if row["place"] == place]
        if not frames:
            continue
        figures[place] = {
            "fps": 1000.0 * len(frames) / sum(row["frame_ms"] for row in frames),
            "logic_mean": statistics.fmean(row["logic_ms"] for row in frames),
            "logic_max": max(row["logic_ms"] for row in frames),
            "enemies": max(row["enemies"] for row in frames),
            "triangles": max(row["triangles"] for row in frames),
        }
    return figures


def read_benchmarks(somePaths):
    """Every benchmark of the JSON files by its name."""
    found = {}
    for path in somePaths:
        with open(path) as file:
            for benchmark in json.load(file)["benchmarks"]:
                found[benchmark["name"]] = benchmark
    return found


def benchmark_figure(someBenchmarks, aPrefix, aLevel, aField="real_time"):
    """A field of the benchmark named aPrefix/<level without its space>..., or None."""
    key = aPrefix + "/" + aLevel.replace(" ", "")
    for name, benchmark in someBenchmarks.items():
        if name.split("/")[:2] == key.split("/") and aField in benchmark:
            return benchmark[aField]
    return None


def _named(someBenchmarks, aName, aField):
    """A field of the benchmark named aName/..., or None."""
    return next((benchmark.get(aField) for name, benchmark in someBenchmarks.items() if name.split("/")[0] == aName), None)


def _number(aValue, aFormat="{:.0f}"):
    return "-" if aValue is None else aFormat.format(aValue)


def _pair(aFigures, aFormat="{:.0f}"):
    return " / ".join(_number(figure, aFormat) for figure in aFigures)


def table(someRuns):
    """The table for runs {cores: {"benchmarks": {...}, "play": [rows] or None, "peak_mb": float}},
    each cell "8 cores / 2 cores" in the order given."""
    cores = list(someRuns)
    runs = [someRuns[count] for count in cores]
    plays = [play_figures(run["play"]) if run["play"] else {} for run in runs]
    changes = [level_changes(run["play"]) if run["play"] else [] for run in runs]
    header = ("place", "fps standing", "fps in play", "logic ms mean/max", "change ms cached",
              "change ms first", "entries", "static colliders", "peak enemies", "triangles")
    lines = [header]
    for place in PLACES:
        first = lambda run: benchmark_figure(run["benchmarks"], "LevelChangeFirst", place)
        cached = lambda run: benchmark_figure(run["benchmarks"], "LevelChangeCached", place)
        played = [figures.get(place, {}) for figures in plays]
        load = next((benchmark_figure(run["benchmarks"], "SceneLoadCached", place, "static_colliders")
                     for run in runs), None)
        entries = next((benchmark_figure(run["benchmarks"], "SceneLoadCached", place, "entries") for run in runs), None)
        standing_triangles = next((benchmark_figure(run["benchmarks"], "ShippedLevelFrame", place, "triangles")
                                   for run in runs), None)
        lines.append((
            place,
            _pair([benchmark_figure(run["benchmarks"], "ShippedLevelFrame", place, "frames_per_second") for run in runs],
                  "{:.1f}"),
            _pair([figures.get("fps") for figures in played], "{:.1f}"),
            " / ".join(_number(figures.get("logic_mean"), "{:.2f}") + "-" + _number(figures.get("logic_max"), "{:.1f}")
                       for figures in played),
            _pair([_in_play_or(cached(run), change, place, False) for run, change in zip(runs, changes)]),
            _pair([_in_play_or(first(run), change, place, True) for run, change in zip(runs, changes)]),
            _number(entries), _number(load),
            _number(max((figures.get("enemies") for figures in played if figures), default=None)),
            _number(standing_triangles) + " / " + _number(max((figures.get("triangles") for figures in played if figures),
                                                            default=None)),
        ))
    widths = [max(len(str(line[column])) for line in lines) for column in range(len(header))]
    text = ["  ".join(str(cell).ljust(width) for cell, width in zip(line, widths)).rstrip() for line in lines]
    text.insert(1, "  ".join("-" * width for width in widths))
    text.append("")
    text.append("cells: " + " / ".join(f"{count} cores" for count in cores)
                + "; fps standing at portal 0's arrival spot, in play over the automated player's run;"
                + " triangles standing / peak in play")
    start = [_named(run["benchmarks"], "StartToMainMenu", "real_time") for run in runs]
    text.append("start to the main menu, logos skipped by Esc (ms): " + _pair(start))
    busiest = [busiest_logic(run["play"]) if run["play"] else None for run in runs]
    text.append("logic frame at the busiest second of " + BUSIEST_PLACE + " (ms, enemies alive): "
                + " / ".join("-" if figure is None else f"{figure[0]:.2f} ({figure[1]})" for figure in busiest))
    text.append("peak resident memory (MB): " + _pair([run["peak_mb"] for run in runs]))
    return "\n".join(text)


def _in_play_or(aBenchmarkMilliseconds, someChanges, aPlace, aFirst):
    """The benchmark's figure, or the play-through's mean change of that kind into the place."""
    if aBenchmarkMilliseconds is not None:
        return aBenchmarkMilliseconds
    found = [milliseconds for place, milliseconds, first in someChanges if place == aPlace and first == aFirst]
    return statistics.fmean(found) if found else None
