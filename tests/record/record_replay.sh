#!/usr/bin/env bash
# --record: a scripted headless session is recorded (its pointer steps become the input
# they made, in world units and by button path), the recording replays to the same
# end, a recording of the replay has the same input on the same frames, and a replay
# that is made to go another way fails.
# usage: record_replay.sh GLOAMREACH ASSETS
set -uo pipefail
bin=$1
assets=$2
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "record_replay: $*" >&2; exit 1; }
run() { "$bin" --headless --quiet --assets "$assets" "$@"; }

run --scenario "$here/session.json" --record "$tmp/rec.json" >"$tmp/record.log" 2>&1 \
  || { cat "$tmp/record.log"; fail "the scripted session did not pass while recorded"; }
[ -s "$tmp/rec.json" ] || fail "no recording was written"

python3 - "$tmp/rec.json" <<'PY' || fail "the recording does not hold what the session did"
import json, sys
steps = json.load(open(sys.argv[1]))["steps"]
kinds = [next(k for k in s if k != "comment") for s in steps]
taps = [s["tap"] for s in steps if "tap" in s]
assert taps == ["MenuCanvas/MainMenu/PlayButton", "Popups/Win/Buttons/NextButton"], taps
assert kinds.count("press") == 3 and kinds.count("release") == 3, kinds
assert all(isinstance(v, float) for s in steps for k in ("press", "move", "release") if k in s for v in s[k])
assert "settings" in kinds and "start" in kinds, "the set-up steps are copied"
assert "wait" not in kinds and "drag" not in kinds, "waits and drags are replaced by frames and input"
end = steps[-1]["assert"]
assert "Prefs.CoinKey == 150" in end and "Prefs.BiggestPlayLevelKey == 4" in end, end
PY

run --scenario "$tmp/rec.json" --record "$tmp/again.json" >"$tmp/replay.log" 2>&1 \
  || { cat "$tmp/replay.log"; fail "the recording did not replay to the same end"; }
python3 - "$tmp/rec.json" "$tmp/again.json" <<'PY' || fail "a recording of the replay differs in its input"
import json, sys
def inputs(path):
    out, frame = [], None
    for s in json.load(open(path))["steps"]:
        if "at_frame" in s: frame = s["at_frame"]
        elif any(k in s for k in ("press", "move", "release", "tap")): out.append((frame, json.dumps(s, sort_keys=True))); frame = None
    return out
a, b = inputs(sys.argv[1]), inputs(sys.argv[2])
assert a == b, next((x, y) for x, y in zip(a, b) if x != y) if len(a) == len(b) else (len(a), len(b))
PY

# Made to go another way: the last drag's release is dropped, so the level is not won.
python3 - "$tmp/rec.json" "$tmp/broken.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
last = max(i for i, s in enumerate(doc["steps"]) if "release" in s)
del doc["steps"][last]
json.dump(doc, open(sys.argv[2], "w"))
PY
if run --scenario "$tmp/broken.json" >"$tmp/broken.log" 2>&1; then fail "a replay missing a release still passed"; fi
grep -q "^FAIL" "$tmp/broken.log" || { cat "$tmp/broken.log"; fail "the broken replay did not say where it failed"; }
echo "record_replay: recorded, replayed, re-recorded the same, and a changed replay fails"
