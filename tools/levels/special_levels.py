"""The special levels the shop lists (assets/SpecialLevels/Special_level_N.json), with
their wrong paths (assets/SpecialLevels/Checks/Special_level_N.json) and their cards
(assets/SpecialLevels/N.svg).

A special level is a bonus, taller than the screen: the camera follows the body up a
climb or down a descent, and a let-go that misses the pad offers a revive. Each has an
idea of its own. They are built with the level kit the numbered levels use.

    python3 tools/levels/special_levels.py               write every special level and card
    python3 tools/levels/special_levels.py 2 8 --check   write some and check them
                                                         (--check-levels SN, --solve-levels SN)
"""
import json
import os
import sys
import tempfile

import levelkit as kit
from levelkit import Level, r2
import special_cards

ROOT = kit.ROOT
OUT = os.path.join(ROOT, "assets", "SpecialLevels")

# Every special level, by id (filled by @special).
SPECIALS = {}


def special(sid):
    def register(fn):
        SPECIALS[sid] = fn
        return fn
    return register


class Special(Level):
    """A level written as special level `sid`; `art` is the numbered level whose end
    animations and sounds it borrows."""

    def __init__(self, sid, art, title, comment, theme):
        super().__init__(art, title, comment, theme)
        self.sid = sid
        self.heights = []

    def clouds_up(self, ys, xs=(-3.4, 3.2, 0.4, -1.8, 2.6)):
        """Clouds up the height of the level, so the sky the camera climbs through is not bare."""
        for i, y in enumerate(ys):
            self.prefab("hc%d" % i, "Prefabs/Deco/Cloud", xs[i % len(xs)], y, scale=[0.8, 0.8])

    def spine(self, kind, x, bottom, top, width=1.0):
        """The tall thing the level climbs, stacked from `bottom` to `top` behind it out of segments of
        Sprites/Level/Special/<kind> (3 x 6 units each, `width` times as wide)."""
        y = bottom + 3.0
        while y - 3.0 < top:
            i = sum(1 for c in self.children if c.get("name") == "Backdrop")
            self.thing({"id": "backdrop%d" % i, "name": "Backdrop", "position": [x, r2(y)],
                        "scale": [width, 1.0],
                        "components": [{"type": "SpriteRenderer",
                                        "fields": {"sprite": "Sprites/Level/Special/" + kind,
                                                   "sortingLayerName": "Background", "sortingOrder": 3}}]})
            y += 6.0

    def write(self):
        doc, side = self.build()
        doc["comment"] = "Special level %d: %s" % (self.sid, self.comment)
        doc["root"]["id"] = "level"
        doc["root"]["name"] = "Special_level_%d" % self.sid
        kit.write_json(os.path.join(OUT, "Special_level_%d.json" % self.sid), doc)
        os.makedirs(os.path.join(OUT, "Checks"), exist_ok=True)
        side.pop("rest", None)  # every special level is held to a hard level's figures
        kit.write_json(os.path.join(OUT, "Checks", "Special_level_%d.json" % self.sid), side)
        return self


def step(L, x, y, width=1.6):
    """The pad on a small ledge whose top is at y: only a body that lands on it wins."""
    L.ledge("step", x, r2(y - 0.25), r2(width / 3.0))
    L.pad(x, y)


# --- the levels ---------------------------------------------------------------------


@special(2)
def S2():
    L = Special(2, 8, "The beanstalk",
                "a climb up a stalk three screens tall, one hand over the other; a coin hangs out to the side of every"
                " other rung, swept only by the hand that climbs past it, and the golden pegs wait at the very top over"
                " a leaf that catches their drop.",
                theme="orchard")
    L.node("n0", -1.0, -2.2, hand=True)
    L.node("n1", 1.0, -2.2, hand=True)
    L.node("a1", -2.4, 3.6)
    L.node("b1", 2.4, 9.0)
    L.node("a2", -2.4, 14.4)
    L.finish("f0", 0.9, 19.6)
    L.finish("f1", 2.7, 19.4)
    step(L, 1.8, 15.8, 2.0)
    L.coins("coins", [(-4.4, 7.0), (4.4, 12.6)])
    L.start("n0", "n1")
    L.hint("n0", "a1", 0.2)
    L.hint("n1", "b1", -0.2, via=[(-4.4, 7.0)])
    L.hint("a1", "a2", 0.2, via=[(4.4, 12.6)])
    L.hint("b1", "f1", -0.2)
    L.hint("a2", "f0", 0.2)
    L.wrong("straight up the stalk", [("n0", "a1"), ("n1", "b1"), ("a1", "a2"), ("b1", "f1"), ("a2", "f0")],
            "item-loss")
    L.spine("stalk", 0.0, -7.5, 19.0)
    L.clouds_up([4.0, 10.5, 17.0, 22.0])
    L.dress(figures=((-3.6, 1), (4.2, -1)), deco_x=(-4.6, None, None, 2.3, None))
    return L


@special(5)
def S5():
    L = Special(5, 11, "Chimney sweep",
                "a descent down a chimney three screens deep, from the top left; the hearth's fires burn all along the"
                " bottom, so a let-go anywhere on the way lands in them. Two sooty coins hang off to the sides, each"
                " swept only by the hand that goes down past it, and the golden pegs wait low on the right over the"
                " mantelpiece that catches their drop.",
                theme="quarry")
    L.node("n0", -3.4, 19.0, hand=True)
    L.node("n1", -1.6, 19.2, hand=True)
    L.node("r1", 0.4, 14.0)
    L.node("r2", -3.4, 9.2)
    L.node("r3", 0.4, 5.0)
    L.finish("f0", 2.6, -0.6)
    L.finish("f1", 4.4, -0.8)
    step(L, 3.5, -4.0)
    L.coins("coins", [(-4.8, 14.2), (3.0, 9.6)])
    L.trap("fire0", "Fire", -3.6, -7.5, "TrapFire")
    L.trap("fire1", "Fire", -1.8, -7.5, "TrapFire")
    L.trap("fire2", "Fire", 0.2, -7.5, "TrapFire")
    L.trap("fire3", "Fire", 1.9, -7.5, "TrapFire")
    L.trap("fire4", "Fire", 5.0, -7.5, "TrapFire")
    L.start("n0", "n1")
    L.hint("n1", "r1", -0.2)
    L.hint("n0", "r2", 0.2, via=[(-4.8, 14.2)])
    L.hint("r1", "r3", -0.2, via=[(3.0, 9.6)])
    L.hint("r2", "f0", 0.2)
    L.hint("r3", "f1", -0.2)
    L.wrong("straight down the chimney", [("n1", "r1"), ("n0", "r2"), ("r1", "r3"), ("r2", "f0"), ("r3", "f1")],
            "item-loss")
    L.wrong("let go into the hearth", [("n1", "r1"), ("n0", "r2"), ("r1", (0.2, 0.4))], "trap", trap="Fire")
    L.spine("bricks", -1.5, -7.5, 17.0, 1.6)
    L.clouds_up([4.0, 12.0, 18.0, 22.5])
    L.dress(figures=((-4.4, 1), (4.6, -1)), deco_x=(None, None, None, None, None))
    return L


@special(8)
def S8():
    L = Special(8, 20, "Up the drainpipe",
                "a climb right to left up the side of a tall house; three stars hang on the way, each swept only from"
                " one hold, and the lamp at the top lights one for each collected. Spikes line the yard below.",
                theme="dusk")
    L.node("n0", 1.0, -2.2, hand=True)
    L.node("n1", 3.0, -2.2, hand=True)
    L.node("a1", 2.6, 3.6)
    L.node("b1", -2.2, 8.2)
    L.node("a2", 2.6, 13.6)
    L.finish("f0", -0.8, 19.0)
    L.finish("f1", -2.6, 18.8)
    step(L, -1.7, 15.2, 2.0)
    L.stars("stars", [(4.6, 1.0), (-4.4, 6.0), (4.6, 11.2)], slots_y=7.3)
    L.lamp(-4.2, 17.6)
    i = L.trap("sp0", "Spikes", -0.2, -7.25, "TrapNormal")
    L.trap("sp1", "Spikes", 1.8, -7.25, "TrapNormal")
    L.start("n0", "n1")
    L.hint("n1", "a1", -0.2, via=[(4.6, 1.0)])
    L.hint("n0", "b1", 0.2, via=[(-4.4, 6.0)])
    L.hint("a1", "a2", -0.2, via=[(4.6, 11.2)])
    L.hint("b1", "f1", 0.2)
    L.hint("a2", "f0", -0.2)
    L.wrong("straight up the pipe", [("n1", "a1"), ("n0", "b1"), ("a1", "a2"), ("b1", "f1"), ("a2", "f0")],
            "star-loss")
    L.wrong("let go into the yard", [("n1", (2.0, -4.2))], "trap", trap="Normal", index=i)
    L.spine("house", 0.0, -7.5, 16.5, 2.0)
    L.clouds_up([5.0, 11.5, 18.0, 23.0])
    L.dress(figures=((-4.2, 1), (4.6, -1)), deco_x=(-4.6, None, None, None, 4.9))
    return L


@special(12)
def S12():
    L = Special(12, 24, "Cloud hopping",
                "a descent from high in the sky, right to left, with the pieces of a picture scattered down the way:"
                " each is swept only by the hand that goes past it. The golden pegs hang low on the left over a step;"
                " a let-go anywhere else falls onto the spikes in the grass.",
                theme="orchard")
    L.node("n0", 1.6, 19.2, hand=True)
    L.node("n1", 3.4, 19.0, hand=True)
    L.node("r1", -0.4, 14.0)
    L.node("r2", 3.4, 9.2)
    L.node("r3", -0.4, 5.0)
    L.finish("f0", -2.6, -0.6)
    L.finish("f1", -4.4, -0.8)
    step(L, -3.5, -4.0)
    L.pieces("pieces", [(4.8, 14.2), (-3.0, 9.6)], icon=(-1.6, 17.6))
    L.trap("sp0", "Spikes", 3.6, -7.25, "TrapNormal")
    L.trap("sp1", "Spikes", 1.6, -7.25, "TrapNormal")
    L.trap("sp2", "Spikes", -0.4, -7.25, "TrapNormal")
    L.trap("sp3", "Spikes", -2.2, -7.25, "TrapNormal")
    L.trap("sp4", "Spikes", -5.0, -7.25, "TrapNormal")
    L.start("n0", "n1")
    L.hint("n0", "r1", 0.2)
    L.hint("n1", "r2", -0.2, via=[(4.8, 14.2)])
    L.hint("r1", "r3", 0.2, via=[(-3.0, 9.6)])
    L.hint("r2", "f0", -0.2)
    L.hint("r3", "f1", 0.2)
    L.wrong("straight down the clouds", [("n0", "r1"), ("n1", "r2"), ("r1", "r3"), ("r2", "f0"), ("r3", "f1")],
            "item-loss")
    L.wrong("let go over the grass", [("n0", "r1"), ("n1", "r2"), ("r1", (-0.2, 0.4))], "trap", trap="Normal")
    for i, (x, y) in enumerate(((-0.4, 13.0), (3.4, 8.2), (-0.4, 4.0), (-3.5, -1.8))):
        L.prefab("step_cloud%d" % i, "Prefabs/Deco/Cloud", x, y, scale=[1.6, 1.3])
    L.clouds_up([3.0, 9.0, 15.0, 21.0])
    L.dress(figures=((-4.4, 1), (4.6, -1)), deco_x=(None, None, None, None, None))
    return L


def ray_and_laser(L, laser_at, bar_y, ray_at, ray_rotation=180):
    """A laser shooting right across the level from `laser_at`, and the ray emitter that slides a bar
    in front of its mouth (from bar_y down to the beam) once a hand touches it."""
    i = L.trap("laser", "Laser", laser_at[0], laser_at[1], "TrapLazer")
    L.prefab("ray", "Prefabs/Objects/Ray", ray_at[0], ray_at[1], rotation=ray_rotation, name="ray",
             overrides={"#root/FeatureRay": {"thanhChan": "#rbar", "point0": "#rbar0", "point1": "#rbar1"}})
    L.prefab("rbar", "Prefabs/Objects/Bar", r2(laser_at[0] + 0.5), bar_y, name="rbar")
    L.point("rbar0", r2(laser_at[0] + 0.5), bar_y)
    L.point("rbar1", r2(laser_at[0] + 0.5), laser_at[1])
    return i


@special(14)
def S14():
    L = Special(14, 38, "Laser lift",
                "a climb up a quarry shaft three screens tall, and a laser's beam straight across it halfway up: any"
                " hand or arm that rises through it is caught. The ray emitter low by the start slides a bar over the"
                " laser's mouth: touch it on the very first reach, and the shaft is clear by the time the climb gets"
                " there.",
                theme="quarry")
    L.node("n0", -1.0, -2.2, hand=True)
    L.node("n1", 1.0, -2.2, hand=True)
    L.node("a1", -2.4, 3.6)
    L.node("b1", 2.4, 9.0)
    L.node("a2", -2.4, 14.4)
    L.finish("f0", 0.9, 19.6)
    L.finish("f1", 2.7, 19.4)
    step(L, 1.8, 15.8, 2.0)
    i = ray_and_laser(L, (-5.0, 11.6), 12.9, (-3.8, 0.4), ray_rotation=0)
    L.start("n0", "n1")
    L.hint("n0", "a1", 0.2, via=[(-3.8, 0.4)])
    L.hint("n1", "b1", -0.2)
    L.hint("a1", "a2", 0.2)
    L.hint("b1", "f1", -0.2)
    L.hint("a2", "f0", 0.2)
    L.wrong("straight up the shaft", [("n0", "a1"), ("n1", "b1"), ("a1", "a2")], "trap", trap="Lazer", index=i)
    L.spine("stone", -4.7, -7.5, 21.0, 0.5)
    L.spine("stone", 4.7, -7.5, 21.0, 0.5)
    L.clouds_up([4.0, 10.0, 17.0, 22.0])
    L.dress(figures=((-3.6, 1), (4.2, -1)), deco_x=(-4.6, None, None, 2.3, None))
    return L


@special(20)
def S20():
    L = Special(20, 41, "Knock at the top",
                "a climb of four screens up a snowy cliff to golden pegs on its very top, but an ice lid under them"
                " stops their drop high over the ledge with the pad. The switch that opens it hangs out over the top:"
                " knock on it on the way to the far golden peg, or the long climb ends on the lid.",
                theme="snow")
    L.node("n0", -1.0, -2.2, hand=True)
    L.node("n1", 1.0, -2.2, hand=True)
    L.node("a1", -2.4, 3.6)
    L.node("b1", 2.4, 9.0)
    L.node("a2", -2.4, 14.4)
    L.node("b2", 2.4, 19.8)
    L.node("a3", -2.4, 25.2)
    L.finish("f0", 2.6, 30.4)
    L.finish("f1", 4.4, 30.2)
    step(L, 3.5, 22.0)
    L.prefab("lid", "Prefabs/Platform", 3.5, 26.25, scale=[1.2, 1.0], name="lid")
    L.prefab("toggle", "Prefabs/Objects/ToggleSwitch", 0.0, 31.4, name="toggle",
             overrides={"#root/FeatureOnOff": {"blocker": "#lid"}})
    i = L.trap("sp0", "Spikes", -0.4, -7.25, "TrapNormal")
    L.trap("sp1", "Spikes", 1.8, -7.25, "TrapNormal")
    L.start("n0", "n1")
    L.hint("n0", "a1", 0.2)
    L.hint("n1", "b1", -0.2)
    L.hint("a1", "a2", 0.2)
    L.hint("b1", "b2", -0.2)
    L.hint("a2", "a3", 0.2)
    L.hint("b2", "f0", -0.2)
    L.hint("a3", "f1", 0.2, via=[(0.0, 31.4)])
    L.wrong("straight up the cliff", [("n0", "a1"), ("n1", "b1"), ("a1", "a2"), ("b1", "b2"), ("a2", "a3"),
                                      ("b2", "f0"), ("a3", "f1")], "drop-loss")
    L.wrong("let go into the snow", [("n1", (2.0, -4.2))], "trap", trap="Normal", index=i)
    L.spine("cliff", 0.0, -7.5, 28.5, 2.0)
    L.clouds_up([4.0, 10.5, 17.0, 23.0, 28.0, 33.0])
    L.dress(figures=((-4.2, 1), (4.6, -1)), deco_x=(-4.6, None, None, None, 4.9))
    return L


@special(127)
def S127():
    L = Special(127, 47, "The long drop",
                "a climb up the left of the night to golden pegs high on the right, and their drop is the longest in"
                " the game: all the way down to the pad on the grass, with spikes everywhere else below. Two coins"
                " hang off the climb, swept only by the hand that goes past them.",
                theme="dusk")
    L.node("n0", -1.0, -2.2, hand=True)
    L.node("n1", 1.0, -2.2, hand=True)
    L.node("a1", -2.6, 3.6)
    L.node("b1", 1.6, 9.0)
    L.node("a2", -2.6, 14.4)
    L.finish("f0", 2.2, 18.6)
    L.finish("f1", 4.0, 18.4)
    L.pad(3.1)
    L.coins("coins", [(-4.6, 9.0), (4.0, 12.6)])
    i = L.trap("sp0", "Spikes", -4.4, -7.25, "TrapNormal")
    L.trap("sp1", "Spikes", -2.4, -7.25, "TrapNormal")
    L.trap("sp2", "Spikes", -0.4, -7.25, "TrapNormal")
    L.trap("sp3", "Spikes", 0.7, -7.25, "TrapNormal")
    L.start("n0", "n1")
    L.hint("n0", "a1", 0.2)
    L.hint("n1", "b1", -0.2)
    L.hint("a1", "a2", 0.2, via=[(-4.6, 9.0)])
    L.hint("b1", "f0", -0.2, via=[(4.0, 12.6)])
    L.hint("a2", "f1", 0.2)
    L.wrong("let go halfway", [("n0", "a1"), ("n1", "b1"), ("a1", (-1.0, 6.0))], "trap", trap="Normal")
    L.spine("tower", -0.6, -7.5, 16.0, 1.3)
    L.clouds_up([3.0, 9.5, 15.0, 21.0])
    L.dress(figures=((-3.6, 1), (4.6, -1)), deco_x=(None, None, None, None, None))
    return L


@special(136)
def S136():
    L = Special(136, 55, "Icicle drop",
                "a descent down a frozen waterfall from the top left; three stars hang on the way, each swept only by"
                " the hand that goes down past it, and the lamp at the bottom lights one for each. The icy rocks"
                " below are sharp: a let-go anywhere but from the golden pegs lands on them.",
                theme="snow")
    L.node("n0", -3.4, 19.0, hand=True)
    L.node("n1", -1.6, 19.2, hand=True)
    L.node("r1", 0.4, 14.0)
    L.node("r2", -3.4, 9.2)
    L.node("r3", 0.4, 5.0)
    L.finish("f0", 2.6, -0.6)
    L.finish("f1", 4.4, -0.8)
    step(L, 3.5, -4.0)
    L.stars("stars", [(-4.8, 14.2), (3.0, 9.6), (-2.6, 2.0)], slots_y=17.6)
    for c in L.children:  # the slots stand by the top on the right, clear of the character
        for k in c.get("children", []):
            if k["id"].startswith("starsslot"):
                k["position"][0] = r2(k["position"][0] + 4.4)
    L.lamp(-4.2, -5.4)
    L.trap("sp0", "Spikes", -3.6, -7.25, "TrapNormal")
    L.trap("sp1", "Spikes", -1.6, -7.25, "TrapNormal")
    L.trap("sp2", "Spikes", 0.4, -7.25, "TrapNormal")
    L.trap("sp3", "Spikes", 2.0, -7.25, "TrapNormal")
    L.trap("sp4", "Spikes", 5.0, -7.25, "TrapNormal")
    L.start("n0", "n1")
    L.hint("n1", "r1", -0.2)
    L.hint("n0", "r2", 0.2, via=[(-4.8, 14.2)])
    L.hint("r1", "r3", -0.2, via=[(3.0, 9.6)])
    L.hint("r2", "f0", 0.2, via=[(-2.6, 2.0)])
    L.hint("r3", "f1", -0.2)
    L.wrong("straight down the ice", [("n1", "r1"), ("n0", "r2"), ("r1", "r3"), ("r2", "f0"), ("r3", "f1")],
            "star-loss")
    L.wrong("let go on the way down", [("n1", "r1"), ("n0", "r2"), ("r1", (0.2, 0.4))], "trap", trap="Normal")
    L.spine("ice", -1.5, -7.5, 17.0, 1.6)
    L.clouds_up([4.0, 12.0, 18.0, 22.5])
    L.dress(figures=((-4.4, 1), (4.6, -1)), deco_x=(None, None, None, None, None))
    return L


@special(142)
def S142():
    L = Special(142, 50, "Seven storeys",
                "the tallest climb yet, up the fire escape of a seven-storey house: one hand over the other on rungs"
                " that zig-zag up four screens, two coins off the way and the camp fires of the yard below."
                " The golden pegs are on the roof, over a chimney pot that catches their drop.",
                theme="dusk")
    L.node("n0", -1.0, -2.2, hand=True)
    L.node("n1", 1.0, -2.2, hand=True)
    L.node("a1", -2.4, 3.6)
    L.node("b1", 2.4, 9.0)
    L.node("a2", -2.4, 14.4)
    L.node("b2", 2.4, 19.8)
    L.node("a3", -2.4, 25.2)
    L.finish("f0", 0.9, 30.4)
    L.finish("f1", 2.7, 30.2)
    step(L, 1.8, 26.6, 2.0)
    L.coins("coins", [(4.4, 12.6), (-4.4, 18.0)])
    L.trap("fire0", "Fire", -2.6, -7.5, "TrapFire")
    L.trap("fire1", "Fire", 0.0, -7.5, "TrapFire")
    L.trap("fire2", "Fire", 2.6, -7.5, "TrapFire")
    L.start("n0", "n1")
    L.hint("n0", "a1", 0.2)
    L.hint("n1", "b1", -0.2)
    L.hint("a1", "a2", 0.2, via=[(4.4, 12.6)])
    L.hint("b1", "b2", -0.2, via=[(-4.4, 18.0)])
    L.hint("a2", "a3", 0.2)
    L.hint("b2", "f1", -0.2)
    L.hint("a3", "f0", 0.2)
    L.wrong("straight up the fire escape", [("n0", "a1"), ("n1", "b1"), ("a1", "a2"), ("b1", "b2"), ("a2", "a3"),
                                            ("b2", "f1"), ("a3", "f0")], "item-loss")
    L.wrong("let go into the yard", [("n1", (2.0, -4.2))], "trap", trap="Fire")
    L.spine("house", 0.0, -7.5, 28.0, 2.0)
    L.clouds_up([4.0, 10.5, 17.0, 23.0, 28.0, 33.0])
    L.dress(figures=((-4.2, 1), (4.4, -1)), deco_x=(-4.6, None, None, None, 4.9))
    return L


@special(163)
def S163():
    L = Special(163, 43, "Down the lighthouse",
                "a descent from the lamp room of a lighthouse, right to left, and its beam sweeps straight across"
                " the tower halfway down: any hand or arm that goes down through it is caught. The switch box up by"
                " the start slides a shutter over the lamp: touch it on the first reach down, and the way is dark.",
                theme="quarry")
    L.node("n0", 1.6, 19.2, hand=True)
    L.node("n1", 3.4, 19.0, hand=True)
    L.node("r1", -0.4, 14.0)
    L.node("r2", 3.4, 9.2)
    L.node("r3", -0.4, 5.0)
    L.finish("f0", -2.6, -0.6)
    L.finish("f1", -4.4, -0.8)
    step(L, -3.5, -4.0)
    i = ray_and_laser(L, (-5.0, 11.4), 12.7, (4.6, 16.4), ray_rotation=180)
    L.trap("sp0", "Spikes", 3.6, -7.25, "TrapNormal")
    L.trap("sp1", "Spikes", 1.6, -7.25, "TrapNormal")
    L.trap("sp2", "Spikes", -0.4, -7.25, "TrapNormal")
    L.trap("sp3", "Spikes", -2.2, -7.25, "TrapNormal")
    L.trap("sp4", "Spikes", -5.0, -7.25, "TrapNormal")
    L.start("n0", "n1")
    L.hint("n0", "r1", 0.2)
    L.hint("n1", "r2", -0.2, via=[(4.6, 16.4)])
    L.hint("r1", "r3", 0.2)
    L.hint("r2", "f0", -0.2)
    L.hint("r3", "f1", 0.2)
    L.wrong("straight down the tower", [("n0", "r1"), ("n1", "r2"), ("r1", "r3")], "trap", trap="Lazer", index=i)
    L.wrong("let go in the dark", [("n0", "r1"), ("n1", (3.2, 15.0))], "trap", trap="Lazer")
    L.spine("lighthouse", 1.5, -7.5, 17.0, 1.3)
    L.clouds_up([3.0, 9.0, 15.0, 21.0])
    L.dress(figures=((-4.4, 1), (4.6, -1)), deco_x=(None, None, None, None, None))
    return L


@special(167)
def S167():
    L = Special(167, 60, "The summit",
                "the last and tallest special level: a climb of four screens to the summit, the laser beam across"
                " the mountain's shoulder switched off by the ray down by the start, three stars to sweep on the way"
                " up, each from one hold only, and the lamp on the summit that lights one for each.",
                theme="snow")
    L.node("n0", -1.0, -2.2, hand=True)
    L.node("n1", 1.0, -2.2, hand=True)
    L.node("a1", -2.4, 3.6)
    L.node("b1", 2.4, 9.0)
    L.node("a2", -2.4, 14.4)
    L.node("b2", 2.4, 19.8)
    L.node("a3", -2.4, 25.2)
    L.finish("f0", 0.9, 30.4)
    L.finish("f1", 2.7, 30.2)
    step(L, 1.8, 26.6, 2.0)
    i = ray_and_laser(L, (-5.0, 22.2), 23.5, (-3.8, 0.4), ray_rotation=0)
    L.stars("stars", [(4.4, 12.6), (-4.4, 18.0), (4.4, 28.4)], slots_y=7.3)
    L.lamp(-4.2, 28.6)
    L.trap("sp0", "Spikes", -0.4, -7.25, "TrapNormal")
    L.trap("sp1", "Spikes", 1.8, -7.25, "TrapNormal")
    L.start("n0", "n1")
    L.hint("n0", "a1", 0.2, via=[(-3.8, 0.4)])
    L.hint("n1", "b1", -0.2)
    L.hint("a1", "a2", 0.2, via=[(4.4, 12.6)])
    L.hint("b1", "b2", -0.2, via=[(-4.4, 18.0)])
    L.hint("a2", "a3", 0.2)
    L.hint("b2", "f1", -0.2, via=[(4.4, 28.4)])
    L.hint("a3", "f0", 0.2)
    L.wrong("up without the ray", [("n0", "a1"), ("n1", "b1"), ("a1", [(4.4, 12.6)], "a2"), ("b1", [(-4.4, 18.0)], "b2"),
                                   ("a2", "a3")], "trap", trap="Lazer", index=i)
    L.wrong("straight for the summit", [("n0", [(-3.8, 0.4)], "a1"), ("n1", "b1"), ("a1", "a2"), ("b1", "b2"),
                                        ("a2", "a3"), ("b2", "f1"), ("a3", "f0")], "star-loss")
    L.spine("cliff", 0.0, -7.5, 29.0, 2.0)
    L.clouds_up([4.0, 10.5, 17.0, 23.0, 28.0, 33.0])
    L.dress(figures=((-4.2, 1), (4.4, -1)), deco_x=(-4.6, None, None, None, 4.9))
    return L


# --- writing and checking -----------------------------------------------------------


def run(args, timeout=600):
    return kit.run(args, timeout)


def check(sid, solve=True):
    rc, out = run(["--check-levels", "S%d" % sid])
    lines = [l for l in out.splitlines() if l.startswith("special level")]
    print("  check: " + (lines[0] if lines else out[-600:]))
    good = rc == 0
    if solve:
        rc, out = run(["--solve-levels", "S%d" % sid])
        for l in out.splitlines():
            if l.startswith("special level") or "gate" in l or "shortest:" in l or "searched" in l or "straight" in l:
                print("  solve: " + l.strip())
        good = good and rc == 0
    return good


def main(argv):
    checking = "--check" in argv
    nums = [int(a) for a in argv if a.isdigit()] or sorted(SPECIALS)
    bad = []
    for sid in nums:
        L = SPECIALS[sid]().write()
        print("special level %d: %s (%d moves, %d wrong paths)" % (sid, L.title, L.moves, len(L.wrongs)))
        if checking and not check(sid):
            bad.append(sid)
    special_cards.write_all(sorted(SPECIALS))
    if bad:
        print("not right yet:", bad)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))


def shot(sid, moves, png):
    """A picture after the first `moves` hint paths of special level `sid` (to see the camera follow)."""
    with open(os.path.join(OUT, "Special_level_%d.json" % sid)) as f:
        doc = json.load(f)
    hints = {c["id"]: c["overrides"]["#root/LineRenderer"]["positions"] for c in doc["root"]["children"]
             if c.get("prefab") == "Prefabs/HintLine"}
    steps = [{"start": "level", "level": sid, "special": True}, {"wait": 0.8}]
    for i in range(moves):
        pts = hints["hint%d" % i]
        steps.append({"press": pts[0][:2]})
        for a, b in zip(pts, pts[1:]):
            steps.append({"move": b[:2], "seconds": max(((a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2) ** 0.5 / 10.0, 1 / 60)})
        steps.append({"release": True})
        steps.append({"wait": 1.2})
    steps.append({"wait": 1.5})
    steps.append({"screenshot": os.path.abspath(png)})
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        json.dump({"name": "shot", "steps": steps}, f)
    rc, out = run(["--scenario", f.name])
    os.unlink(f.name)
    return rc == 0
