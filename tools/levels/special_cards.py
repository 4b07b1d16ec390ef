"""The shop's card of each special level (assets/SpecialLevels/N.svg), 200x200, drawn
in the style of the other cards (tools/art/cards.py): the level's own emblem on a
sunburst, the gold corner ribbon that marks a special level."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
import cards  # noqa: E402
from svgkit import C, svg, write, circle, rect, path, line, poly, star, sparkle, lingrad, radgrad, g  # noqa: E402

EMBLEMS = {}
BG = {}


def emblem(sid, bg):
    def register(fn):
        EMBLEMS[sid] = fn
        BG[sid] = bg
        return fn
    return register


def card(sid):
    bg = BG.get(sid, "purple")
    defs = lingrad("bg", [(0, "white", 0.9), (1, bg, 0.55)])
    defs += radgrad("glow", [(0, "white", 0.9), (1, "white", 0)])
    s = [cards.frame("bg", "purple", "purple_dark"),
         circle(100, 96, 70, "url(#glow)"),
         g("".join(g(path("M100 96 L92 20 L108 20 Z", fill=C("white")), transform=f"rotate({k*30} 100 96)")
                   for k in range(12)), a=0.25),
         EMBLEMS[sid](),
         path("M6 54 L54 6 L82 6 L6 82 Z", fill=C("yellow"), stroke=C("gold_dark"), sw=3),
         star(34, 34, 9, C("white"), stroke=C("gold_dark"), sw=1.5)]
    s.append(path("M40 16 H160", stroke="#ffffff", sw=4, a=0.5))
    return svg(200, 200, "".join(s), defs=defs)


def write_all(ids):
    for sid in ids:
        if sid in EMBLEMS:
            write(f"SpecialLevels/{sid}.svg", card(sid))


# --- emblems ---------------------------------------------------------------------------

@emblem(2, "green")
def beanstalk():
    s = path("M100 178 C80 150 120 120 96 92 C76 66 116 46 100 22", stroke=C("green_dark"), sw=12)
    s += path("M100 178 C80 150 120 120 96 92 C76 66 116 46 100 22", stroke=C("green"), sw=7)
    for x, y, k in ((84, 140, -1), (114, 108, 1), (84, 72, -1), (110, 44, 1)):
        s += path(f"M{x} {y} q{k*26} -18 {k*36} 4 q{-k*22} 16 {-k*36} -4 Z", fill=C("green"), stroke=C("green_dark"), sw=3)
    s += cards.coin(52, 104, 11) + cards.coin(150, 70, 11)
    return s + cards.finish(112, 30, 9)
