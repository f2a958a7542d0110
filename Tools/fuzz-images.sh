#!/usr/bin/env bash
# Builds the DDS and Targa readers into a libFuzzer target with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for a bounded time (seconds, default 30) from the test
# images. Any fault stops it with the input that caused it, written to build/fuzz.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build="$root/build/fuzz"
mkdir -p "$build/corpus"
cp "$root"/Tests/Platform/Image/Data/*.dds "$root"/Tests/Platform/Image/Data/*.tga "$build/corpus/"

clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I"$root/Source" $(pkg-config --cflags epoxy) \
  "$root/Tests/Fuzz/ImageReaderFuzzer.cpp" \
  "$root"/Source/Platform/Image/{DdsReader,DdsPixelFormat,TgaReader,ImageFile,ImageFormat,DecodedImage}.cpp \
  "$root/Source/Platform/Graphics/FormatTable.cpp" \
  -o "$build/ImageReaderFuzzer"

cd "$build"
./ImageReaderFuzzer -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -print_final_stats=1 corpus
