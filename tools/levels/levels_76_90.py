"""Levels 76 to 90: the snow boy and his snowballs, the police post, the bird on its
round, bombs that stand or creep on their own, a bomb wheel kept upright and a bomb the
bird carries; each has a level of its own, then they are combined, with rests between.

    python3 tools/levels/levels_76_90.py                 write every level and its wrong paths
    python3 tools/levels/levels_76_90.py 76 80 --check   write and check some of them
"""
import sys

import levelkit
import lightning
import looks
from levelkit import Level, level, r2, main as kit_main


def smashed_too(L, cid):
    """The lightning smashes a machine the level builds itself (its bombs are its children)
    along with the traps it finds on its own (see with_machines)."""
    L.machines = getattr(L, "machines", []) + ["#" + cid]


def with_machines(fn):
    def build():
        L = fn()
        if getattr(L, "machines", None):
            L.extra_fields["listBroken"] = lightning.targets(L.n, L.children)[0] + L.machines
        behind(L)
        return L
    return build


def behind(L):
    """What the level's look puts behind the puzzle (the harbour's sea at sunset and its gulls)."""
    if not hasattr(L, "girls"):
        L.dress()
    for i, (kind, x, y, sx, sy) in enumerate(looks.behind(L.theme.get("look"))):
        L.children.insert(i, {"id": "bg%d" % i, "prefab": "Prefabs/Deco/" + kind, "position": [x, y], "scale": [sx, sy]})

# the two older looks, dressed the way the kit dresses the others
levelkit.THEMES.setdefault("heath", {"look": "heath", "ground": [0.6, 0.72, 0.45, 1],
                                       "deco": ["Tree", "Bush", "Rock", "Grass", "Bush"], "clouds": 2})
levelkit.THEMES.setdefault("harbour", {"look": "harbour", "ground": [0.85, 0.72, 0.6, 1],
                                         "deco": ["Tree", "Bush", "Rock", "Grass", "Bush"], "clouds": 0})
levelkit.THEMES.setdefault("harbour_snow", {"look": "harbour_snow", "ground": [0.92, 0.95, 1.0, 1],
                                              "deco": ["Tree", "Bush", "Rock", "Grass", "Bush"], "clouds": 0})
levelkit.THEMES.setdefault("meadow", {"look": "meadow", "ground": [0.7, 0.8, 0.45, 1],
                                        "deco": ["Tree", "Bush", "Flower", "Grass", "Bush"], "clouds": 2})


def step(L, x, y=-2.4, width=1.6):
    """The pad on a small step: only a body that lands on it wins."""
    L.ledge("step", x, r2(y - 0.25), r2(width / 3.0))
    L.pad(x, y)


def snow_boy(L, cid, x, y, facing=-1, every=1.2):
    """The snow boy on a ledge of his own (y is where he stands), throwing along y + 1.3
    towards `facing` (-1: to the left)."""
    L.ledge(cid + "ledge", x, r2(y - 0.25), 0.35)
    return L.trap(cid, "SnowBoy", x, y, "#" + cid + ":ball/TrapSnowBall", scale=[-facing, 1],
                  overrides={"#root/TrapSnowBoy": {"time": every}})


def police_post(L, cid, x, y, facing=1):
    """The police post (the officer in front of his sentry box) standing on a ledge at y."""
    L.ledge(cid + "ledge", r2(x - 0.3 * facing), r2(y - 0.25), 0.62)
    return L.trap(cid, "Police2", x, y, "#" + cid + ":officer/TrapPolice2", scale=[facing, 1])


def bird(L, cid, a, b, speed=1.2, delay=0.2):
    """The bird flying its round from a to b and back."""
    L.point(cid + "a", *a)
    L.point(cid + "b", *b)
    return L.trap(cid, "Bird", a[0], a[1], "TrapBird",
                  overrides={"#root/TrapBird": {"moveObject": "#%s/MoveObject" % cid}},
                  components=[{"type": "MoveObject",
                               "fields": {"pos0": "#" + cid + "a", "pos1": "#" + cid + "b", "speed": speed,
                                          "delayStart": delay, "isFacing": True}}])


def bomb(L, cid, x, y):
    """A bomb standing where it is put."""
    return L.trap(cid, "Bomb", x, y, "TrapBoom")


def bomb_chute(L, cid, x, y, length=1.8, speed=0.9, facing=1, fall=1.0):
    """Bombs creeping along a ledge on their own (at y, from x) to its lip, where each drops off
    and a new one starts at the back: one off the lip every spacing / speed seconds."""
    end = r2(length * facing)
    # each bursts `fall` seconds after it drops, in the air below the lip, well above the buttons
    ov = {"#root/TrapBoom": {"fallTime": fall}}
    kids = [{"id": cid + "s", "name": "Start", "position": [0, 0.45]},
            {"id": cid + "e", "name": "End", "position": [end, 0.45]},
            {"id": cid + "b1", "prefab": "Prefabs/Traps/Bomb", "position": [r2(end * 0.25), 0.45], "overrides": ov},
            {"id": cid + "b2", "prefab": "Prefabs/Traps/Bomb", "position": [r2(end * 0.75), 0.45], "overrides": ov},
            {"id": cid + "t", "prefab": "Prefabs/Traps/Bomb", "active": False, "overrides": ov}]
    L.ledge(cid + "ledge", r2(x + end / 2), r2(y - 0.25), r2((length + 0.6) / 3.0))
    L.thing({"id": cid, "name": "BombChute", "position": [x, y],
             "components": [{"type": "MoveBoom", "fields": {"pos0": "#%ss" % cid, "pos2": "#%se" % cid,
                                                             "goTemp": "#%st" % cid, "go1": "#%sb1" % cid,
                                                             "go2": "#%sb2" % cid, "speed": speed}}],
             "children": kids})
    smashed_too(L, cid)
    for b in ("b1", "b2"):
        L.traps.append("#%s%s/TrapBoom" % (cid, b))
    L.traps.append("#%st/TrapBoom" % cid)
    return len(L.traps) - 3


def bomb_wheel(L, cid, x, y, radius=1.6, bombs=4):
    """A wheel turning once every six seconds with bombs at the ends of its spokes; each bomb
    keeps its fuse up however the wheel stands."""
    import math
    kids = []
    for k in range(bombs):
        a = 2 * math.pi * k / bombs
        bx, by = r2(radius * math.cos(a)), r2(radius * math.sin(a))
        kids.append({"id": "%sspoke%d" % (cid, k), "name": "Spoke", "position": [r2(bx / 2), r2(by / 2)],
                     "rotation": r2(math.degrees(a) + 90), "scale": [0.08, r2(radius / 4)],
                     "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Sprites/Level/wall",
                                                                         "sortingLayerName": "Level",
                                                                         "sortingOrder": 1}}]})
        kids.append({"id": "%sb%d" % (cid, k), "prefab": "Prefabs/Traps/Bomb", "position": [bx, by],
                     "components": [{"type": "FixAngle", "fields": {"angle": 0}}]})
    L.thing({"id": cid, "name": "BombWheel", "position": [x, y],
             "components": [{"type": "MoveAround", "fields": {"trap": "#%sb0/TrapBoom" % cid}}],
             "children": kids})
    smashed_too(L, cid)
    first = len(L.traps)
    for k in range(bombs):
        L.traps.append("#%sb%d/TrapBoom" % (cid, k))
    return first


def hanging_bomb(L, cid, x, y, string=2.0):
    """A bomb hung still on a string from above."""
    L.trap(cid, "Bomb", x, y, "TrapBoom",
           children=[{"id": cid + "str", "name": "String", "position": [0, r2(string / 2 + 0.3)],
                      "scale": [0.04, r2(string / 4)],
                      "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Sprites/Level/wall",
                                                                          "sortingLayerName": "Level",
                                                                          "sortingOrder": 4}}]}])
    return len(L.traps) - 1


def carried_bomb(L, cid, bird_id, a, drop=1.3):
    """A bomb hung under the bird on a string, kept in its place beside the bird wherever it flies."""
    L.trap(cid, "Bomb", a[0], r2(a[1] - drop), "TrapBoom",
           components=[{"type": "ObjectFollow", "fields": {"_target": "#" + bird_id, "followPosition": True}}],
           children=[{"id": cid + "str", "name": "String", "position": [0, r2(drop / 2)],
                      "scale": [0.04, r2(drop / 4)],
                      "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Sprites/Level/wall",
                                                                          "sortingLayerName": "Level",
                                                                          "sortingOrder": 4}}]}])
    return len(L.traps) - 1


@level
def L76():
    L = Level(76, "Snowball fight",
              "a way in four along the top, from the far left to the golden pegs on the far right; the snow boy"
              " on his ledge under them throws a snowball to the left at the height of the low peg in the middle,"
              " the one peg that would make it a way in three; the high pegs keep above his throws.",
              theme="harbour_snow")
    L.node("n0", -5.2, 5.4, hand=True)
    L.node("n1", -4.4, 6.4, hand=True)
    L.node("p1", -3.4, 6.9)
    L.node("p2", 4.2, 6.6)
    L.node("lo", 0.8, 0.4)
    L.finish("f0", 4.6, 3.0)
    L.finish("f1", 5.3, 4.2)
    step(L, 4.4, 1.4)
    snow_boy(L, "boy", 5.0, -1.3)
    L.start("n0", "n1")
    L.hint("n0", "p1", -0.4)
    L.hint("n1", "p2", 0.2)
    L.hint("p1", "f0", 0.2)
    L.hint("p2", "f1", -0.3)
    L.wrong("the low peg", [("n1", "lo")], "trap", trap="SnowBall")
    L.dress(figures=((-4.0, 1), (1.0, -1)), deco_x=(None, -1.0, None, 2.6, None))
    return L


@level
def L77():
    L = Level(77, "Keep your head down",
              "a rest: right to left this time; the snow boy stands on the left and throws to the right at the"
              " height of the low peg nearest the golden pegs; the way over the top keeps clear and fetches a coin.",
              theme="harbour_snow")
    L.rest = True
    L.node("n0", 5.0, 5.0, hand=True)
    L.node("n1", 3.6, 5.2, hand=True)
    L.node("hi", -0.4, 5.6)
    L.node("lo", -1.0, -0.2)
    L.finish("f0", -4.4, 2.8)
    L.finish("f1", -5.0, 4.0)
    step(L, -4.2, 1.2)
    L.coins("coins", [(1.6, 6.6)])
    snow_boy(L, "boy", -5.0, -1.5, facing=1)
    L.start("n0", "n1")
    L.hint("n0", "hi", 0.2, via=[(1.6, 6.6)])
    L.hint("n1", "f0", -0.2)
    L.hint("hi", "f1", -0.2)
    L.wrong("the low peg", [("n1", "lo")], "trap", trap="SnowBall")
    L.wrong("over the top, no coin", [("n0", "hi"), ("n1", "f0"), ("hi", "f1")], "item-loss", slow=True)
    L.dress(figures=((4.0, -1), (-1.0, 1)), deco_x=(None, None, None, 1.2, None))
    return L


@level
def L78():
    L = Level(78, "Papers, please",
              "a climb in four to the right: up the left wall, over the top, then across; an officer keeps his"
              " post on a ledge right where the body hangs from the peg low in the middle, the one that would"
              " make it a climb in three, and takes anyone who comes by.",
              theme="harbour")
    L.node("n0", -4.6, -4.2, hand=True)
    L.node("n1", -3.2, -4.4, hand=True)
    L.node("a", -4.6, 2.4)
    L.node("b", -0.6, 5.2)
    L.node("lo", 1.6, 0.6)
    L.finish("f0", 3.8, 6.8)
    L.finish("f1", 5.0, 6.0)
    step(L, 4.4, 3.4)
    police_post(L, "post", 0.0, -3.9)
    L.start("n0", "n1")
    L.hint("n0", "a", -0.2)
    L.hint("n1", "b", 0.2)
    L.hint("a", "f0", -0.2)
    L.hint("b", "f1", 0.2)
    L.wrong("the peg low in the middle", [("n0", "lo")], "trap", trap="Police2")
    L.dress(figures=((-4.2, 1), (4.6, -1)), deco_x=(None, -1.6, None, 2.6, None))
    return L


@level
def L79():
    L = Level(79, "Early bird",
              "a zig-zag climb in five to the golden pegs up on the left: across to the right, up the right side,"
              " then back along the top; a bird flies its round to and fro over the left side, where the two"
              " pegs that would cut the climb short hang a hand in its way.",
              theme="harbour")
    L.node("n0", -4.4, -3.6, hand=True)
    L.node("n1", -3.0, -3.6, hand=True)
    L.node("a", -0.4, -1.2)
    L.node("a2", -4.8, 2.2)
    L.node("b", 4.2, 1.8)
    L.node("b2", -1.8, 3.3)
    L.node("c", 2.6, 6.8)
    L.finish("f0", -4.4, 7.0)
    L.finish("f1", -3.0, 7.3)
    step(L, -3.7, 5.3, width=2.6)
    bird(L, "bird", (-5.4, 2.3), (-0.4, 2.3), speed=3.2)
    L.start("n0", "n1")
    L.hint("n0", "a", -0.2)
    L.hint("n1", "b", -0.2)
    L.hint("a", "c", 0.2)
    L.hint("b", "f0", 0.2)
    L.hint("c", "f1", 0.2)
    L.wrong("the quick peg up the left", [("n1", "a2")], "trap", trap="Bird")
    L.wrong("the quick peg in the middle", [("n0", "b2")], "trap", trap="Bird")
    L.dress(figures=((-1.6, 1), (0.6, -1)), deco_x=(None, None, None, 2.4, 4.6))
    return L


@level
def L81():
    L = Level(81, "Handle with care",
              "a zig-zag climb in five from the lower right to the golden pegs up on the right: left, up the left"
              " side, then back along the top; bombs stand on a shelf low on the right, right where the body"
              " comes to sit from the peg that would cut the climb short.",
              theme="harbour")
    L.node("n0", 4.4, -3.8, hand=True)
    L.node("n1", 3.0, -3.8, hand=True)
    L.node("a", 0.2, -1.4)
    L.node("b", -4.2, 1.8)
    L.node("b2", 1.8, 3.3)
    L.node("c", -2.6, 6.8)
    L.finish("f0", 4.4, 7.0)
    L.finish("f1", 3.0, 7.3)
    step(L, 3.8, 5.3, width=2.0)
    L.ledge("shelf", 2.9, -1.45, 0.8)
    bomb(L, "bomb0", 2.3, -0.8)
    bomb(L, "bomb1", 3.5, -0.8)
    L.start("n0", "n1")
    L.hint("n0", "a", 0.2)
    L.hint("n1", "b", 0.2)
    L.hint("a", "c", -0.2)
    L.hint("b", "f0", -0.2)
    L.hint("c", "f1", -0.2)
    L.wrong("the quick peg in the middle", [("n0", "b2")], "trap", trap="Boom")
    L.dress(figures=((-4.2, 1), (-1.2, 1)), deco_x=(None, None, -2.6, None, 4.8))
    return L


@level
def L80():
    L = Level(80, "Birdsong",
              "a rest: the bird flies its round low on the right, where the quick peg hangs the body; the way"
              " up the right takes a coin out at the edge.",
              theme="harbour")
    L.rest = True
    L.node("n0", 4.4, -2.6, hand=True)
    L.node("n1", 2.8, -2.6, hand=True)
    L.node("hi", 3.6, 3.0)
    L.node("lo", -1.8, 0.6)
    L.finish("f0", -0.6, 5.6)
    L.finish("f1", -2.2, 5.8)
    step(L, -1.4, 2.8)
    L.coins("coins", [(5.1, 0.4)])
    bird(L, "bird", (-4.2, -0.4), (1.0, -0.4), speed=2.0)
    L.start("n0", "n1")
    L.hint("n0", "hi", 0.2, via=[(5.1, 0.4)])
    L.hint("n1", "f0", -0.2)
    L.hint("hi", "f1", -0.2)
    L.wrong("the quick peg", [("n0", "lo")], "trap", trap="Bird")
    L.wrong("up the right, no coin", [("n0", "hi"), ("n1", "f0"), ("hi", "f1")], "item-loss", slow=True)
    L.dress(figures=((0.4, -1), (-4.6, 1)), deco_x=(None, -3.4, None, None, 1.4))
    return L


@level
def L82():
    L = Level(82, "Bombs away",
              "a way in four along the bottom, right to left, to the golden pegs up on the left; bombs creep"
              " along a ledge high in the middle all by themselves and drop off its lip one after another,"
              " down past the high peg in the middle, the one peg that would make it a way in three.",
              theme="harbour")
    L.node("n0", 5.2, -2.0, hand=True)
    L.node("n1", 4.4, -3.0, hand=True)
    L.node("p1", 3.4, -3.6)
    L.node("p2", -4.2, -3.4)
    L.node("lo", -0.8, 2.6)
    L.finish("f0", -4.6, 0.6)
    L.finish("f1", -5.3, 1.8)
    step(L, -4.6, -1.2)
    bomb_chute(L, "chute", -2.6, 5.8, facing=1)
    L.start("n0", "n1")
    L.hint("n0", "p1", -0.4)
    L.hint("n1", "p2", 0.2)
    L.hint("p1", "f0", 0.2)
    L.hint("p2", "f1", -0.3)
    L.wrong("the high peg in the middle", [("n1", "lo"), "wait"], "trap", trap="Boom")
    L.dress(figures=((1.0, -1), (-1.6, 1)), deco_x=(None, 3.0, None, -2.6, None))
    return L


@level
def L83():
    L = Level(83, "Tiptoe",
              "a rest: two bombs stand on a shelf low on the right under the quick peg; the climb up the left"
              " passes a coin and keeps clear of them.",
              theme="harbour")
    L.rest = True
    L.node("n0", -4.4, -2.0, hand=True)
    L.node("n1", -2.8, -2.2, hand=True)
    L.node("hi", -2.4, 3.4)
    L.node("lo", 2.0, 1.0)
    L.finish("f0", 1.4, 5.8)
    L.finish("f1", 3.0, 5.6)
    step(L, 2.2, 3.0)
    L.ledge("shelf", 0.6, -1.35, 0.8)
    bomb(L, "bomb0", 0.0, -0.7)
    bomb(L, "bomb1", 1.2, -0.7)
    L.coins("coins", [(-4.6, 2.6)])
    L.start("n0", "n1")
    L.hint("n0", "hi", 0.3, via=[(-4.6, 2.6)])
    L.hint("n1", "f0", 0.2)
    L.hint("hi", "f1", 0.2)
    L.wrong("the quick peg", [("n0", "lo")], "trap", trap="Boom")
    L.wrong("up the left, no coin", [("n0", "hi"), ("n1", "f0"), ("hi", "f1")], "item-loss", slow=True)
    L.dress(figures=((-1.0, 1), (4.6, -1)), deco_x=(None, None, None, 3.2, None))
    return L


@level
def L84():
    L = Level(84, "Round and round",
              "a climb in four to the upper left: up the right side, over the top, then across; a wheel of four"
              " bombs turns slowly round the peg low on the left, the one that would make it a climb in three,"
              " each bomb keeping its fuse up as it goes; a hand that goes in for the peg meets one.",
              theme="harbour")
    L.node("n0", 4.6, -4.2, hand=True)
    L.node("n1", 3.2, -4.4, hand=True)
    L.node("a", 4.6, 2.4)
    L.node("b", 0.6, 5.2)
    L.node("lo", -1.6, -0.4)
    L.finish("f0", -3.8, 6.8)
    L.finish("f1", -5.0, 6.0)
    step(L, -4.4, 3.4)
    bomb_wheel(L, "wheel", -1.6, -0.4)
    L.start("n0", "n1")
    L.hint("n0", "a", 0.2)
    L.hint("n1", "b", -0.2)
    L.hint("a", "f0", 0.2)
    L.hint("b", "f1", -0.2)
    L.wrong("the peg in the wheel", [("n0", "lo")], "trap", trap="Boom")
    L.dress(figures=((1.2, -1), (-4.6, 1)), deco_x=(None, -3.4, None, None, 4.0))
    return L


@level
def L85():
    L = Level(85, "Special delivery",
              "a way in four along the bottom, from the far left to the golden pegs up on the right; the bird"
              " flies its round over the middle carrying a bomb on a string, at the height of the high peg there,"
              " the one peg that would make it a way in three; the peg under the right end of its round is the bird's.",
              theme="harbour")
    L.node("n0", -5.2, -2.0, hand=True)
    L.node("n1", -4.4, -3.0, hand=True)
    L.node("p1", -3.4, -3.6)
    L.node("p2", 4.2, -3.4)
    L.node("lo", 0.8, 2.6)
    L.node("hi", 2.8, 3.9)
    L.finish("f0", 4.6, 0.6)
    L.finish("f1", 5.3, 1.8)
    step(L, 4.6, -1.2)
    bird(L, "bird", (-1.6, 3.9), (3.4, 3.9), speed=3.2)
    carried_bomb(L, "parcel", "bird", (-1.6, 3.9))
    L.start("n0", "n1")
    L.hint("n0", "p1", 0.4)
    L.hint("n1", "p2", -0.2)
    L.hint("p1", "f0", -0.2)
    L.hint("p2", "f1", 0.3)
    L.wrong("the high peg in the middle", [("n1", "lo")], "trap", trap="Boom")
    L.wrong("up to the bird's peg", [("n0", "p1"), ("n1", "p2"), ("p1", "hi")], "trap", trap="Boom")
    L.dress(figures=((-1.0, 1), (1.6, -1)), deco_x=(None, -3.0, None, 2.6, None))
    return L


@level
def L86():
    L = Level(86, "Rush hour",
              "a zig-zag climb in five to the golden pegs up on the left: across to the right, up the right side,"
              " then back along the top; the quick peg up the left hangs a hand in the bird's round, and the"
              " quick peg in the middle sits the body on an officer's post.",
              theme="harbour")
    L.node("n0", -4.4, -3.6, hand=True)
    L.node("n1", -3.0, -3.6, hand=True)
    L.node("a", -0.2, -2.4)
    L.node("a2", -4.8, 2.2)
    L.node("b", 4.2, 1.8)
    L.node("b2", -1.8, 3.3)
    L.node("c", 2.6, 6.8)
    L.finish("f0", -4.4, 7.0)
    L.finish("f1", -3.0, 7.3)
    step(L, -3.8, 5.3, width=2.0)
    police_post(L, "post", -2.2, -1.6)
    bird(L, "bird", (-5.4, 2.3), (-2.8, 2.3), speed=2.6)
    L.start("n0", "n1")
    L.hint("n0", "a", -0.2)
    L.hint("n1", "b", -0.2)
    L.hint("a", "c", 0.2)
    L.hint("b", "f0", 0.2)
    L.hint("c", "f1", 0.2)
    L.wrong("the quick peg up the left", [("n1", "a2")], "trap", trap="Bird")
    L.wrong("the quick peg in the middle", [("n0", "b2")], "trap", trap="Police2")
    L.dress(figures=((-1.6, 1), (0.6, -1)), deco_x=(None, None, None, 2.4, 4.6))
    return L


@level
def L87():
    L = Level(87, "Snow day",
              "a rest: the snow boy throws from the left at the height of the low peg, and a bomb stands on a"
              " shelf under the middle; the way over the top fetches a coin.",
              theme="harbour_snow")
    L.rest = True
    L.node("n0", -5.0, 4.6, hand=True)
    L.node("n1", -3.6, 4.8, hand=True)
    L.node("hi", 0.2, 5.6)
    L.node("lo", 1.2, 0.0)
    L.finish("f0", 4.4, 2.6)
    L.finish("f1", 5.2, 3.8)
    step(L, 4.2, 1.0)
    L.coins("coins", [(-1.6, 6.6)])
    snow_boy(L, "boy", -5.0, -1.6, facing=1)
    L.ledge("shelf", -0.6, 0.55, 0.4)
    bomb(L, "bomb0", -0.6, 1.2)
    L.start("n0", "n1")
    L.hint("n0", "hi", -0.2, via=[(-1.6, 6.6)])
    L.hint("n1", "f0", 0.2)
    L.hint("hi", "f1", 0.2)
    L.wrong("the low peg, past the bomb", [("n1", "lo")], "trap", trap="Boom")
    L.wrong("over the top, no coin", [("n0", "hi"), ("n1", "f0"), ("hi", "f1")], "item-loss", slow=True)
    L.dress(figures=((-3.6, 1), (1.0, -1)), deco_x=(None, None, None, 2.4, None))
    return L


@level
def L88():
    L = Level(88, "Air raid",
              "a zig-zag climb in five from the lower right to the golden pegs up on the right: left, up the left"
              " side, then back along the top; the wheel of bombs turns round the quick peg up the right, and the"
              " bird flies its round over the quick peg in the middle with a bomb hung under it at that peg's"
              " height.",
              theme="harbour")
    L.node("n0", 4.4, -3.8, hand=True)
    L.node("n1", 3.0, -3.8, hand=True)
    L.node("a", 0.4, -2.0)
    L.node("a2", 3.9, -0.8)
    L.node("b", -4.2, 1.8)
    L.node("b2", 2.4, 1.7)
    L.node("c", -2.6, 6.8)
    L.finish("f0", 4.4, 7.0)
    L.finish("f1", 3.0, 7.3)
    step(L, 3.6, 5.3, width=2.6)
    bomb_wheel(L, "wheel", 3.9, -0.8)
    bird(L, "bird", (1.6, 3.0), (3.2, 3.0), speed=2.2)
    carried_bomb(L, "parcel", "bird", (1.6, 3.0))
    L.start("n0", "n1")
    L.hint("n0", "a", 0.2)
    L.hint("n1", "b", 0.2)
    L.hint("a", "c", -0.2)
    L.hint("b", "f0", -0.2)
    L.hint("c", "f1", -0.2)
    L.wrong("the peg in the wheel", [("n1", "a2")], "trap", trap="Boom")
    L.wrong("the quick peg in the middle", [("n0", "b2")], "trap", trap="Boom")
    L.dress(figures=((-4.2, 1), (-1.4, 1)), deco_x=(None, None, -2.6, None, None))
    return L


@level
def L89():
    L = Level(89, "Checkpoint",
              "a rest: the officer keeps his post under the quick peg on the left and a bomb sits in the"
              " grass on the right; the climb up the middle takes a coin on its last reach.",
              theme="harbour")
    L.rest = True
    L.node("n0", -0.8, -3.0, hand=True)
    L.node("n1", 0.8, -3.0, hand=True)
    L.node("lo", -3.6, -0.6)
    L.node("hi", 3.0, 2.2)
    L.finish("f0", -2.2, 5.4)
    L.finish("f1", -3.8, 5.6)
    step(L, -3.0, 1.3)
    police_post(L, "post", -2.2, -4.9)
    bomb(L, "bomb0", 2.0, -7.0)
    L.coins("coins", [(0.6, 6.4)])
    L.start("n0", "n1")
    L.hint("n0", "hi", 0.3)
    L.hint("n1", "f0", 0.3)
    L.hint("hi", "f1", 0.2, via=[(0.6, 6.4)])
    L.wrong("the quick peg", [("n1", "lo")], "trap", trap="Police2")
    L.wrong("up the middle, no coin", [("n0", "hi"), ("n1", "f0"), ("hi", "f1")], "item-loss", slow=True)
    L.dress(figures=((3.4, -1), (4.9, -1)), deco_x=(-4.6, None, None, None, None))
    return L


@level
def L90():
    L = Level(90, "Long way up",
              "a zig-zag climb in five from the lower right to the golden pegs up on the right: two bombs hang"
              " on strings where the first quick peg hangs the body, the bird flies its round at the second;"
              " a coin waits on the far left.",
              theme="harbour")
    L.node("n0", 4.4, -3.6, hand=True)
    L.node("n1", 3.0, -3.6, hand=True)
    L.node("a", 0.4, -1.2)
    L.node("a2", 4.8, 1.6)
    L.node("b", -4.2, 1.8)
    L.node("b2", 1.8, 3.3)
    L.node("c", -2.6, 6.8)
    L.finish("f0", 4.4, 7.0)
    L.finish("f1", 3.0, 7.3)
    step(L, 3.6, 5.3, width=2.6)
    # hung from the pulleys of a cargo arm standing at the right edge of the quay
    L.prefab("arm", "Prefabs/Deco/CargoArm", 5.6, -7.5)
    hanging_bomb(L, "bomb0", 3.6, -1.9, string=2.2)
    hanging_bomb(L, "bomb1", 4.6, -1.7, string=2.0)
    bird(L, "bird", (0.2, 3.3), (2.2, 3.3), speed=2.4)
    L.coins("coins", [(-5.0, 4.2)])
    L.start("n0", "n1")
    L.hint("n0", "a", 0.2)
    L.hint("n1", "b", 0.2)
    L.hint("a", "c", -0.2)
    L.hint("b", "f0", 0.2, via=[(-5.0, 4.2)])
    L.hint("c", "f1", -0.2)
    L.wrong("the quick peg first", [("n0", "a2")], "trap", trap="Boom")
    L.wrong("the quick peg second", [("n0", "a"), ("n1", "b2")], "trap", trap="Bird")
    L.wrong("the climb without the coin", [("n0", "a"), ("n1", "b"), ("a", "c"), ("b", "f0"), ("c", "f1")],
            "item-loss")
    L.dress(figures=((-1.6, 1), (0.6, -1)), deco_x=(-4.6, None, None, None, None))
    L.children = [c for c in L.children if c.get("id") != "e1"]  # the cargo arm stands at that edge
    return L


def main(argv):
    for n in range(76, 91):
        if n in levelkit.LEVELS:
            levelkit.LEVELS[n] = with_machines(levelkit.LEVELS[n])
    return kit_main(argv, 76, 90)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
