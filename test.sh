#!/usr/bin/env bash
# Installs what is missing, builds every test and benchmark with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs them all through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/Tools/install-deps.sh"
build="$root/build/sanitize"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWICK_SANITIZE=ON
cmake --build "$build"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"$root/Tools/fuzz.sh" 30
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
