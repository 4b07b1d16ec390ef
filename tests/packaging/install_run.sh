#!/usr/bin/env bash
# cmake --install into a fresh prefix, validate the desktop entry and the metainfo, then
# start the installed program headlessly from another folder, with no hint of the
# checkout: it must find its resources under the prefix.
# usage: install_run.sh BUILD_DIR
set -uo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
fail() { echo "install_run: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; fail "cmake --install failed"; }
app=com.gloamreach.game
for f in bin/gloamreach share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
         share/icons/hicolor/scalable/apps/$app.svg share/icons/hicolor/48x48/apps/$app.png \
         share/icons/hicolor/256x256/apps/$app.png share/gloamreach/assets/Levels/level_1.json \
         share/gloamreach/assets/Fonts/fonts.json; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
[ -L "$prefix/share/gloamreach/soundfont.sf2" ] || fail "the soundfont link is missing"
for size in 16 48 256 512; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png
  [ "$(head -c 4 "$png" | tail -c 3)" = PNG ] || fail "the ${size}x${size} icon is not a PNG"
done
desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop-file-validate refused the desktop entry"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app.metainfo.xml" || fail "appstreamcli refused the metainfo"

# The desktop entry's command, run from an empty folder with a fresh data folder.
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$app.desktop")
[ "$exec_line" = gloamreach ] || fail "Exec is '$exec_line', expected the bare program name"
mkdir -p "$tmp/elsewhere" "$tmp/home"
cd "$tmp/elsewhere"
env -u GLOAM_ASSETS HOME="$tmp/home" XDG_DATA_HOME= PATH="$prefix/bin:$PATH" \
  "$exec_line" --headless --verbose --frames 90 --screenshot "$tmp/shot.png" >"$tmp/run.log" 2>&1
code=$?
[ $code -eq 0 ] || { cat "$tmp/run.log"; fail "the installed program exited $code"; }
grep -q "resources from $prefix/share/gloamreach/assets" "$tmp/run.log" \
  || { grep -m3 "resources from" "$tmp/run.log"; fail "the installed program did not read the installed resources"; }
[ -s "$tmp/shot.png" ] || fail "no screenshot"
[ -f "$tmp/home/.local/share/gloamreach/settings.sqlite" ] || fail "no settings store in the fresh data folder"
if grep -E "not found|missing|\[error\]" "$tmp/run.log" | grep -v "^\s*$" | head -5 | grep -q .; then
  grep -E "not found|missing|\[error\]" "$tmp/run.log" | head -5
  fail "the installed program logged missing resources"
fi
echo "install_run: installed to a fresh prefix, validated, started from $tmp/elsewhere"
