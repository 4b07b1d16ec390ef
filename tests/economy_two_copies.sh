#!/usr/bin/env bash
# Two copies of the game on one data folder, started together: each claims today's
# gift (after both have looked at the calendar) and buys eight 500-coin packs through
# the stand-in store. Every run must end with exactly what was paid for and one claim:
# 2 x 8 x 500 coins plus day 1's 100, LastReward 1.
# usage: economy_two_copies.sh GLOAMREACH ASSETS SCENARIO [RUNS]
set -u
bin=$1
assets=$2
scenario=$3
runs=${4:-4}
failures=0
paid=0
stored=0
doubled=0
probe() {  # probe DATA NAME -> the value --list-probes prints
    "$bin" --headless --assets "$assets" --data-dir "$1" --list-probes 2>/dev/null | sed -n "s/^$2 = //p"
}
for run in $(seq 1 "$runs"); do
    data=$(mktemp -d)
    "$bin" --headless --assets "$assets" --data-dir "$data" --scenario "$scenario" >"$data.a.log" 2>&1 &
    a=$!
    "$bin" --headless --assets "$assets" --data-dir "$data" --scenario "$scenario" >"$data.b.log" 2>&1 &
    b=$!
    wait $a; ra=$?
    wait $b; rb=$?
    coins=$(probe "$data" Settings.Coin)
    day=$(probe "$data" Prefs.LastReward)
    claims=$(cat "$data.a.log" "$data.b.log" | grep -c "Claimed!")
    paid=$((paid + 8000))
    stored=$((stored + ${coins:-0} - 100 * claims))
    [ "$claims" -gt 1 ] && doubled=$((doubled + 1))
    if [ "$ra" != 0 ] || [ "$rb" != 0 ] || [ "$coins" != 8100 ] || [ "$day" != 1 ] || [ "$claims" != 1 ]; then
        echo "FAIL run $run: exits $ra/$rb, coins $coins (want 8100), LastReward $day (want 1), claims $claims (want 1)"
        grep -h "FAIL\|error\|prefs" "$data.a.log" "$data.b.log" | head -5
        failures=$((failures + 1))
    fi
    rm -rf "$data" "$data.a.log" "$data.b.log"
done
echo "$runs runs of two copies: pack coins paid $paid, stored $stored; the day claimed twice in $doubled runs"
exit $((failures > 0))
