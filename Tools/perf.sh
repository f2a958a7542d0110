#!/usr/bin/env bash
# Builds the release configuration and prints the game's performance table: the hub and each level
# at 1280 by 720 on the software renderer, standing at the arrival spot and in the automated player's
# play-through, with all cores and pinned to two (taskset, LP_NUM_THREADS=2); the logic frame, the
# start to the main menu, level changes, peak memory and what each level holds.
# Options go to Tools/perf/perf.py (--cores 0,2  --no-play  --out FOLDER).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/default"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" >/dev/null
cmake --build "$build" -j "${TARNWICK_BUILD_JOBS:-2}" --target TarnwickBenchmarks PlayThroughTests
# A later --out among the options wins.
exec /usr/bin/python3 "$root/Tools/perf/perf.py" --build "$build" --out "$build/perf" "$@"
