#!/usr/bin/env bash
# The level tools name special levels S, S8, S2-S20: a range checks those the shop lists
# in it, an id that does not ship and a range with none in it are refused with one line,
# and a special level's opening picture is drawn like a numbered one's.
# usage: special_levels_cli.sh GLOAMREACH ASSETS
set -u
bin=$1
assets=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
size() { od -An -tu1 -j16 -N8 "$1" | awk '{print ($1*16777216+$2*65536+$3*256+$4) "x" ($5*16777216+$6*65536+$7*256+$8)}'; }
run() { "$bin" --headless --quiet --assets "$assets" "$@" 2>&1; }

out=$(run --check-levels S2-S6)
rc=$?
[ "$rc" = 0 ] || fail "--check-levels S2-S6 exited $rc: $out"
grep -q "^special level 2: won in .* wrong path" <<<"$out" || fail "special level 2 not checked with its wrong paths: $out"
grep -q "^special level 5: won in .* wrong path" <<<"$out" || fail "special level 5 not checked with its wrong paths: $out"
grep -qF "2 passed, 0 failed" <<<"$out" || fail "S2-S6 should be exactly 2 and 5: $out"

for args in "--check-levels S3" "--solve-levels S3" "--render-level S3 --screenshot $dir/x.png"; do
    # shellcheck disable=SC2086
    out=$(run $args)
    rc=$?
    [ "$rc" = 2 ] || fail "$args exited $rc (want 2)"
    grep -qF "there is no special level 3 (they are 2, 5, 8" <<<"$out" || fail "$args gave no reason: $out"
done
out=$(run --solve-levels S21-S100)
[ $? = 2 ] || fail "a range with no special level in it was not refused"
grep -qF "no special level lies in S21-S100" <<<"$out" || fail "no reason for the empty range: $out"
out=$(run --check-levels S --levels "$dir")
[ $? = 2 ] || fail "--levels with the special levels was not refused: $out"
out=$(run --check-levels Sx)
[ $? = 2 ] || fail "a malformed name was not refused: $out"

run --render-level S8 --screenshot "$dir/s8.png" >/dev/null || fail "special level 8 did not draw"
[ "$(size "$dir/s8.png")" = "540x960" ] || fail "special level 8's picture is $(size "$dir/s8.png")"

[ "$failures" = 0 ] || exit 1
echo "special levels: checked, refused and drawn by name"
