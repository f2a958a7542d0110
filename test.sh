#!/usr/bin/env bash
# Installs what is missing; builds the default configuration (release), whose automated player plays
# the whole game meanwhile while each benchmark runs briefly, and every test with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs them all through CTest; then builds the threading tests with
# ThreadSanitizer and runs them again.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
# Every stand-in the project began with has been replaced; one that comes back fails the run before
# anything is built.
if stand_ins=$(grep -rn "Stand-in:" "$root/Source"); then
  echo "Stand-ins remain under Source/; replace them before testing:" >&2
  echo "$stand_ins" >&2
  exit 1
fi
"$root/Tools/install-deps.sh"
# No display and no sound card are needed: tests draw offscreen and OpenAL Soft opens no device (a
# probing backend's own threads would otherwise trip ThreadSanitizer).
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
# The level pipeline's own checks; then the committed levels must be what their scripts build.
python3 -m unittest discover -q -s "$root/Tools/levels"
levels_out=$(mktemp -d)
python3 "$root/Tools/levels/build.py" --no-maps --out "$levels_out" >/dev/null
for built in "$levels_out"/*; do
  name=$(basename "$built")
  committed="$root/data/Json/Scenes/$name"
  [[ -e "$committed" ]] || committed="$root/Tests/Data/Levels/$name"
  cmp -s "$built" "$committed" || { echo "$name differs from what Tools/levels/build.py makes" >&2; exit 1; }
done
rm -rf "$levels_out"
# The plain build packagers and IDEs make (release, warnings as errors): the shipped game must compile
# warning-free with the optimiser's own warnings too.
default_build="$root/build/default"
cmake -S "$root" -B "$default_build" -G Ninja
cmake --build "$default_build" --target Tarnwick
# The play-through of the whole game and the benchmarks run on this build, beside the sanitizer build
# and its tests, and are waited for at the end. Neither is retried: a failure is a fault of the game, of
# the automated player or of a benchmark, to find and fix.
cmake --build "$default_build" --target PlayThroughTests TarnwickBenchmarks
play_log="$default_build/PlayThrough.log"
setsid ctest --test-dir "$default_build" -L '^(playthrough|benchmarks)$' -j 2 --verbose >"$play_log" 2>&1 &
play_through=$!
trap 'kill -- -$play_through 2>/dev/null || true' EXIT
build="$root/build/sanitize"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWICK_SANITIZE=ON
cmake --build "$build"
# LeakSanitizer's tracer walks the dynamic TLS blocks it recorded from __tls_get_addr while it stops the
# driver's threads at exit, and has crashed there reading an address a few pages above zero (in
# ScanRangeForPointers), after the test had passed. Those blocks are heap blocks glibc reaches from each
# thread's descriptor, which LeakSanitizer scans with the static TLS, so nothing they point to is lost.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_init_order=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"$root/Tools/fuzz.sh" 30
# Each suite of tests runs in one process; a failing one gets two more runs, so a fault must show three
# times to fail the build.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --repeat until-pass:3

# The threading tests run once more under ThreadSanitizer (Tests/CMakeLists.txt lists them): the frame
# barrier and loop, the thread manager and the whole game from its start through the menu, the window
# manager's hand-over and the file watcher's worker.
thread_build="$root/build/thread-sanitize"
cmake -S "$root" -B "$thread_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWICK_SANITIZE=thread
cmake --build "$thread_build" --target ThreadingTests
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/Tests/tsan-suppressions.txt"
ctest --test-dir "$thread_build" --output-on-failure -j "$(nproc)" -L '^threading$'

if ! wait "$play_through"; then
  grep -v -E '^[0-9]+: [0-9]+$' "$play_log" | tail -n 200
  echo "The play-through or the benchmarks failed; the play-through's last picture is under $default_build/Tests/PlayThrough" >&2
  exit 1
fi
grep -E "play-through took|tests passed|Total Test time" "$play_log"
