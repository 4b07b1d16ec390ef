"""Levels 106 to 120, the end of the game: every trap, spawner and mover met so far, two or
three to a puzzle, rising to the hardest levels near 120 with a rest after each hard one.

    python3 tools/levels/levels_106_120.py                  write every level and its wrong paths
    python3 tools/levels/levels_106_120.py 106 110 --check  write and check some of them
"""
import sys

from levelkit import THEMES, Level, level, r2
from levelkit import main as kit_main
from levelkit import LEVELS

import levels_61_75  # noqa: F401  (registers the canyon look)
import levels_76_90  # the harbour looks and what stands behind them
import levels_91_105  # the rooftops look and its night sky

THEMES.setdefault("heath", {"look": "heath", "ground": [0.72, 0.7, 0.42, 1],
                            "deco": ["Bush", "Rock", "Grass", "Tree", "Rock"], "clouds": 2, "tint": [0.95, 0.9, 0.78, 1]})
THEMES.setdefault("meadow", {"look": "meadow", "ground": [0.5, 0.74, 0.46, 1],
                             "deco": ["Bush", "Tree", "Flower", "Grass", "Rock"], "clouds": 2,
                             "tint": [0.96, 0.9, 0.82, 1]})


def step(L, x, y=-2.4, width=1.6):
    """The pad on a small step: only a body that lands on it wins."""
    L.ledge("step", x, r2(y - 0.25), r2(width / 3.0))
    L.pad(x, y)


def offset_idle(L, *ids):
    """Starts the idle of these bystanders at a random frame, so two of them side by side do not sway in step."""
    for c in L.children:
        if c.get("id") in ids:
            c.setdefault("components", []).append({"type": "DelayAnimation"})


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


def bird(L, cid, a, b, speed, delay=0.2):
    """A bird flying its round from a to b and back: it swoops at a character it touches."""
    L.point(cid + "_a", a[0], a[1])
    L.point(cid + "_b", b[0], b[1])
    mover = {"type": "MoveObject", "fields": {"pos0": "#%s_a" % cid, "pos1": "#%s_b" % cid, "speed": speed,
                                              "delayStart": delay, "isFacing": True}}
    return L.trap(cid, "Bird", a[0], a[1], "TrapBird", components=[mover],
                  overrides={"#root/TrapBird": {"moveObject": "#%s/MoveObject" % cid}})


@level
def L106():
    L = Level(106, "Heads up",
              "a climb from the low left to golden pegs up in the middle; a bird hovers over the right edge and"
              " lays an egg every few seconds on the peg nearest the golden pegs. The way goes up the left.",
              theme="canyon")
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


@level
def L107():
    L = Level(107, "Move along",
              "a rest: a climb from the low right to golden pegs up on the left; an officer stands on his post"
              " under the peg nearest them and sends anyone hanging there on their way. Up the right first, and"
              " a coin rides high over the middle.",
              theme="harbour")
    L.rest = True
    L.node("n0", 1.6, -3.0, hand=True)
    L.node("n1", 3.4, -3.0, hand=True)
    L.node("m", -1.2, 1.0)
    L.node("d", 3.0, 2.4)
    L.finish("f0", -4.0, 4.2)
    L.finish("f1", -2.2, 4.4)
    step(L, -3.1)
    L.coins("coins", [(-0.4, 6.0)])
    L.wall("post", -0.6, -5.45, 0.5, 1.03)
    j = L.trap("officer", "Police2", -0.6, -3.4, "#officer:officer/TrapPolice2", scale=[-1, 1])
    L.start("n0", "n1")
    L.hint("n0", "d", -0.3)
    L.hint("n1", "f0", 0.2, via=[(-0.4, 6.0)])
    L.hint("d", "f1", 0.3)
    L.wrong("the peg nearest the golden pegs", [("n1", "m")], "trap", trap="Police2", index=j)
    L.wrong("straight up the right, no coin", [("n0", "d"), ("n1", "f0"), ("d", "f1")], "item-loss")
    L.dress(figures=((-4.4, 1), (4.6, -1)), deco_x=(None, 1.0, None, None, 4.9), clouds=[(3.4, 6.6)])
    return L


def snow_boy(L, cid, x, y, right=True, every=3.0):
    """A snow boy standing at (x, y) throwing a snowball every `every` s along the line 1.3 over his feet."""
    L.prefab(cid, "Prefabs/Traps/SnowBoy", x, y, scale=[-1 if right else 1, 1], name=cid,
             overrides={"#root/TrapSnowBoy": {"time": every}})
    L.traps.append("#%s:ball/TrapSnowBall" % cid)
    return len(L.traps) - 1


@level
def L108():
    L = Level(108, "Snowball fight",
              "a climb from the low right to golden pegs up on the left; a snow boy on a pillar throws a snowball"
              " to the left every second and a half, across everything under the golden pegs. The peg down there is"
              " in his line: go up the right, where he does not throw, and come across over his head.",
              theme="harbour_snow")
    L.node("n0", 1.6, -3.2, hand=True)
    L.node("n1", 3.2, -3.2, hand=True)
    L.node("t", -3.0, 0.9)
    L.node("r", 4.6, 1.6)
    L.node("u", 0.6, 5.6)
    L.finish("f0", -4.4, 5.6)
    L.finish("f1", -2.8, 5.8)
    step(L, -3.6)
    L.ledge("boyledge", 1.1, -0.65, 0.3)
    i = snow_boy(L, "boy", 1.1, -0.4, right=False, every=1.5)
    L.start("n0", "n1")
    L.hint("n0", "r", -0.2)
    L.hint("n1", "u", 0.2)
    L.hint("r", "f0", 0.2)
    L.hint("u", "f1", 0.2)
    L.wrong("the peg in his line", [("n0", "t")], "trap", trap="SnowBall")
    L.wrong("let go at once", [("n0", (1.6, -5.2))], "drop-loss")
    L.dress(figures=((-0.4, 1), (4.6, -1)), deco_x=(None, None, None, 2.6, None), clouds=[(0.4, 7.4)])
    return L

def meteors(L, cid, a, b):
    """A shower: a rock crosses from a to b in 5 s, the next one setting off as it arrives."""
    L.prefab(cid, "Prefabs/Traps/Meteorite", 0, 0, name=cid,
             overrides={"#a": {"position": list(a)}, "#b": {"position": list(b)}})
    L.traps.append("#%s:rock/TrapNormal" % cid)
    return len(L.traps) - 1


def lever(L, cid, at, thing, p0, p1, one_turn=True):
    """A lever at `at` that slides `thing` from p0 to p1 (in a second) when a hand sweeps it."""
    L.point(cid + "0", p0[0], p0[1])
    L.point(cid + "1", p1[0], p1[1])
    L.prefab(cid, "Prefabs/Objects/LeverSwitch", at[0], at[1], name=cid,
             overrides={"#root/FeatureSwith": {"thanhChan": "#" + thing, "point0": "#%s0" % cid,
                                               "point1": "#%s1" % cid, "isOneTurn": one_turn}})


@level
def L109():
    L = Level(109, "Shooting star",
              "a climb from the low right to golden pegs up on the left, and only one peg up there reaches them:"
              " it is parked out of reach at the top right until the lever down by the start brings it over. A"
              " falling star comes down the right edge every five seconds, right through the peg out there.",
              theme="canyon")
    L.node("n0", 1.6, -3.2, hand=True)
    L.node("n1", 3.2, -3.2, hand=True)
    L.node("q", -1.6, -4.2)
    L.node("p", 4.8, 6.8)
    L.node("t", 4.6, -0.4)
    L.finish("f0", -4.2, 4.8)
    L.finish("f1", -2.6, 5.0)
    roof(L, -3.1, 2.2, width=1.6)
    lever(L, "lever", (0.2, -5.2), "p", (4.8, 6.8), (-4.8, 3.0))
    # a falling star every five seconds down the right edge, through the peg out there
    i = meteors(L, "stars", (5.6, 3.2), (4.0, -2.4))
    L.start("n0", "n1")
    L.hint("n0", "q", 0.2, via=[(0.2, -5.2)])  # the lever first: the peg's place is out of reach of the start
    L.hint("n1", (-4.8, 3.0), 0.2)
    L.hint("q", "f0", -0.2)
    L.hint((-4.8, 3.0), "f1", 0.2)
    L.wrong("no lever", [("n0", "q"), ("n1", (-3.0, -5.4))], "drop-loss")
    L.wrong("the peg at the edge", [("n0", "t")], "trap", trap="Normal")
    L.dress(figures=((-0.4, 1), (4.6, -1)), deco_x=(-4.6, None, None, 2.6, None), clouds=[(-3.0, 7.0)])
    return L


@level
def L110():
    L = Level(110, "The long way round",
              "a rest: a climb from the middle to golden pegs at the top left; a bird flies its short round right"
              " through the peg nearest them. Up the right, over the top and across to the golden pegs, where it"
              " never flies.",
              theme="harbour")
    L.rest = True
    L.node("n0", -0.8, -3.4, hand=True)
    L.node("n1", 0.8, -3.4, hand=True)
    L.node("t", -1.9, 0.6)
    L.node("a", 4.6, 0.6)
    L.node("u", 0.6, 5.6)
    L.finish("f0", -4.4, 5.2)
    L.finish("f1", -2.8, 5.4)
    roof(L, -3.6, 1.9)
    i = bird(L, "bird", (-3.6, 1.1), (-0.4, 1.1), 1.4)
    L.start("n0", "n1")
    L.hint("n1", "a", -0.2)
    L.hint("n0", "u", -0.2)
    L.hint("a", "f1", 0.3)
    L.hint("u", "f0", 0.2)
    L.wrong("the peg on the bird's round", [("n0", "t")], "trap", trap="Bird", index=i)
    L.wrong("let go at once", [("n0", (-0.8, -5.4))], "drop-loss")
    L.dress(figures=((-4.2, 1), (4.6, -1)), deco_x=(-4.8, None, 1.4, None, None))
    return L


def thief(L, cid, route, speed):
    """A thief who sets off along `route` (points) at the first move and stays where it ends."""
    for k, (x, y) in enumerate(route[1:]):
        L.point("%s_r%d" % (cid, k), x, y)
    return L.trap(cid, "Thief", route[0][0], route[0][1], "TrapNormal",
                  overrides={"#root/TrapTheft": {"speed": speed,
                                                 "listTf": ["#%s_r%d" % (cid, k) for k in range(len(route) - 1)]}})


@level
def L111():
    L = Level(111, "Beat him to it",
              "a laser's beam crosses the room between the start and the golden pegs, and its switch hangs low on"
              " the right; the moment the first hand moves, a thief sets off along the ledge at the top right for the"
              " far golden peg, and he means to take it. Switch, climb, and both golden pegs before he gets there.",
              theme="rooftops")
    L.node("n0", -3.6, -3.2, hand=True)
    L.node("n1", -2.0, -3.2, hand=True)
    L.node("m", -1.2, 3.4)
    L.finish("f0", 1.8, 6.1)
    L.finish("f1", 3.4, 6.3)
    roof(L, 2.6, 0.9)
    i = L.trap("laser", "Laser", -5.0, -0.4, "TrapLazer")
    L.prefab("toggle", "Prefabs/Objects/ToggleSwitch", 3.8, -2.8, name="toggle",
             overrides={"#root/FeatureOnOff": {"blocker": "#laser"}})
    L.ledge("thiefledge", 4.7, 5.5, 0.4)
    j = thief(L, "thief", [(5.4, 6.3), (3.4, 6.3)], 0.24)
    # an officer on his beat under the switch
    walker(L, "officer", "Police2", "#officer:officer/TrapPolice2", (1.8, -7.5), (5.0, -7.5), 1.0)
    L.start("n0", "n1")
    L.hint("n0", "m", -0.2, via=[(3.8, -2.8)])
    L.hint("n1", "f0", 0.2)
    L.hint("m", "f1", 0.2)
    L.wrong("straight up through the beam", [("n1", "m")], "trap", trap="Lazer", index=i)
    L.wrong("taking it slowly", [("n0", [(3.8, -2.8)], "m"), "wait", ("n1", "f0"), "wait", ("m", "f1")], "trap",
            trap="Normal", index=j)
    L.wrong("let go at once", [("n0", (-3.6, -5.2))], "drop-loss")
    L.dress(figures=((-4.6, 1),), deco_x=(None, -1.0, None, None, None), clouds=[(-3.0, 6.8)])
    return L


def balloon(L, cid, at, top):
    """A balloon at `at` that waits until a hand takes its peg, then rises to `top` at a unit a second."""
    L.thing({"id": cid, "prefab": "Prefabs/Objects/Balloon", "position": list(at), "name": cid,
             "overrides": {"#root/BalloonHandle": {"pos0": "#%s_p0" % cid, "pos1": "#%s_p1" % cid,
                                                   "node": "#%s_peg/Node" % cid}},
             "children": [{"id": cid + "_peg", "prefab": "Prefabs/Node", "position": [0, 0]}]})
    L.nodes.append(cid + "_peg")
    L.pos[cid + "_peg"] = tuple(at)
    L.point(cid + "_p0", at[0], at[1])
    L.point(cid + "_p1", at[0], top)
    return cid + "_peg"


@level
def L112():
    L = Level(112, "Egg run",
              "a climb from the middle to golden pegs at the top right: a bird over the middle lays its eggs on"
              " the peg nearest them, so the way goes up the far left, over the top and back across. A coin waits"
              " in the top corner, and only the high peg's hand reaches it.",
              theme="canyon")
    L.node("n0", -0.8, -3.4, hand=True)
    L.node("n1", 0.8, -3.4, hand=True)
    L.node("t", 2.2, 0.4)
    L.node("a", -4.6, 0.6)
    L.node("u", -1.4, 5.8)
    L.finish("f0", 2.8, 5.4)
    L.finish("f1", 4.4, 5.2)
    roof(L, 4.0, 1.9, width=1.8)
    i = egg_bird(L, "bird", 2.2, 2.8)
    L.coins("coins", [(-4.8, 6.8)])
    L.start("n0", "n1")
    L.hint("n0", "a", 0.2)
    L.hint("n1", "u", 0.2)
    L.hint("a", "f0", -0.3, via=[(-4.8, 6.8)])
    L.hint("u", "f1", -0.2)
    L.wrong("the peg under the bird", [("n1", "t"), "wait"], "trap", trap="Eggs")
    L.wrong("over the top, no coin", [("n0", "a"), ("n1", "u"), ("a", "f0"), ("u", "f1")], "item-loss")
    L.dress(figures=((-3.0, 1), (4.6, -1)), deco_x=(-4.8, None, 1.0, None, None), clouds=[(-3.0, 7.2)])
    return L


@level
def L113():
    L = Level(113, "Short fuse",
              "a rest, and a way down for once: from the top left to golden pegs low on the right. The peg nearest"
              " them has a bomb hung right beside it; the peg up in the middle is the way.",
              theme="harbour")
    L.rest = True
    L.node("n0", -4.4, 6.2, hand=True)
    L.node("n1", -2.8, 6.4, hand=True)
    L.node("m", -0.6, 4.0)
    L.node("t", 0.4, -0.4)
    L.finish("f0", 3.6, 0.6)
    L.finish("f1", 5.0, 0.4)
    step(L, 4.3, -2.2)
    i = L.trap("bomb", "Bomb", 0.4, -1.1, "TrapBoom")
    L.start("n0", "n1")
    L.hint("n0", "m", 0.3)
    L.hint("n1", "f0", 0.3)
    L.hint("m", "f1", 0.2)
    L.wrong("the peg by the bomb", [("n0", "t")], "trap", trap="Boom", index=i)
    L.wrong("let go at once", [("n0", (-4.4, 4.2))], "drop-loss")
    L.dress(figures=((-3.6, 1), (1.6, -1)), deco_x=(-4.8, None, None, 3.0, None))
    return L

def ray(L, cid, at, bar, b0, b1, rotation=None, bar_rotation=None):
    """A ray emitter at `at` that slides the bar `bar` from b0 to b1 when a hand touches it."""
    L.prefab(bar, "Prefabs/Objects/Bar", b0[0], b0[1], rotation=bar_rotation, name=bar)
    L.point(bar + "0", b0[0], b0[1])
    L.point(bar + "1", b1[0], b1[1])
    L.prefab(cid, "Prefabs/Objects/Ray", at[0], at[1], rotation=rotation, name=cid,
             overrides={"#root/FeatureRay": {"thanhChan": "#" + bar, "point0": "#%s0" % bar, "point1": "#%s1" % bar}})


@level
def L114():
    L = Level(114, "One thing after another",
              "a climb from the low right to golden pegs up on the left. The one peg that reaches them is parked in"
              " the top corner until the lever by the start brings it over; a laser's beam crosses under it until"
              " the ray emitter down in the far corner slides a bar over the laser's mouth. Lever first; then the"
              " ray on the way up to the peg; then the golden pegs.",
              theme="rooftops")
    L.node("n0", 1.6, -3.2, hand=True)
    L.node("n1", 3.2, -3.2, hand=True)
    L.node("q", -0.6, -4.0)
    L.node("p", 4.8, 6.8)
    L.finish("f0", -4.2, 4.8)
    L.finish("f1", -2.6, 5.0)
    roof(L, -3.4, 2.1, width=1.6)
    lever(L, "lever", (0.2, -5.2), "p", (4.8, 6.8), (1.6, 2.0))
    i = L.trap("laser", "Laser", 5.0, 0.0, "TrapLazer", rotation=180)
    ray(L, "ray", (-5.2, -6.6), "rbar", (4.5, 1.3), (4.5, 0.0))
    L.start("n0", "n1")
    L.hint("n0", "q", 0.2, via=[(0.2, -5.2)])
    L.hint("n1", (1.6, 2.0), 0.2, via=[(-5.2, -6.6)])
    L.hint("q", "f0", -0.2)
    L.hint((1.6, 2.0), "f1", 0.2)
    L.wrong("lever, then straight up to the peg", [("n0", [(0.2, -5.2)], "q"), ("n1", (1.6, 2.0))], "trap",
            trap="Lazer", index=i)
    L.wrong("no lever", [("n1", [(-5.2, -6.6)], "q"), ("n0", (0.0, -0.6))], "drop-loss")
    L.dress(figures=((-2.4, 1), (4.6, -1)), deco_x=(None, None, -0.8, None, None), clouds=[(-3.0, 7.0)])
    return L


@level
def L115():
    L = Level(115, "Star-crossed",
              "a zigzag climb to golden pegs at the top right, three stars for the lamp in three corners of the"
              " room, each in reach only from one peg of the climb; spikes wait under the left.",
              theme="canyon")
    L.node("n0", -4.4, -3.0, hand=True)
    L.node("n1", -2.8, -3.0, hand=True)
    L.node("a", 2.6, -2.6)
    L.node("b", -4.6, 0.6)
    L.node("c", -0.6, 5.2)
    L.finish("f0", 2.6, 6.6)
    L.finish("f1", 4.2, 6.4)
    roof(L, 3.4, 3.6)
    S1, S2, S3 = (4.8, -5.2), (-4.8, 5.8), (4.8, 1.0)
    L.stars("stars", [S1, S2, S3], slots_y=7.2)
    L.lamp(-1.2, -6.8, shown=[(-1.6, -6.0), (-1.2, -5.8), (-0.8, -6.0)])
    i = L.trap("sp0", "Spikes", -4.0, -7.25, "TrapNormal")
    L.trap("sp1", "Spikes", -2.2, -7.25, "TrapNormal")
    L.start("n0", "n1")
    L.hint("n0", "a", -0.2)
    L.hint("n1", "b", 0.2, via=[S1])
    L.hint("a", "c", 0.2)
    L.hint("b", "f0", 0.2, via=[S2])
    L.hint("c", "f1", -0.2, via=[S3])
    L.wrong("straight up the zigzag", [("n0", "a"), ("n1", "b"), ("a", "c"), ("b", "f0"), ("c", "f1")],
            "star-loss")
    L.wrong("let go at once", [("n0", (-4.4, -5.0))], "trap", trap="Normal", index=i)
    L.dress(figures=((0.2, 1), (1.6, -1)), deco_x=(-4.8, None, None, 3.0, None), clouds=[(-1.0, 7.4)])
    offset_idle(L, "fig1")
    return L


def swaying_bird(L, cid, centre, reach, speed):
    """A bird swaying from side to side, `reach` either way of `centre`, a round every 2*pi/speed seconds."""
    L.point(cid + "_c", centre[0], centre[1])
    sway = {"type": "CircularPath", "fields": {"target": "#%s_c" % cid, "speed": speed, "radius": reach}}
    return L.trap(cid, "Bird", centre[0] + reach, centre[1], "TrapBird", components=[sway])


@level
def L116():
    L = Level(116, "Swinging by",
              "a rest: a climb from the low right to golden pegs up in the middle; a bird sways to and fro right"
              " through the peg nearest them on the left. The way goes up the right.",
              theme="harbour")
    L.rest = True
    L.node("n0", 3.4, -3.0, hand=True)
    L.node("n1", 1.6, -3.0, hand=True)
    L.node("t", -4.6, -0.6)
    L.node("a", 4.2, 1.8)
    L.finish("f0", -1.6, 5.0)
    L.finish("f1", -3.4, 5.2)
    roof(L, -2.5, 1.4)
    i = swaying_bird(L, "bird", (-3.9, -0.3), 1.2, 1.6)
    L.start("n0", "n1")
    L.hint("n0", "a", -0.2)
    L.hint("n1", "f0", 0.2)
    L.hint("a", "f1", -0.2)
    L.wrong("the peg by the bird", [("n0", "t"), "wait"], "trap", trap="Bird", index=i)
    L.wrong("let go at once", [("n0", (3.4, -5.0))], "drop-loss")
    L.dress(figures=((4.4, -1), (-4.6, 1)), deco_x=(4.6, None, -0.4, None, None), clouds=[(3.2, 6.6)])
    return L


@level
def L117():
    L = Level(117, "Knock him out cold",
              "the golden pegs are in plain reach, but a native guards the pad's ledge"
              " under them. A rock sits on a shelf over his head; the lever that slides the shelf lies low by the"
              " spikes, only for a hand whose partner holds the low peg. One piece floats over the start, out of"
              " reach of the low peg, the other over the far golden peg: the first on the way down; the lever with a"
              " swing down and back while the low peg holds; the rock is down before the body comes near him.",
              theme="rooftops")
    L.node("n0", -2.6, 4.6, hand=True)
    L.node("n1", -4.4, 4.4, hand=True)
    L.node("low", 0.0, -1.0)
    L.finish("f0", 4.2, 4.8)
    L.finish("f1", 2.0, 5.0)
    roof(L, 3.1, -1.9, width=1.4)
    i = L.trap("native", "Native", 3.1, -1.9, "TrapNative")
    j = L.trap("sp0", "Spikes", -1.4, -7.25, "TrapNormal")
    L.trap("sp1", "Spikes", 0.4, -7.25, "TrapNormal")
    L.thing({"id": "stone", "prefab": "Prefabs/Traps/Stone", "position": [3.1, 6.83]})
    L.prefab("shelf", "Prefabs/Objects/Bar", 3.1, 6.4, rotation=90, name="shelf")
    lever(L, "lever", (0.2, -5.0), "shelf", (3.1, 6.4), (5.2, 6.4))
    P1, P2 = (-4.8, 6.8), (5.4, 6.4)
    L.pieces("pieces", [P1, P2], icon=(-1.6, 7.2))
    L.start("n0", "n1")
    L.hint("n0", "low", -0.2, via=[P1])
    L.hint("n1", "n0", 0.3, via=[(0.2, -5.0)])
    L.hint("n0", "f1", -0.2)
    L.hint("low", "f0", 0.2, via=[P2])
    L.wrong("straight onto the golden pegs", [("n0", "f1"), ("n1", "f0")], "trap", trap="Native", index=i)
    L.wrong("let go from the low peg", [("n0", "low"), ("n1", (-3.2, 1.6))], "trap", trap="Normal", index=j)
    L.dress(figures=((-3.2, 1), (4.6, -1)), deco_x=(4.9, None, None, None, None))
    return L


@level
def L118():
    L = Level(118, "Lights, camera, lever",
              "a climb from the low left to golden pegs at the top right, the long way round: the peg under them"
              " is parked out of reach until the lever in the top left corner brings it, and only a hand whose"
              " partner holds the high left peg gets up there; so up the left, back down, across; a camera"
              " watches the golden pegs until its switch by the start is touched, and a night guard keeps the"
              " ground.",
              theme="canyon")
    L.node("n0", -1.6, -3.2, hand=True)
    L.node("n1", -3.2, -3.2, hand=True)
    L.node("r", -4.6, 1.6)
    L.node("p", 5.0, -6.4)
    L.finish("f0", 4.4, 5.6)
    L.finish("f1", 2.8, 5.8)
    step(L, 3.6)
    PEG = (4.2, 0.6)
    lever(L, "lever", (-4.8, 6.2), "p", (5.0, -6.4), PEG)
    i = L.trap("guard", "Police2", 0.9, -7.5, "#guard:officer/TrapPolice2")
    CAM = (-0.2, -5.4)
    L.prefab("cam", "Prefabs/Objects/SecurityCamera", CAM[0], CAM[1], name="cam",
             overrides={"#view": {"position": [r2(1.2 - CAM[0]), r2(3.2 - CAM[1])]},
                        "#lose": {"position": [r2(3.6 - CAM[0]), r2(-2.3 - CAM[1])]}})
    L.features.append("#cam/FeatureCamera")
    L.start("n0", "n1")
    L.hint("n0", "r", 0.2, via=[CAM])
    L.hint("n1", "n0", 0.3, via=[(-4.8, 6.2)])
    L.hint("r", PEG, -0.2)
    L.hint("n0", "f1", 0.2)
    L.hint(PEG, "f0", 0.2)
    L.wrong("straight for the golden pegs", [("n0", "f1")], "trap", trap="Police2", index=i)
    L.wrong("the long way, camera and all", [("n0", "r"), ("n1", [(-4.8, 6.2)], "n0"), ("r", PEG), ("n0", "f1"),
                                             (PEG, "f0")], "trap", trap="View")
    L.dress(figures=((-4.6, 1), (-0.9, -1)), deco_x=(None, None, None, None, 4.9), clouds=[(1.0, 7.4)])
    offset_idle(L, "fig1")
    return L


@level
def L119():
    L = Level(119, "Duck!",
              "a rest before the last one: a climb from the low left to golden pegs up in the middle; a snow boy on"
              " a ledge at the right throws at the quick peg by the edge every second and a half. Up the left.",
              theme="harbour_snow")
    L.rest = True
    L.node("n0", -3.4, -3.0, hand=True)
    L.node("n1", -1.6, -3.0, hand=True)
    L.node("t", 4.6, 1.8)
    L.node("a", -2.6, 2.6)
    L.finish("f0", 1.2, 5.0)
    L.finish("f1", 2.8, 5.2)
    roof(L, 2.0, 1.4)
    L.ledge("boyledge", 3.5, 0.25, 0.3)
    i = snow_boy(L, "boy", 3.5, 0.5, every=1.5)
    L.start("n0", "n1")
    L.hint("n0", "a", 0.2)
    L.hint("n1", "f0", -0.2)
    L.hint("a", "f1", 0.2)
    L.wrong("the quick peg", [("n0", "t")], "trap", trap="SnowBall")
    L.wrong("let go at once", [("n0", (-3.4, -5.0))], "drop-loss")
    L.dress(figures=((-4.4, 1), (4.6, -1)), deco_x=(-4.6, None, 0.6, None, None), clouds=[(-3.2, 6.6)])
    return L


@level
def L120():
    L = Level(120, "Curtain call",
              "the last one, the long way round: golden pegs at the top left behind a laser's beam that rises"
              " the whole height of the room; the peg that reaches them is parked out of reach at the bottom right."
              " Touch the ray emitter on the way up the right, so a bar closes over the laser's mouth; from the"
              " high right peg, swing the free hand up to the lever in the corner and back down to the start,"
              " which brings the peg over to the left; then across, under the camera's eye until its switch is"
              " touched, and up.",
              theme="rooftops")
    L.node("n0", 1.6, -3.2, hand=True)
    L.node("n1", 3.2, -3.2, hand=True)
    L.node("r", 4.6, 1.6)
    L.node("p", 5.0, -6.6)
    L.finish("f0", -4.0, 5.8)
    L.finish("f1", -2.4, 6.0)
    roof(L, -3.2, 2.6, width=1.4)
    PEG = (-4.0, -1.4)
    RAY = (4.4, -6.4)
    LEVER = (4.8, 6.4)
    CAM = (-5.0, -5.2)
    lever(L, "lever", LEVER, "p", (5.0, -6.6), PEG)
    # the laser stands on a boulder and shoots straight up the whole height of the room
    i = L.trap("laser", "Laser", -1.0, -5.9, "TrapLazer", rotation=90)
    L.prefab("laserRock0", "Prefabs/Deco/StoneBlocks", -1.0, -7.5, scale=[1.0, 1.1])
    ray(L, "ray", RAY, "rbar", (0.9, -5.2), (-1.0, -5.2), rotation=180, bar_rotation=90)
    L.prefab("cam", "Prefabs/Objects/SecurityCamera", CAM[0], CAM[1], name="cam",
             overrides={"#view": {"position": [r2(-5.4 - CAM[0]), r2(3.4 - CAM[1])]},
                        "#lose": {"position": [r2(-3.2 - CAM[0]), r2(3.1 - CAM[1])]}})
    L.features.append("#cam/FeatureCamera")
    j = L.trap("guard", "Police2", 0.2, -7.5, "#guard:officer/TrapPolice2")
    L.start("n0", "n1")
    L.hint("n0", "r", -0.2, via=[RAY])
    L.hint("n1", "n0", 0.3, via=[LEVER])
    L.hint("r", PEG, 0.2)
    L.hint("n0", "f1", -0.2, via=[CAM])
    L.hint(PEG, "f0", 0.2)
    L.wrong("no ray: across into the beam", [("n0", "r"), ("n1", [LEVER], "n0"), ("r", PEG)], "trap", trap="Lazer",
            index=i)
    L.wrong("no camera switch", [("n0", [RAY], "r"), ("n1", [LEVER], "n0"), ("r", PEG), ("n0", "f1"), (PEG, "f0")],
            "trap", trap="View")
    L.wrong("straight for the golden pegs", [("n0", "f1")], "trap", trap="Lazer", index=i)
    L.wrong("let go on the way", [("n0", [RAY], "r"), ("n1", (1.0, -4.6))], "trap", trap="Police2", index=j)
    L.dress(figures=((-2.6, 1), (-3.8, 1)), deco_x=(None, None, None, None, None), clouds=[(1.6, 7.6)])
    offset_idle(L, "fig1")
    return L


# The end of the game wears the looks of the second half in turn: the canyon, the harbour
# (snowed over where the snow boy throws) and the rooftops at night, each with what stands
# behind it in its own levels.
def _behind_its_look(fn):
    def build():
        L = fn()
        look = L.theme.get("look")
        if look == "rooftops":
            levels_91_105.night_sky(L)
        elif look.startswith("harbour"):
            levels_76_90.behind(L)
        return L
    return build


for _n in range(106, 121):
    LEVELS[_n] = _behind_its_look(LEVELS[_n])


def main(argv):
    return kit_main(argv, 106, 120)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
