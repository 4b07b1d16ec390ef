#!/usr/bin/env bash
# A coin purchase whose game is killed (SIGKILL, as kill -9) while it takes the
# purchase: once before anything is stored ("taking"), once after the coins are stored
# and before the store is told ("paid-out"). The next start pays the purchase out, and
# a start after that pays nothing more: 4050 coins exactly, either way.
# usage: store_kill_midway.sh GLOAMREACH ASSETS DIR_WITH_buy.json
set -u
bin=$1
assets=$2
here=$3
failures=0
probe() {  # probe DATA NAME -> the value --list-probes prints
    "$bin" --headless --assets "$assets" --data-dir "$1" --list-probes 2>/dev/null | sed -n "s/^$2 = //p"
}
expect() {  # expect WHAT GOT WANT
    if [ "$2" != "$3" ]; then
        echo "FAIL ($stage): $1 is $2, expected $3"
        failures=$((failures + 1))
    fi
}
for stage in taking paid-out; do
    work=$(mktemp -d)
    mkdir -p "$work/first"
    sed "s/STAGE/$stage/" "$here/buy.json" > "$work/first/purchase.json"
    "$bin" --headless --assets "$assets" --data-dir "$work" --scenario "$work/first/purchase.json" >"$work/first.log" 2>&1
    expect "the first run's exit status" "$?" 137
    data="$work/purchase"
    expect "the receipt after the kill" "$(probe "$data" Sdk.receipts)" '"gloamreach_coin_4050:pending"'
    if [ "$stage" = taking ]; then want=0; else want=4050; fi
    expect "the balance after the kill" "$(probe "$data" Settings.Coin)" "$want"
    for start in 1 2; do
        "$bin" --headless --assets "$assets" --data-dir "$data" --skip-loading --frames 120 >"$work/start$start.log" 2>&1
        expect "start $start's exit status" "$?" 0
        expect "the balance after start $start" "$(probe "$data" Settings.Coin)" 4050
        expect "the receipt after start $start" "$(probe "$data" Sdk.receipts)" '"gloamreach_coin_4050:consumed"'
    done
    [ "$failures" = 0 ] && echo "killed at '$stage': 4050 coins, paid out once"
    rm -rf "$work"
done
exit $((failures > 0))
