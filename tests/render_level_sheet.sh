#!/usr/bin/env bash
# --render-level draws one level's opening picture, or a contact sheet of a range: a
# missing level there is an empty cell (the sheet is still written, exit 0), and a range
# too long for one sheet is refused with one line.
# usage: render_level_sheet.sh GLOAMREACH ASSETS FIXTURE_LEVELS
set -u
bin=$1
assets=$2
levels=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
size() { od -An -tu1 -j16 -N8 "$1" | awk '{print ($1*16777216+$2*65536+$3*256+$4) "x" ($5*16777216+$6*65536+$7*256+$8)}'; }

out=$("$bin" --headless --quiet --assets "$assets" --levels "$levels" --render-level 1903-1905 --screenshot "$dir/sheet.png" 2>&1)
rc=$?
[ "$rc" = 0 ] || fail "the sheet with a missing level exited $rc: $out"
grep -qF "levels 1903-1905: 2 drawn, 1 empty" <<<"$out" || fail "no summary line for the sheet: $out"
[ -s "$dir/sheet.png" ] || fail "no sheet written"
# three cells of 180 x 320 in one row, with their gaps and label strip
[ "$(size "$dir/sheet.png")" = "564x366" ] || fail "the sheet is $(size "$dir/sheet.png"), expected 564x366"

"$bin" --headless --quiet --assets "$assets" --levels "$levels" --render-level 1903 --screenshot "$dir/one.png" ||
    fail "one level did not draw"
[ "$(size "$dir/one.png")" = "540x960" ] || fail "one level's picture is $(size "$dir/one.png")"

out=$("$bin" --headless --quiet --assets "$assets" --levels "$levels" --render-level 1-100000 --screenshot "$dir/big.png" 2>&1)
rc=$?
[ "$rc" = 2 ] || fail "a range of 100000 levels exited $rc (want 2)"
grep -qF "at most 200 levels" <<<"$out" || fail "no reason given for refusing the long range: $out"
[ ! -e "$dir/big.png" ] || fail "the refused range wrote a picture"

[ "$failures" = 0 ] || exit 1
echo "render-level: picture, sheet and refusals behave"
