#!/usr/bin/env bash
# Process start to the first presented frame of the window, as the game logs
# it ("first frame presented after N ms", counted from the kernel's start
# time of the process, so loading the program and its libraries counts).
# Runs the game RUNS times on a fresh data folder and prints each figure and
# the median. The window is drawn by the software renderer on SDL's dummy
# video driver unless DISPLAY is set, with no sound device.
#
#   bench/startup.sh SINO [RUNS]
set -euo pipefail
sino=$1
runs=${2:-11}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
if [ -z "${DISPLAY:-}" ]; then
  export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software
fi
export SDL_AUDIODRIVER=dummy
figures=()
for i in $(seq "$runs"); do
  rm -rf "$dir/data"
  "$sino" --verbose --data-dir "$dir/data" --offline --seed 1 --screenshot "$dir/shot.png" --after 0 > "$dir/log" 2>&1
  ms=$(sed -n 's/.*first frame presented after \([0-9]*\) ms.*/\1/p' "$dir/log" | head -1)
  [ -n "$ms" ] || { cat "$dir/log"; echo "no frame was presented"; exit 1; }
  figures+=("$ms")
done
sorted=$(printf '%s\n' "${figures[@]}" | sort -n)
median=$(echo "$sorted" | sed -n "$(( (runs + 1) / 2 ))p")
echo "first frame presented after (ms): ${figures[*]}"
echo "median: $median ms over $runs runs"
