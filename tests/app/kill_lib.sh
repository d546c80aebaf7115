# Sourced by the kill tests. kill_after_lines N OUT CMD...: starts CMD in the
# background with its output in OUT, waits (10 s at most) until OUT holds N
# lines, then kills it with SIGKILL, as a player's device might.
kill_after_lines() {
  local lines=$1 out=$2
  shift 2
  "$@" > "$out" 2>/dev/null &
  local pid=$!
  for _ in $(seq 1 200); do
    [ "$(wc -l < "$out")" -ge "$lines" ] && break
    sleep 0.05
  done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}
