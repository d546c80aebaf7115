#!/usr/bin/env bash
# The bank build as a start makes it: one build per process, so every page
# it writes is fresh. For each bank size and each given sino_bench_bank
# binary (side by side: before and after a change), the median over RUNS
# processes of
#   read    reading the document file into memory and cutting it into lines (ms)
#   mapped  the baseline: the file mapped and cut into lines, nothing else
#           (ms; measured by the last binary given, once per size)
#   build   the quiz controller's whole build from the same file (ms)
#   ratio   build / mapped
#   growth  build / build of the size before (ten times fewer lines)
# The build should stay within 3 times the mapped cut, and grow at most 11
# times for ten times the lines.
#
#   bench/bank_build.sh [-s "1000 10000 100000 1000000"] [-r RUNS] SINO_BENCH_BANK...
set -euo pipefail
sizes="1000 10000 100000 1000000"
runs=15
while getopts "s:r:" opt; do
  case $opt in
    s) sizes=$OPTARG ;;
    r) runs=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { echo "usage: bench/bank_build.sh [-s SIZES] [-r RUNS] SINO_BENCH_BANK..."; exit 2; }

median() {  # BINARY MODE LINES
  for _ in $(seq "$runs"); do "$1" "--once-$2" "$3" | cut -d' ' -f1; done | sort -g |
    awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}

last=${!#}
declare -A mapped_ms
for n in $sizes; do
  "$last" --once-read "$n" > /dev/null  # writes the document the first time
  mapped_ms[$n]=$(median "$last" mapped "$n")
done

printf "%-44s %9s %9s %9s %9s %7s %7s\n" binary lines "read ms" "mapped ms" "build ms" ratio growth
for bin in "$@"; do
  previous=
  for n in $sizes; do
    read_ms=$(median "$bin" read "$n")
    build_ms=$(median "$bin" build "$n")
    ratio=$(awk -v b="$build_ms" -v m="${mapped_ms[$n]}" 'BEGIN {printf "%.2f", b / m}')
    growth=$([ -n "$previous" ] && awk -v b="$build_ms" -v p="$previous" 'BEGIN {printf "%.1f", b / p}' || echo -)
    printf "%-44s %9s %9.3f %9.3f %9.3f %7s %7s\n" "$bin" "$n" "$read_ms" "${mapped_ms[$n]}" "$build_ms" "$ratio" "$growth"
    previous=$build_ms
  done
done
