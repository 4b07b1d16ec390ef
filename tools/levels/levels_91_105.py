"""Levels 91 to 105 (night rooftops): the thief, the night visitor, the rival climber, the natives that
walk, the catch that shows no flinch and the small behaviours, each in a level of its own, then together.

    python3 tools/levels/levels_91_105.py                 write every level and its wrong paths
    python3 tools/levels/levels_91_105.py 91 93 --check   write and check some of them
"""
import sys

import levelkit
from levelkit import Level, level, r2, main as kit_main

levelkit.THEMES["rooftops"] = {"look": "rooftops", "ground": [0.3, 0.28, 0.4, 1],
                                 "deco": ["Tree", "Bush", "Grass", "Flower", "Rock"], "clouds": 0}

# the roof's ridge, where everything on the ground stands
ROOF = -7.5
BRICKS = "Sprites/Level/Looks/chimney_bricks"
LEDGE = "Sprites/Level/Looks/roof_ledge"


def flat(L, cid, x, y, sx=1.0):
    """A flat bit of roof (a ledge in the rooftops' lead)."""
    c = L.ledge(cid, x, y, sx)
    c["overrides"] = {"#root/SpriteRenderer": {"sprite": LEDGE}}
    return c


def night(L, figures=((-1.6, 1), (4.6, -1)), deco_x=(-4.6, -3.0, -0.4, 2.3, 4.9), moon=(3.2, 7.0), skip=()):
    """Dresses a rooftop level: its decor and edges, the moon up in the sky instead of clouds."""
    L.dress(figures=figures, deco_x=deco_x, clouds=[(0, 0)], skip=skip)
    night_sky(L, moon)


def night_sky(L, moon=(3.2, 7.0)):
    """The night over a dressed level: its clouds gone, the starry sky behind, the moon up in it."""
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
    c = L.wall(cid, x, r2(ROOF + h / 2), width, r2(h / 3.9))
    c["overrides"] = {"#root/SpriteRenderer": {"sprite": BRICKS}}
    return c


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
              "five moves from the low right to the golden pegs up on the right: left across the middle, up the"
              " left side and back along the top. A thief waits at the end of a flat roof out on the right and"
              " runs along it at the first move, to stand right where the peg up by the golden pegs would hang"
              " the body from the middle peg: the quick way up runs into him.",
              theme="rooftops")
    zigzag(L)
    flat(L, "flat", 3.4, -0.25, 1.5)
    j = thief(L, "thief", (5.6, 0.0), [(1.6, 0.0)])
    L.wrong("the peg by the golden pegs", [("n0", "a"), ("n1", "s"), "wait"], "trap", trap="Normal", index=j)
    night(L, figures=((-1.2, 1), (-4.0, 1)), deco_x=(None, None, None, 2.0, None), moon=(-4.3, 4.4))
    return L


def bat(L, cid, roost, speed):
    """The night visitor, asleep at `roost` until the character first moves; then it flies at the body."""
    return L.trap(cid, "Bat", roost[0], roost[1], "TrapNormal", overrides={"#root/TrapDracula": {"speed": speed}})


def walker(L, cid, a, b, speed=1.0, delay=0.2):
    """A native who walks his beat between a and b (both on the same ledge), turning at each end."""
    L.point(cid + "_a", a[0], a[1])
    L.point(cid + "_b", b[0], b[1])
    return L.trap(cid, "Native", a[0], a[1], "TrapNative", scale=[-1, 1],
                  overrides={"#root/TrapNative": {"move": "#%s/MoveObject" % cid}},
                  components=[{"type": "MoveObject", "fields": {"pos0": "#%s_a" % cid, "pos1": "#%s_b" % cid,
                                                                 "speed": speed, "delayStart": delay,
                                                                 "isFacing": True}}])


def quiet_fire(L, cid, x, y):
    """A fire in a chimney pot that takes the character without a flinch: the catch is all its own."""
    return L.trap(cid, "Fire", x, y, "TrapFire", overrides={"#root/TrapFire": {"ignoreInpact": True}})


@level
def L92():
    L = Level(92, "A visitor in the night",
              "four moves from the low right to the golden pegs up on the left: up the right side, then across the"
              " top. The bat sleeps in a chimney pot right where the short way through the middle peg would hang"
              " the body, and at the first move it wakes and flies at the body, slowly: the long way round keeps"
              " ahead of it, the short way hangs the body in its roost.",
              theme="rooftops")
    across_top(L)
    x, y = MID_HANG
    chimney(L, "belfry", x, y - 0.7, 0.45)
    i = bat(L, "bat", (x, y - 0.35), 0.8)
    L.wrong("the short way through the middle", [("n0", "mid"), "wait"], "trap", trap="Normal", index=i)
    L.wrong("up the right, then let go for the step", [("n1", "side"), ("n0", "top"), ("side", (-1.6, 0.9))],
            "drop-loss")
    night(L, figures=((-1.4, 1), (-4.6, 1)), deco_x=(None, None, None, None, None), moon=(3.4, 7.2))
    return L


@level
def L93():
    L = Level(93, "Not a peep",
              "a rest: a climb up the middle from the low pegs; the quick peg on the right hangs the body over a"
              " chimney pot whose fire takes it without a sound, the slow one up the left keeps clear, and a coin"
              " waits up there.",
              theme="rooftops")
    L.rest = True
    L.node("n0", -0.8, -3.0, hand=True)
    L.node("n1", 0.8, -3.0, hand=True)
    L.node("lo", 3.6, -0.6)
    L.node("hi", -3.0, 2.2)
    L.finish("f0", 2.2, 5.4)
    L.finish("f1", 3.8, 5.6)
    step(L, 3.0, 1.3)
    L.coins("coins", [(-1.4, 5.8)])
    chimney(L, "stack", 3.5, -4.4, 0.7)
    i = quiet_fire(L, "fire", 3.5, -4.4)
    L.start("n0", "n1")
    L.hint("n1", "hi", 0.3)
    L.hint("n0", "f0", -0.3, via=[(-1.4, 5.8)])
    L.hint("hi", "f1", -0.2)
    L.wrong("the quick peg", [("n0", "lo")], "trap", trap="Fire", index=i)
    L.wrong("up the left, no coin", [("n1", "hi"), ("n0", "f0"), ("hi", "f1")], "item-loss", slow=True)
    night(L, figures=((-4.2, 1), (-2.2, 1)), deco_x=(None, None, 1.4, None, None), moon=(-3.4, 7.0))
    return L


def rival(L, cid, start, route, wait=1.0):
    """The rival climber: his hands start on the first two of his own pegs (red, and out of the player's
    reckoning), and once the character first moves he climbs the rest, one hand every `wait` seconds."""
    pegs = []
    for k, (x, y) in enumerate(list(start) + list(route)):
        pid = "%s_r%d" % (cid, k)
        c = {"id": pid, "prefab": "Prefabs/Node", "position": [x, y],
             "overrides": {"#root/SpriteRenderer": {"color": [1.0, 0.55, 0.55, 1]}}}
        if k < 2:
            c["overrides"]["#root/Node"] = {"hasHand": True}
        L.children.append(c)
        pegs.append(pid)
    L.prefab(cid, "Prefabs/Traps/RivalClimber", 0, 0,
             overrides={"#leftHand/HandController": {"currentNode": "#" + pegs[0]},
                        "#rightHand/HandController": {"currentNode": "#" + pegs[1]},
                        "#root/Enemy": {"Nodes": ["#%s/Node" % p for p in pegs[2:]], "waitTime": wait}})
    L.traps.append("#%s:catch/TrapEnemy" % cid)
    return len(L.traps) - 1


@level
def L94():
    L = Level(94, "Race you to the top",
              "five moves from the low left to the golden pegs up on the left: right across the middle, up the"
              " right side and back along the top. A rival hangs on his own red pegs out on the left and climbs"
              " them at the first move, in towards the middle, to hang right where the peg up by the golden pegs"
              " would hang the body from the middle peg: the quick way up races him and loses.",
              theme="rooftops")
    zigzag(L, -1)
    i = rival(L, "rival", [(-4.0, 0.6), (-5.0, 0.4)], [(-3.2, 2.0), (-2.2, 3.6), (-1.0, 3.8)], wait=0.8)
    L.wrong("the peg by the golden pegs", [("n0", "a"), ("n1", "s"), ("a", "f0")], "trap", trap="Enemy", index=i)
    night(L, figures=((1.2, -1), (4.0, -1)), deco_x=(None, None, None, -2.0, None), moon=(4.3, 4.4))
    return L


@level
def L95():
    L = Level(95, "On his rounds",
              "five moves from the low right to the golden pegs up on the right: left across the middle, up the"
              " left side and back along the top. A native walks his beat on a flat roof in the middle of the"
              " sky, right where the peg up by the golden pegs would hang the body from the middle peg, so the"
              " quick way up meets him whichever way he is walking.",
              theme="rooftops")
    zigzag(L)
    flat(L, "flat", 1.6, -0.25, 0.9)
    i = walker(L, "native", (0.7, 0.0), (2.5, 0.0), speed=1.2)
    L.wrong("the peg by the golden pegs", [("n0", "a"), ("n1", "s"), "wait"], "trap", trap="Native", index=i)
    night(L, figures=((-1.2, 1), (-4.0, 1)), deco_x=(None, None, None, 2.0, None), moon=(-4.3, 4.4))
    return L


def pots(L, cid, xs, top, stack=True):
    """A row of chimney pots on one stack (or on a ledge already there), each with a fire flickering in its
    own time."""
    if stack and top > ROOF:
        c = L.wall(cid + "_stack", r2(sum(xs) / len(xs)), r2((ROOF + top) / 2), r2(max(xs) - min(xs) + 0.7),
                   r2((top - ROOF) / 3.9))
        c["overrides"] = {"#root/SpriteRenderer": {"sprite": BRICKS}}
    first = None
    for k, x in enumerate(xs):
        i = L.trap("%s%d" % (cid, k), "ChimneyFire", x, top, "TrapFire")
        first = i if first is None else first
    return first


def neighbours(L, poses):
    """Neighbours watching from the far roofs, each in a pose of their own (x, facing, animation)."""
    for k, (x, face, anim) in enumerate(poses):
        L.prefab("nb%d" % k, "Prefabs/FigureNpc", x, ROOF, scale=[0.8 * face, 0.8],
                 components=[{"type": "SetAnimationName", "fields": {"animationName": anim}}])


def fireworks(L):
    L.prefab("fireworks", "Prefabs/Objects/Fireworks", 0.0, 2.0)


@level
def L96():
    L = Level(96, "Out of step",
              "right to left: three chimney pots burn on the stack under the peg nearest the golden pegs, each"
              " flickering in its own time, and the body that hangs from that peg sinks into them; the way goes"
              " up the right first, and a coin hangs high over the middle.",
              theme="rooftops")
    zigzag(L, -1)
    flat(L, "shelf", -1.6, 0.15, 0.8)
    pots(L, "pot", [-2.2, -1.6, -1.0], 0.4, stack=False)
    L.wrong("the peg by the golden pegs", [("n0", "a"), ("n1", "s"), "wait"], "trap", trap="Fire")
    night(L, figures=((-1.2, 1), (4.6, -1)), deco_x=(None, 1.0, None, None, None), moon=(4.3, 4.4))
    return L


def descent(L, m=1, coin=(-3.6, 3.4)):
    """Three moves down from the top of one side to the golden pegs low on the other: the peg nearest them
    (`m`, whose hang with the far start peg puts the body at LURE_HANG) is the one the level guards, the way
    down goes by the peg across (`t`), a coin out by it; a chimney fire by the step stops a body dropped onto
    it from anywhere but the golden pegs."""
    L.node("n0", 4.4 * m, 5.6, hand=True)
    L.node("n1", 2.8 * m, 5.8, hand=True)
    L.node("m", 1.2 * m, 1.2)
    L.node("t", -1.2 * m, 4.0)
    L.finish("f0", -2.6 * m, -1.0)
    L.finish("f1", -4.2 * m, -1.4)
    step(L, -3.4 * m, -4.2)
    pots(L, "pot", [-1.8 * m], -4.6)
    L.coins("coins", [(coin[0] * m, coin[1])])
    L.start("n0", "n1")
    L.hint("n0", "t", 0.2 * m, via=[(coin[0] * m, coin[1])])
    L.hint("n1", "f0", 0.2 * m)
    L.hint("t", "f1", 0.3 * m)
    L.wrong("the peg across, no coin", [("n0", "t"), ("n1", "f0"), ("t", "f1")], "item-loss")


# where the body hangs from the lure `m` of descent() and the near start peg
LURE_HANG = (2.4, 2.7)


@level
def L97():
    L = Level(97, "Everyone's watching",
              "a descent from the top right to the golden pegs low on the left, the neighbours out on the roofs"
              " to watch, each in a pose of their own. The peg nearest the golden pegs is the thief's: at the"
              " first move he runs up the tall stack under it, where it hangs the body; the way down goes by the"
              " peg on the left, and the bat in the chimney pot wakes too, so no dawdling.",
              theme="rooftops")
    descent(L)
    x, y = LURE_HANG[0], LURE_HANG[1] - 1.1
    chimney(L, "stack", x, y)
    j = thief(L, "thief", (5.8, -6.9), [(x, -6.9), (x, y + 0.55)])
    bat(L, "bat", (4.6, -3.9), 1.2)
    chimney(L, "batpot", 4.6, -4.6, 0.35)
    L.wrong("the peg nearest the golden pegs", [("n0", "m"), "wait"], "trap", trap="Normal", index=j)
    night(L, figures=((-1.0, 1),), deco_x=(None, None, None, None, None), moon=(-3.4, 7.0))
    neighbours(L, [(-4.6, 1, "win_cheer"), (2.6, -1, "win_dance")])
    return L


@level
def L98():
    L = Level(98, "Fireworks",
              "a rest: a climb up the middle from the low pegs; a native walks the flat roof under the quick peg on"
              " the right, the slow one up the left keeps clear, and a coin waits up there. Win it and the sky"
              " lights up.",
              theme="rooftops")
    L.rest = True
    L.node("n0", -0.8, -3.0, hand=True)
    L.node("n1", 0.8, -3.0, hand=True)
    L.node("lo", 3.6, -0.6)
    L.node("hi", -3.0, 2.2)
    L.finish("f0", 2.2, 5.4)
    L.finish("f1", 3.8, 5.6)
    step(L, 3.0, 1.3)
    L.coins("coins", [(-1.4, 5.8)])
    flat(L, "flat", 3.6, -4.9, 0.9)
    i = walker(L, "native", (2.6, -4.65), (4.6, -4.65), speed=1.0)
    fireworks(L)
    L.start("n0", "n1")
    L.hint("n1", "hi", 0.3)
    L.hint("n0", "f0", -0.3, via=[(-1.4, 5.8)])
    L.hint("hi", "f1", -0.2)
    L.wrong("the quick peg", [("n0", "lo"), "wait"], "trap", trap="Native", index=i)
    L.wrong("up the left, no coin", [("n1", "hi"), ("n0", "f0"), ("hi", "f1")], "item-loss", slow=True)
    night(L, figures=((-4.2, 1), (-2.2, 1)), deco_x=(None, None, 1.4, None, None), moon=(-3.4, 7.0))
    return L



def climb_middle(L, mirror=1, coin=(-1.4, 5.8)):
    """The climb of 93 and 98: from the low middle, the quick peg on one side hangs the body over the trap,
    the slow one up the other side keeps clear, and a coin waits up there."""
    m = mirror
    L.node("n0", -0.8 * m, -3.0, hand=True)
    L.node("n1", 0.8 * m, -3.0, hand=True)
    L.node("lo", 3.6 * m, -0.6)
    L.node("hi", -3.0 * m, 2.2)
    L.finish("f0", 2.2 * m, 5.4)
    L.finish("f1", 3.8 * m, 5.6)
    step(L, 3.0 * m, 1.3)
    L.coins("coins", [(coin[0] * m, coin[1])])
    L.start("n0", "n1")
    L.hint("n1", "hi", 0.3 * m)
    L.hint("n0", "f0", -0.3 * m, via=[(coin[0] * m, coin[1])])
    L.hint("hi", "f1", -0.2 * m)
    L.wrong("up the slow side, no coin", [("n1", "hi"), ("n0", "f0"), ("hi", "f1")], "item-loss", slow=True)


@level
def L99():
    L = Level(99, "Catch me if you can",
              "five moves from the low right to the golden pegs up on the right: left across the middle, up the"
              " left side and back along the top. The rival climbs in from the right at the first move to hang"
              " where the peg up by the golden pegs would hang the body from the middle peg, and a thief runs in"
              " under the start, so there is no dropping back either.",
              theme="rooftops")
    zigzag(L)
    i = rival(L, "rival", [(4.0, 0.6), (5.0, 0.4)], [(3.2, 2.0), (2.2, 3.6), (1.0, 3.8)], wait=0.8)
    thief(L, "thief", (5.8, -6.9), [(3.6, -6.9)])
    L.wrong("the peg by the golden pegs", [("n0", "a"), ("n1", "s"), ("a", "f0")], "trap", trap="Enemy", index=i)
    night(L, figures=((-1.2, 1), (-4.0, 1)), deco_x=(None, None, None, 2.0, None), moon=(-4.3, 4.4))
    return L


@level
def L100():
    L = Level(100, "Bats in the belfry",
              "a rest: a climb up the middle from the low pegs; the bat sleeps in the chimney pot under the quick"
              " peg on the right, so the body that hangs from it drops into the roost, and once the character"
              " moves the bat flies out after the body, slowly: the slow peg up the left and the coin up there,"
              " then on before it arrives.",
              theme="rooftops")
    L.rest = True
    climb_middle(L)
    chimney(L, "belfry", 3.5, -4.4, 0.7)
    i = bat(L, "bat", (3.5, -4.1), 0.8)
    L.wrong("the quick peg", [("n0", "lo"), "wait"], "trap", trap="Normal", index=i)
    night(L, figures=((-4.2, 1), (-2.2, 1)), deco_x=(None, None, 1.4, None, None), moon=(-3.4, 7.0))
    return L


@level
def L101():
    L = Level(101, "Fire escape",
              "a descent from the top left to the golden pegs low on the right: the thief runs up the tall stack"
              " under the peg nearest the golden pegs at the first move, where it hangs the body, so the way down"
              " goes by the peg across, the coin out by it; chimney fires burn on the roof under the start and"
              " by the step.",
              theme="rooftops")
    descent(L, -1)
    x, y = -LURE_HANG[0], LURE_HANG[1] - 1.1
    chimney(L, "stack", x, y)
    i = thief(L, "thief", (-5.8, -6.9), [(x, -6.9), (x, y + 0.55)])
    pots(L, "roof", [-4.4, -3.6], ROOF)
    L.wrong("the peg nearest the golden pegs", [("n0", "m"), "wait"], "trap", trap="Normal", index=i)
    night(L, figures=((0.6, -1), (4.8, -1)), deco_x=(None, None, None, None, None), moon=(3.4, 7.0))
    return L


@level
def L102():
    L = Level(102, "Light fingers",
              "a rest: a climb up the middle; a thief runs in under the quick peg on the right at the first move, the"
              " slow one up the left keeps clear, and a coin waits up there.",
              theme="rooftops")
    L.rest = True
    climb_middle(L)
    i = thief(L, "thief", (5.8, -6.9), [(3.6, -6.9), (3.6, -4.2)])
    chimney(L, "stack", 3.6, -4.7)
    L.wrong("the quick peg", [("n0", "lo"), "wait"], "trap", trap="Normal", index=i)
    night(L, figures=((-4.2, 1), (-2.2, 1)), deco_x=(None, None, 1.4, None, None), moon=(-3.4, 7.0))
    return L


@level
def L103():
    L = Level(103, "Two's company",
              "four moves: up the right side, then across the top to the golden pegs on the left; a native walks"
              " the flat roof where the short way through the middle peg hangs the body, and the bat by the moon"
              " wakes at the first move: no dawdling.",
              theme="rooftops")
    across_top(L)
    flat(L, "flat", 0.9, -3.2, 0.9)
    i = walker(L, "native", (0.0, -2.95), (1.8, -2.95), speed=0.9)
    bat(L, "bat", (4.8, 7.6), 1.0)
    L.wrong("the short way through the middle", [("n0", "mid"), "wait"], "trap", trap="Native", index=i)
    L.wrong("up the right, then let go for the step", [("n1", "side"), ("n0", "top"), ("side", (-1.6, 0.9))], "trap",
            trap="Native")
    night(L, figures=((-1.4, 1), (-4.6, 1)), deco_x=(None, None, None, None, None), moon=(3.4, 7.2))
    return L


@level
def L104():
    L = Level(104, "Hot seat",
              "a rest before the last one: right to left up the middle; the quick peg on the left hangs the body"
              " over a row of chimney fires, the slow one up the right keeps clear, and a coin waits up there.",
              theme="rooftops")
    L.rest = True
    climb_middle(L, mirror=-1)
    i = pots(L, "pot", [-4.0, -3.4, -2.8], -4.4)
    L.wrong("the quick peg", [("n0", "lo"), "wait"], "trap", trap="Fire")
    night(L, figures=((4.2, -1), (2.2, -1)), deco_x=(None, None, -1.4, None, None), moon=(3.4, 7.0))
    return L


def across_top(L, m=1):
    """Four moves: from the low start on one side up that side, then across the top to the golden pegs on the
    other; the short way through the middle peg is the trap's, and a chimney fire by the step stops a swing onto
    it from anywhere but the golden pegs."""
    L.node("n0", 4.4 * m, -3.6, hand=True)
    L.node("n1", 2.8 * m, -3.6, hand=True)
    L.node("side", 4.5 * m, -0.5)
    L.node("top", 2.0 * m, 6.0)
    L.node("mid", -1.4 * m, 2.6)
    L.finish("f0", -2.8 * m, 6.0)
    L.finish("f1", -4.4 * m, 5.8)
    step(L, -3.6 * m, 1.6)
    pots(L, "pot", [-2.1 * m], 1.0)
    L.start("n0", "n1")
    L.hint("n1", "side", -0.3 * m)
    L.hint("n0", "top", 0.2 * m)
    L.hint("side", "f0", 0.3 * m)
    L.hint("top", "f1", 0.2 * m)


# where the body hangs from the middle peg and the far start peg: what guards the short way stands here
MID_HANG = (0.9, -0.6)


@level
def L105():
    L = Level(105, "Rooftop showdown",
              "everyone at once, five moves from the low left to the golden pegs up on the left: right across the"
              " middle, up the right side and back along the top. The rival climbs in from the left to hang where"
              " the quick peg up by the golden pegs would hang the body; the bat by the moon wakes at the first"
              " move and catches anyone who dawdles; a thief runs in under the start. The sky lights up for the"
              " one who makes it.",
              theme="rooftops")
    zigzag(L, -1)
    i = rival(L, "rival", [(-4.0, 0.6), (-5.0, 0.4)], [(-3.2, 2.0), (-2.2, 3.6), (-1.0, 3.8)], wait=0.8)
    thief(L, "thief", (-5.8, -6.9), [(-3.6, -6.9)])
    bat(L, "bat", (4.8, 7.8), 0.6)
    fireworks(L)
    L.wrong("the peg by the golden pegs", [("n0", "a"), ("n1", "s"), ("a", "f0")], "trap", trap="Enemy", index=i)
    night(L, figures=((1.2, -1),), deco_x=(None, None, None, None, None), moon=(4.3, 5.2))
    neighbours(L, [(4.4, -1, "win_cheer")])
    return L


def zigzag(L, m=1, short=(3.0, 5.0)):
    """Five moves from the low start on one side to the golden pegs up on the same side: across and up to
    the far side, up it, and back along the top. The peg in the middle (`s`) cuts it to three: what the
    level is about stands where it hangs the body with the start (ZIG_HANG)."""
    L.node("n0", 4.4 * m, -3.8, hand=True)
    L.node("n1", 3.0 * m, -3.8, hand=True)
    L.node("a", 0.2 * m, -1.4)
    L.node("b", -4.2 * m, 1.8)
    L.node("s", short[0] * m, short[1])
    L.node("c", -2.6 * m, 6.8)
    L.finish("f0", 4.4 * m, 7.0)
    L.finish("f1", 3.0 * m, 7.3)
    step(L, 3.8 * m, 5.3, width=2.0)
    L.start("n0", "n1")
    L.hint("n0", "a", 0.2 * m)
    L.hint("n1", "b", 0.2 * m)
    L.hint("a", "c", -0.2 * m)
    L.hint("b", "f0", -0.2 * m)
    L.hint("c", "f1", -0.2 * m)


def main(argv):
    return kit_main(argv, 91, 105)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
