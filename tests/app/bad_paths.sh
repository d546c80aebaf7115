#!/usr/bin/env bash
# Files and folders where the game expects another kind, named on the
# command line or found in the assets: each run ends with status 2 and one
# line naming the file and what is wrong, never with an abort.
set -u
sino=$1
assets=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'advance 0.1\n' > "$dir/script.sino"
mkdir "$dir/folder"
status=0

# A copy of the assets whose texts and layout may be spoilt; the pictures
# and sounds are shared.
fresh_assets() {
  rm -rf "$dir/assets"
  mkdir "$dir/assets"
  for d in "$assets"/*; do ln -s "$d" "$dir/assets/"; done
  rm "$dir/assets/i18n" "$dir/assets/layout"
  cp -r "$assets/i18n" "$assets/layout" "$dir/assets/"
}

# check NAME EXPECTED-TEXT ARGS...: the run ends with status 2 and says it.
check() {
  local name=$1 text=$2
  shift 2
  timeout 60 "$sino" --headless --data-dir "$dir/data" --offline "$@" > "$dir/out" 2> "$dir/err"
  local rc=$?
  if [ "$rc" -ne 2 ]; then
    echo "$name: exit status $rc, expected 2"; cat "$dir/err"; status=1
  elif ! grep -qF -- "$text" "$dir/err"; then
    echo "$name: stderr lacks \"$text\""; cat "$dir/err"; status=1
  fi
}

check "a script that is a folder" "cannot read the script $dir/folder: is a directory" --script "$dir/folder"
check "a script that never ends" "cannot read the script /dev/zero: is not a regular file" --script /dev/zero
check "an empty data folder name" "--data-dir needs a name" --data-dir "" --script "$dir/script.sino"

fresh_assets
rm "$dir/assets/i18n/Spanish.json" && mkdir "$dir/assets/i18n/Spanish.json"
check "a language file that is a folder" "i18n/Spanish.json: is a directory" --assets "$dir/assets" --script "$dir/script.sino"

fresh_assets
rm "$dir/assets/i18n/English.json"
check "no English texts" "i18n/English.json: no such file" --assets "$dir/assets" --script "$dir/script.sino"

fresh_assets
printf '{"k": 1e400}' > "$dir/assets/i18n/French.json"
check "a number beyond a double" "French.json at line 1 column 7: number overflow" --assets "$dir/assets" --script "$dir/script.sino"

fresh_assets
python3 -c 'print("[" * 100000 + "]" * 100000)' > "$dir/assets/i18n/German.json"
check "texts nested too deep" "German.json at line 1 column 257: nested deeper than 256 levels" --assets "$dir/assets" --script "$dir/script.sino"

fresh_assets
python3 -c 'print("{\"objects\": " + "[" * 100000 + "]" * 100000 + "}")' > "$dir/assets/layout/main.json"
check "a layout nested too deep" "main.json: expected valid JSON, got an error at line 1 column 268: nested deeper" --assets "$dir/assets" --script "$dir/script.sino"

fresh_assets
rm "$dir/assets/layout/parts/hud_back.json" && mkdir "$dir/assets/layout/parts/hud_back.json"
check "an include that is a folder" "got \"parts/hud_back.json\" which is a directory" --assets "$dir/assets" --script "$dir/script.sino"

fresh_assets
printf '{ "scenes": ["main", "../../elsewhere"] }' > "$dir/assets/layout/scenes.json"
check "a scene outside the layout" "scenes.json at /scenes/1: expected the name of a scene file inside the layout folder" --assets "$dir/assets" --script "$dir/script.sino"

exit $status
