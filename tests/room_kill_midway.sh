#!/usr/bin/env bash
# A room purchase (an item, a ride) whose game is killed (SIGKILL) inside it, once the
# item is written and before the coins are taken. Item and price are one transaction,
# so the next start finds the coins kept and the item not owned (never an item for
# free), and the item can be bought then at its price, once.
# usage: room_kill_midway.sh GLOAMREACH ASSETS DIR_WITH_room.json
set -u
bin=$1
assets=$2
here=$3
failures=0
source "$here/lib.sh"
# what | how its list is opened | the cell tapped | the probe of owning it | price
cases=(
    'item|{ "tap": "Group_Sofa" },|Cell_1011|Room.owned.1011|200'
    'ride|{ "tap": "RoomShopButton" }, { "wait": 0.6 },|Vehicle_Vehicle2|Room.vehicleOwned.Vehicle2|300'
)
for row in "${cases[@]}"; do
    IFS='|' read -r case open cell owned price <<<"$row"
    data=$(mktemp -d)
    fill() {
        sed -e "s|OPEN|$open|" -e "s|CELL|$cell|" -e "s|OWNED|$owned|" -e "s|LEFT|$((400 - price))|" \
            -e "s|PRICE|$price|" "$1" > "$2"
    }
    fill "$here/room.json" "$data.json"
    "$bin" --headless --assets "$assets" --data-dir "$data" --scenario "$data.json" >"$data.log" 2>&1
    expect "the first run's exit status" "$?" 137
    expect "the balance after the kill" "$(probe "$data" Settings.Coin)" 400
    fill "$here/room_after.json" "$data.json"
    "$bin" --headless --assets "$assets" --data-dir "$data" --scenario "$data.json" >"$data.log" 2>&1
    status=$?
    # It asserts first that the item is not owned and the coins are all there.
    [ "$status" = 0 ] || grep -iE 'assert|step' "$data.log" | grep -v '^\[info\]' | head -5
    expect "the run after the kill (not owned, 400 coins, then bought)" "$status" 0
    expect "the balance after buying it again" "$(probe "$data" Settings.Coin)" "$((400 - price))"
    [ "$failures" = 0 ] && echo "$case killed inside its purchase: coins kept, not owned; bought after for $price, once"
    rm -rf "$data" "$data.json" "$data.log"
done
exit $((failures > 0))
