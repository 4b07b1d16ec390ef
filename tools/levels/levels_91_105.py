"""Levels 91 to 105 (night rooftops): the thief, the night visitor, the rival climber, the natives that
walk, the catch that shows no flinch and the small behaviours, each in a level of its own, then together.

    python3 tools/levels/levels_91_105.py                 write every level and its wrong paths
    python3 tools/levels/levels_91_105.py 91 93 --check   write and check some of them
"""
import sys

import levelkit_b
from levelkit_b import Level, level, r2, main as kit_main

levelkit_b.THEMES["rooftops"] = {"look": "rooftops", "ground": [0.3, 0.28, 0.4, 1],
                                 "deco": ["Tree", "Bush", "Grass", "Flower", "Rock"], "clouds": 0}

# the roof's ridge, where everything on the ground stands
ROOF = -7.5


def night(L, figures=((-1.6, 1), (4.6, -1)), deco_x=(-4.6, -3.0, -0.4, 2.3, 4.9), moon=(3.2, 7.0), skip=()):
    """Dresses a rooftop level: its decor and edges, the moon up in the sky instead of clouds."""
    L.dress(figures=figures, deco_x=deco_x, clouds=[(0, 0)], skip=skip)
    L.children[:] = [c for c in L.children if c.get("prefab") != "Prefabs/Deco/Cloud"]
    L.prefab("sky", "Prefabs/Deco/NightSky", 0.0, -0.3)
    if moon:
        L.prefab("moon", "Prefabs/Deco/Moon", moon[0], moon[1], scale=[0.8, 0.8])


def step(L, x, y=-2.4, width=1.6):
    """The pad on a small step, its top well over the roof: only a body that lands on it wins."""
    L.ledge("step", x, r2(y - 0.25), r2(width / 3.0))
    L.pad(x, y)


def chimney(L, cid, x, top, width=0.5):
    """A brick stack from the roof up to `top`: something stands on it."""
    h = top - ROOF
    return L.wall(cid, x, r2(ROOF + h / 2), width, r2(h / 3.9))


def thief(L, cid, start, route, speed=3.0):
    """A thief waiting at `start`; he runs his route once the character first moves and stays at its end."""
    pts = []
    for k, (x, y) in enumerate(route):
        L.point("%s_p%d" % (cid, k), x, y)
        pts.append("#%s_p%d" % (cid, k))
    return L.trap(cid, "Thief", start[0], start[1], "TrapNormal",
                  overrides={"#root/TrapTheft": {"listTf": pts, "speed": speed}})


@level
def L91():
    L = Level(91, "Stop, thief!",
              "a climb from the lower left to the golden pegs up on the right; a thief waits by the chimney on the"
              " right and runs up onto it at the first move, right where the body hangs from the peg nearest the"
              " golden pegs, so the way goes up the left first, and a coin hangs high above the middle.",
              theme="rooftops")
    L.node("n0", -1.6, -3.0, hand=True)
    L.node("n1", -3.4, -3.0, hand=True)
    L.node("m", 1.2, 1.0)
    L.node("d", -3.0, 2.4)
    L.finish("f0", 4.0, 4.2)
    L.finish("f1", 2.2, 4.4)
    step(L, 3.1)
    L.coins("coins", [(0.4, 6.0)])
    chimney(L, "stack", 0.6, -3.4)
    j = thief(L, "thief", (4.6, -6.9), [(0.6, -6.9), (0.6, -2.85)])
    L.start("n0", "n1")
    L.hint("n0", "d", 0.3)
    L.hint("n1", "f0", -0.2, via=[(0.4, 6.0)])
    L.hint("d", "f1", -0.3)
    L.wrong("the peg nearest the golden pegs", [("n1", "m"), "wait"], "trap", trap="Normal", index=j)
    L.wrong("straight up the left, no coin", [("n0", "d"), ("n1", "f0"), ("d", "f1")], "item-loss")
    night(L, figures=((4.4, -1), (-4.6, 1)), deco_x=(None, -1.0, None, None, None))
    return L


def main(argv):
    return kit_main(argv, 91, 105)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
