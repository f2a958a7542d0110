#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own tree and runs each for a bounded time
# (seconds, default 30; the image readers and the documents get half, the walk grid reader a
# quarter), seeded with the test files and a fixed random seed so that a run explores the same
# inputs on every machine. A crash, leak, hang or runaway allocation fails the run and leaves the
# input in build/fuzz.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build="$root/build/fuzz"
mkdir -p "$build"
if ! CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWICK_FUZZ=ON > "$build.log" 2>&1 ||
   ! cmake --build "$build" >> "$build.log" 2>&1; then
  cat "$build.log"
  echo "The fuzz targets did not build"
  exit 1
fi

# The targets run side by side, each for its own time, and are waited for at the end.
names=()
pids=()
# fuzz NAME SECONDS MAX_LEN SEED_FOLDERS...
fuzz() {
  local name=$1 time=$2 max_len=$3
  shift 3
  mkdir -p "$build/corpus-$name"
  echo "Fuzzing $name for $time s"
  (cd "$build" && exec "./Fuzz/$name" -max_total_time="$time" -seed=1 -rss_limit_mb=2048 -timeout=10 -max_len="$max_len" \
    -print_final_stats=1 "$build/corpus-$name" "$@" 2> "$build/$name.log") &
  names+=("$name")
  pids+=($!)
}

# Every target's result: a failure shows the end of its log and fails the run once all have ended.
report() {
  local failed=0 index
  for index in "${!pids[@]}"; do
    local name=${names[$index]}
    if wait "${pids[$index]}"; then
      grep -E "^(Done|stat::number_of_executed_units)" "$build/$name.log" | sed "s/^/$name: /" || true
    else
      tail -n 60 "$build/$name.log"
      echo "$name failed"
      failed=1
    fi
  done
  return "$failed"
}

fuzz FbxReaderFuzzer "$seconds" 131072 "$root/Tests/Platform/Fbx/Data" "$root/Tests/External/VeskFBXImporter/Data"
fuzz ImageReaderFuzzer $((seconds / 2)) 65536 "$root/Tests/Platform/Image/Data"

# Grid files of every length around the exact one; seeded with an exact file and a short one.
seeds="$build/seeds-GridReaderFuzzer"
rm -rf "$seeds"
mkdir -p "$seeds"
head -c 40000 /dev/zero > "$seeds/empty-level"
printf '\x01\x02\x03' > "$seeds/short"
fuzz GridReaderFuzzer $((seconds / 4)) 40100 "$seeds"

# The document target's inputs start with the byte that chooses their schema, in the order of
# Fuzz/DocumentFuzzer.cpp; each seed is a document of ours behind its byte.
seeds="$build/seeds-DocumentFuzzer"
rm -rf "$seeds"
mkdir -p "$seeds"
seed() {
  { printf "\\x$1"; cat "$2"; } > "$seeds/$1-$(basename "$2")"
}
seed 00 "$root/Fuzz/Seeds/ParticleSystem.json"
for document in "$root/data/Json/Particle Systems/"*.json; do
  if [ -f "$document" ]; then seed 00 "$document"; fi
done
seed 01 "$root/data/Json/Data/Game.json"
seed 02 "$root/data/Json/Data/PlayerBase.json"
# Damaged documents, each breaking its schema in one place.
for document in "$root/Fuzz/Seeds/Game/"*.json; do seed 01 "$document"; done
for document in "$root/Fuzz/Seeds/PlayerBase/"*.json; do seed 02 "$document"; done
for document in "$root/data/Json/Scenes/"*.json "$root/Fuzz/Seeds/Scene/"*.json; do
  if [ -f "$document" ]; then seed 03 "$document"; fi
done
for document in "$root/data/Json/Data/EnemyFlying.json" "$root/data/Json/Data/EnemyGrounded.json" "$root/Fuzz/Seeds/EnemyStats/"*.json; do
  seed 04 "$document"
done
for document in "$root/data/Json/Dialogues/"*.json "$root/Fuzz/Seeds/Dialogue/"*.json; do
  seed 05 "$document"
done
fuzz DocumentFuzzer $((seconds / 2)) 16384 "$seeds"
report
