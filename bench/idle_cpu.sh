#!/usr/bin/env bash
# The processor time the windowed game takes where little or nothing moves,
# on a virtual X display (Xvfb), each figure the process's user and system
# time over SECONDS (default 10) as a share of one core:
#
# - the main menu settled, at 540 x 960 and 1080 x 1920, with the hint hand
#   beside Play moving (a player's first two starts: something animates)
#   and without it (later starts: nothing moves);
# - the "Get ready" popup growing in and standing (Enter on the menu), and
#   a question of level 1 waiting for an answer, which has no clock (Enter
#   again), at 540 x 960;
# - and, for comparison, the bare program that clears and presents at
#   60 Hz at each size (BARE, bench/bare_present.cpp).
#
#   bench/idle_cpu.sh SINO [BARE [OTHER_SINO [SECONDS]]]
#
# OTHER_SINO (another build of the game, e.g. one before a change) is
# measured the same way beside SINO. The window's size and the hint hand's
# count of starts are written into a fresh data folder's settings before
# each run (as the window and the menu keep them), so any build of the game
# opens at the size asked. Keys are typed with xdotool. The window's
# renderer is the game's choice unless SDL_RENDER_DRIVER is set.
set -euo pipefail
sino=$1
bare=${2:-}
other=${3:-}
seconds=${4:-10}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 1; }
done
dir=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x2000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy
ticks=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Share of a core process $1 takes over the next $seconds seconds, in %.
measure() {
  local t0 t1
  t0=$(cpu_ticks "$1")
  sleep "$seconds"
  t1=$(cpu_ticks "$1")
  awk -v d=$((t1 - t0)) -v hz="$ticks" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * d / hz / s }'
}
# A data folder whose policy is accepted (logo, loading, then the menu),
# with the window's size $2 (WxH) and, when $3 is "still", the hint hand's
# starts used up.
prepare() {
  local hand=0
  [ "$3" = still ] && hand=3
  rm -rf "$dir/data"
  printf 'set-store POLITICA int 1\nset-store VENTANA_ANCHO int %s\nset-store VENTANA_ALTO int %s\n' \
    "${2%x*}" "${2#*x}" > "$dir/prepare.sino"
  printf 'set-store ManoPlay int %s\nframes 1\n' "$hand" >> "$dir/prepare.sino"
  "$1" --headless --script "$dir/prepare.sino" --data-dir "$dir/data" --fresh --offline --seed 1 > /dev/null 2>&1
}
key() {
  local window
  window=$(xdotool search --name '^sino$' | head -1)
  xdotool windowfocus --sync "$window" key "$1"
}
# run BINARY SIZE MENU: prints the figures of the cases at that size.
run() {
  local bin=$1 size=$2 menu=$3 pid
  prepare "$bin" "$size" "$menu"
  "$bin" --data-dir "$dir/data" --offline --seed 1 > "$dir/log" 2>&1 &
  pid=$!
  sleep 8
  echo "$bin $size menu ($menu): $(measure $pid) %"
  if [ "$size" = 540x960 ] && [ "$menu" = still ]; then
    key Return
    sleep 1
    echo "$bin $size get-ready popup: $(measure $pid) %"
    key Return
    sleep 2
    echo "$bin $size question waiting: $(measure $pid) %"
  fi
  kill $pid
  wait $pid 2>/dev/null || true
}
for size in 540x960 1080x1920; do
  for bin in "$sino" $other; do
    run "$bin" "$size" hand
    run "$bin" "$size" still
  done
  if [ -n "$bare" ]; then
    "$bare" "$size" &
    pid=$!
    sleep 2
    echo "bare 60 Hz present $size: $(measure $pid) %"
    kill $pid
    wait $pid 2>/dev/null || true
  fi
done
