#!/usr/bin/env bash
# The soak: the given minutes (60) of the automated player and random play in the real game,
# offscreen, in one build (build/default; build/sanitize for the sanitizers). Resident memory and
# the heap in use are read every second and each minute's highest kept; the live objects are
# counted at each arrival in the hub. The run writes soak.log and soak.csv (and any sanitizer
# report) into a folder it prints, and passes with no crash, assertion or sanitizer report, flat
# memory and the same object count at every arrival.
#   Tools/soak.sh [minutes] [build dir]     TARNWICK_SOAK_SEED picks the random input (1).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-60}
build=$(realpath -m "${2:-$root/build/default}")
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  echo "No configured build in $build: configure it first (see README)." >&2
  exit 2
fi
cmake --build "$build" -j2 --target PlayThroughTests || exit 2
folder=$(realpath -m "${TARNWICK_SOAK_FOLDER:-$build/soak-$(date -u +%Y%m%d-%H%M%S)}")
mkdir -p "$folder"
echo "The soak runs for $minutes minutes in $build; its log and CSV go to $folder"
cd "$root/data" || exit 2
# The game's error stream is captured by the test: sanitizer reports go to files of their own.
env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null \
  ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_init_order=1:intercept_tls_get_addr=0:log_path=$folder/asan" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$folder/ubsan" \
  TARNWICK_SOAK_MINUTES="$minutes" TARNWICK_SOAK_FOLDER="$folder" \
  "$build/Tests/PlayThroughTests" --gtest_also_run_disabled_tests --gtest_filter='Soak.*' 2>&1 | tee "$folder/output.txt"
status=${PIPESTATUS[0]}
reports=$(find "$folder" -maxdepth 1 -name 'asan.*' -o -maxdepth 1 -name 'ubsan.*')
if [[ -n "$reports" ]]; then
  echo "Sanitizer reports:" >&2
  echo "$reports" >&2
  status=1
fi
echo "Soak log: $folder/soak.log"
echo "Soak CSV: $folder/soak.csv"
if [[ $status -eq 0 ]]; then echo "The soak passed."; else echo "The soak FAILED (status $status)." >&2; fi
exit "$status"
