#!/usr/bin/env python3
"""Plays levels in the real game window with real mouse events, by their hint paths.

    tools/levels/window_play.py N [M] [--out DIR] [--keep-going]

For each level N..M (default just N) it starts the game in a virtual display through
/work/shared/tools/playtest.sh (`--level N --skip-loading --data-dir <fresh> --print-view`),
reads the "view:" lines the game prints (the world-to-window mapping, the hint paths,
when the hands hang still, popups, how the level ended), turns each hint path into a
real press, glide and release of the mouse, waits the way --check-levels does (for the
hands to come to rest before each path, up to 20 s for the level to end after the last),
takes a screenshot and prints

    level N: won in the window in T s (game time), R s of wall clock
    level N: NOT won in the window (why)

Screenshots, the game's log and the action timings land in DIR/level_N/ (default
/tmp/window_play). Exit status 0 when every level was won. No packages beyond Python 3.
"""
import os
import re
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PLAYTEST = os.environ.get("PLAYTEST", "/work/shared/tools/playtest.sh")
GLIDE_SPEED = 10.0   # world units per second, as the level check glides
STEP_SECONDS = 1.0 / 60.0
REST_TIMEOUT = 8.0   # wall seconds for the hands to settle (the check allows 3 s of game time)
END_TIMEOUT = 25.0   # wall seconds for the level to end after the last path (the check: 20 s)
START_TIMEOUT = 90.0  # the window, the build check and the level's load

VIEW = re.compile(r"^view: (.*) t=([0-9.]+)$")


class Game:
    """One playtest session: its action pipe and the game's log read as it grows."""

    def __init__(self, out, args):
        self.out = out
        os.makedirs(out, exist_ok=True)
        for f in ("game.log", "times.txt"):
            try:
                os.remove(os.path.join(out, f))
            except FileNotFoundError:
                pass
        env = dict(os.environ, PROJECT=ROOT)
        self.proc = subprocess.Popen([PLAYTEST, out, "--"] + args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, text=True, env=env)
        self.lines = []   # (text, game time) of every view line so far
        self.pos = 0
        self.partial = ""
        self.marks = 0

    def send(self, *actions):
        for a in actions:
            self.proc.stdin.write(a + "\n")
        self.proc.stdin.flush()

    def poll(self):
        try:
            with open(os.path.join(self.out, "game.log"), "r", errors="replace") as f:
                f.seek(self.pos)
                chunk = f.read()
                self.pos = f.tell()
        except FileNotFoundError:
            return
        text = self.partial + chunk
        parts = text.split("\n")
        self.partial = parts.pop()
        for line in parts:
            m = VIEW.match(line.strip())
            if m:
                self.lines.append((m.group(1), float(m.group(2))))

    def wait_for(self, test, timeout):
        """Polls the log until test() gives something true, or the time runs out."""
        end = time.time() + timeout
        while True:
            self.poll()
            got = test()
            if got or time.time() >= end or self.proc.poll() is not None:
                return got
            time.sleep(0.02)

    def sync(self, timeout=30.0):
        """Waits until every action sent so far has been carried out."""
        self.marks += 1
        tag = "sync%d" % self.marks
        self.send("mark " + tag)
        path = os.path.join(self.out, "times.txt")

        def done():
            try:
                with open(path) as f:
                    return (" " + tag) in f.read()
            except FileNotFoundError:
                return False
        return self.wait_for(done, timeout)

    def find(self, prefix, start=0):
        for i in range(start, len(self.lines)):
            if self.lines[i][0].startswith(prefix):
                return i
        return None

    def last(self, prefix):
        for i in range(len(self.lines) - 1, -1, -1):
            if self.lines[i][0].startswith(prefix):
                return self.lines[i]
        return None

    def close(self):
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        try:
            self.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.proc.kill()


def to_window(mapping, p):
    ax, bx, ay, by = mapping
    return int(round(ax * p[0] + bx)), int(round(ay * p[1] + by))


def parse_points(words):
    return [tuple(float(v) for v in w.split(",")) for w in words]


def play(n, root_out):
    out = os.path.join(root_out, "level_%d" % n)
    data = os.path.join(out, "data")
    if os.path.isdir(data):
        subprocess.run(["rm", "-rf", data], check=False)
    os.makedirs(data, exist_ok=True)
    wall0 = time.time()
    g = Game(out, ["--level", str(n), "--skip-loading", "--data-dir", data, "--print-view"])
    verdict = None
    try:
        if not g.wait_for(lambda: g.find("ready") is not None, START_TIMEOUT):
            if g.find("level ") is None:
                return False, "the game did not start (see %s)" % os.path.join(out, "game.log"), 0, wall0
            return False, "the level never came to rest in the window (no 'view: ready' line)", 0, wall0
        if _shared_display(out):
            return False, "another game shares this virtual display (two windows); run again", 0, wall0
        move_cost = measure_move_cost(g)
        start_line = g.last("level ")
        hints = []
        for text, _ in g.lines:
            if text.startswith("hint "):
                words = text.split()
                hints.append(parse_points(words[4:]))
        if not hints:
            return False, "the game printed no hint paths", 0, wall0
        seen_ready = 1
        for k, pts in enumerate(hints):
            label = "hint path %d of %d" % (k + 1, len(hints))
            if k > 0:
                got = g.wait_for(lambda: _count(g, "ready") > seen_ready or g.find("end") is not None, REST_TIMEOUT)
                if g.find("end") is not None:
                    verdict = "the level ended before %s (%s)" % (label, g.last("end")[0])
                    break
                if not got:
                    verdict = "before %s: the hands never came to rest" % label
                    break
            popup = g.last("popup")
            if popup:
                verdict = "a popup is over the play before %s: %s" % (label, popup[0])
                break
            seen_ready = _count(g, "ready")
            mapping = tuple(float(v) for v in g.last("map ")[0].split()[1:5])
            x, y = to_window(mapping, pts[0])
            actions = ["down %d %d" % (x, y)]
            # Every action is a process of its own, so a move costs move_cost of wall
            # clock: the glide takes as many moves as fit at GLIDE_SPEED, not one a point.
            gap = max(move_cost, STEP_SECONDS)
            steps = max(2, int(round(path_length(pts) / GLIDE_SPEED / gap)))
            for s in range(1, steps + 1):
                actions.append("move %d %d" % to_window(mapping, along(pts, s / steps)))
                if move_cost < STEP_SECONDS:
                    actions.append("wait %.3f" % (STEP_SECONDS - move_cost))
            # The hand trails the pointer by a frame or two: hold still a moment, then let go.
            actions += ["wait 0.08", "up"]
            g.send(*actions)
            g.sync()
        if verdict is None:
            got = g.wait_for(lambda: g.find("end") is not None, END_TIMEOUT)
            if not got:
                verdict = "nothing ended the level within %.0f s of the last hint path" % END_TIMEOUT
        end = g.last("end")
        g.send("wait 1.0", "shot level_%d" % n)
        g.sync()
        if verdict is None:
            how = end[0].split()
            won = how[1] == "win" and how[2] == "losses=0"
            seconds = end[1] - start_line[1]
            if won:
                return True, "", seconds, wall0
            verdict = "the level ended with %s" % " ".join(how[1:])
        popup = g.last("popup")
        if popup and "popup" not in verdict:
            verdict += "; %s opened" % popup[0]
        return False, verdict, 0, wall0
    finally:
        g.close()


def path_length(pts):
    return sum(((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5 for a, b in zip(pts, pts[1:]))


def along(pts, f):
    """The point a fraction f of the way along the polyline."""
    left = path_length(pts) * f
    for a, b in zip(pts, pts[1:]):
        d = ((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5
        if d > 0 and left <= d:
            t = left / d
            return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
        left -= d
    return pts[-1]


def measure_move_cost(g, count=12):
    """Wall seconds one mouse move takes through playtest.sh (hovering in a corner)."""
    g.sync()
    t0 = time.time()
    g.send(*["move %d 2" % (2 + k % 2) for k in range(count)])
    g.sync()
    return max(0.0, (time.time() - t0) / count)


def _shared_display(out):
    """playtest.sh lists the visible windows; two mean another game's display was taken."""
    try:
        with open(os.path.join(out, "times.txt")) as f:
            lines = f.read().split("\n")
    except FileNotFoundError:
        return False
    ids = [l for l in lines[2:] if l.strip().isdigit()]
    return len(ids) > 1


def _count(g, prefix):
    return sum(1 for text, _ in g.lines if text.startswith(prefix))


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    out = "/tmp/window_play"
    if "--out" in argv:
        i = argv.index("--out")
        out = argv[i + 1]
        args = [a for a in args if a != out]
    if not args or len(args) > 2 or not all(a.isdigit() for a in args):
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    first = int(args[0])
    last = int(args[1]) if len(args) == 2 else first
    os.makedirs(out, exist_ok=True)
    failed = 0
    for n in range(first, last + 1):
        won, why, seconds, wall0 = play(n, out)
        wall = time.time() - wall0
        if won:
            print("level %d: won in the window in %.1f s (game time), %.0f s of wall clock" % (n, seconds, wall))
        else:
            failed += 1
            print("level %d: NOT won in the window (%s)" % (n, why))
        sys.stdout.flush()
    print("%d won, %d not won; screenshots and logs in %s" % (last - first + 1 - failed, failed, out))
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
