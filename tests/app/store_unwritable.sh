#!/usr/bin/env bash
# A data folder that cannot be written at start (read-only, then full):
# the game plays from the store it finds, tells the player once that
# progress can't be saved, and never replaces what was saved. Folders are
# made read-only or full with mounts in a mount namespace of the test's
# own; where the machine allows none, the test is skipped.
set -u
sino=$1
data_files=$2
if [ -z "${SINO_IN_MOUNT_NAMESPACE:-}" ]; then
  if [ "$(id -u)" -eq 0 ]; then ns=(unshare -m); else ns=(unshare -rm); fi
  "${ns[@]}" true 2>/dev/null || { echo "no mount namespace here: skipped"; exit 77; }
  SINO_IN_MOUNT_NAMESPACE=1 exec "${ns[@]}" bash "$0" "$@"
fi
# Mounts made here are private to this namespace.
mount --make-rprivate / 2>/dev/null
dir=$(mktemp -d)
trap 'umount -l "$dir/data" 2>/dev/null; rm -rf "$dir"' EXIT
remote="--online --remote $data_files/two_people.json"
failed=0
run() {  # run NAME SCRIPT: one run of the game on the data folder
  # shellcheck disable=SC2086
  "$sino" --headless --script "$dir/$2" --data-dir "$dir/data" --seed 1 $remote > "$dir/$1.out" 2>&1
  local rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "$1: exit status $rc"; cat "$dir/$1.out"; failed=1
  fi
}

# Plays level 1 right: 400 coins, level 2.
cat > "$dir/play.sino" <<'SCRIPT'
set-store POLITICA int 1
advance 5.1
press /Canvas/Menu/Buttons/Play
advance 0.2
press /Canvas/BeforePopup/Card/Go
press /Canvas/Game/Question/Slot/PreguntaTarlo/Answers/BotonTarlo_001
advance 1.1
expect store MONEDAS 400
expect store LEVEL_TARLO 2
SCRIPT
# The progress is there, the notice shows once and goes; a level passed in
# this run counts in memory.
cat > "$dir/unwritable.sino" <<'SCRIPT'
advance 0.1
expect store MONEDAS 400
expect store LEVEL_TARLO 2
expect shown /Canvas/SaveNotice/Card
expect text /Canvas/SaveNotice/Card/Label "Progress can't be saved: the disk is full or read-only"
advance 6
expect hidden /Canvas/SaveNotice/Card
press /Canvas/Menu/Buttons/Play
advance 0.2
press /Canvas/BeforePopup/Card/Go
press /Canvas/Game/Question/Slot/PreguntaTarlo/Answers/BotonMuerto_002
advance 1.1
expect store MONEDAS 500
expect store LEVEL_TARLO 3
expect hidden /Canvas/SaveNotice/Card
SCRIPT
# Nothing saved was replaced by defaults.
cat > "$dir/after.sino" <<'SCRIPT'
advance 0.1
expect store POLITICA 1
expect hidden /Canvas/SaveNotice/Card
SCRIPT

mkdir -p "$dir/data"
run first play.sino

# Read-only: the folder as it was left by the first run.
mount --bind "$dir/data" "$dir/data" && mount -o remount,ro,bind "$dir/data" || { echo "cannot mount: skipped"; exit 77; }
run readonly unwritable.sino
grep -q "cannot write to" "$dir/readonly.out" || { echo "readonly: no line names the store"; cat "$dir/readonly.out"; failed=1; }
umount "$dir/data"
printf 'expect store MONEDAS 400\nexpect store LEVEL_TARLO 2\n' >> "$dir/after.sino"
run after_readonly after.sino

# Full: the same store on a small disk filled to the last byte.
cp -a "$dir/data" "$dir/saved"
mount -t tmpfs -o size=4m tmpfs "$dir/data" || { echo "cannot mount: skipped"; exit 77; }
cp -a "$dir/saved/." "$dir/data/"
dd if=/dev/zero of="$dir/data/filler" bs=64k 2>/dev/null
run full unwritable.sino
rm -f "$dir/data/filler"
run after_full after.sino

# Read-only, then writable again during the run: the change made while the
# store could not write reaches the disk on the retry timer, with no further
# change, and every one after follows. The run plays
# in real time so that the folder can change under it; it marks on its
# output when the change kept in memory is made.
cat > "$dir/recovers.sino" <<'SCRIPT'
advance 5.1
press /Canvas/Menu/Buttons/Play
advance 0.2
press /Canvas/BeforePopup/Card/Go
press /Canvas/Game/Question/Slot/PreguntaTarlo/Answers/BotonMuerto_002
advance 1.1
expect store MONEDAS 500
print store MONEDAS
advance 4
expect log "works again"
set-store SOMETHING int 1
SCRIPT
mount --bind "$dir/data" "$dir/data" && mount -o remount,ro,bind "$dir/data" || { echo "cannot mount: skipped"; exit 77; }
# shellcheck disable=SC2086
"$sino" --headless --realtime --script "$dir/recovers.sino" --data-dir "$dir/data" --seed 1 $remote \
  > "$dir/recovers.out" 2> "$dir/recovers.err" &
game=$!
for _ in $(seq 1 300); do
  [ -s "$dir/recovers.out" ] && break
  sleep 0.05
done
mount -o remount,rw,bind "$dir/data"
wait "$game" || { echo "recovers: exit status $?"; cat "$dir/recovers.out" "$dir/recovers.err"; failed=1; }
umount "$dir/data"
cat > "$dir/recovered.sino" <<'SCRIPT'
expect store MONEDAS 500
expect store LEVEL_TARLO 3
expect store SOMETHING 1
SCRIPT
run recovered recovered.sino

# Read-only after a kill that left the changes in the log, and the log's
# index gone: the changes are read all the same.
cp -a "$dir/saved" "$dir/killed"
cat > "$dir/killed.sino" <<'SCRIPT'
advance 5.1
press /Canvas/Menu/Buttons/Play
advance 0.2
press /Canvas/BeforePopup/Card/Go
press /Canvas/Game/Question/Slot/PreguntaTarlo/Answers/BotonMuerto_002
advance 1.1
print store MONEDAS
advance 100000
SCRIPT
# shellcheck disable=SC2086
"$sino" --headless --script "$dir/killed.sino" --data-dir "$dir/killed" --seed 1 $remote > "$dir/killed.out" 2>/dev/null &
game=$!
for _ in $(seq 1 200); do
  [ -s "$dir/killed.out" ] && break
  sleep 0.05
done
kill -9 "$game"
wait "$game" 2>/dev/null
rm -f "$dir/killed/settings.db-shm"
if [ ! -s "$dir/killed/settings.db-wal" ]; then
  echo "killed: the kill left no log to read"; failed=1
fi
mount --bind "$dir/killed" "$dir/killed" && mount -o remount,ro,bind "$dir/killed" || { echo "cannot mount: skipped"; exit 77; }
printf 'expect store MONEDAS 500\nexpect store LEVEL_TARLO 3\n' > "$dir/killed_check.sino"
# shellcheck disable=SC2086
"$sino" --headless --script "$dir/killed_check.sino" --data-dir "$dir/killed" --seed 1 $remote > "$dir/killed_check.out" 2>&1 ||
  { echo "killed_check: exit status $?"; cat "$dir/killed_check.out"; failed=1; }
umount "$dir/killed"
exit $failed
