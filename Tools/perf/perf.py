#!/usr/bin/python3
"""Runs the release build's benchmarks and the automated player's play-through with all cores and
pinned to two, and prints the game's performance table. Started by Tools/perf.sh."""

import argparse
import os
import pathlib
import subprocess
import sys

import perf_table

# Standing at each arrival spot, the level loads' counts, the start and the cached level changes.
BENCHMARKS = "ShippedLevelFrame|SceneLoadCached/(Hub|Level)|StartToMainMenu|LevelChangeCached"
FIRST_ENTRIES = ("Level1", "Level2", "Level3")


def run(aCommand, anEnvironment, aLog):
    """Runs a command, its output appended to the log; its peak resident memory in MB, or None when
    it failed."""
    with open(aLog, "a") as log:
        log.write("$ " + " ".join(aCommand) + "\n")
        log.flush()
        process = subprocess.Popen(aCommand, env=anEnvironment, stdout=log, stderr=subprocess.STDOUT)
        _, status, usage = os.wait4(process.pid, 0)
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        print(" ".join(aCommand) + f" failed ({code}); see {aLog}", file=sys.stderr)
        return None
    return usage.ru_maxrss / 1024.0


def measure(aBuild, anOutput, aCores, aPlay):
    """One run of every measurement on aCores cores (0: all of them, unpinned)."""
    label = aCores or os.cpu_count()
    environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", ALSOFT_DRIVERS="null")
    pin = []
    if aCores:
        environment["LP_NUM_THREADS"] = str(aCores)
        pin = ["taskset", "-c", ",".join(str(core) for core in range(aCores))]
    log = anOutput / f"perf-{label}-cores.log"
    benchmarks = aBuild / "Benchmarks" / "TarnwickBenchmarks"
    peaks = []
    for stale in anOutput.glob(f"*-{label}-cores.*"):
        stale.unlink()

    def benchmark(aFilter, aName):
        out = anOutput / f"{aName}-{label}-cores.json"
        peaks.append(run(pin + [str(benchmarks), f"--benchmark_filter={aFilter}", "--benchmark_min_time=3",
                                f"--benchmark_out={out}", "--benchmark_out_format=json"], environment, log))

    print(f"Measuring on {label} cores (log: {log})", file=sys.stderr)
    benchmark(BENCHMARKS, "benchmarks")
    # The first entry into a level is the first only in a process of its own.
    for level in FIRST_ENTRIES:
        benchmark(f"LevelChangeFirst/{level}/", f"first-{level}")
    player = aBuild / "Tests" / "PlayThroughTests"
    if aPlay and player.exists():
        csv = anOutput / f"play-{label}-cores.csv"
        peaks.append(run(pin + [str(player), "--gtest_filter=PlayThrough.*"],
                         dict(environment, TARNWICK_PLAY_PERF=str(csv), TARNWICK_PLAY_WINDOW="1280x720"), log))
    # The game's own peak is the play-through's; without it, the benchmark processes' bound it above.
    return label, collect(anOutput, label, max((peak for peak in peaks if peak is not None), default=None))


def collect(anOutput, aLabel, aProcessPeak=None):
    """What the run on aLabel cores left in the output folder."""
    outputs = sorted(anOutput.glob(f"*-{aLabel}-cores.json"))
    csv = anOutput / f"play-{aLabel}-cores.csv"
    play = perf_table.read_play(csv) if csv.exists() else None
    # The game's own peak is the play-through's; without it, the benchmark processes' bound it above.
    peak = max(row["resident_mb"] for row in play) if play else aProcessPeak
    return {"benchmarks": perf_table.read_benchmarks(outputs), "play": play, "peak_mb": peak}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", type=pathlib.Path, required=True, help="the release build folder")
    parser.add_argument("--out", type=pathlib.Path, required=True, help="where the logs, JSON and CSV go")
    parser.add_argument("--cores", default="0,2", help="core counts to pin to, 0 for all (default: 0,2)")
    parser.add_argument("--no-play", action="store_true", help="leave out the play-through")
    parser.add_argument("--table-only", action="store_true", help="measure nothing: the table of what --out holds")
    arguments = parser.parse_args()
    arguments.out.mkdir(parents=True, exist_ok=True)
    labels = [int(cores) or os.cpu_count() for cores in arguments.cores.split(",")]
    if arguments.table_only:
        runs = {label: collect(arguments.out, label) for label in labels}
    else:
        runs = dict(measure(arguments.build, arguments.out, int(cores), not arguments.no_play)
                    for cores in arguments.cores.split(","))
    report = perf_table.table(runs)
    (arguments.out / "perf-table.txt").write_text(report + "\n")
    print(report)
    print(f"\nWritten to {arguments.out}", file=sys.stderr)


if __name__ == "__main__":
    main()
