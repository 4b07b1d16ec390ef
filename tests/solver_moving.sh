#!/usr/bin/env bash
# The solver times its moves where the level keeps moving (kept as fixtures):
#  13, a lift: the golden peg is out of reach when the lift is taken and comes in reach
#      as it rises, so the win reaches for it after a wait;
#  14, an egg-laying bird over the one middle peg: taken at once, its first egg lands on
#      the hand; the win lets that egg fall by first. The state the move reaches is the
#      same pegs held either way, told apart only by when in the rhythm it was reached.
# usage: solver_moving.sh GLOAMREACH ASSETS FIXTURE_LEVELS
set -u
bin=$1
assets=$2
levels=$3
solve() { "$bin" --headless --quiet --assets "$assets" --levels "$levels" --solve-levels "$1" --random 0 2>/dev/null; }
out13=$(solve 13)
out14=$(solve 14)
failures=0
expect_re() {
    if ! grep -qE -- "$1" <<<"$2"; then
        echo "FAIL: no line matching: $1"
        failures=$((failures + 1))
    fi
}
expect_re '^level 13: shortest win 3 moves \(designed 3\)' "$out13"
# lift (peg 2), then a golden peg (4 or 5) after a wait, then the other
expect_re '^  shortest: [LR]->peg 2, [LR]->peg [45] after [0-9.]+ s, [LR]->peg [45]$' "$out13"
expect_re '^level 14: shortest win 3 moves \(designed 3\)' "$out14"
expect_re '^  shortest: [LR]->peg 2 after [0-9.]+ s, ' "$out14"
expect_re 'made during play: [1-9][0-9]* losses' "$out14"
for out in "$out13" "$out14"; do expect_re '^  gate: passes$' "$out"; done
if [ "$failures" != 0 ]; then
    echo "$out13"
    echo "$out14"
    exit 1
fi
echo "solver on moving levels: the waits found"
