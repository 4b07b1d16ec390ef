"""Levels 25 to 30: the saw blade, a breather, the laser with its ray and bar, the balloon, the lever with
the loose stone and the native guard, and the security guard on his round; each introduced on its own.

    python3 tools/levels/levels_25_30.py                 write all six and their wrong paths
    python3 tools/levels/levels_25_30.py 27 --check      write and check one (or a range: 25 30)
"""
import math
import sys

from levelkit import THEMES, Level, arc, level
from levelkit import main as kit_main

# A heath at dusk's edge: ochre grass, rocks and bushes.
THEMES["heath"] = {"look": "heath", "ground": [0.72, 0.7, 0.42, 1], "deco": ["Bush", "Rock", "Grass", "Tree", "Rock"], "clouds": 2,
                   "tint": [0.95, 0.9, 0.78, 1]}


def step_pad(L, x, width=1.6):
    """The pad on a small step whose top is 4.9 above the grass: only a body that lands on it wins."""
    L.ledge("step", x, -2.65, width / 3.0)
    L.pad(x, -2.4)


@level
def L25():
    L = Level(25, "Cutting it close",
              "the saw blade: it sweeps to and fro on a short rail at the low point of the straight reach to the "
              "golden pegs, where the body swings through; the high peg carries it over the blade.", theme="heath")
    L.node("n0", -4.2, 4.2, hand=True)
    L.node("n1", -2.4, 4.4, hand=True)
    L.node("high", -1.4, 6.9)
    L.finish("f0", 1.8, 1.4)
    L.finish("f1", 3.6, 1.4)
    step_pad(L, 2.7)
    i = L.saw("saw", (-0.4, 1.6), (-2.0, 1.6))  # short, so the blade is never far from the low point
    L.start("n0", "n1")
    L.hint("n1", "high", 0.3)
    L.hint("n0", "f0", 0.3)
    L.hint("high", "f1", -0.3)
    L.wrong("straight for the golden pegs", [("n1", "f0"), ("n0", "f1")], "trap", trap="SawBlade", index=i)
    L.wrong("let go at once", [("n0", (-4.2, 1.2))], "trap", trap="SawBlade", index=i)
    L.dress(figures=((-3.4, 1), (4.6, -1)), deco_x=(-4.6, None, 0.4, None, 4.9))
    return L


@level
def L26():
    L = Level(26, "Hat trick",
              "a breather on the gem: it floats high over the start, and the near hand fetches it with a loop on its "
              "way to the golden pegs; two reaches and a level swing win, the plain reach leaves it hanging.",
              theme="heath")
    L.node("n0", -3.8, 4.0, hand=True)
    L.node("n1", -2.0, 4.0, hand=True)
    L.finish("f0", 1.6, 4.0)
    L.finish("f1", 3.4, 3.8)
    step_pad(L, 2.5)
    L.gem("gem", -1.6, 7.0)
    L.start("n0", "n1")
    L.hint("n1", "f0", 0.3, via=[(-1.8, 6.2), (-1.6, 7.0), (-0.6, 6.4)])
    L.hint("n0", "f1", 0.2)
    L.wrong("a level reach", [("n1", "f0"), ("n0", "f1")], "item-loss")
    L.wrong("let go at once", [("n0", (-3.8, 1.2))], "drop-loss")
    L.dress(figures=((-1.0, 1), (4.4, -1)), deco_x=(-4.6, -3.0, None, 1.0, 4.9))
    return L


# The box on the grass between the start and the golden pegs; its beam climbs straight up, a wall of light no
# hand or body gets across while it burns. The bar slides over its mouth from the left.
LASER = (0.6, -7.2)
RAY = (-4.6, -2.9)  # in reach of a hand only while the other holds the left peg
BAR0, BAR1 = (-1.6, -6.4), (0.6, -6.4)


@level
def L27():
    L = Level(27, "Beam me down",
              "the laser and its ray: a beam climbs from the grass straight up the middle of the room, between the "
              "start and the golden pegs; the ray emitter low under the start aims its own pale beam at the bar by the "
              "laser's foot, and a hand swooping down through it on its way across sends the bar over the laser's "
              "mouth. The high peg is a lure: it goes nowhere the ray does not.",
              theme="heath")
    L.node("n0", -4.2, 4.4, hand=True)
    L.node("n1", -2.4, 4.4, hand=True)
    L.node("mid", -1.2, 6.6)
    L.finish("f0", 2.2, 1.6)
    L.finish("f1", 4.0, 1.6)
    step_pad(L, 3.1)
    i = L.trap("laser", "Laser", LASER[0], LASER[1], "TrapLazer", rotation=90)
    # The ray's beam points at the bar it drives, so it reads as the bar's switch, not as another laser.
    dx, dy = BAR0[0] - RAY[0], BAR0[1] - RAY[1]
    length = math.hypot(dx, dy)
    L.prefab("ray", "Prefabs/Objects/Ray", RAY[0], RAY[1], name="ray",
             overrides={"#root/FeatureRay": {"thanhChan": "#rbar", "point0": "#rbar0", "point1": "#rbar1"},
                        "#beam": {"rotation": round(math.degrees(math.atan2(dy, dx)), 1),
                                  "scale": [round((length - 0.5) / 2.0, 2), 0.6]}})
    L.prefab("rbar", "Prefabs/Objects/Bar", BAR0[0], BAR0[1], rotation=90, name="rbar")
    L.point("rbar0", *BAR0)
    L.point("rbar1", *BAR1)
    L.start("n0", "n1")
    L.hint("n1", "f0", 0.2, via=[RAY])
    L.hint("n0", "f1", 0.2)
    L.wrong("straight for the golden pegs", [("n1", "f0"), ("n0", "f1")], "trap", trap="Lazer", index=i)
    L.wrong("the high peg, but not the ray", [("n1", "mid"), ("n0", "f0"), ("mid", "f1")], "trap", trap="Lazer",
            index=i)
    L.wrong("let go at once", [("n0", (-4.2, 1.2))], "drop-loss")
    L.wrong("the ray, then let go", [("n1", [RAY], "mid"), ("n0", (-3.4, 2.4))], "drop-loss")
    L.dress(figures=((-4.0, 1), (4.6, -1)), deco_x=(-4.6, None, None, None, 4.9))
    return L


@level
def L29():
    L = Level(29, "Up, up and away",
              "the balloon: it carries a peg from beside the start up towards the golden pegs, which are out of "
              "reach from down here; ride it, and get off before it pulls the arms apart.", theme="heath")
    L.node("n0", -4.6, -1.0, hand=True)
    L.node("n1", -3.0, -1.0, hand=True)
    L.finish("f0", 1.6, 6.4)
    L.finish("f1", 3.6, 6.0)
    # a plain peg between the golden pegs: the nearest hold to them, and a moment lost on the ride
    L.node("cosy", 2.6, 5.4)
    step_pad(L, 2.6)
    L.thing({"id": "balloon", "prefab": "Prefabs/Objects/Balloon", "position": [-1.0, -0.4], "name": "balloon",
             "overrides": {"#root/BalloonHandle": {"pos0": "#bp0", "pos1": "#bp1", "node": "#b/Node"}},
             "children": [{"id": "b", "prefab": "Prefabs/Node", "position": [0, 0]}]})
    L.nodes.append("b")
    L.pos["b"] = (-1.0, 0.2)
    L.point("bp0", -1.0, -0.4)
    L.point("bp1", -1.0, 6.8)
    L.start("n0", "n1")
    L.hint("n1", "b", 0.3)
    L.hint("n0", "f0", 0.2)
    L.hint((-1.0, 1.6), "f1", -0.2)  # the balloon has carried the hand this far when the third move starts
    L.wrong("ride it to the top", [("n1", "b"), "wait", "wait"], "overstretch")
    L.wrong("let go at once", [("n1", (-3.0, -4.0))], "drop-loss")
    L.dress(figures=((-3.6, 1), (4.6, -1)), deco_x=(-4.6, None, 0.6, None, 4.9))
    return L


@level
def L28():
    L = Level(28, "Rock, paper, native",
              "the lever, the loose stone and the native guard: the start hangs high on the right, the golden pegs "
              "low on the left over the pad's step, where the native stands; a hand swung down through the lever "
              "under the middle peg slides the shelf from under the stone above him, and the stone takes care of "
              "him. Without it, the drop from the golden pegs lands in his arms.",
              theme="heath")
    L.node("n0", 2.6, 7.0, hand=True)
    L.node("n1", 4.2, 7.0, hand=True)
    L.node("mid", 0.4, 3.0)
    L.finish("f0", -4.8, 0.6)
    L.finish("f1", -2.8, 0.4)
    step_pad(L, -3.8, 2.0)
    i = L.trap("native", "Native", -3.8, -2.4, "TrapNative")
    L.thing({"id": "stone", "prefab": "Prefabs/Traps/Stone", "position": [-3.8, 4.6]})
    L.prefab("shelf", "Prefabs/Objects/Bar", -3.8, 4.2, rotation=90, name="shelf")
    L.point("shelf0", -3.8, 4.2)
    L.point("shelf1", -6.2, 4.2)
    L.prefab("lever", "Prefabs/Objects/LeverSwitch", 1.4, 0.4, name="lever",
             overrides={"#root/FeatureSwith": {"thanhChan": "#shelf", "point0": "#shelf0", "point1": "#shelf1",
                                               "isOneTurn": True}})
    L.start("n0", "n1")
    L.hint("n1", "mid", 0.3, via=[(1.4, 0.4)])
    L.hint("n0", "f1", 0.3)
    L.hint("mid", "f0", -0.3)
    L.wrong("the middle peg, but not the lever", [("n1", "mid"), ("n0", "f1"), ("mid", "f0")], "trap",
            trap="Native", index=i)
    L.wrong("let go at once", [("n1", (4.2, 4.0))], "drop-loss")
    L.dress(figures=((1.4, -1), (4.6, -1)), deco_x=(None, None, -0.4, None, 4.9))
    return L


@level
def L30():
    L = Level(30, "The night watch",
              "the security guard walks his round on the boardwalk in the middle of the room, back and forth; the "
              "start hangs low on the left and the golden pegs high on the right over a shelf with the pad. The low "
              "pegs are the short way across, and a body hanging from them hangs over the boardwalk and meets his "
              "head; the high peg keeps it clear.",
              theme="heath")
    L.node("n0", -4.8, -0.4, hand=True)
    L.node("n1", -3.2, -0.2, hand=True)
    L.node("low", 0.0, 1.2)
    L.node("low2", 2.4, 1.8)
    L.node("up", -1.0, 5.6)
    L.finish("f0", 3.6, 5.0)
    L.finish("f1", 5.0, 5.2)
    L.ledge("walk", 0.0, -2.45, 3.0 / 3.0)
    # the pad on a shelf above the body's hanging height: a landing on the boardwalk is too far from it
    L.ledge("shelf", 4.3, 1.75, 1.6 / 3.0)
    L.pad(4.3, 2.0)
    i = L.trap("guard", "Security", -1.0, -2.2, "TrapSercurity", name="guard",
               components=[{"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
                           {"type": "MovePosition", "fields": {"pos0": "#g0", "pos1": "#g1", "speed": 2.0, "isFacing": True}}])
    L.point("g0", -1.0, -2.2)
    L.point("g1", 1.0, -2.2)
    L.start("n0", "n1")
    L.hint("n1", "up", 0.3)
    L.hint("n0", "f0", 0.3)
    L.hint("up", "f1", -0.3)
    L.wrong("across the low pegs", [("n0", "low2"), ("n1", "f0"), ("low2", "f1")], "trap", trap="Sercurity", index=i)
    L.wrong("let go at once", [("n0", (-4.8, -2.6))], "drop-loss")
    L.dress(figures=((-4.6, 1), (2.6, -1)), deco_x=(-4.8, None, None, 1.8, None))
    return L


def main(argv):
    return kit_main(argv, 25, 30)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
