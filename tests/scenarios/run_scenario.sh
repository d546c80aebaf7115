#!/usr/bin/env bash
# Runs one scenario script through the game binary on a fresh data folder.
# A scenario may hold several runs of the game on the same device: a line
# "#@ restart" ends one run and starts the next (without --fresh). A line
# "#@ args: ..." adds options to the run it is in; "#@ expect-status N"
# names the exit status the run must end with (0 unless said). "#@ stdout-has
# TEXT" and "#@ stderr-lacks TEXT" check what the run printed.
set -u
sino=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
part=0
status=0
run_part() {
  local file=$1 args expect
  args=$(sed -n 's/^#@ args: //p' "$file" | tr '\n' ' ')
  # @DIR@ stands for the folder of the scenario, for its data files.
  args=${args//@DIR@/$(cd "$(dirname "$script")" && pwd)}
  expect=$(sed -n 's/^#@ expect-status //p' "$file" | tail -n1)
  expect=${expect:-0}
  local fresh=""
  [ "$part" -eq 0 ] && fresh="--fresh"
  # shellcheck disable=SC2086
  "$sino" --headless --script "$file" --data-dir "$data" $fresh --seed 1 --offline $args \
    > "$data/stdout" 2> "$data/stderr"
  local rc=$?
  cat "$data/stdout"
  cat "$data/stderr" >&2
  local text
  while IFS= read -r text; do
    if ! grep -qF -- "$text" "$data/stdout"; then
      echo "run $((part + 1)) of $(basename "$script"): the output lacks \"$text\"" >&2
      status=1
    fi
  done < <(sed -n 's/^#@ stdout-has //p' "$file")
  while IFS= read -r text; do
    if grep -qF -- "$text" "$data/stderr"; then
      echo "run $((part + 1)) of $(basename "$script"): stderr shows \"$text\"" >&2
      status=1
    fi
  done < <(sed -n 's/^#@ stderr-lacks //p' "$file")
  if [ "$rc" -ne "$expect" ]; then
    echo "run $((part + 1)) of $(basename "$script"): exit status $rc, expected $expect" >&2
    status=1
  fi
  part=$((part + 1))
}
current="$data/part.sino"
: > "$current"
while IFS= read -r line || [ -n "$line" ]; do
  if [ "$line" = "#@ restart" ]; then
    run_part "$current"
    : > "$current"
  else
    printf '%s\n' "$line" >> "$current"
  fi
done < "$script"
run_part "$current"
exit $status
