#!/usr/bin/env bash
# A daily claim whose game is killed (SIGKILL) while it claims: once before anything
# is stored ("claiming"), once after the claim and its gift are stored and before they
# are shown ("claimed"). The next start on the same day finds neither a lost claim nor a
# gift given twice: day 1 claimed, its 100 coins once.
# usage: daily_kill_midway.sh GLOAMREACH ASSETS DIR_WITH_daily.json
set -u
bin=$1
assets=$2
here=$3
failures=0
probe() {
    "$bin" --headless --assets "$assets" --data-dir "$1" --list-probes 2>/dev/null | sed -n "s/^$2 = //p"
}
expect() {
    if [ "$2" != "$3" ]; then
        echo "FAIL ($stage): $1 is $2, expected $3"
        failures=$((failures + 1))
    fi
}
for stage in claiming claimed; do
    data=$(mktemp -d)
    sed "s/STAGE/$stage/" "$here/daily.json" > "$data.json"
    "$bin" --headless --assets "$assets" --data-dir "$data" --scenario "$data.json" >"$data.log" 2>&1
    expect "the first run's exit status" "$?" 137
    if [ "$stage" = claiming ]; then want=0; else want=100; fi
    expect "the balance after the kill" "$(probe "$data" Settings.Coin)" "$want"
    expect "the claimed day after the kill" "$(probe "$data" Prefs.LastReward)" "$([ $want = 0 ] && echo '' || echo 1)"
    for start in 1 2; do
        "$bin" --headless --assets "$assets" --data-dir "$data" --scenario "$here/daily_after.json" >"$data.log" 2>&1
        expect "start $start" "$?" 0
    done
    [ "$failures" = 0 ] && echo "killed at '$stage': day 1 claimed once, 100 coins once"
    rm -rf "$data" "$data.json" "$data.log"
done
exit $((failures > 0))
