"""Levels from 13 on (part A of the set). Run from anywhere: writes each level and its wrong paths."""
import sys

from levelkit import Level, arc, child


def meadow(lv, night=False):
    lv.ground(0.0)
    lv.deco("Cloud", 3.6, 6.4, 0.8).deco("Tree", -4.6, -7.5).deco("Bush", -2.9, -7.5, 0.8)
    lv.deco("Grass", 4.6, -7.5).deco("Flower", 3.2, -7.5)
    return lv


def level13():
    # The first collectible: a gem high above the low peg everyone takes.
    lv = Level(13, "Shiny things first", "the first gem: it floats by the high peg; the low peg of the old route "
               "reaches the golden pegs without it.")
    meadow(lv)
    lv.figure("Npc", -3.6, -7.5).figure("Girl", 3.4, -7.5, -0.9)
    lv.peg("n0", -4.4, 5.2).peg("n1", -2.6, 5.4).peg("low", -3.0, 3.0).peg("high", -0.2, 6.0)
    lv.gold("f0", 0.6, 1.2).gold("f1", 2.8, 1.2).hands("n0", "n1")
    lv.add(child("step", "Prefabs/Platform", (1.7, -2.65), (1.6 / 3.0, 1.0)))
    lv.pad(1.7, -2.4)
    path = arc(lv.at("n1"), lv.at("high"), 0.2)
    gx, gy = path[len(path) // 2][:2]
    lv.add(child("gem", "Prefabs/Objects/Item", (gx, gy), name="gem"))
    lv.add(child("icon", "Prefabs/Objects/ItemIcon", (0, 6), name="icon"))
    lv.set(items=["#gem/ItemNormal"], spItems="#icon/SpriteRenderer", spItemActive="Sprites/Objects/icon_gem_active")
    lv.hint("n1", "high", 0.2).hint("n0", "f0", -0.2).hint("high", "f1", -0.2)
    lv.wrong_path("the low peg, as before", [("n1", "low"), ("n0", "f0"), ("low", "f1")], "item-loss")
    lv.wrong_path("let go under the gem", [("n1", "high"), ("n0", (-4.4, 2.4))], "drop-loss")
    return lv.write()


for name in sys.argv[1:] or [k for k in dict(globals()) if k.startswith("level")]:
    globals()[name]()
