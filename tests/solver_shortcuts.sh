#!/usr/bin/env bash
# The solver finds the shortcuts the old levels 9 and 11 had (kept as fixtures): 9's
# two golden pegs taken straight from the start past its zig-zag, and 11's reach
# through the pillar, both in two moves against the five and six their hints take;
# the gate calls each a shortcut and the run exits 1.
# usage: solver_shortcuts.sh GLOAMREACH ASSETS FIXTURE_LEVELS
set -u
bin=$1
assets=$2
levels=$3
solve() { "$bin" --headless --quiet --assets "$assets" --levels "$levels" --solve-levels "$1" --depth 2 --random 0 2>/dev/null; }
out9=$(solve 9)
rc9=$?
out11=$(solve 11)
rc11=$?
out="$out9
$out11"
failures=0
expect() {
    if ! grep -qF -- "$1" <<<"$out"; then
        echo "FAIL: no line with: $1"
        failures=$((failures + 1))
    fi
}
expect "level 9: shortest win 2 moves (designed 5)"
expect "level 11: shortest win 2 moves (designed 6)"
expect "gate: FAILS: a shortcut: won in 2 moves, designed 5"
expect "gate: FAILS: a shortcut: won in 2 moves, designed 6"
# Each shortcut is two reaches straight onto golden pegs: 9's lone one (node 2) or its
# pair (6, 7) past the zig-zag, 11's pair (6, 7) over the pillar.
expect_re() {
    if ! grep -qE -- "$1" <<<"$2"; then
        echo "FAIL: no line matching: $1"
        failures=$((failures + 1))
    fi
}
expect_re '^  shortest: [LR]->peg [267], [LR]->peg [267]$' "$out9"
expect_re '^  shortest: [LR]->peg [67], [LR]->peg [67]$' "$out11"
if [ "$rc9" != 1 ] || [ "$rc11" != 1 ]; then
    echo "FAIL: the solver exited $rc9 and $rc11 with levels failing their gate (want 1)"
    failures=$((failures + 1))
fi
if [ "$failures" != 0 ]; then
    echo "$out"
    exit 1
fi
echo "solver shortcuts: both found"
