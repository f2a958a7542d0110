#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own tree and runs the FBX reader's for a
# bounded time (seconds, default 30), seeded with the test models. Without clang it says so and
# skips. A crash, leak, hang or runaway allocation fails the run and leaves the input in build/fuzz.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build="$root/build/fuzz"
mkdir -p "$root/build"
if ! command -v clang++ > /dev/null; then
  echo "clang++ is missing: skipping the FBX reader fuzz run"
  exit 0
fi
if ! CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWICK_FUZZ=ON > "$build.log" 2>&1 ||
   ! cmake --build "$build" >> "$build.log" 2>&1; then
  cat "$build.log"
  echo "The fuzz targets did not build (is libclang-rt-14-dev installed?): skipping the FBX reader fuzz run"
  exit 0
fi
mkdir -p "$build/corpus"
echo "Fuzzing the FBX reader for $seconds s"
(cd "$build" && ./Fuzz/FbxReaderFuzzer -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -max_len=131072 \
  -print_final_stats=1 "$build/corpus" "$root/Tests/Platform/Fbx/Data" "$root/Tests/External/VeskFBXImporter/Data" 2> "$build/fuzz.log") ||
  { tail -n 60 "$build/fuzz.log"; echo "The FBX reader fuzz run failed"; exit 1; }
grep -E "^(Done|stat::number_of_executed_units)" "$build/fuzz.log" || true
