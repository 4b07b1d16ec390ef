"""Levels 106 to 120, the end of the game: every trap, spawner and mover met so far, two or
three to a puzzle, rising to the hardest levels near 120 with a rest after each hard one.

    python3 tools/levels/levels_106_120.py                  write every level and its wrong paths
    python3 tools/levels/levels_106_120.py 106 110 --check  write and check some of them
"""
import sys

from levelkit_b import THEMES, Level, level, r2
from levelkit_b import main as kit_main

THEMES.setdefault("heath", {"look": "heath", "ground": [0.72, 0.7, 0.42, 1],
                            "deco": ["Bush", "Rock", "Grass", "Tree", "Rock"], "clouds": 2, "tint": [0.95, 0.9, 0.78, 1]})
THEMES.setdefault("meadow", {"look": "meadow", "ground": [0.5, 0.74, 0.46, 1],
                             "deco": ["Bush", "Tree", "Flower", "Grass", "Rock"], "clouds": 2,
                             "tint": [0.96, 0.9, 0.82, 1]})


def step(L, x, y=-2.4, width=1.6):
    """The pad on a small step: only a body that lands on it wins."""
    L.ledge("step", x, r2(y - 0.25), r2(width / 3.0))
    L.pad(x, y)


def roof(L, x, y, width=2.0):
    """The pad on a ledge whose top is at y, right under the golden pegs: only their drop lands on it."""
    L.ledge("roof", x, r2(y - 0.25), r2(width / 3.0))
    L.pad(x, y)


def egg_bird(L, cid, x, y, gravity=0.25):
    """A bird hovering at (x, y) that lays an egg every 4 s; the eggs sink straight down slowly enough
    to be seen coming (about 5 units in their 2 s of fall), hang a moment and are gone."""
    L.prefab(cid, "Prefabs/Traps/EggBird", x, y, name=cid,
             overrides={"#egg/Rigidbody2D": {"gravityScale": gravity}})
    # the hidden egg is the template: its copies catch
    L.traps.append("#%s:egg/TrapEggs" % cid)
    return len(L.traps) - 1


def walker(L, cid, kind, comp, a, b, speed, delay=0.2, facing=True, **kw):
    """A trap walking back and forth from a to b."""
    L.point(cid + "_a", a[0], a[1])
    L.point(cid + "_b", b[0], b[1])
    mover = {"type": "MoveObject", "fields": {"pos0": "#%s_a" % cid, "pos1": "#%s_b" % cid, "speed": speed,
                                              "delayStart": delay, "isFacing": facing}}
    return L.trap(cid, kind, a[0], a[1], comp, components=[mover], **kw)


@level
def L106():
    L = Level(106, "Heads up",
              "a climb from the low left to golden pegs up in the middle; a bird hovers over the right edge and"
              " lays an egg every few seconds on the peg nearest the golden pegs. The way goes up the left.",
              theme="quarry")
    L.node("n0", -3.4, -3.0, hand=True)
    L.node("n1", -1.6, -3.0, hand=True)
    L.node("t", 4.4, 1.2)
    L.node("a", -2.6, 2.6)
    L.finish("f0", 1.6, 5.0)
    L.finish("f1", 3.4, 5.2)
    roof(L, 2.5, 1.4)
    i = egg_bird(L, "bird", 4.4, 3.6)
    L.start("n0", "n1")
    L.hint("n0", "a", 0.2)
    L.hint("n1", "f0", -0.2)
    L.hint("a", "f1", 0.2)
    L.wrong("the peg under the bird", [("n0", "t"), "wait"], "trap", trap="Eggs")
    L.wrong("let go at once", [("n0", (-3.4, -5.0))], "drop-loss")
    L.dress(figures=((-4.4, 1), (4.6, -1)), deco_x=(-4.6, None, 0.4, None, None), clouds=[(-3.2, 6.6)])
    return L


def main(argv):
    return kit_main(argv, 106, 120)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
