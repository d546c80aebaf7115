#!/usr/bin/env bash
# Process start to the first presented frame of the window, as the game logs
# it ("first frame presented after N ms", counted from the kernel's start
# time of the process, so loading the program and its libraries counts),
# beside a bare SDL program's first frame of the same size (BARE, built as
# sino_bench_bare_first_frame). The game is stopped once it has logged the
# line, so no screenshot encode or later frame is timed. Also counts the
# shared libraries the game has mapped at its first frame. Runs each RUNS
# times on a fresh data folder and prints the figures and medians. The window
# is drawn by the software renderer on SDL's dummy video driver unless
# DISPLAY is set, with no sound device.
#
#   bench/startup.sh SINO [RUNS] [BARE]
set -euo pipefail
sino=$1
runs=${2:-11}
bare=${3:-$(dirname "$sino")/../bench/sino_bench_bare_first_frame}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
if [ -z "${DISPLAY:-}" ]; then
  export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software
fi
export SDL_AUDIODRIVER=dummy

median() {
  local sorted
  sorted=$(printf '%s\n' "$@" | sort -n)
  echo "$sorted" | sed -n "$((($# + 1) / 2))p"
}

figures=()
libraries=0
for i in $(seq "$runs"); do
  rm -rf "$dir/data"
  : > "$dir/log"
  "$sino" --verbose --data-dir "$dir/data" --offline --seed 1 > "$dir/log" 2>&1 &
  pid=$!
  for _ in $(seq 1000); do
    grep -q 'first frame presented after' "$dir/log" && break
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.01
  done
  libraries=$(grep -o '/[^ ]*\.so[.0-9]*$' "/proc/$pid/maps" 2> /dev/null | sort -u | wc -l || echo 0)
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  ms=$(sed -n 's/.*first frame presented after \([0-9]*\) ms.*/\1/p' "$dir/log" | head -1)
  [ -n "$ms" ] || { cat "$dir/log"; echo "no frame was presented"; exit 1; }
  figures+=("$ms")
done
echo "game first frame (ms): ${figures[*]}"
echo "game median: $(median "${figures[@]}") ms over $runs runs; $libraries shared libraries mapped"

if [ -x "$bare" ]; then
  bares=()
  for i in $(seq "$runs"); do
    bares+=("$("$bare" | sed -n 's/.*first frame presented after \([0-9]*\) ms.*/\1/p')")
  done
  echo "bare SDL first frame (ms): ${bares[*]}"
  echo "bare median: $(median "${bares[@]}") ms over $runs runs"
fi
