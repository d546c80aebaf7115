#!/usr/bin/env bash
# The game at scale, out of process, against one or more `sino` binaries
# side by side: generated banks (tools/gen_bank.py) of each size played
# headless and offline on a fresh data folder. For each bank and binary:
#   menu    process start to the main menu, the run ending there (ms)
#   peak    peak resident memory of a run that opens the level list (MB)
#   open    the level list opened from the menu: its press and first frame (ms)
#   frame   one headless frame on the menu and on the level list (ms)
#   scroll  one headless frame of the level list scrolled by a wheel notch (ms)
# Times are the fastest of RUNS runs (the machine may be busy); open, frame
# and scroll are differences between scripts that share their start, spread
# over 20 openings and 300 frames. A sibling bench/sino_bench_session of a
# binary, when built, adds the 50-level session's peak memory on the
# shipped bank.
#
#   bench/scale.sh [-s "1000 10000 100000 1000000"] [-r RUNS] [-b LINES] SINO...
#
# -b LINES: the first binary (the one before a change, which may not reach
# the largest banks) runs only on banks of at most LINES lines.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sizes="1000 10000 100000 1000000"
runs=5
first_max=
while getopts "s:r:b:" opt; do
  case $opt in
    s) sizes=$OPTARG ;;
    r) runs=$OPTARG ;;
    b) first_max=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { echo "usage: bench/scale.sh [-s SIZES] [-r RUNS] SINO..."; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

to_menu="set-store POLITICA int 1
advance 5.1
expect screen pantallaMenu"
open="$to_menu
press /Canvas/Menu/Buttons/Levels
frames 1
expect screen pantallaNiveles"
printf '%s\n' "$to_menu" > "$work/menu.sino"
printf '%s\nframes 300\n' "$to_menu" > "$work/menu_frames.sino"
printf '%s\nframes 40\n' "$to_menu" > "$work/menu_40.sino"
{ printf '%s\n' "$to_menu"; for _ in $(seq 20); do
    printf 'press /Canvas/Menu/Buttons/Levels\nframes 1\npress /Canvas/Levels/Hud/Back\nframes 1\n'; done; } > "$work/opens.sino"
printf '%s\n' "$open" > "$work/open.sino"
printf '%s\nframes 300\n' "$open" > "$work/open_frames.sino"
{ printf '%s\n' "$open"; for _ in $(seq 300); do printf 'wheel /Canvas/Levels/View -1\nframes 1\n'; done; } > "$work/scroll.sino"

# One run: wall milliseconds and peak resident kB, "MS KB".
run() {
  local sino=$1 assets=$2 script=$3
  rm -rf "$work/data"
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f %M -o "$work/rss" "$sino" --headless --offline --seed 1 --fresh --data-dir "$work/data" \
    --assets "$assets" --script "$script" > "$work/out" 2>&1 || { cat "$work/out"; echo "run failed: $sino $script"; exit 1; }
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $(cat "$work/rss")"
}
median() { sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }
# The fastest wall microseconds of a script, and the median of its peak kB.
timed() {
  local out=() i
  for i in $(seq "$runs"); do out+=("$(run "$@")"); done
  printf '%s\n' "${out[@]}" | cut -d' ' -f1 | sort -n | head -1
}
peak() {
  local out=() i
  for i in $(seq "$runs"); do out+=("$(run "$@")"); done
  printf '%s\n' "${out[@]}" | cut -d' ' -f2 | median
}
ms() { awk -v us="$1" -v n="${2:-1}" 'BEGIN { printf "%.2f", us / n / 1000 }'; }

# Each binary plays its bank with the layout and texts of its own source
# tree (a binary from before a change may not read today's layout).
assets_of() {
  local tree
  tree=$(cd "$(dirname "$1")/../../.." && pwd)
  if [ -d "$tree/assets/layout" ]; then echo "$tree/assets"; else echo "$here/../assets"; fi
}

printf '%-8s %-44s %9s %8s %8s %10s %10s %10s\n' lines binary "menu ms" "peak MB" "open ms" "menu fr" "list fr" "scroll fr"
for n in $sizes; do
  for sino in "$@"; do
    if [ -n "$first_max" ] && [ "$sino" = "$1" ] && [ "$n" -gt "$first_max" ]; then
      printf '%-8s %-44s %9s\n' "$n" "$sino" "(not run)"
      continue
    fi
    assets="$work/bank_$n"
    rm -rf "$assets"
    python3 "$here/../tools/gen_bank.py" "$n" "$assets" --assets "$(assets_of "$sino")" > /dev/null
    menu=$(timed "$sino" "$assets" "$work/menu.sino")
    menuf=$(timed "$sino" "$assets" "$work/menu_frames.sino")
    menu40=$(timed "$sino" "$assets" "$work/menu_40.sino")
    opens=$(timed "$sino" "$assets" "$work/opens.sino")
    opened=$(timed "$sino" "$assets" "$work/open.sino")
    listf=$(timed "$sino" "$assets" "$work/open_frames.sino")
    scroll=$(timed "$sino" "$assets" "$work/scroll.sino")
    kb=$(peak "$sino" "$assets" "$work/open.sino")
    printf '%-8s %-44s %9s %8s %8s %10s %10s %10s\n' "$n" "$sino" "$(ms "$menu")" "$(( kb / 1024 ))" \
      "$(ms $((opens - menu40)) 20)" "$(ms $((menuf - menu)) 300)" "$(ms $((listf - opened)) 300)" \
      "$(ms $((scroll - opened)) 300)"
  done
  rm -rf "$assets"
done
for sino in "$@"; do
  session="$(cd "$(dirname "$sino")/.." && pwd)/bench/sino_bench_session"
  if [ -x "$session" ]; then
    echo "50-level session, shipped bank ($sino):"
    (cd "$work" && "$session" --levels 50 2>&1 | grep -iE 'mb|session') || echo "(the session did not complete)"
  fi
done
