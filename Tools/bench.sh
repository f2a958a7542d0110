#!/usr/bin/env bash
# Builds the release configuration and prints the benchmark figures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/Tools/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNWICK_TESTS=ON
cmake --build "$root/build/release" --target TarnwickBenchmarks
# Without a display the game's frames are measured on the offscreen driver.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
exec "$root/build/release/Benchmarks/TarnwickBenchmarks" "$@"
