"""The backdrops of the special levels: tall things to climb up or down (a beanstalk, a
chimney, a house front, a quarry shaft, a cliff, a frozen waterfall, a night tower, a
lighthouse), drawn as segments 3 x 6 units (300 x 600) that stack seamlessly, written to
assets/Sprites/Level/Special. tools/levels/special_levels.py stacks them behind a level.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from svgkit import C, svg, write, circle, ellipse, rect, path, line, g  # noqa: E402

W, H = 300, 600
SEGMENTS = {}


def segment(name):
    def register(fn):
        SEGMENTS[name] = fn
        return fn
    return register


@segment("stalk")
def stalk():
    s = path("M150 600 C110 520 190 440 150 300 C110 160 190 80 150 0", stroke=C("green_dark"), sw=44)
    s += path("M150 600 C110 520 190 440 150 300 C110 160 190 80 150 0", stroke=C("green"), sw=32)
    s += path("M146 600 C108 520 186 440 146 300 C106 160 186 80 146 0", stroke="#ffffff", sw=6, a=0.25)
    for y, k in ((450, -1), (150, 1)):
        s += path(f"M150 {y} q{k*70} -60 {k*140} -10 q{-k*60} 60 {-k*140} 10 Z", fill=C("green"), stroke=C("green_dark"), sw=5)
        s += path(f"M150 {y} q{k*70} -25 {k*130} -8", stroke=C("green_dark"), sw=3)
    return s


@segment("bricks")
def bricks():
    s = rect(0, 0, W, H, C("red"))
    for row in range(15):
        y = row * 40
        s += line(0, y, W, y, C("red_dark"), 4)
        off = 0 if row % 2 else 50
        for x in range(off, W + 100, 100):
            s += line(x, y, x, y + 40, C("red_dark"), 4)
        s += rect(6, y + 6, 60, 6, "#ffffff", rx=3, a=0.12)
    s += rect(0, 0, 14, H, C("red_dark"), a=0.5) + rect(W - 14, 0, 14, H, C("red_dark"), a=0.5)
    return s


@segment("house")
def house():
    s = rect(0, 0, W, H, C("cream"))
    for y in (60, 360):
        for x in (40, 170):
            s += rect(x, y, 90, 150, C("brown_dark"), rx=6) + rect(x + 8, y + 8, 74, 134, C("sky_city"), rx=4)
            s += line(x + 45, y + 8, x + 45, y + 142, C("brown_dark"), 5) + line(x + 8, y + 75, x + 82, y + 75, C("brown_dark"), 5)
            s += rect(x - 8, y + 150, 106, 14, C("brown"), rx=4)
    s += rect(0, 0, 10, H, C("brown"), a=0.4) + rect(W - 10, 0, 10, H, C("brown"), a=0.4)
    return s


@segment("stone")
def stone():
    s = rect(0, 0, W, H, C("grey"))
    for row in range(8):
        y = row * 75
        off = 0 if row % 2 else 75
        for x in range(-150 + off, W, 150):
            s += rect(x + 4, y + 4, 142, 67, C("grey"), rx=12, stroke=C("grey_dark"), sw=4)
            s += rect(x + 14, y + 10, 50, 8, "#ffffff", rx=4, a=0.3)
    return s


@segment("cliff")
def cliff():
    s = rect(0, 0, W, H, C("grey"))
    s += path("M0 0 L60 80 L20 200 L90 300 L40 420 L100 600 L0 600 Z", fill=C("grey_dark"), a=0.35)
    s += path("M300 0 L240 120 L280 260 L210 380 L270 500 L230 600 L300 600 Z", fill=C("grey_dark"), a=0.35)
    for y in (0, 300):
        s += path(f"M0 {y} Q75 {y + 40} 150 {y + 10} T300 {y} L300 {y + 36} Q225 {y + 70} 150 {y + 44} T0 {y + 40} Z", fill=C("white"))
    s += path("M150 90 L130 160 L160 220 M200 380 L180 450", stroke=C("grey_dark"), sw=5)
    return s


@segment("ice")
def ice():
    s = rect(0, 0, W, H, C("sky_snow"))
    for x, w in ((30, 30), (100, 18), (160, 40), (240, 22)):
        s += rect(x, 0, w, H, C("white"), a=0.55)
    s += path("M70 0 C90 200 50 400 70 600 M210 0 C190 200 230 400 210 600", stroke=C("white"), sw=10, a=0.8)
    s += rect(0, 0, 12, H, C("blue_dark"), a=0.25) + rect(W - 12, 0, 12, H, C("blue_dark"), a=0.25)
    return s


@segment("tower")
def tower():
    s = rect(0, 0, W, H, C("purple_dark"))
    for row in range(8):
        y = row * 75
        off = 0 if row % 2 else 75
        for x in range(-150 + off, W, 150):
            s += rect(x + 4, y + 4, 142, 67, C("purple"), rx=10, a=0.55)
    s += rect(115, 230, 70, 110, C("charcoal"), rx=35) + rect(125, 245, 50, 90, C("yellow"), rx=25, a=0.9)
    return s


@segment("lighthouse")
def lighthouse():
    s = rect(0, 0, W, H, C("white"))
    s += rect(0, 150, W, 300, C("red"))
    s += rect(0, 0, 16, H, C("grey"), a=0.5) + rect(W - 16, 0, 16, H, C("grey"), a=0.5)
    s += rect(120, 40, 60, 80, C("charcoal"), rx=30) + rect(128, 50, 44, 64, C("sky_city"), rx=22)
    s += rect(30, 10, 40, 580, "#ffffff", a=0.25)
    return s


def main():
    for name, fn in SEGMENTS.items():
        write("Sprites/Level/Special/%s.svg" % name, svg(W, H, fn()))
        print("wrote Sprites/Level/Special/%s.svg" % name)


if __name__ == "__main__":
    main()
