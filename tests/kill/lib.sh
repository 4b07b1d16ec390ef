# Shared by the kill checks: probe DATA NAME prints what --list-probes says of NAME in
# the data folder DATA; expect WHAT GOT WANT counts a failure (labelled with $case).
probe() {
    "$bin" --headless --assets "$assets" --data-dir "$1" --list-probes 2>/dev/null | sed -n "s/^$2 = //p"
}
expect() {
    if [ "$2" != "$3" ]; then
        echo "FAIL ($case): $1 is $2, expected $3"
        failures=$((failures + 1))
    fi
}
