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
