#!/usr/bin/env bash
# The real game in a window on a virtual X display: a headless run first
# stores the accepted policy in a fresh data folder, so that the window goes
# logo -> loading -> main menu; the window then writes its frame at 6 s of
# game time with --screenshot, and the picture is checked by CHECKER (the
# window's size, many colours, the accent colour of the play button), once
# drawn in the window's kept frame and once with --draw-whole.
#
#   menu_screenshot.sh SINO CHECKER
# Exit status 77 (skipped) when xvfb-run is not installed.
set -u
sino=$1
checker=$2
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is not installed: skipped"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

printf 'set-store POLITICA int 1\nframes 1\nexpect store POLITICA 1\n' > "$dir/prepare.sino"
if ! "$sino" --headless --script "$dir/prepare.sino" --data-dir "$dir/data" --fresh --offline --seed 1 \
    > "$dir/prepare.log" 2>&1; then
  cat "$dir/prepare.log"
  echo "the headless run that prepares the data folder failed"
  exit 1
fi

# The window's own drivers: X11 on the virtual display, no sound device.
# Under the sanitizers leak checking is off for this run alone: the display
# and driver libraries (D-Bus, X11, Mesa) keep allocations to the end of the
# process that are not the game's. The window runs twice: redrawing only
# what changed in its kept frame, and drawing every frame whole.
for mode in kept --draw-whole; do
  shot="$dir/menu-$mode.png"
  args=()
  [ "$mode" = kept ] || args=("$mode")
  env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$sino" --verbose --data-dir "$dir/data" --offline --seed 1 "${args[@]}" --screenshot "$shot" --after 6 \
    > "$dir/window.log" 2>&1
  rc=$?
  if [ "$rc" -ne 0 ]; then
    cat "$dir/window.log"
    echo "the windowed game ($mode) ended with status $rc"
    exit 1
  fi
  if ! grep -q "first frame presented after" "$dir/window.log"; then
    cat "$dir/window.log"
    echo "the window ($mode) never presented a frame"
    exit 1
  fi
  "$checker" "$shot" 540 960 || exit 1
done
