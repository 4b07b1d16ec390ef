#!/usr/bin/env bash
# cpack -G DEB, then the package's contents and control fields.
# usage: package_deb.sh BUILD_DIR
set -uo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "package_deb: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fail "cpack failed"; }
deb=$(ls "$tmp"/gloamreach_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { cat "$tmp/cpack.log"; fail "no gloamreach_*.deb was made"; }
dpkg-deb -c "$deb" >"$tmp/contents" || fail "dpkg-deb -c could not read $deb"
app=com.gloamreach.game
for f in ./usr/bin/gloamreach ./usr/share/applications/$app.desktop ./usr/share/metainfo/$app.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/$app.svg ./usr/share/icons/hicolor/128x128/apps/$app.png \
         ./usr/share/gloamreach/assets/Levels/level_1.json ./usr/share/gloamreach/soundfont.sf2; do
  grep -q " $f\( \|$\)" "$tmp/contents" || fail "$deb lacks $f"
done
grep -q "^-rwxr-xr-x .* ./usr/bin/gloamreach$" "$tmp/contents" || fail "the program is not executable in the package"
grep -q "./usr/share/gloamreach/soundfont.sf2 -> /usr/share/sounds/sf2/TimGM6mb.sf2" "$tmp/contents" \
  || fail "the soundfont link does not point at the system soundfont"
# Nothing from the build or the checkout's tools rides along.
if grep -E "\.(md|py|cpp|h|o|a)$|/tests/|/build/" "$tmp/contents"; then fail "files that do not belong in the package"; fi
depends=$(dpkg-deb -f "$deb" Depends)
for d in timgm6mb-soundfont fonts-wqy-microhei libsdl2-2.0-0 libsdl2-ttf libbox2d libfluidsynth librsvg2 libsqlite3; do
  echo "$depends" | grep -q "$d" || fail "Depends lacks $d: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = gloamreach ] || fail "package name is not gloamreach"
echo "package_deb: $(basename "$deb"), $(wc -l <"$tmp/contents") entries"
