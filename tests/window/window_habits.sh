#!/usr/bin/env bash
# The window opens at the size kept in the settings store (a headless run
# stores one first), draws its menu at that size, and stores its size again
# when it closes.
#
#   window_habits.sh SINO CHECKER
# Exit status 77 (skipped) when xvfb-run is not installed.
set -u
sino=$1
checker=$2
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is not installed: skipped"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

headless() {
  "$sino" --headless --script "$1" --data-dir "$dir/data" --offline --seed 1 "${@:2}" > "$dir/headless.log" 2>&1 \
    || { cat "$dir/headless.log"; echo "the headless run $(basename "$1") failed"; exit 1; }
}
printf 'set-store POLITICA int 1\nset-store VENTANA_ANCHO int 450\nset-store VENTANA_ALTO int 800\nset-store VENTANA_X int 40\nset-store VENTANA_Y int 30\nframes 1\n' \
  > "$dir/prepare.sino"
headless "$dir/prepare.sino" --fresh

shot="$dir/menu.png"
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$sino" --data-dir "$dir/data" --offline --seed 1 --screenshot "$shot" --after 6 > "$dir/window.log" 2>&1 \
  || { cat "$dir/window.log"; echo "the windowed game failed"; exit 1; }
"$checker" "$shot" 450 800 || exit 1

printf 'expect store VENTANA_ANCHO 450\nexpect store VENTANA_ALTO 800\n' > "$dir/check.sino"
headless "$dir/check.sino"
