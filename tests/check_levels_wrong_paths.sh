#!/usr/bin/env bash
# The level check replays wrong paths: a wrong path that wins, one that ends in
# another loss than it names, a damaged side file and a level without wrong paths
# each fail their level (one clear line, no crash), and a level whose wrong path
# loses as it should passes.
# usage: check_levels_wrong_paths.sh GLOAMREACH ASSETS FIXTURE_LEVELS
set -u
bin=$1
assets=$2
levels=$3
out=$("$bin" --headless --assets "$assets" --levels "$levels" --check-levels 1901-1904 2>/dev/null)
rc=$?
failures=0
expect() {
    if ! grep -qF -- "$1" <<<"$out"; then
        echo "FAIL: no line with: $1"
        failures=$((failures + 1))
    fi
}
expect "level 1901: FAILED (wrong path 'the hint itself' won the level (expected drop-loss); wrong path 'a drop called a trap' ended in drop-loss (expected a catch by SawBlade))"
expect "level 1902: FAILED (Levels/Checks/level_1902.json is not valid JSON: "
expect "level 1903: won in "
expect ", 1 wrong path loses as it should"
expect "level 1904: FAILED (no wrong paths (Levels/Checks/level_1904.json is missing))"
expect "1 passed, 3 failed"
if [ "$rc" != 1 ]; then
    echo "FAIL: the check exited $rc with failed levels (want 1)"
    failures=$((failures + 1))
fi
if [ "$failures" != 0 ]; then
    echo "--- check output:"
    echo "$out"
    exit 1
fi
echo "wrong-path check: all cases behave"
