"""Levels 14 to 24: one new trap, collectible or mechanism each.
Run from anywhere: writes each named level (or all of them) and its wrong paths."""
import sys

from levelkit import EarlyLevel, arc, child


def meadow(lv):
    lv.ground(0.0)
    lv.deco("Cloud", -3.4, 6.8, 0.7).deco("Tree", 4.6, -7.5).deco("Bush", 3.0, -7.5, 0.8)
    lv.deco("Grass", -4.4, -7.5).deco("Flower", -3.0, -7.5)
    return lv


def step(lv, x, width=1.6):
    """The small step that holds the pad, its top 4.9 units above the grass."""
    lv.add(child("step", "Prefabs/Platform", (x, -2.65), (width / 3.0, 1.0)))
    return lv.pad(x, -2.4)


def spikes(lv, id_, x, y, width=2.0):
    lv.add(child(id_, "Prefabs/Traps/Spikes", (x, y), (width / 2.0, 1.0)))
    lv.fields.setdefault("traps", []).append("#%s/TrapNormal" % id_)
    return lv


SPIKES14 = (-0.6, -1.6)


def level14():
    # The first trap, on a climb up from the lower right: a ledge of spikes waits where the
    # body swings and comes to hang from the quick peg; the high peg keeps it above them.
    lv = EarlyLevel(14, "Look, don't touch", "the first trap: a ledge of spikes under the quick peg on the climb to the "
               "golden pegs, where the body swings and hangs from it; the high peg on the right keeps it above them.")
    meadow(lv)
    lv.figure("Girl", -3.4, -7.5).figure("Npc", 4.4, -7.5, -0.9)
    lv.peg("n0", 1.6, -2.4).peg("n1", 3.4, -2.2).peg("quick", -1.8, 2.6).peg("high", 2.8, 4.0)
    lv.gold("f0", -3.4, 5.4).gold("f1", -1.6, 5.6).hands("n0", "n1")
    lv.add(child("top", "Prefabs/Platform", (-2.5, 1.85), (2.0 / 3.0, 1.0)))
    lv.pad(-2.5, 2.1)
    lv.add(child("spikeledge", "Prefabs/Platform", SPIKES14, (2.8 / 3.0, 1.0)))
    spikes(lv, "spikes", SPIKES14[0], SPIKES14[1] + 0.5, 2.8)
    lv.hint("n0", "high", 0.4).hint("n1", "f1", 0.4).hint("high", "f0", 0.3)
    lv.wrong_path("the quick peg", [("n1", "quick"), 1.5], "trap", "Normal")
    lv.wrong_path("let go from the high peg", [("n0", "high"), ("n1", (4.6, -1.0))], "drop-loss")
    return lv.write()


def coins(lv, points):
    """A coin group: every coin must be picked up before the finish counts."""
    kids = [child("coin%d" % i, "Prefabs/Objects/Coin", (x, y), name="coin%d" % i) for i, (x, y) in enumerate(points)]
    lv.add(child("coins", None, (0, 0), name="coins", components=[{"type": "ItemCoinGroup", "fields": {
        "listCoins": ["#coin%d/CoinHandler" % i for i in range(len(points))]}}], children=kids))
    lv.fields.setdefault("items", []).append("#coins/ItemCoinGroup")
    return lv


def level15():
    # A breather after the spikes: two moves, and the coins climb over the start, so the first
    # reach goes up through them before it comes down to the golden peg.
    lv = EarlyLevel(15, "Pocket money", "the first coins: a trail of them climbs over the start; the hand goes up "
               "through them on its way to the golden peg, and every straight reach leaves them hanging.")
    lv.rest = True
    meadow(lv)
    lv.figure("Npc", -3.8, -7.5).figure("Girl", -0.6, -7.5, -0.9)
    lv.peg("n0", -3.4, 5.0).peg("n1", -1.6, 5.2)
    lv.gold("f0", 1.2, 1.8).gold("f1", 3.0, 1.8).hands("n0", "n1")
    step(lv, 2.1)
    top = (-1.0, 6.8)
    coins(lv, [(-1.3, 6.0), top, (-0.45, 5.55)])
    lv.add(child("icon", "Prefabs/Objects/ItemIcon", (2.4, 6.4), name="icon"))
    lv.set(spItems="#icon/SpriteRenderer", spItemActive="Sprites/Objects/icon_gem_active")
    lv.hint("n1", "f0", 0.1, via=top).hint("n0", "f1", -0.3)
    lv.wrong_path("straight for the golden peg", [("n1", "f0"), ("n0", "f1")], "item-loss")
    lv.wrong_path("let go at once", [("n0", (-3.4, 2.4))], "drop-loss")
    return lv.write()


def trap(lv, id_, kind, x, y, s=1.0, component=None):
    """A trap from Prefabs/Traps, listed in the level's traps so a win disarms it."""
    lv.add(child(id_, "Prefabs/Traps/" + kind, (x, y), (s, abs(s))))
    lv.fields.setdefault("traps", []).append("#%s/%s" % (id_, component or "Trap" + kind))
    return lv


LANDING = (-0.8, -0.6)


def level16():
    # A climb up the school's stairwell, right to left: the teacher keeps watch on the
    # middle landing, and the peg just over her head is the quick way up.
    lv = EarlyLevel(16, "No running in the halls", "the teacher: she keeps watch on the middle landing of the stairwell, "
               "right under the quick peg up; the long way round by the window peg keeps the body clear of her.")
    lv.ground(0.0)
    lv.deco("Cloud", 3.0, 6.8, 0.7).deco("Bush", -4.4, -7.5, 0.8).deco("Flower", 4.4, -7.5)
    lv.figure("Girl", 1.2, -7.5)
    lv.peg("s0", 2.6, -1.6).peg("s1", 4.4, -1.8).peg("quick", LANDING[0] - 0.2, LANDING[1] + 3.9)
    lv.peg("window", 3.4, 5.0).peg("low", 0.4, -3.2)
    lv.gold("f0", -3.8, 6.0).gold("f1", -2.0, 6.2).hands("s0", "s1")
    lv.add(child("top", "Prefabs/Platform", (-2.9, 2.35), (2.0 / 3.0, 1.0)))
    lv.pad(-2.9, 2.6)
    lv.add(child("landing", "Prefabs/Platform", (LANDING[0], LANDING[1] - 0.25), (1.8 / 3.0, 1.0)))
    trap(lv, "teacher", "Teacher", LANDING[0], LANDING[1], -1.0)
    lv.hint("s1", "window", 0.4).hint("s0", "f1", -0.4).hint("window", "f0", 0.3)
    lv.wrong_path("the quick peg up", [("s1", "quick"), 1.5], "trap", "Teacher")
    lv.wrong_path("let go from the window peg", [("s1", "window"), ("s0", (0.6, -1.2))], "drop-loss")
    return lv.write()


def level17():
    # The spider hangs on the peg that looks like the way up; the low peg is the safe one.
    lv = EarlyLevel(17, "Itsy bitsy, not today", "the spider: she dangles right over the peg on the straight climb to the "
               "golden pegs; the low peg under her reach is the safe hold.")
    lv.ground(0.0)
    lv.deco("Cloud", 2.8, 6.6, 0.8).deco("Tree", 4.4, -7.5).deco("Grass", -1.0, -7.5).deco("Bush", 1.4, -7.5, 0.7)
    lv.figure("Npc", 3.0, -7.5, -0.9)
    lv.peg("n0", 4.6, 0.6).peg("n1", 2.8, 0.8).peg("near", 0.4, 3.4).peg("low", 0.0, 0.0)
    lv.gold("f0", -2.8, 4.8).gold("f1", -4.6, 4.8).hands("n1", "n0")
    step(lv, -3.7)
    trap(lv, "spider", "Spider", 0.4, 4.5)
    lv.hint("n1", "low", 0.4).hint("n0", "f0", 0.5).hint("low", "f1", -0.4)
    lv.wrong_path("up by the near peg", [("n1", "near"), ("n0", "f0")], "trap", "Spider")
    lv.wrong_path("let go from the low peg", [("n1", "low"), ("n0", (4.6, -2.0))], "drop-loss")
    return lv.write()


def stars(lv, points):
    """A star group with one slot per star across the top; a missing star loses at the finish."""
    n = len(points)
    kids = [child("star%d" % i, "Prefabs/Objects/Star", (x, y), name="star%d" % i) for i, (x, y) in enumerate(points)]
    kids += [child("slot%d" % i, "Prefabs/Objects/StarSlot", (round((i - (n - 1) / 2) * 1.2, 2), 6.8), name="slot%d" % i)
             for i in range(n)]
    lv.add(child("stars", None, (0, 0), name="stars", components=[{"type": "ItemStarGroup", "fields": {
        "liststars": ["#star%d/StartHander" % i for i in range(n)],
        "listItems": ["#slot%d/SpriteRenderer" % i for i in range(n)],
        "listSpActive": ["Sprites/Objects/star_slot_full"] * n}}], children=kids))
    lv.fields.setdefault("items", []).append("#stars/ItemStarGroup")
    return lv


def level18():
    # A breather: two moves; the stars hang in an arch, so the reach has to go up and over.
    lv = EarlyLevel(18, "Reach for the stars", "the first stars: three of them in an arch between the start and the "
               "golden pegs; a level reach passes under them.")
    lv.rest = True
    lv.ground(0.0)
    lv.deco("Cloud", -3.2, 6.4, 0.7).deco("Cloud", 3.4, 5.6, 0.5).deco("Flower", -4.2, -7.5).deco("Grass", 0.4, -7.5)
    lv.deco("Tree", 4.5, -7.5)
    lv.figure("Girl", -2.2, -7.5).figure("Npc", 0.0, -7.5, -0.9)
    lv.peg("n0", -3.8, 4.2).peg("n1", -2.0, 4.4)
    lv.gold("f0", 1.6, 4.4).gold("f1", 3.4, 4.2).hands("n0", "n1")
    step(lv, 2.5)
    path = arc(lv.at("n1"), lv.at("f0"), 1.6)
    stars(lv, [tuple(path[k][:2]) for k in (10, 18, 26)])
    lv.hint("n1", "f0", 1.6).hint("n0", "f1", 0.3)
    lv.wrong_path("a level reach", [("n1", "f0"), ("n0", "f1")], "star-loss")
    lv.wrong_path("let go at once", [("n0", (-3.8, 1.6))], "drop-loss")
    return lv.write()


DAD_TOP = -1.0


def level19():
    # A climb over the garden wall, where Dad dozes over his paper: the quick peg just
    # over the wall hangs the body on him; the high peg by the house keeps it clear.
    lv = EarlyLevel(19, "Don't wake Dad", "the father: he reads on top of the garden wall; the quick peg over the "
               "wall hangs the body right on his newspaper, the high peg by the house climbs clear of him.")
    lv.ground(0.0)
    lv.deco("Cloud", -3.0, 6.6, 0.7).deco("Bush", -4.6, -7.5, 0.8).deco("Flower", 2.4, -7.5).deco("Grass", 4.6, -7.5)
    lv.figure("Girl", -2.2, -7.5)
    height = DAD_TOP + 7.5
    lv.wall(0.0, -7.5 + height / 2, height, 1.4, id_="gardenwall")
    trap(lv, "dad", "Father", 0.0, DAD_TOP)
    lv.peg("n0", -4.2, -1.4).peg("n1", -2.4, -1.2).peg("high", -1.6, 5.6).peg("quick", 1.6, 2.8)
    lv.gold("f0", 2.2, 6.0).gold("f1", 4.0, 5.8).hands("n0", "n1")
    lv.add(child("roof", "Prefabs/Platform", (3.1, 2.35), (2.0 / 3.0, 1.0)))
    lv.pad(3.1, 2.6)
    lv.hint("n1", "high", 0.4).hint("n0", "f0", 0.4).hint("high", "f1", -0.4)
    lv.wrong_path("the quick peg over the wall", [("n0", "quick"), 1.5], "trap", "Father")
    lv.wrong_path("let go from the high peg", [("n1", "high"), ("n0", (-5.0, 0.2))], "drop-loss")
    return lv.write()


SPRING_X = -0.3


def level20():
    # A spring waits on the grass under the middle peg: letting go there bounces into trouble.
    # The step stands past the far peg, so only a throw from the far peg lands on it.
    lv = EarlyLevel(20, "Boing is not a plan", "the spring: it sits under the middle peg, so the early drop lands on it; "
               "the step stands past the far peg, and a throw from the far peg towards it is the way down.")
    lv.ground(0.0)
    lv.deco("Cloud", -2.6, 6.8, 0.6).deco("Tree", -4.6, -7.5).deco("Bush", 4.4, -7.5, 0.8).deco("Grass", 1.0, -7.5)
    lv.figure("Npc", -3.0, -7.5).figure("Girl", 4.4, -7.5, -0.9)
    trap(lv, "spring", "Spring", SPRING_X, -7.5, 1.2)
    lv.peg("n0", -4.0, 4.6).peg("n1", -2.2, 4.8).peg("mid", 0.0, 5.4).peg("far", 3.2, 4.4).hands("n0", "n1")
    step(lv, 3.3)
    lv.hint("n0", "mid", -0.4).hint("n1", "far", 0.5).hint("far", (5.2, 3.9), 0.0)
    lv.wrong_path("let go under the middle peg", [("n1", "mid"), ("n0", (-4.0, 2.0))], "trap", "Springs")
    lv.wrong_path("let go at once", [("n0", (-4.0, 2.0))], "drop-loss")
    return lv.write()


def saw(lv, id_, a, b):
    """A saw blade on a rail from a to b (the prefab's rail is 3 units long; it is turned and stretched to fit)."""
    import math
    (ax, ay), (bx, by) = a, b
    length = math.dist(a, b)
    angle = math.degrees(math.atan2(by - ay, bx - ax))
    c = child(id_, "Prefabs/Traps/SawBlade", ((ax + bx) / 2, (ay + by) / 2), (length / 3.0, 1.0))
    c["rotation"] = round(angle, 2)
    lv.add(c)
    lv.fields.setdefault("traps", []).append("#%s:blade/TrapSawBlade" % id_)
    return lv


def pieces(lv, points, icon=(1.4, 6.0)):
    """An item group: its pieces fly to the group's own icon, and all of them must be picked up."""
    kids = [child("piece%d" % i, "Prefabs/Objects/Piece", (x, y), name="piece%d" % i) for i, (x, y) in enumerate(points)]
    kids.append(child("gicon", "Prefabs/Objects/GroupIcon", icon, name="gicon"))
    lv.add(child("pieces", None, (0, 0), name="pieces", components=[{"type": "ItemGroup", "fields": {
        "listItems": ["#piece%d/GroupHander" % i for i in range(len(points))],
        "item": "#gicon/SpriteRenderer", "spActive": "Sprites/Objects/icon_group_active"}}], children=kids))
    lv.fields.setdefault("items", []).append("#pieces/ItemGroup")
    return lv


def level21():
    # A breather: two moves; one piece sits high over the first reach, the other on the way of the second.
    lv = EarlyLevel(21, "Some assembly required", "the first pieces: one high over the first reach, so that hand has "
               "to loop up for it; the other lies on the second reach's way.")
    lv.rest = True
    lv.ground(0.0)
    lv.deco("Cloud", -3.6, 6.4, 0.6).deco("Flower", -4.4, -7.5).deco("Bush", -1.2, -7.5, 0.8).deco("Grass", 4.2, -7.5)
    lv.figure("Girl", -3.0, -7.5).figure("Npc", 4.2, -7.5, -0.9)
    lv.peg("n0", -3.6, 3.6).peg("n1", -1.8, 3.8)
    lv.gold("f0", 1.4, 4.8).gold("f1", 3.2, 4.2).hands("n0", "n1")
    step(lv, 2.3)
    up = arc(lv.at("n1"), lv.at("f0"), 1.0)
    down = arc(lv.at("n0"), lv.at("f1"), -0.6)
    pieces(lv, [tuple(up[18][:2]), tuple(down[20][:2])], icon=(0.0, 6.8))
    lv.hint("n1", "f0", 1.0).hint("n0", "f1", -0.6)
    lv.wrong_path("straight for the golden pegs", [("n1", "f0"), ("n0", "f1")], "item-loss")
    lv.wrong_path("let go at once", [("n0", (-3.6, 1.0))], "drop-loss")
    return lv.write()


FIRE = (-1.4, 1.4)


def level22():
    # A camp fire burns on a post right where the body comes to hang from the near peg.
    lv = EarlyLevel(22, "Too hot to handle", "the fire: it burns on a post beside the start, where the body hangs once a "
               "hand takes the near peg; the high peg lifts the body over the flames.")
    lv.ground(0.0)
    lv.deco("Cloud", 3.2, 6.8, 0.6).deco("Tree", -4.6, -7.5).deco("Grass", 1.2, -7.5).deco("Flower", 4.6, -7.5)
    lv.figure("Girl", -3.2, -7.5).figure("Npc", 4.4, -7.5, -0.9)
    fx, top = FIRE
    lv.wall(fx, -7.5 + (top + 7.5) / 2, top + 7.5, 0.8, id_="post")
    trap(lv, "fire", "Fire", fx, top)
    lv.peg("n0", -4.2, 4.8).peg("n1", -2.4, 5.0).peg("near", 0.6, 4.0).peg("high", -0.4, 6.6)
    lv.gold("f0", 2.0, 1.4).gold("f1", 3.8, 1.4).hands("n0", "n1")
    step(lv, 2.9)
    lv.hint("n1", "high", 0.4).hint("n0", "f0", 0.5).hint("high", "f1", -0.4)
    lv.wrong_path("the near peg", [("n1", "near"), 2.0], "trap", "Fire")
    lv.wrong_path("let go at once", [("n0", (-4.2, 2.2))], "drop-loss")
    return lv.write()


def level23():
    # A switch puts the fire out: the fire burns on the pad's own step, and the switch hangs off the way up.
    lv = EarlyLevel(23, "Who left the stove on?", "the on/off switch: the fire burns on the step by the pad; a hand "
               "that swings up through the switch puts it out, and the drop from the far peg lands safely.")
    lv.ground(0.0)
    lv.deco("Cloud", -3.6, 6.8, 0.6).deco("Bush", -4.4, -7.5, 0.8).deco("Grass", -0.6, -7.5).deco("Tree", 4.6, -7.5)
    lv.figure("Npc", -2.6, -7.5).figure("Girl", 0.4, -7.5, -0.9)
    lv.peg("n0", -4.2, 4.0).peg("n1", -2.4, 4.2).peg("up", -0.2, 6.0).peg("far", 2.8, 3.8).hands("n0", "n1")
    step(lv, 2.8)
    lv.add(child("fire", "Prefabs/Traps/Fire", (2.8, -2.4)))
    lv.fields.setdefault("traps", []).append("#fire/TrapFire")
    path = arc(lv.at("n1"), lv.at("up"), 1.8)
    sx, sy = path[18][:2]
    lv.add(child("switch", "Prefabs/Objects/ToggleSwitch", (sx, sy),
                 overrides={"#root/FeatureOnOff": {"blocker": "#fire"}}))
    lv.hint("n1", "up", 1.8).hint("n0", "far", 0.4).hint("up", (0.6, 4.2), -0.2)
    lv.wrong_path("straight up, then the drop", [("n1", "up"), ("n0", "far"), ("up", (0.6, 4.2))], "trap", "Fire")
    lv.wrong_path("let go at once", [("n0", (-4.2, 1.6))], "drop-loss")
    return lv.write()


HIVE24 = (-0.3, 1.3)


def level24():
    # A breather: two reaches to the golden pegs, but the order matters. The hive hangs where
    # the body comes to rest when the far hand goes first and the arms are short; the near
    # hand first to the far golden peg spreads the arms and carries the body over it.
    lv = EarlyLevel(24, "Bee polite", "the hive: it hangs under the middle of the way, where the body sags when the far "
               "hand goes first; the near hand first, to the far golden peg, holds the body up over it.")
    lv.rest = True
    lv.ground(0.0)
    lv.deco("Tree", -4.5, -7.5).deco("Flower", -2.8, -7.5).deco("Flower", 1.0, -7.5).deco("Bush", 4.4, -7.5, 0.8)
    lv.deco("Cloud", 3.2, 6.6, 0.6)
    lv.figure("Girl", -1.4, -7.5, -0.9)
    lv.peg("n0", -4.2, 5.0).peg("n1", -2.4, 3.4)
    lv.gold("f0", 1.3, 3.6).gold("f1", 3.1, 4.6).hands("n0", "n1")
    step(lv, 2.2)
    trap(lv, "hive", "Hive", *HIVE24)
    lv.hint("n1", "f1", 0.3).hint("n0", "f0", 0.3)
    lv.wrong_path("the far hand first", [("n0", "f0"), 1.5], "trap", "Hive")
    lv.wrong_path("let go at once", [("n0", (-4.2, 1.6))], "drop-loss")
    return lv.write()


for name in sys.argv[1:] or [k for k in dict(globals()) if k.startswith("level")]:
    globals()[name]()
