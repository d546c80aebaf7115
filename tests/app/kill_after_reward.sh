#!/usr/bin/env bash
# Kills the game with SIGKILL right after the ad network reported a watched
# video, then starts it again on the same data folder: whether the kill came
# before or after the game granted the reward, the coins are there exactly
# once after the restart's start-up screens.
set -u
. "$(dirname "$0")/kill_lib.sh"
sino=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

cat > "$dir/watch.sino" <<'SCRIPT'
set-store POLITICA int 1
advance 5.2
press /Canvas/Menu/Buttons/Shop
press /Canvas/ShopPopup/Card/Video
ads watch
print store RECOMPENSA_PENDIENTE
advance 100000
SCRIPT
cat > "$dir/check.sino" <<'SCRIPT'
advance 5.3
expect screen pantallaMenu
expect store MONEDAS 400
expect store RECOMPENSA_PENDIENTE absent
advance 1
expect store MONEDAS 400
SCRIPT

kill_after_lines 1 "$dir/out" "$sino" --headless --script "$dir/watch.sino" --data-dir "$dir/data" --fresh --seed 1 --online
if ! grep -q RewardShop "$dir/out"; then
  echo "the network never reported the reward"; cat "$dir/out"; exit 1
fi
"$sino" --headless --script "$dir/check.sino" --data-dir "$dir/data" --seed 1 --online 2>/dev/null
