#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and starts the game in its data folder.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/Tools/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNWICK_TESTS=OFF
cmake --build "$root/build/release" --target Tarnwick
cd "$root/data"
exec "$root/build/release/Tarnwick"
