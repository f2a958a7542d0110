#!/usr/bin/env bash
# Records the automated player's play-through of the shipped game: builds the release test program,
# runs the automated player's play-through, and keeps a picture every N frames (10) in a folder; when ffmpeg
# is installed, also a video of them. The window shows on the desktop when there is one (DISPLAY or
# WAYLAND_DISPLAY set) and is drawn offscreen otherwise.
#   Tools/record-playthrough.sh [every N frames] [output folder]
#   TARNWICK_PLAY_WINDOW ("1280x720") and TARNWICK_PLAY_FROM ("Level 2", ...) pass on to the run.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
every=${1:-10}
build="$root/build/default"
folder=$(realpath -m "${2:-$build/recording-$(date -u +%Y%m%d-%H%M%S)}")
if [[ ! "$every" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [every N frames, at least 1] [output folder]" >&2
  exit 2
fi
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache || exit 2
fi
cmake --build "$build" -j2 --target PlayThroughTests || exit 2
rm -rf "$folder/pictures"
mkdir -p "$folder/pictures"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  unset SDL_VIDEODRIVER
  echo "Recording on the desktop: a picture every $every frames into $folder/pictures"
else
  export SDL_VIDEODRIVER=offscreen
  echo "Recording offscreen (no display): a picture every $every frames into $folder/pictures"
fi
cd "$root/data" || exit 2
ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null} TARNWICK_PLAY_PICTURES="$folder/pictures" TARNWICK_PLAY_PICTURE_EVERY="$every" \
  "$build/Tests/PlayThroughTests" --gtest_filter='PlayThrough.*' 2>&1 | tee "$folder/output.txt"
status=${PIPESTATUS[0]}
count=$(find "$folder/pictures" -name '*.png' | wc -l)
echo "Pictures: $count in $folder/pictures"
if command -v ffmpeg >/dev/null && [[ $count -gt 0 ]]; then
  # The fixed step is 1/30 s a frame: the video plays in the game's own time.
  rate=$(awk -v every="$every" 'BEGIN { printf "%.4f", 30 / every }')
  if ffmpeg -loglevel error -y -framerate "$rate" -i "$folder/pictures/%06d.png" -vf "pad=ceil(iw/2)*2:ceil(ih/2)*2" \
      -c:v libx264 -pix_fmt yuv420p -r 30 "$folder/playthrough.mp4"; then
    echo "Video: $folder/playthrough.mp4"
  else
    echo "ffmpeg could not make the video; the pictures are kept." >&2
  fi
elif [[ $count -gt 0 ]]; then
  echo "ffmpeg is not installed: no video, the pictures are kept."
fi
exit "$status"
