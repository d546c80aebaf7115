#!/usr/bin/env bash
# Kills the game with SIGKILL right after a step that changed the player's
# progress, then starts it again on the same data folder: nothing is lost.
set -u
. "$(dirname "$0")/kill_lib.sh"
sino=$1
data_files=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
remote="--online --remote $data_files/two_people.json"

# Plays level 1 right (coins, level, stars) and level 2 wrong (a life), and
# marks each step on its output; then keeps running until it is killed.
cat > "$dir/play.sino" <<'SCRIPT'
set-store POLITICA int 1
advance 5.1
press /Canvas/Menu/Buttons/Play
advance 0.2
press /Canvas/BeforePopup/Card/Go
press /Canvas/Game/Question/Slot/PreguntaTarlo/Answers/BotonTarlo_001
advance 1.1
print store MONEDAS
press /Canvas/LevelUp/PassedFrame/Continue
advance 0.2
press /Canvas/Game/Question/Slot/PreguntaTarlo/Answers/BotonTarlo_001
print store VIDAS
advance 100000
SCRIPT
# The level moved on when level 1 was passed; the move of the wrong answer
# comes a second later and may or may not have happened before the kill.
cat > "$dir/check.sino" <<'SCRIPT'
expect store MONEDAS 400
expect store PremioCount 2
expect store LevelStars_1 3
expect store VIDAS 2
SCRIPT

# shellcheck disable=SC2086
kill_after_lines 2 "$dir/out" "$sino" --headless --script "$dir/play.sino" --data-dir "$dir/data" --fresh --seed 1 $remote
if [ "$(wc -l < "$dir/out")" -lt 2 ]; then
  echo "the game did not reach the marked steps"; cat "$dir/out"; exit 1
fi
# shellcheck disable=SC2086
"$sino" --headless --script "$dir/check.sino" --data-dir "$dir/data" --seed 1 $remote 2>/dev/null
