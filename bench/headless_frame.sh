#!/usr/bin/env bash
# What one headless frame of the real binary costs on the main menu and on
# the level list, with the shipped bank and with a bank of 100,000 people:
# (time of a scripted run that reaches the screen and runs FRAMES frames)
# minus (the same run with 0 frames), divided by FRAMES. Each run is timed
# RUNS times and the fastest kept, so that a busy machine adds little.
#
#   bench/headless_frame.sh SINO [FRAMES] [RUNS]
set -euo pipefail
sino=$1
frames=${2:-30000}
runs=${3:-3}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# A remote configuration document whose bank holds 100,000 people, in the
# shape bench/frame_bench.cpp writes.
python3 - "$dir/remote.json" <<'PY'
import json, sys
n = 100000
lines = [f"{i},Person {i}," + ("TRUE,01/01/1990" if i % 2 else "FALSE,") + f",wikipedia.org/wiki/P{i},Cine,R1,{20 + i % 70}"
         for i in range(1, n + 1)]
doc = {"version": "1.0.0", "urlUpdate": "https://sino.example/store", "maximoPreguntas": 0,
       "preguntasTxtTarlo": "\n".join(lines), "order": " ".join(f"{i:03d}" for i in range(1, n + 1))}
open(sys.argv[1], "w").write(json.dumps(doc))
PY

# The script that reaches SCREEN and then runs N frames.
script() {
  local screen=$1 n=$2
  echo "set-store POLITICA int 1"
  echo "advance 6"
  [ "$screen" = levels ] && { echo "press /Canvas/Menu/Buttons/Levels"; echo "advance 0.5"; }
  [ "$n" -gt 0 ] && echo "frames $n"
  if [ "$screen" = menu ]; then echo "expect shown /Canvas/Menu/Buttons/Levels"; else echo "expect shown /Canvas/Levels/View"; fi
}

# Seconds of the fastest of RUNS runs of script FILE with the extra options.
fastest() {
  local file=$1
  shift
  local best=
  for _ in $(seq "$runs"); do
    rm -rf "$dir/data"
    local start end
    start=$(date +%s.%N)
    "$sino" --headless --script "$file" --data-dir "$dir/data" --seed 1 "$@" > "$dir/log" 2>&1 ||
      { cat "$dir/log" >&2; echo "the run of $file failed" >&2; exit 1; }
    end=$(date +%s.%N)
    best=$(echo "$start $end ${best:-}" | awk '{t = $2 - $1; if ($3 != "" && $3 < t) t = $3; printf "%.6f", t}')
  done
  echo "$best"
}

for bank in shipped 100000; do
  opts=()
  [ "$bank" = 100000 ] && opts=(--remote "$dir/remote.json" --online)
  for screen in menu levels; do
    script "$screen" 0 > "$dir/zero.sino"
    script "$screen" "$frames" > "$dir/many.sino"
    zero=$(fastest "$dir/zero.sino" "${opts[@]}") || exit 1
    many=$(fastest "$dir/many.sino" "${opts[@]}") || exit 1
    echo "$screen, bank $bank: $(echo "$zero $many $frames" | awk '{printf "%.2f", ($2 - $1) / $3 * 1e6}') us a frame" \
      "($frames frames in ${many}s, 0 frames in ${zero}s)"
  done
done
