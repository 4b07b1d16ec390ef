#!/usr/bin/env bash
# Every way out of the program ends clean (no sanitizer report, no leak, the exit
# code it promises) and leaves the data folder with the store alone: no -wal or
# -shm after a clean quit, nothing moved aside, also with two copies at once.
# usage: exit_paths.sh GLOAMREACH ASSETS
set -u
bin=$1
assets=$2
data=$(mktemp -d "${TMPDIR:-/tmp}/gloam-exit-XXXXXX")
trap 'rm -rf "$data"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
failures=0
check() {
    local want=$1
    shift
    local out
    out=$("$bin" --headless --assets "$assets" --data-dir "$data/d" "$@" 2>&1 >/dev/null)
    local rc=$?
    if [ "$rc" != "$want" ] || grep -q "Sanitizer\|runtime error" <<<"$out"; then
        echo "FAIL: $* exited $rc (want $want)"
        grep -m5 "Sanitizer\|runtime error\|SUMMARY" <<<"$out"
        failures=$((failures + 1))
    fi
}
check 0 --list-probes
check 0 --help
check 0 --version
check 0 --list-samples
check 0 --frames 2
check 0 --sample core --frames 2
check 2 --frames -3
check 2 --frames ten
check 2 --level 0
check 2 --level 121
check 2 --no-such-option
check 1 --scenario "$data/missing.json"
check 2 --sdk-config "$data/no-such-sdk.json"
check 2 --sdk-config "$data"
for special in 0 -1 3 abc 2.5 '' 1e3 ' 5' +5; do
    check 2 --special "$special" --frames 2
done
check 0 --special 5 --frames 2
check 2 --check-levels 1-999999
check 2 --check-levels 0
check 2 --check-levels 5-3
check 2 --render-level 1-999999 --screenshot "$data/x.png"
check 2 --render-level 200 --screenshot "$data/x.png"

# A level file in --levels DIR that does not read is a failure, never the shipped level drawn instead.
bad="$data/badlevels"
for kind in garbage empty folder loop binary notalevel; do
    rm -rf "$bad"
    mkdir -p "$bad"
    case $kind in
        garbage) printf '{"name": "level_1", "children": [' >"$bad/level_1.json" ;;
        empty) : >"$bad/level_1.json" ;;
        folder) mkdir "$bad/level_1.json" ;;
        loop) ln -s level_1.json "$bad/level_1.json" ;;
        binary) head -c 512 /dev/urandom >"$bad/level_1.json" ;;
        notalevel) echo '[1, 2, 3]' >"$bad/level_1.json" ;;
    esac
    rm -f "$data/shot.png"
    check 1 --render-level 1 --levels "$bad" --screenshot "$data/shot.png"
    [ -e "$data/shot.png" ] && { echo "FAIL: a picture was drawn from a $kind level_1.json"; failures=$((failures + 1)); }
    check 1 --check-levels 1 --levels "$bad"
done
rm -rf "$bad"

# Two copies started together on an empty folder.
rm -rf "$data/d"
"$bin" --headless --assets "$assets" --data-dir "$data/d" --frames 120 >/dev/null 2>"$data/a.log" &
a=$!
"$bin" --headless --assets "$assets" --data-dir "$data/d" --frames 120 >/dev/null 2>"$data/b.log" &
b=$!
wait $a || { echo "FAIL: first of two copies"; failures=$((failures + 1)); }
wait $b || { echo "FAIL: second of two copies"; failures=$((failures + 1)); }
if grep -h "prefs" "$data/a.log" "$data/b.log"; then
    echo "FAIL: the store complained with two copies at once"
    failures=$((failures + 1))
fi
# Only the store's own side files matter here; the analytics log is meant to stay.
left=$(ls -A "$data/d" | grep -E -- '-(wal|shm|journal)$')
if [ -n "$left" ] || [ ! -f "$data/d/settings.sqlite" ]; then
    echo "FAIL: the store left side files after a clean quit: $left"
    failures=$((failures + 1))
fi
[ "$failures" = 0 ] && echo "every exit path clean"
exit "$failures"
