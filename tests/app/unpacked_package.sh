#!/usr/bin/env bash
# Builds the Debian package from this build tree, unpacks it into an empty
# root with dpkg-deb -x, and runs the unpacked game headless without
# --assets: it must take its assets from its own prefix and reach the menu.
# Skipped (77) where the packaging tools are missing.
set -u
build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" > /dev/null || { echo "no $tool: skipped"; exit 77; }
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$dir/out" > "$dir/cpack.log" 2>&1 || { cat "$dir/cpack.log"; exit 1; }
deb=$(ls "$dir"/out/sino_*_amd64.deb 2> /dev/null | head -n1)
[ -n "$deb" ] || { echo "no sino_VERSION_amd64.deb in $(ls "$dir/out")"; exit 1; }

status=0
dpkg-deb -c "$deb" | awk '{print $NF}' > "$dir/contents"
for path in ./usr/bin/sino ./usr/bin/sino-check-questions ./usr/share/applications/sino.desktop \
            ./usr/share/metainfo/sino.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/sino.png \
            ./usr/share/icons/hicolor/256x256/apps/sino.png ./usr/share/sino/assets/layout/; do
  grep -qxF -- "$path" "$dir/contents" || { echo "the package lacks $path"; status=1; }
done
dpkg-deb -f "$deb" Depends | grep -q libsdl2 || { echo "the package's dependencies lack SDL2"; status=1; }

root="$dir/root"
dpkg-deb -x "$deb" "$root"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$root/usr/share/applications/sino.desktop" || status=1
fi

cat > "$dir/menu.sino" <<'SCRIPT'
set-store POLITICA int 1
advance 5.3
expect screen pantallaMenu
SCRIPT
"$root/usr/bin/sino" --headless --script "$dir/menu.sino" --data-dir "$dir/data" --fresh --seed 1 --offline \
  || { echo "the unpacked game did not reach the menu"; status=1; }
grep -qF "assets folder: $root/usr/share/sino/assets" "$dir/data/sino.log" \
  || { echo "the unpacked game did not take its own assets:"; grep "assets folder" "$dir/data/sino.log"; status=1; }
exit $status
