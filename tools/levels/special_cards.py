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


@emblem(5, "orange")
def chimney():
    s = ""
    # smoke curling out of the top
    for i, (x, y, r) in enumerate(((112, 40, 9), (122, 28, 11), (110, 18, 8))):
        s += circle(x, y, r, C("grey"), a=0.55)
    s += rect(72, 50, 56, 126, C("red"), rx=4, stroke=C("red_dark"), sw=4)
    for row in range(7):
        y = 62 + row * 16
        s += line(74, y, 126, y, C("red_dark"), 2)
        x0 = 90 if row % 2 else 100
        s += line(x0, y - 16 if row else 50, x0, y, C("red_dark"), 2)
    s += rect(64, 44, 72, 14, C("grey"), rx=4, stroke=C("grey_dark"), sw=3)
    # the brush on its pole, and a sooty coin
    s += line(146, 160, 146, 70, C("brown_dark"), 5)
    for k in range(9):
        a = -60 + k * 15
        s += g(line(146, 70, 146, 50, C("charcoal"), 3), transform=f"rotate({a} 146 70)")
    return s + cards.coin(50, 120, 12)


@emblem(8, "blue")
def drainpipe():
    s = rect(40, 30, 90, 148, C("cream"), rx=6, stroke=C("brown_dark"), sw=3)
    for (x, y) in ((52, 44), (90, 44), (52, 96), (90, 96), (52, 146)):
        s += rect(x, y, 26, 30, C("sky_city"), rx=3, stroke=C("brown_dark"), sw=3)
    s += rect(138, 22, 14, 160, C("grey"), rx=5, stroke=C("grey_dark"), sw=3)
    for y in (50, 100, 150):
        s += rect(132, y, 26, 8, C("grey_dark"), rx=3)
    for i, (x, y) in enumerate(((165, 40), (170, 90), (165, 140))):
        s += star(x, y, 12, C("yellow"), stroke=C("gold_dark"), sw=2)
    return s


@emblem(12, "sky_park")
def clouds():
    s = ""
    for x, y, k in ((60, 50, 1.0), (130, 96, 0.9), (64, 146, 1.1)):
        s += g(circle(0, 0, 18, C("white")) + circle(20, -8, 22, C("white")) + circle(42, 0, 16, C("white")) +
               rect(-10, 0, 62, 14, C("white"), rx=7), transform=f"translate({x - 20} {y}) scale({k})")
    s += path("M96 60 C120 70 120 84 112 92 M120 118 C100 126 96 136 98 146", stroke=C("blue_dark"), sw=3, a=0.6)
    # two pieces of the picture
    s += rect(138, 40, 26, 26, C("orange"), rx=4, stroke=C("orange_dark"), sw=3) + circle(164, 53, 6, C("orange"))
    s += rect(40, 96, 26, 26, C("green"), rx=4, stroke=C("green_dark"), sw=3) + circle(53, 96, 6, C("green"))
    return s


@emblem(14, "red")
def laser_shaft():
    s = rect(46, 20, 18, 160, C("grey"), stroke=C("grey_dark"), sw=3) + rect(136, 20, 18, 160, C("grey"), stroke=C("grey_dark"), sw=3)
    s += rect(64, 92, 72, 12, C("red"), rx=6, a=0.35) + rect(64, 95, 72, 6, C("white"), rx=3, a=0.9)
    s += rect(50, 84, 26, 28, C("charcoal"), rx=4, stroke=C("ink"), sw=3)
    s += rect(80, 70, 10, 30, C("yellow"), rx=3, stroke=C("gold_dark"), sw=2)
    for y in (40, 140):
        s += cards.node(100, y, 8)
    return s + sparkle(124, 80, 10, C("white"))


@emblem(20, "sky_snow")
def lid_at_the_top():
    s = path("M28 180 L70 70 L96 96 L128 40 L172 180 Z", fill=C("white"), stroke=C("grey_dark"), sw=4)
    s += path("M70 70 L80 100 L96 96 M128 40 L120 80 L140 76", stroke=C("sky_snow"), sw=5)
    s += rect(100, 112, 56, 12, C("sky_snow"), rx=6, stroke=C("blue_dark"), sw=3)
    s += cards.finish(116, 56, 8) + cards.finish(142, 60, 8)
    s += rect(38, 118, 22, 30, C("grey"), rx=4, stroke=C("grey_dark"), sw=3) + rect(44, 112, 10, 14, C("red"), rx=3)
    return s


@emblem(127, "purple")
def long_drop():
    s = cards.finish(130, 34, 10) + cards.finish(156, 38, 10)
    s += path("M143 60 L143 150", stroke=C("white"), sw=5) + path("M143 60 L143 150", stroke=C("yellow"), sw=3, extra=' stroke-dasharray="8 8"')
    s += path("M131 146 L143 164 L155 146 Z", fill=C("yellow"), stroke=C("gold_dark"), sw=2)
    s += rect(118, 168, 50, 10, C("yellow"), rx=5, stroke=C("gold_dark"), sw=3)
    for x in (30, 62, 94):
        s += path(f"M{x} 180 L{x + 8} 162 L{x + 16} 180 Z", fill=C("grey"), stroke=C("grey_dark"), sw=2)
    for y in (60, 100, 140):
        s += cards.node(54 + (y % 40), y, 8)
    return s


@emblem(136, "sky_mountain")
def icicles():
    s = rect(24, 24, 152, 20, C("white"), rx=8, stroke=C("blue_dark"), sw=3)
    for x, h in ((38, 40), (60, 64), (84, 46), (108, 80), (132, 52), (156, 36)):
        s += path(f"M{x - 9} 42 L{x} {42 + h} L{x + 9} 42 Z", fill=C("sky_snow"), stroke=C("blue_dark"), sw=3)
    for x, y in ((52, 130), (100, 150), (150, 122)):
        s += star(x, y, 13, C("yellow"), stroke=C("gold_dark"), sw=2)
    return s


@emblem(142, "orange")
def seven_storeys():
    s = rect(56, 16, 88, 168, C("cream"), rx=4, stroke=C("brown_dark"), sw=3)
    s += path("M50 18 L100 4 L150 18 Z", fill=C("red"), stroke=C("red_dark"), sw=3)
    for row in range(7):
        y = 26 + row * 22
        for x in (66, 110):
            s += rect(x, y, 24, 14, C("sky_city") if (row + x) % 3 else C("yellow"), rx=2, stroke=C("brown_dark"), sw=2)
    s += line(150, 30, 150, 184, C("grey_dark"), 4) + line(166, 30, 166, 184, C("grey_dark"), 4)
    for y in range(40, 184, 16):
        s += line(150, y, 166, y, C("grey_dark"), 3)
    return s + cards.coin(34, 100, 11)


@emblem(163, "blue")
def lighthouse():
    s = path("M84 180 L92 60 L108 60 L116 180 Z", fill=C("white"), stroke=C("red_dark"), sw=3)
    for y in (80, 120, 160):
        s += path(f"M{92 - (y - 60) * 0.067:.1f} {y} L{108 + (y - 60) * 0.067:.1f} {y} L{109 + (y - 40) * 0.067:.1f} {y + 20} L{91 - (y - 40) * 0.067:.1f} {y + 20} Z",
                  fill=C("red"))
    s += rect(86, 40, 28, 20, C("yellow"), rx=3, stroke=C("gold_dark"), sw=3)
    s += path("M82 40 L100 22 L118 40 Z", fill=C("red"), stroke=C("red_dark"), sw=3)
    s += path("M114 44 L186 26 L186 66 Z", fill=C("yellow"), a=0.5) + path("M86 44 L14 26 L14 66 Z", fill=C("yellow"), a=0.5)
    return s


@emblem(167, "sky_mountain")
def summit():
    s = path("M14 182 L84 60 L104 84 L124 52 L186 182 Z", fill=C("grey"), stroke=C("grey_dark"), sw=4)
    s += path("M84 60 L72 84 L88 92 L104 84 L96 74 Z M124 52 L112 76 L130 80 L140 74 Z", fill=C("white"))
    s += line(124, 52, 124, 20, C("brown_dark"), 4) + path("M124 20 L152 28 L124 36 Z", fill=C("red"), stroke=C("red_dark"), sw=2)
    for x, y in ((40, 40), (168, 60), (56, 120)):
        s += star(x, y, 11, C("yellow"), stroke=C("gold_dark"), sw=2)
    return s
