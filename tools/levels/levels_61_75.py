"""Levels 61 to 75: the second half opens in a dry red-rock canyon. Pegs that move (a lift on a rail,
a peg that swings from side to side, a spinning blade), a bird that lays eggs as it crosses, and a
meteorite shower each get a level of their own, then join what came before, with rests after the
hard ones.

    python3 tools/levels/levels_61_75.py                 write every level and its wrong paths
    python3 tools/levels/levels_61_75.py 61 63 --check   write and check some of them
"""
import sys

import levelkit
from levelkit import Level, level, r2, arc

levelkit.THEMES["canyon"] = {"look": "canyon", "ground": [0.86, 0.5, 0.34, 1],
                               "deco": ["Tree", "Rock", "Bush", "Grass", "Rock"], "clouds": 1}

# A hand at rest presses for this long before it moves, per second of waiting (the check glides the
# finger one frame per point; the hint hand shows the pause too).
FRAMES_A_SECOND = 60


def step(L, x, y=-2.4, width=1.6):
    """The pad on a small step: only a body that lands on it wins."""
    L.ledge("step", x, r2(y - 0.25), r2(width / 3.0))
    L.pad(x, y)


def rail(L, rid, a, b, width=0.1):
    """The track a moving peg runs along, drawn behind it so its way reads before it moves."""
    (ax, ay), (bx, by) = a, b
    import math
    length = math.dist(a, b)
    angle = math.degrees(math.atan2(by - ay, bx - ax)) - 90
    L.thing({"id": rid, "name": rid, "position": [r2((ax + bx) / 2), r2((ay + by) / 2)], "rotation": r2(angle),
             "scale": [width, r2(length / 4 + 0.08)],
             "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Sprites/Level/wall", "color": [0.45, 0.25, 0.18, 1],
                                                                 "sortingLayerName": "Level", "sortingOrder": 0}}]})
    for i, (x, y) in enumerate((a, b)):
        L.thing({"id": "%s_end%d" % (rid, i), "name": "RailEnd", "position": [x, y], "scale": [0.6, 0.6],
                 "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Sprites/Level/Looks/rail_cap",
                                                                     "sortingLayerName": "Level", "sortingOrder": 0}}]})


def mover(L, nid, a, b, speed=0.8, delay=0.2, once=False):
    """A peg that runs back and forth along a rail from a to b at `speed` units a second (with `once`, it
    runs up to b once, after `delay` seconds, and stays there)."""
    L.point(nid + "_a", *a)
    L.point(nid + "_b", *b)
    rail(L, nid + "_rail", a, b)
    c = L.node(nid, a[0], a[1])
    c["components"] = [{"type": "MoveObject", "fields": {"pos0": "#%s_a" % nid, "pos1": "#%s_b" % nid,
                                                         "speed": speed, "delayStart": delay, "noRepeat": once}}]
    return c


def circler(L, nid, centre, radius, speed=1.0):
    """A peg that swings from side to side round `centre`, passing in front of and behind it."""
    L.point(nid + "_c", *centre)
    rail(L, nid + "_rail", (centre[0] - abs(radius), centre[1]), (centre[0] + abs(radius), centre[1]))
    c = L.node(nid, r2(centre[0] + radius), centre[1])
    c["components"] = [{"type": "CircularPath", "fields": {"target": "#%s_c" % nid, "radius": radius, "speed": speed}}]
    return c


def hint_after(L, a, b, seconds, bulge=0.3, via=()):
    """A hint move that waits `seconds` with the finger on the hand before it drags."""
    L.hint(a, b, bulge, via)
    pts = L.hints[-1]
    L.hints[-1] = [pts[0]] * int(seconds * FRAMES_A_SECOND) + pts


@level
def L61():
    L = Level(61, "Going up",
              "a lift waits at the foot of a rail in the middle of the canyon and then rises to its top: ride it"
              " up and reach for the golden pegs from there; the peg that looks nearer hangs over an electric"
              " fence.",
              theme="canyon")
    L.node("n0", -3.8, -3.8, hand=True)
    L.node("n1", -2.2, -3.8, hand=True)
    mover(L, "lift", (0.4, -3.4), (0.4, 2.4), speed=0.9, delay=1.5, once=True)
    L.node("m", -2.0, 2.2)
    L.finish("f0", 2.4, 5.9)
    L.finish("f1", 4.0, 5.6)
    step(L, 3.2, 1.4)
    i = L.trap("fence", "Fence", -2.0, 1.4, "TrapNormal2")
    L.start("n0", "n1")
    L.hint("n1", "lift", 0.3)
    hint_after(L, "n0", "f0", 6.0, -0.2)
    L.hint((0.4, 2.4), "f1", 0.2)
    L.wrong("the peg that looks nearer", [("n0", "m")], "trap", trap="Normal2", index=i)
    L.wrong("let go at once", [("n0", (-4.4, -5.6))], "drop-loss")
    L.dress(figures=((-4.4, 1), (4.6, -1)), deco_x=(1.2, -0.9, 3.0, 2.0, None))
    return L


def spiked_shelf(L, cid, x, y, width=1.0):
    """Spikes on a rock shelf: whoever hangs over it, or reaches through it, is caught."""
    L.ledge(cid + "_shelf", x, r2(y - 0.35), r2(width * 0.62))
    return L.trap(cid, "Spikes", x, y, "TrapNormal", scale=[width, 1.0])


def spinner_wheel(L, wid, centre, radius, pegs, start_angle=0, turn=9.0):
    """A wheel of pegs turning a full turn every `turn` seconds round a spiked hub; it turns for as long as
    the hub is armed. `pegs` names the pegs on its rim, evenly spaced from `start_angle` degrees."""
    import math
    kids = []
    for k, nid in enumerate(pegs):
        a = math.radians(start_angle + 360.0 * k / len(pegs))
        x, y = r2(radius * math.cos(a)), r2(radius * math.sin(a))
        kids.append({"id": nid, "prefab": "Prefabs/Node", "position": [x, y]})
        kids.append({"id": nid + "_spoke", "name": "Spoke", "position": [r2(x / 2), r2(y / 2)],
                     "rotation": r2(math.degrees(a) - 90), "scale": [0.09, r2(radius / 4)],
                     "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Sprites/Level/wall",
                                                                         "color": [0.45, 0.25, 0.18, 1],
                                                                         "sortingLayerName": "Level", "sortingOrder": 0}}]})
        L.nodes.append(nid)
        L.pos[nid] = (r2(centre[0] + x), r2(centre[1] + y))
    hub = {"id": wid + "_hub", "prefab": "Prefabs/Traps/SpikeHub", "position": [0, 0]}
    L.thing({"id": wid, "name": wid, "position": list(centre),
             "components": [{"type": "MoveAround", "fields": {"trap": "#%s_hub/TrapNormal" % wid, "turnSeconds": turn}}],
             "children": kids + [hub]})
    L.traps.append("#%s_hub/TrapNormal" % wid)
    return len(L.traps) - 1


@level
def L62():
    L = Level(62, "Cable car",
              "a rest: a car runs up a cable from the foot of the canyon to under the golden pegs; ride it and"
              " step off at the top. The high peg on the left leads nowhere but onto a spiked shelf.",
              theme="canyon")
    L.rest = True
    L.node("n0", -4.4, -3.2, hand=True)
    L.node("n1", -2.9, -3.2, hand=True)
    mover(L, "car", (-1.4, -2.6), (2.0, 2.4), speed=0.8)
    L.node("p", -3.8, 3.0)
    L.finish("f0", 3.0, 5.6)
    L.finish("f1", 4.5, 5.2)
    step(L, 3.7, 1.4)
    i = spiked_shelf(L, "spikes", -3.8, 1.9)
    L.start("n0", "n1")
    L.hint("n1", "car", 0.3)
    hint_after(L, "n0", "f0", 4.0, -0.2)
    L.hint((2.0, 2.2), "f1", 0.2)
    L.wrong("the high peg on the left", [("n0", "p")], "trap", trap="Normal", index=i)
    L.dress(figures=((-4.6, 1), (4.6, -1)), deco_x=(0.6, -0.2, 2.6, 1.6, None))
    return L


@level
def L63():
    L = Level(63, "Pendulum",
              "a climb right to left: a peg swings from side to side across the middle, near the start at one end"
              " of its swing and under the golden pegs at the other; take it as it comes, let it carry you over,"
              " and reach up. The still peg in the middle hangs you over a spiked shelf.",
              theme="canyon")
    L.node("n0", 4.4, -3.4, hand=True)
    L.node("n1", 2.9, -3.4, hand=True)
    circler(L, "sw", (0.0, -0.4), 2.6, speed=0.8)
    L.node("m", 2.6, 3.4)
    L.finish("f0", -2.9, 5.6)
    L.finish("f1", -4.4, 5.2)
    step(L, -3.6, 1.2)
    i = spiked_shelf(L, "spikes", 2.6, 2.0, width=1.0)
    L.start("n0", "n1")
    L.hint("n1", "sw", -0.3)
    hint_after(L, "n0", "f0", 3.0, 0.2)
    L.hint((-1.18, -0.4), "f1", -0.2)
    L.wrong("the still peg in the middle", [("n0", "m")], "trap", trap="Normal", index=i)
    L.dress(figures=((4.6, -1), (-4.6, 1)), deco_x=(-1.4, 1.2, -3.0, 0.2, None))
    return L


@level
def L64():
    L = Level(64, "Big wheel",
              "a wheel of three pegs turns round a spiked hub in the middle of the canyon, a full turn every nine"
              " seconds: take a peg as it comes past, then the next, hand over hand, and let go of the wheel for the"
              " golden pegs before it carries you over the hub; an arm or a body that swings into it is caught.",
              theme="canyon")
    L.node("n0", -4.0, -3.6, hand=True)
    L.node("n1", -2.6, -3.6, hand=True)
    i = spinner_wheel(L, "wheel", (0.0, 0.0), 2.4, ["w0", "w1", "w2"], start_angle=200)
    L.finish("f0", 3.0, 5.8)
    L.finish("f1", 4.5, 5.4)
    step(L, 3.7, 1.8)
    L.start("n0", "n1")
    # the wheel turns 40 degrees a second: each reach ends where its peg will be when the hand gets there
    L.hint("n0", (-1.73, -1.67), 0.3)
    L.hint("n1", (1.92, 1.44), -0.6)
    L.hint((-0.03, -2.4), "f0", -0.3)
    L.hint((0.39, 2.37), "f1", -0.2)
    L.wrong("straight at the golden pegs", [("n1", "f0")], "trap", trap="Normal", index=i)
    L.dress(figures=((-4.6, 1), (4.6, -1)), deco_x=(1.4, -1.2, 3.0, -0.2, None))
    return L


def egg_bird(L, cid, x, y, face=1):
    """A bird hovering high over the canyon, laying an egg every 4 s (the first as the level opens) that
    falls straight down under it."""
    return L.trap(cid, "EggBird", x, y, "#%s:egg/TrapEggs" % cid, scale=[face, 1])


@level
def L65():
    L = Level(65, "Slow lift",
              "a rest: the lift again, slower, on the right; the golden pegs hang high on the left, out of reach"
              " until the lift is near the top. The low peg on the way hangs you over spikes.",
              theme="canyon")
    L.rest = True
    L.node("n0", 4.2, -4.0, hand=True)
    L.node("n1", 2.7, -4.0, hand=True)
    mover(L, "lift", (0.8, -3.6), (0.8, 2.0), speed=0.7)
    L.node("p", 3.8, 1.4)
    L.finish("f0", -1.6, 5.8)
    L.finish("f1", -3.2, 5.5)
    step(L, -2.4, 1.6)
    i = spiked_shelf(L, "spikes", 3.8, 0.3)
    L.start("n0", "n1")
    L.hint("n1", "lift", -0.3)
    hint_after(L, "n0", "f0", 5.0, 0.2)
    L.hint((0.8, 1.2), "f1", -0.2)
    L.wrong("the low peg on the way", [("n0", "p")], "trap", trap="Normal", index=i)
    L.dress(figures=((4.6, -1), (-4.6, 1)), deco_x=(-3.6, 1.9, None, -0.4, None))
    return L


@level
def L66():
    L = Level(66, "Egg timer",
              "a bird hovers over the canyon and drops an egg every four seconds, straight down past the one peg"
              " in the middle; let the egg go by, then take the peg and be gone before the next.",
              theme="canyon")
    L.node("n0", -4.4, -3.4, hand=True)
    L.node("n1", -2.9, -3.4, hand=True)
    L.node("e", 0.4, 0.6)
    L.node("p", -1.2, 4.4)
    L.finish("f0", 3.2, 3.6)
    L.finish("f1", 4.6, 3.2)
    step(L, 3.9, -0.6)
    i = egg_bird(L, "bird", 0.4, 6.2)
    j = spiked_shelf(L, "spikes", -1.2, 3.3)
    L.start("n0", "n1")
    hint_after(L, "n1", "e", 1.2, 0.3)
    L.hint("n0", "f0", -0.2)
    L.hint("e", "f1", 0.2)
    L.wrong("the peg under the bird, at once", [("n1", "e")], "trap", trap="Eggs")
    L.wrong("the high peg", [("n0", "p")], "trap", trap="Normal", index=j)
    L.dress(figures=((-4.6, 1), (4.6, -1)), deco_x=(-3.8, -1.6, None, 1.6, None))
    return L


def meteorites(L, cid, a, b):
    """A meteorite shower: one rock at a time falls from a to b, 5 s a crossing, the next as it lands."""
    return L.trap(cid, "Meteorite", 0, 0, "#%s:rock/TrapNormal" % cid,
                  overrides={"#a": {"position": list(a)}, "#b": {"position": list(b)}})


@level
def L67():
    L = Level(67, "Shooting star",
              "right to left: a meteorite falls down the middle of the canyon every five seconds; cross it hand"
              " by hand just after one has gone by, and bring the other hand over before the next.",
              theme="canyon")
    L.node("n0", 4.6, -4.6, hand=True)
    L.node("n1", 3.2, -4.6, hand=True)
    L.node("a", 2.4, -0.6)
    L.node("b", -1.6, 2.4)
    L.finish("f0", -3.0, 5.8)
    L.finish("f1", -4.5, 5.3)
    step(L, -3.8, 1.8)
    i = meteorites(L, "shower", (0.8, 8.5), (0.0, -8.5))
    L.start("n0", "n1")
    L.hint("n0", "a", -0.3)
    hint_after(L, "n1", "b", 2.0, 0.2)
    L.hint("a", "f0", -0.2)
    L.hint("b", "f1", 0.2)
    L.wrong("across without looking", [("n0", "a"), ("n1", "b"), ("a", "f0")], "trap", trap="Normal")
    L.wrong("let go at once", [("n0", (4.8, -6.4))], "drop-loss")
    L.dress(figures=((4.4, -1), (-4.6, 1)), deco_x=(-2.0, 1.6, None, -0.8, None))
    return L


@level
def L68():
    L = Level(68, "Nesting season",
              "a rest: two ways up to the golden pegs high on the right, the swinging peg or the high peg under"
              " the bird's nest; the high one is quicker for whoever lets the first egg fall by and does not"
              " linger under the next.",
              theme="canyon")
    L.rest = True
    L.node("n0", -4.4, -3.6, hand=True)
    L.node("n1", -2.9, -3.6, hand=True)
    circler(L, "sw", (0.2, -0.6), 2.6, speed=0.8)
    L.node("p", -1.4, 2.8)
    L.finish("f0", 3.0, 5.6)
    L.finish("f1", 4.5, 5.2)
    step(L, 3.8, 1.2)
    i = egg_bird(L, "bird", -1.4, 6.4, face=-1)
    L.start("n0", "n1")
    hint_after(L, "n0", "p", 1.0, -0.3)
    L.hint("n1", "f0", -0.3)
    L.hint("p", "f1", 0.2)
    L.wrong("the peg under the nest, and a rest there", [("n0", "p"), "wait"], "trap", trap="Eggs")
    L.dress(figures=((-4.6, 1), (4.6, -1)), deco_x=(-3.4, 1.4, None, -0.6, None))
    return L


@level
def L69():
    L = Level(69, "Pay the ferryman",
              "the cable car again, and a coin low on the far side of the canyon that only a hand riding the car"
              " can fetch on its way up to the golden pegs; the high peg on the left still ends on spikes.",
              theme="canyon")
    L.node("n0", -4.4, -3.2, hand=True)
    L.node("n1", -2.9, -3.2, hand=True)
    mover(L, "car", (-1.4, -2.6), (2.0, 2.4), speed=0.8)
    L.node("p", -3.8, 3.0)
    L.finish("f0", 3.0, 5.6)
    L.finish("f1", 4.5, 5.2)
    step(L, 3.7, 1.4)
    L.coins("coins", [(4.8, -4.2)])
    i = spiked_shelf(L, "spikes", -3.8, 1.9)
    L.start("n0", "n1")
    L.hint("n1", "car", 0.3)
    hint_after(L, "n0", "f0", 1.0, -0.2, via=[(4.8, -4.2)])
    L.hint((0.36, -0.01), "f1", 0.2)
    L.wrong("the high peg on the left", [("n0", "p")], "trap", trap="Normal", index=i)
    L.wrong("up the car, no coin", [("n1", "car"), "wait", "wait", ("n0", "f0"), ((1.6, 1.9), "f1")], "item-loss")
    L.dress(figures=((-4.6, 1), (2.4, -1)), deco_x=(0.4, -0.2, 3.4, 1.6, None))
    return L


@level
def L70():
    L = Level(70, "Rush hour",
              "the lift rises through a meteorite shower that crosses the canyon from side to side every five"
              " seconds: ride it up through the line just after a rock has gone by, and bring the low hand over"
              " before the next; the peg that looks nearer still hangs over the fence.",
              theme="canyon")
    L.node("n0", -3.8, -3.8, hand=True)
    L.node("n1", -2.2, -3.8, hand=True)
    mover(L, "lift", (0.4, -3.4), (0.4, 2.4), speed=0.9, delay=1.5)
    L.node("m", -2.0, 2.2)
    L.finish("f0", 2.4, 5.9)
    L.finish("f1", 4.0, 5.6)
    step(L, 3.2, 1.4)
    i = L.trap("fence", "Fence", -2.0, 1.4, "TrapNormal2")
    j = meteorites(L, "shower", (-5.8, 0.2), (5.8, -0.6))
    L.start("n0", "n1")
    L.hint("n1", "lift", 0.3)
    hint_after(L, "n0", "f0", 3.5, -0.2)
    L.hint((0.4, 0.49), "f1", 0.2)
    L.wrong("the peg that looks nearer", [("n0", "m")], "trap", trap="Normal2", index=i)
    L.wrong("on the lift and up at once, into the shower", [("n1", "lift"), ("n0", "f0")], "trap", trap="Normal")
    L.wrong("on the lift, and a rest across the line", [("n1", "lift"), "wait", "wait"], "trap", trap="Normal")
    L.dress(figures=((-4.4, 1), (4.6, -1)), deco_x=(1.2, -0.9, 3.0, 2.0, None))
    return L


def platform_lift(L, pid, a, b, pegs=("pa", "pb"), gap=1.4, speed=0.8, delay=0.2):
    """A small platform with two pegs under it, running along a rail from a to b: both hands can ride."""
    L.point(pid + "_a", *a)
    L.point(pid + "_b", *b)
    rail(L, pid + "_rail", a, b)
    kids = [{"id": pid + "_deck", "name": "Deck", "position": [0, 0.35], "scale": [0.75, 0.7],
             "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Sprites/Level/platform",
                                                                 "sortingLayerName": "Level", "sortingOrder": 1}}]}]
    for k, nid in enumerate(pegs):
        x = r2((k - 0.5) * gap)
        kids.append({"id": nid, "prefab": "Prefabs/Node", "position": [x, 0]})
        L.nodes.append(nid)
        L.pos[nid] = (r2(a[0] + x), a[1])
    L.thing({"id": pid, "name": pid, "position": list(a),
             "components": [{"type": "MoveObject", "fields": {"pos0": "#%s_a" % pid, "pos1": "#%s_b" % pid,
                                                              "speed": speed, "delayStart": delay}}],
             "children": kids})


@level
def L71():
    L = Level(71, "Elevator",
              "a rest: a little deck with two pegs runs up and down the middle of the canyon; take a peg of it,"
              " ride it up, and step across to the golden pegs; the high peg on the left ends on spikes.",
              theme="canyon")
    L.rest = True
    L.node("n0", -4.4, -4.0, hand=True)
    L.node("n1", -2.9, -4.0, hand=True)
    platform_lift(L, "deck", (0.6, -3.4), (0.6, 3.0), delay=1.5)
    L.node("p", -3.4, 3.0)
    L.finish("f0", 3.0, 6.0)
    L.finish("f1", 4.5, 5.6)
    step(L, 3.7, 2.0)
    i = spiked_shelf(L, "spikes", -3.4, 1.9)
    L.start("n0", "n1")
    L.hint("n0", "pa", 0.3)
    hint_after(L, "n1", "f0", 3.0, -0.2)
    L.hint((-0.1, 0.4), "f1", 0.2)
    L.wrong("the high peg on the left", [("n0", "p")], "trap", trap="Normal", index=i)
    L.dress(figures=((-4.6, 1), (4.6, -1)), deco_x=(1.4, -1.4, 3.2, 2.2, None))
    return L


@level
def L72():
    L = Level(72, "Swing for it",
              "right to left: the swinging peg carries the hand that holds it through two pieces at the ends"
              " of its swing; ride it there and back before reaching up, and the peg in the middle still hangs"
              " you on spikes.",
              theme="canyon")
    L.node("n0", 4.4, -3.4, hand=True)
    L.node("n1", 2.9, -3.4, hand=True)
    circler(L, "sw", (0.0, -0.4), 2.6, speed=0.8)
    L.node("m", 2.6, 3.4)
    L.finish("f0", -2.9, 5.6)
    L.finish("f1", -4.4, 5.2)
    step(L, -3.6, 1.2)
    L.pieces("pieces", [(-2.5, -0.4), (1.8, -0.4)], icon=(1.6, 6.8))
    i = spiked_shelf(L, "spikes", 2.6, 2.0, width=1.0)
    L.start("n0", "n1")
    L.hint("n1", "sw", -0.3)
    hint_after(L, "n0", "f0", 6.0, 0.2)
    L.hint((2.44, -0.4), "f1", -0.2)
    L.wrong("the still peg in the middle", [("n0", "m")], "trap", trap="Normal", index=i)
    L.dress(figures=((4.6, -1), (-4.6, 1)), deco_x=(-1.2, 1.2, -3.0, 0.0, None))
    return L


@level
def L73():
    L = Level(73, "Crossfire",
              "right to left again: the meteorites still fall down the middle, and now a bird lays its eggs over"
              " the first peg on the way; two rhythms to read, one for each crossing.",
              theme="canyon")
    L.node("n0", 4.6, -4.6, hand=True)
    L.node("n1", 3.2, -4.6, hand=True)
    L.node("a", 2.4, -0.6)
    L.node("b", -1.6, 2.4)
    L.finish("f0", -3.0, 5.8)
    L.finish("f1", -4.5, 5.3)
    step(L, -3.8, 1.8)
    i = meteorites(L, "shower", (0.8, 8.5), (0.0, -8.5))
    j = egg_bird(L, "bird", 2.4, 6.4, face=-1)
    L.start("n0", "n1")
    hint_after(L, "n0", "a", 1.0, -0.3)
    hint_after(L, "n1", "b", 2.0, 0.2)
    L.hint("a", "f0", -0.2)
    L.hint("b", "f1", 0.2)
    L.wrong("the first peg at once", [("n0", "a")], "trap", trap="Eggs")
    L.wrong("a rest on the first peg, then across", [("n0", "a"), "wait", ("n1", "b"), ("a", "f0")], "trap", trap="Eggs")
    L.dress(figures=((4.4, -1), (-4.6, 1)), deco_x=(-2.0, 1.6, None, -0.8, None))
    return L


@level
def L74():
    L = Level(74, "Fire on the mountain",
              "a rest before the last: the swinging peg, left to right, and a camp fire on the ledge under the"
              " still peg in the middle.",
              theme="canyon")
    L.rest = True
    L.node("n0", -4.4, -3.4, hand=True)
    L.node("n1", -2.9, -3.4, hand=True)
    circler(L, "sw", (0.0, -0.4), -2.6, speed=0.8)
    L.node("m", -2.6, 3.4)
    L.finish("f0", 2.9, 5.6)
    L.finish("f1", 4.4, 5.2)
    step(L, 3.6, 1.2)
    L.ledge("fireshelf", -2.6, 1.15, 0.4)
    i = L.trap("fire", "Fire", -2.6, 1.4, "TrapFire")
    L.start("n0", "n1")
    L.hint("n1", "sw", 0.3)
    hint_after(L, "n0", "f0", 3.0, -0.2)
    L.hint((1.18, -0.4), "f1", 0.2)
    L.wrong("the still peg in the middle", [("n0", "m")], "trap", trap="Fire", index=i)
    L.dress(figures=((-4.6, 1), (4.6, -1)), deco_x=(-3.6, -1.2, None, 1.4, None))
    return L


@level
def L75():
    L = Level(75, "The long way up",
              "the canyon's finale: ride the lift from the floor, sweep the free hand down for the coin on the"
              " far side on its way up to the high peg under the bird, just after an egg, and on to the golden"
              " pegs at the top left; the peg that looks like a short cut hangs over the fence.",
              theme="canyon")
    L.node("n0", -4.4, -4.6, hand=True)
    L.node("n1", -2.9, -4.6, hand=True)
    mover(L, "lift", (-0.4, -4.2), (-0.4, -1.6), speed=0.7, delay=1.5)
    L.node("u", 0.4, 3.8)
    L.node("m", -4.6, 1.0)
    L.finish("f0", -3.4, 6.2)
    L.finish("f1", -4.8, 5.8)
    step(L, -4.1, 2.2)
    L.coins("coins", [(4.6, -3.6)])
    i = L.trap("fence", "Fence", -4.6, 0.2, "TrapNormal2")
    k = egg_bird(L, "bird", 2.2, 7.0, face=-1)
    L.start("n0", "n1")
    L.hint("n1", "lift", 0.3)
    hint_after(L, "n0", "u", 1.0, -0.3, via=[(4.6, -3.6)])
    L.hint((-0.4, -1.64), "f0", 0.2)
    L.hint("u", "f1", 0.2)
    L.wrong("the peg that looks like a short cut", [("n0", "m")], "trap", trap="Normal2", index=i)
    L.wrong("straight up from the lift, no coin", [("n1", "lift"), ("n0", "u"), ((-0.4, -3.2), "f0"), ("u", "f1")],
            "item-loss")
    L.dress(figures=((-4.6, 1), (4.6, -1)), deco_x=(1.2, 0.4, 3.2, -2.0, None))
    return L


def main(argv):
    return levelkit.main(argv, 61, 75)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
