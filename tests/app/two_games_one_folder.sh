#!/usr/bin/env bash
# Two games on one data folder: the second says in one line that the folder
# is in use, naming it and the first game's process, and exits with status
# 3 having written nothing; a kill -9 of the first leaves no stale lock, so
# a third starts.
set -u
sino=$1
dir=$(mktemp -d)
first=""
trap '[ -n "$first" ] && kill -9 "$first" 2>/dev/null; rm -rf "$dir"' EXIT
failed=0

# The first game marks on its output when it has started, then plays on.
printf 'print store MISSING\nadvance 100000\n' > "$dir/long.sino"
printf 'set-store SECOND int 1\n' > "$dir/short.sino"
"$sino" --headless --script "$dir/long.sino" --data-dir "$dir/data" > "$dir/first.out" 2>/dev/null &
first=$!
for _ in $(seq 1 200); do
  [ -s "$dir/first.out" ] && break
  sleep 0.05
done
[ -s "$dir/first.out" ] || { echo "the first game did not start"; exit 1; }

"$sino" --headless --script "$dir/short.sino" --data-dir "$dir/data" > "$dir/second.out" 2> "$dir/second.err"
rc=$?
if [ "$rc" -ne 3 ]; then
  echo "second game: exit status $rc, wanted 3"; cat "$dir/second.out" "$dir/second.err"; failed=1
fi
if [ "$(wc -l < "$dir/second.err")" -ne 1 ] || ! grep -q "$dir/data.*in use.*process $first" "$dir/second.err"; then
  echo "second game: wanted one line naming the folder and process $first:"; cat "$dir/second.err"; failed=1
fi

kill -9 "$first"
wait "$first" 2>/dev/null
first=""
printf 'expect store SECOND absent\nset-store THIRD int 1\nexpect store THIRD 1\n' > "$dir/third.sino"
"$sino" --headless --script "$dir/third.sino" --data-dir "$dir/data" > "$dir/third.out" 2>&1 ||
  { echo "third game after the kill: exit status $?"; cat "$dir/third.out"; failed=1; }
exit $failed
