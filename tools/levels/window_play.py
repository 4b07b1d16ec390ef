#!/usr/bin/env python3
"""Plays levels in the real game window with real mouse events, by their hint paths.

    tools/levels/window_play.py N [M] [--out DIR] [--chain] [--solution REPORT]
    tools/levels/window_play.py --special ID [--out DIR]

For each level N..M (default just N) it starts the game in a virtual display through
/work/shared/tools/playtest.sh (`--level N --skip-loading --data-dir <fresh> --print-view`),
reads the "view:" lines the game prints (the world-to-window mapping, the hint paths,
when the hands hang still, popups, how the level ended), turns each hint path into a
real press, glide and release of the mouse, waits the way --check-levels does (for the
hands to come to rest before each path, up to 20 s for the level to end after the last),
takes a screenshot and prints

    level N: won in the window in T s (game time), R s of wall clock
    level N: NOT won in the window (why)

Each level gets a window and a data folder of its own. With --chain the levels are
played one after another in one window from a fresh start, as a player goes on: the
win popup's next button after each win, and the gift's lose-it button when the gift
opens at a level's start (levels 3, 8, 13 ... once an advert is ready).
Screenshots, the game's log and the action timings land in DIR/level_N/ or
DIR/chain_N_M/ (default /tmp/window_play). Exit status 0 when every level was won.
With --solution REPORT (the output of `gloamreach --solve-levels`) each level is played
by the solver's shortest win instead of its hints, so a person can watch it.
With --special ID it plays special level ID (the shop's number) the same way, its
camera following the character (--special-levels: every special level, one by one).
No packages beyond Python 3.
"""
import json
import os
import re
import subprocess
import sys
import time

from levelkit import ROOT

PLAYTEST = os.environ.get("PLAYTEST", "/work/shared/tools/playtest.sh")
GLIDE_SPEED = 10.0   # world units per second, as the level check glides
STEP_SECONDS = 1.0 / 60.0
REST_TIMEOUT = 8.0   # wall seconds for the hands to settle (the check allows 3 s of game time)
END_TIMEOUT = 25.0   # wall seconds for the level to end after the last path (the check: 20 s)
START_TIMEOUT = 90.0
GIFT_WAIT = 1.5       # seconds into a level by which the gift has opened, if it opens  # the window, the build check and the level's load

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

    def log_text(self):
        try:
            with open(os.path.join(self.out, "game.log"), errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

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


SOLUTIONS = {}  # level -> [(wait, points)], from --solution FILE


def read_solutions(file):
    """The "solution:" lines of a --solve-levels report: each level's shortest win as
    drags (from, optionally via, to) with the wait before each."""
    out, level = {}, None
    with open(file) as f:
        for line in f:
            if line.startswith("level "):
                level = int(line.split()[1].rstrip(":"))
            elif line.strip().startswith("solution:") and level is not None:
                steps = json.loads(line.split("solution:", 1)[1])
                out[level] = [(s.get("wait", 0), [s["from"]] + ([s["via"]] if "via" in s else []) + [s["to"]])
                              for s in steps]
    return out


def play_current(g, base, n, move_cost):
    """Plays the level whose "view: level" line is g.lines[base] by its hint paths (or
    by the solver's shortest win, with --solution).
    Returns (won, why, game seconds from the load to the end)."""
    def find(prefix):
        return g.find(prefix, base)

    def last(prefix):
        got = [l for l in g.lines[base:] if l[0].startswith(prefix)]
        return got[-1] if got else None

    def count(prefix):
        return sum(1 for text, _ in g.lines[base:] if text.startswith(prefix))

    start_line = g.lines[base]
    # The hint lines follow the level line in the same frame.
    g.wait_for(lambda: find("ready") is not None, REST_TIMEOUT)
    hints = [parse_points(text.split()[4:]) for text, _ in g.lines[base:] if text.startswith("hint ")]
    waits = [0] * len(hints)
    if n in SOLUTIONS:
        waits = [w for w, _ in SOLUTIONS[n]]
        hints = [[tuple(p) for p in pts] for _, pts in SOLUTIONS[n]]
    if not hints:
        return False, "the game printed no hint paths", 0
    verdict = None
    seen_ready = 0
    for k, pts in enumerate(hints):
        label = "hint path %d of %d" % (k + 1, len(hints))
        got = g.wait_for(lambda: count("ready") > seen_ready or find("end") is not None, REST_TIMEOUT)
        if find("end") is not None:
            verdict = "the level ended before %s (%s)" % (label, last("end")[0])
            break
        if not got:
            verdict = "before %s: the hands never came to rest" % label
            break
        popup = last("popup")
        if popup:
            verdict = "a popup is over the play before %s: %s" % (label, popup[0])
            break
        seen_ready = count("ready")
        if waits[k] > 0:
            g.send("wait %.2f" % waits[k])
            g.sync()
        mapping = tuple(float(v) for v in last("map ")[0].split()[1:5])
        x, y = to_window(mapping, pts[0])
        actions = ["down %d %d" % (x, y)]
        # Every action is a process of its own, so a move costs move_cost of wall
        # clock: the glide takes as many moves as fit at GLIDE_SPEED, not one a point.
        gap = max(move_cost, STEP_SECONDS)
        steps = max(2, int(round(path_length(pts) / GLIDE_SPEED / gap)))
        for s in range(1, steps + 1):
            if SPECIAL and s % 4 == 0:
                # A special level's camera follows the character while the hand goes:
                # the eye follows the peg, so the mapping is read again as the glide goes.
                g.send(*actions)
                g.sync()
                actions = []
                mapping = tuple(float(v) for v in last("map ")[0].split()[1:5])
            actions.append("move %d %d" % to_window(mapping, along(pts, s / steps)))
            if move_cost < STEP_SECONDS:
                actions.append("wait %.3f" % (STEP_SECONDS - move_cost))
        # The hand trails the pointer by a frame or two: hold still a moment, then let go.
        actions += ["wait 0.08", "up"]
        g.send(*actions)
        g.sync()
    if verdict is None:
        if not g.wait_for(lambda: find("end") is not None, END_TIMEOUT):
            verdict = "nothing ended the level within %.0f s of the last hint path" % END_TIMEOUT
    g.send("wait 1.0", "shot level_%d" % n)
    g.sync()
    if verdict is None:
        end = last("end")
        how = end[0].split()
        if how[1] == "win" and how[2] == "losses=0":
            return True, "", end[1] - start_line[1]
        verdict = "the level ended with %s" % " ".join(how[1:])
    popup = last("popup")
    if popup and "popup" not in verdict:
        verdict += "; %s opened" % popup[0]
    return False, verdict, 0


def fresh_game(out, n):
    data = os.path.join(out, "data")
    if os.path.isdir(data):
        subprocess.run(["rm", "-rf", data], check=False)
    os.makedirs(data, exist_ok=True)
    start = ["--special", str(n)] if SPECIAL else ["--level", str(n)]
    return Game(out, start + ["--skip-loading", "--data-dir", data, "--print-view"])


def started(g, out):
    """Waits for the first level; None when it is there, else why not."""
    if not g.wait_for(lambda: g.find("ready") is not None, START_TIMEOUT):
        if g.find("level ") is None:
            return "the game did not start (see %s)" % os.path.join(out, "game.log")
        return "the level never came to rest in the window (no 'view: ready' line)"
    if _shared_display(out):
        return "another game shares this virtual display (two windows); run again"
    return None


def play(n, root_out):
    """Level n in a window of its own with a fresh data folder."""
    out = os.path.join(root_out, "level_%d" % n)
    g = fresh_game(out, n)
    try:
        why = started(g, out)
        if why:
            return False, why, 0
        move_cost = measure_move_cost(g)
        return play_current(g, g.find("level "), n, move_cost)
    finally:
        g.close()


def chain(first, last, root_out, report):
    """Levels first..last in one window, as a player goes on: after each win the win
    popup's next button, and the gift's lose-it whenever the gift opens at a level's start."""
    out = os.path.join(root_out, "chain_%d_%d" % (first, last))
    g = fresh_game(out, first)
    try:
        why = started(g, out)
        if why:
            report(first, False, why, 0)
            return
        move_cost = measure_move_cost(g)
        base = g.find("level ")
        for n in range(first, last + 1):
            won, why, seconds = play_current(g, base, n, move_cost)
            if not won:
                report(n, False, why, 0)
                return
            if n == last:
                report(n, True, "", seconds)
                return
            mark = len(g.lines)
            report(n, True, "", seconds)

            def next_level():
                return next((i for i in range(mark, len(g.lines)) if g.lines[i][0] == "level %d" % (n + 1)), None)
            # Next; an advert may come first and the win popup stay under it (it
            # suggested the room), so next again after closing the advert.
            for attempt in range(3):
                tap = len(g.lines)
                if not g.wait_for(lambda: g.find("button next", mark) is not None, REST_TIMEOUT):
                    break
                time.sleep(0.3)  # the buttons settle
                # The rating popup or the pack offer may open over the win popup: closed by its X.
                g.poll()
                for popup, button, name in (("Rate", "ratex", "rating popup"), ("Optimal", "optimalx", "pack offer")):
                    if g.find("popup " + popup, tap) is not None and g.wait_for(
                            lambda: g.find("button " + button, tap) is not None, 3):
                        at = [t for t, _ in g.lines[tap:] if t.startswith("button " + button)][-1].split()[2]
                        g.send("shot %s_%d" % (button, n),
                               "click %d %d" % tuple(int(round(float(v))) for v in at.split(",")))
                        g.sync()
                        time.sleep(0.8)
                        print("level %d: the %s opened over the win popup; closed by its X" % (n, name))
                at = [t for t, _ in g.lines[mark:] if t.startswith("button next")][-1].split()[2]
                g.send("click %d %d" % tuple(int(round(float(v))) for v in at.split(",")))
                g.sync()
                g.wait_for(lambda: next_level() is not None or g.find("popup Sdk", tap) is not None, REST_TIMEOUT)
                if g.find("popup Sdk", tap) is not None and not close_advert(g, tap, n + 1):
                    report(n + 1, False, "an advert opened and its close button never showed", 0)
                    return
                if g.wait_for(lambda: next_level() is not None, 1.5):
                    break
                # The room's coming-soon panel over the win popup: OK, then next again.
                if g.wait_for(lambda: g.find("button ok", tap) is not None, 3):
                    at = [t for t, _ in g.lines[tap:] if t.startswith("button ok")][-1].split()[2]
                    g.send("shot soon_%d" % n, "click %d %d" % tuple(int(round(float(v))) for v in at.split(",")))
                    g.sync()
                    time.sleep(0.8)
                    print("level %d: a coming-soon panel opened over the win popup; closed by its OK" % n)
                print("level %d: next did not start level %d at once; next again" % (n, n + 1))
            if next_level() is None:
                g.send("shot stuck_%d" % n)
                g.sync()
                report(n + 1, False, "the win popup's next did not start level %d" % (n + 1), 0)
                return
            base = next_level()
            # The gift opens half a second into a level's start (when it opens at all),
            # an advert between levels at once: wait them out, then close them, as a player would.
            g.wait_for(lambda: any(t == "popup Gift" for t, _ in g.lines[base:]), GIFT_WAIT)
            if g.find("popup Sdk", base) is not None and not close_advert(g, base, n + 1):
                report(n + 1, False, "an advert opened and its close button never showed", 0)
                return
            if any(t == "popup Gift" for t, _ in g.lines[base:]):
                got = g.wait_for(lambda: any(t.startswith("button loseit") for t, _ in g.lines[base:]), 10)
                if not got:
                    report(n + 1, False, "the gift opened and its lose-it button never showed", 0)
                    return
                g.send("shot gift_%d" % (n + 1))
                at = [t for t, _ in g.lines[base:] if t.startswith("button loseit")][-1].split()[2]
                g.send("click %d %d" % tuple(int(round(float(v))) for v in at.split(",")))
                g.sync()
                time.sleep(0.8)
                g.poll()
                print("level %d: the gift opened at the start; closed by its lose-it button" % (n + 1))
                # The popup's line stays in the log; play on from here.
                g.lines[base:] = [l for l in g.lines[base:] if l[0] != "popup Gift"]
    finally:
        g.close()


def close_advert(g, since, n):
    """Closes the full-screen advert shown since line `since` by its close button."""
    if not g.wait_for(lambda: g.find("button advertclose", since) is not None, 10):
        return False
    g.send("shot advert_%d" % n)
    at = [t for t, _ in g.lines[since:] if t.startswith("button advertclose")][-1].split()[2]
    g.send("click %d %d" % tuple(int(round(float(v))) for v in at.split(",")))
    g.sync()
    time.sleep(0.8)
    g.poll()
    print("level %d: an advert opened before it; closed by its close button" % n)
    g.lines[since:] = [l if l[0] != "popup Sdk" else ("closed: popup Sdk", l[1]) for l in g.lines[since:]]
    return True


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


SPECIAL = False
SPECIAL_IDS = [2, 5, 8, 12, 14, 20, 127, 136, 142, 163, 167]


def main(argv):
    global SPECIAL
    out = "/tmp/window_play"
    args = list(argv)
    ids = None
    if "--special-levels" in args:
        args.remove("--special-levels")
        SPECIAL, ids = True, SPECIAL_IDS
    if "--special" in args:
        i = args.index("--special")
        SPECIAL = True
        if i + 1 < len(args) and args[i + 1].isdigit():
            ids = [int(args[i + 1])]
            del args[i:i + 2]
        else:
            args = []
    do_chain = "--chain" in args
    if do_chain:
        args.remove("--chain")
    if "--solution" in args:
        i = args.index("--solution")
        if i + 1 >= len(args):
            args = []
        else:
            SOLUTIONS.update(read_solutions(args[i + 1]))
            del args[i:i + 2]
    if "--out" in args:
        i = args.index("--out")
        if i + 1 >= len(args):
            args = []
        else:
            out = args[i + 1]
            del args[i:i + 2]
    if ids is None and (not args or len(args) > 2 or not all(a.isdigit() for a in args)):
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    first = ids[0] if ids else int(args[0])
    last = ids[-1] if ids else (int(args[1]) if len(args) == 2 else first)
    os.makedirs(out, exist_ok=True)
    tally = {"won": 0, "failed": 0}

    def report(n, won, why, seconds):
        if won:
            tally["won"] += 1
            print("level %d: won in the window in %.1f s (game time)" % (n, seconds))
        else:
            tally["failed"] += 1
            print("level %d: NOT won in the window (%s)" % (n, why))
        sys.stdout.flush()

    if do_chain and not ids:
        chain(first, last, out, report)
    else:
        for n in (ids or range(first, last + 1)):
            wall0 = time.time()
            won, why, seconds = play(n, out)
            report(n, won, why, seconds)
            print("  (%.0f s of wall clock)" % (time.time() - wall0))
    print("%d won, %d not won; screenshots and logs in %s" % (tally["won"], tally["failed"], out))
    return 0 if tally["failed"] == 0 and tally["won"] == (len(ids) if ids else last - first + 1) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
