"""Level 13, the first collectible. Run from anywhere: writes the level and its wrong paths."""
import sys

from levelkit import EarlyLevel, arc, child


def meadow(lv, night=False):
    lv.ground(0.0)
    lv.deco("Cloud", 3.6, 6.4, 0.8).deco("Tree", -4.6, -7.5).deco("Bush", -2.9, -7.5, 0.8)
    lv.deco("Grass", 4.6, -7.5).deco("Flower", 3.2, -7.5)
    return lv


def level13():
    # The first collectible, read right to left: a gem floats on the way up to the high peg;
    # the golden pegs hang low on the far left, out of reach from the start, and the low peg
    # of the old route reaches them without the gem.
    lv = EarlyLevel(13, "Shiny things first", "the first gem, right to left: it floats on the way to the high peg; "
               "the golden pegs are two reaches away, and the low peg gets there without it.")
    lv.ground(0.0)
    lv.deco("Cloud", -3.4, 6.2, 0.7).deco("Tree", 4.6, -7.5).deco("Bush", 2.9, -7.5, 0.8)
    lv.deco("Grass", -0.6, -7.5).deco("Flower", 1.4, -7.5)
    lv.figure("Npc", 3.6, -7.5, -0.9).figure("Girl", -0.4, -7.5)
    lv.peg("n0", 3.0, 6.8).peg("n1", 4.8, 6.6).peg("low", 0.6, 2.0).peg("high", -0.4, 5.2)
    lv.gold("f0", -4.6, 0.8).gold("f1", -2.8, 0.8).hands("n0", "n1")
    lv.add(child("step", "Prefabs/Platform", (-3.7, -2.65), (1.6 / 3.0, 1.0)))
    lv.pad(-3.7, -2.4)
    path = arc(lv.at("n0"), lv.at("high"), -0.6)
    gx, gy = path[len(path) // 2][:2]
    lv.add(child("gem", "Prefabs/Objects/Item", (gx, gy), name="gem"))
    lv.add(child("icon", "Prefabs/Objects/ItemIcon", (0, 6), name="icon"))
    lv.set(items=["#gem/ItemNormal"], spItems="#icon/SpriteRenderer", spItemActive="Sprites/Objects/icon_gem_active")
    lv.hint("n0", "high", -0.6).hint("n1", "f1", -0.4).hint("high", "f0", 0.4)
    lv.wrong_path("the low peg, as before", [("n0", "low"), ("n1", "f1"), ("low", "f0")], "item-loss")
    lv.wrong_path("let go under the gem", [("n0", "high"), ("n1", (4.8, 3.8))], "drop-loss")
    return lv.write()


for name in sys.argv[1:] or [k for k in dict(globals()) if k.startswith("level")]:
    globals()[name]()
