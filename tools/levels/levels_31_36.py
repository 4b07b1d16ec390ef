"""Levels 31 to 36: the last new things before the combinations of 37 on, one a level,
each hard one followed by a rest: the ending lamp, the security camera, the bat, the
bomb on its conveyor, the girl, and the bird that lays eggs.

    python3 tools/levels/levels_31_36.py                 write every level and its wrong paths
    python3 tools/levels/levels_31_36.py 31 33 --check   write and check some of them

"""
import sys

from levelkit import Level, level
from levelkit import main as kit_main

# The look of 31-36: a meadow at the end of the day, between the green of 13-24 and the orchard of 37.
MEADOW_EVENING = {"look": "meadow", "ground": [0.5, 0.74, 0.46, 1], "deco": ["Bush", "Tree", "Flower", "Grass", "Rock"], "clouds": 2,
                  "tint": [0.96, 0.9, 0.82, 1]}

def step(L, x, width=1.6):
    """The small step that holds the pad, its top 4.9 units above the grass: only a body that lands on it wins."""
    L.ledge("step", x, -2.65, round(width / 3.0, 3))
    L.pad(x, -2.4)


def new(n, title, comment):
    L = Level(n, title, comment, theme="orchard")
    L.theme = MEADOW_EVENING
    return L


@level
def L31():
    L = new(31, "Leave the light on",
            "the ending lamp: it stands by the pad and, on a loss, shows which of the two stars came along. The"
            " climb hangs low on the left, the golden pegs high on the right over a shelf; the plain climb takes"
            " neither star, each wants a swoop of its own on the way.")
    L.node("n0", -4.6, -1.0, hand=True)
    L.node("n1", -3.0, -1.0, hand=True)
    L.node("up", 0.0, 3.0)
    L.finish("f0", 2.4, 5.8)
    L.finish("f1", 3.8, 5.8)
    L.ledge("shelf", 3.1, 2.35, round(1.6 / 3.0, 3))
    L.pad(3.1, 2.6)
    L.stars("stars", [(-2.2, 3.8), (1.0, 6.4)], slots_y=7.3)
    L.lamp(4.4, -6.8, shown=[(4.1, -6.0), (4.7, -6.0)])
    L.start("n0", "n1")
    L.hint("n1", "up", 0.2, via=[(-2.2, 3.8)])
    L.hint("n0", "f0", 0.0, via=[(1.0, 6.4)])
    L.hint("up", "f1", -0.2)
    L.wrong("straight up", [("n1", "up"), ("n0", "f0"), ("up", "f1")], "star-loss")
    L.wrong("let go at once", [("n0", (-4.6, -4.0))], "drop-loss")
    L.dress(figures=((-1.4, 1), (1.0, -1)), deco_x=(-4.6, -3.2, None, None, None))
    return L


@level
def L32():
    L = new(32, "Smile for the camera",
            "the security camera: it watches the fall from the golden pegs to the pad. Its switch hangs by the"
            " start, so the first move is back, not forward: touch it, then cross.")
    L.node("n0", -4.2, 4.6, hand=True)
    L.node("n1", -2.6, 4.6, hand=True)
    # more than a sweep from the switch: a hand holding a golden peg cannot fetch it on the way
    L.finish("f0", 3.2, 2.8)
    L.finish("f1", 4.9, 2.8)
    # the pad on a small step right under the golden pegs: only their drop, the one the camera sees, lands on it
    step(L, 4.05)
    # The switch (the camera's own root) is a lever by the start; the camera itself is on the far side,
    # looking left across the fall. The root is turned round, so its children sit at minus their offsets.
    L.prefab("cam", "Prefabs/Objects/SecurityCamera", -4.6, 1.0, rotation=180, name="cam",
             overrides={"#view": {"position": [-10.4, 4.2]}, "#lose": {"position": [-9.0, 3.8]}})
    L.features.append("#cam/FeatureCamera")
    L.start("n0", "n1")
    # back down through the switch and on across in one drag, then the other hand
    L.hint("n0", "f0", 0.0, via=[(-4.6, 2.6), (-4.6, 1.0), (-2.0, 1.6)])
    L.hint("n1", "f1", 0.3)
    L.wrong("straight across", [("n1", "f0"), ("n0", "f1")], "trap", trap="View")
    L.wrong("the switch, then let go", [("n0", [(-4.6, 2.6), (-4.6, 1.0), (-4.2, 2.8)], "n0"),
                                        ("n1", (-2.4, 1.4))], "drop-loss")
    L.dress(figures=((-2.8, 1), (0.2, -1)), deco_x=(-4.6, None, None, 3.6, None))
    return L


BAT = (4.8, -4.4, 1.5)  # it roosts under the golden pegs


@level
def L33():
    L = new(33, "Bats don't wait",
            "a rest, and the bat: it roosts under the golden pegs, wakes at the first move and comes for the body."
            " The golden pegs are four reaches away, right by its roost; the quick way is one reach to the peg over"
            " the pad and letting go.")
    L.node("n0", -4.2, 3.6, hand=True)
    L.node("n1", -2.6, 3.6, hand=True)
    L.node("over", 2.2, 4.8)
    L.node("s0", -0.2, 1.4)
    L.node("s1", 1.6, 0.2)
    L.finish("f0", 3.6, -2.0)
    L.finish("f1", 5.0, -1.6)
    L.pad(3.4)
    bx, by, speed = BAT
    i = L.trap("bat", "Bat", bx, by, "TrapNormal", overrides={"#root/TrapDracula": {"speed": speed}})
    L.start("n0", "n1")
    L.hint("n1", "over", 0.3)
    L.hint("n0", (-4.0, 1.2), 0.0)
    L.wrong("the golden pegs the long way", [("n1", "s0"), ("n0", "s1"), ("s0", "f0"), ("s1", "f1")],
            "trap", trap="Normal", index=i)
    L.wrong("let go at once", [("n0", (-4.4, 1.2))], "drop-loss")
    L.dress(figures=((-1.6, 1), (0.6, -1)), deco_x=(-4.6, -3.0, None, None, None))
    return L


@level
def L34():
    L = new(34, "Handle with care",
            "the bomb on its conveyor: a belt carries bombs across the straight way to the golden pegs and drops"
            " them off its end. Over the belt the body hangs right among them; the way is underneath.")
    L.node("n0", -4.2, 4.0, hand=True)
    L.node("n1", -2.6, 4.0, hand=True)
    L.node("top", -0.4, 6.8)
    L.node("top2", 2.0, 6.8)
    L.node("low", -1.8, 0.6)
    L.node("low2", -0.2, -0.2)
    L.finish("f0", 3.6, 3.4)
    L.finish("f1", 5.0, 3.8)
    # The pad stands on a high shelf: a body flung from under the belt passes below it.
    L.ledge("shelf", 4.4, -0.65, 0.6)
    L.pad(4.4, -0.4)
    # The front bomb starts further back than the prefab has it: the first one drops off the end only
    # after the way underneath has passed the end's column.
    L.prefab("belt", "Prefabs/Traps/BombConveyor", 0.4, 3.4, name="belt",
             overrides={"#b1": {"position": [-1.6, 0.6]}, "#b2": {"position": [0.4, 0.6]}})
    i = len(L.traps)
    L.traps += ["#belt:b1/TrapBoom", "#belt:b2/TrapBoom"]
    L.start("n0", "n1")
    L.hint("n1", "low", -0.2)
    L.hint("n0", "low2", -0.3)
    L.hint("low", "f0", -0.2)
    L.hint("low2", "f1", -0.2)
    L.wrong("straight across", [("n1", "f0")], "trap", trap="Boom", index=i)
    L.wrong("over the top", [("n1", "top"), ("n0", "top2")], "trap", trap="Boom", index=i)
    L.wrong("let go under the belt", [("n1", "low"), ("n0", (-4.0, 1.4))], "drop-loss")
    L.dress(figures=((-1.8, 1), (2.2, -1)), deco_x=(-4.6, -3.2, None, None, None))
    return L


@level
def L35():
    L = new(35, "This seat is taken",
            "a rest, and the girl: she sits on the wide step by the pad and wants to be left alone. The start hangs"
            " high on the left, the golden pegs low on the right; the low peg by her is nearest and lets the body"
            " sink onto her, and so does any drop before both golden pegs. The high peg keeps the body over her head.")
    L.node("n0", -3.6, 7.0, hand=True)
    L.node("n1", -2.0, 7.0, hand=True)
    L.node("over", 0.0, 4.4)
    L.node("low", 0.6, 0.4)
    L.finish("f0", 3.2, 0.4)
    L.finish("f1", 4.6, 0.4)
    L.ledge("step", 3.0, -2.65, round(3.6 / 3.0, 3))
    L.pad(3.9, -2.4)
    i = L.trap("girl", "Girl", 1.6, -2.4, "TrapGirl", scale=[0.9, 0.9])
    L.start("n0", "n1")
    L.hint("n0", "over", 0.3)
    L.hint("n1", "f0", -0.2)
    L.hint("over", "f1", 0.2)
    L.wrong("the low peg by her", [("n0", "low"), ("n1", "f0")], "trap", trap="Girl", index=i)
    L.wrong("let go before the golden pegs", [("n0", "over"), ("n1", "f0"), ("over", (0.4, 2.0))],
            "trap", trap="Girl", index=i)
    L.wrong("let go at once", [("n0", (-3.6, 4.2))], "drop-loss")
    L.dress(figures=((-3.0, 1),), deco_x=(-4.6, None, -1.4, None, None))
    return L


GLOVES = [(1.8, 0.6, -1)]


@level
def L36():
    L = new(36, "Keep your guard up",
            "the boxing glove: it punches out of its crate right where the body hangs on the short way to the"
            " golden pegs. The long way climbs the left first, out of its reach.")
    L.node("n0", -4.2, -1.0, hand=True)
    L.node("n1", -2.6, -1.0, hand=True)
    L.node("s1", -0.8, 0.4)
    L.node("s2", -3.0, 2.8)
    L.finish("f0", 3.0, 5.0)
    L.finish("f1", 4.6, 5.2)
    L.ledge("shelf", 3.8, 1.15, 0.6)
    L.pad(3.8, 1.4)
    # The crate stands on a post; whatever lands on top of it meets the glove first.
    L.wall("post", 2.45, -3.65, 0.4, 1.925)
    first = len(L.traps)
    for k, (gx, gy, face) in enumerate(GLOVES):
        L.trap("glove%d" % k, "Boxing", gx, gy, "TrapBoxing", scale=[face, 1])
    L.start("n0", "n1")
    L.hint("n0", "s2", 0.2)
    L.hint("n1", "f0", -0.2)
    L.hint("s2", "f1", -0.2)
    L.wrong("the short way", [("n1", "s1"), ("n0", "f0"), ("s1", "f1")], "trap", trap="Boxing", index=first)
    L.wrong("let go at once", [("n0", (-4.4, -3.6))], "drop-loss")
    L.extra_fields["loop_Win"] = False  # the last of the twelve ends on its win pose
    L.dress(figures=((-2.0, 1), (3.8, -1)), deco_x=(-4.6, None, None, None, 4.9))
    return L


def main(argv):
    return kit_main(argv, 31, 36)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
