"""SVG parts of the skeletons (assets/Art/Skeleton/...), drawn with the art kit so
they share the game's palette and outline style."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
from svgkit import C, D, f, svg, write, circle, ellipse, rect, path, line, poly, star, sparkle  # noqa: E402
import character  # noqa: E402

OUT = "Art/Skeleton"
OW = 2.6

# Head: the face is drawn around its own centre; decorations (hair, hats) on a
# 150x130 canvas whose head centre sits at (75, 105).
HEAD_W, HEAD_H = 112, 100
DECOR_W, DECOR_H = 150, 130
DECOR_CX, DECOR_CY = 75, 105


def put(rel, text):
    write(f"{OUT}/{rel}.svg", text)
    return f"{OUT}/{rel}"


def ol(fn, fill, ow=OW, dark=None, **kw):
    dark = dark or D(fill)
    return fn(fill=dark, stroke=dark, sw=2 * ow, **kw) + fn(fill=C(fill), **kw)


# ---- head ---------------------------------------------------------------------

def head_base(fill="skin"):
    s = [ol(lambda **k: circle(10, 54, 10, **k), fill), ol(lambda **k: circle(102, 54, 10, **k), fill),
         circle(10, 54, 4.5, D(fill), a=0.35), circle(102, 54, 4.5, D(fill), a=0.35),
         ol(lambda **k: ellipse(56, 50, 46, 44, **k), fill),
         ellipse(38, 28, 13, 8, "#ffffff", a=0.35, extra=' transform="rotate(-25 38 28)"')]
    return svg(HEAD_W, HEAD_H, "".join(s))


def eyes(kind):
    W, H = 64, 34
    s = []
    for cx in (16, 48):
        if kind == "open":
            s.append(ellipse(cx, 17, 11, 13, C("white"), stroke=C("ink"), sw=2.6))
        elif kind == "wide":
            s.append(ellipse(cx, 17, 13.5, 15.5, C("white"), stroke=C("ink"), sw=2.6))
            s.append(circle(cx, 17, 3.6, C("ink")))
        elif kind == "closed":
            s.append(path(f"M{cx-10} 16 q10 9 20 0", stroke=C("ink"), sw=3.4))
        elif kind == "happy":
            s.append(path(f"M{cx-10} 21 q10 -12 20 0", stroke=C("ink"), sw=3.4))
        elif kind == "x":
            s.append(path(f"M{cx-8} 9 L{cx+8} 25 M{cx+8} 9 L{cx-8} 25", stroke=C("ink"), sw=3.6))
        elif kind == "spiral":
            s.append(path(f"M{cx} 17 m-2 0 a2 2 0 1 1 4 0 a4 4 0 1 1 -8 0 a6 6 0 1 1 12 0 a8 8 0 1 1 -16 0",
                          stroke=C("ink"), sw=2.2))
    return svg(W, H, "".join(s))


def pupils():
    W, H = 64, 34
    s = []
    for cx in (16, 48):
        s.append(circle(cx, 18, 6.2, C("ink")))
        s.append(circle(cx + 2.2, 15.5, 2.1, C("white")))
    return svg(W, H, "".join(s))


def brows(kind):
    W, H = 70, 20
    if kind == "calm":
        d = "M6 12 q9 -7 18 -2 M46 10 q9 -5 18 2"
    elif kind == "worried":
        d = "M6 9 q10 1 18 -5 M46 4 q8 6 18 5"
    elif kind == "angry":
        d = "M6 4 q10 2 18 10 M46 14 q8 -8 18 -10"
    else:  # raised
        d = "M6 10 q9 -10 18 -4 M46 6 q9 -6 18 4"
    return svg(W, H, path(d, stroke=C("brown_dark"), sw=3.6))


def mouth(kind):
    W, H = 50, 32
    if kind == "smile":
        b = path("M11 11 q14 14 28 0", stroke=C("ink"), sw=3.4)
    elif kind == "grin":
        b = (path("M8 8 H42 q-2 20 -17 20 q-15 0 -17 -20 Z", fill=C("red_dark"), stroke=C("ink"), sw=2.6) +
             path("M11 9 H39 v4 H11 Z", fill=C("white")) + ellipse(25, 23, 8, 4, C("pink")))
    elif kind == "o":
        b = ellipse(25, 16, 7, 9, C("red_dark"), stroke=C("ink"), sw=2.6) + ellipse(25, 20, 4, 3, C("pink"))
    elif kind == "wide":
        b = (ellipse(25, 16, 15, 13, C("red_dark"), stroke=C("ink"), sw=2.6) + ellipse(25, 23, 9, 5, C("pink")) +
             rect(15, 4, 20, 4, C("white"), rx=2))
    elif kind == "frown":
        b = path("M11 22 q14 -14 28 0", stroke=C("ink"), sw=3.4)
    else:  # wavy
        b = path("M7 17 q4.5 -6 9 0 t9 0 t9 0 t9 0", stroke=C("ink"), sw=3.2)
    return svg(W, H, b)


def cheeks():
    return svg(90, 18, ellipse(11, 9, 10, 6, C("pink"), a=0.6) + ellipse(79, 9, 10, 6, C("pink"), a=0.6))


def sweat():
    d = "M10 2 q9 12 8 18 a8 8 0 0 1 -16 0 q-1 -6 8 -18 Z"
    return svg(20, 30, path(d, fill=C("blue"), stroke=C("blue_dark"), sw=2) + ellipse(7, 20, 2, 3.5, C("white"), a=0.7))


def tears():
    d = lambda x: f"M{x} 2 q7 10 6 15 a6 6 0 0 1 -12 0 q-1 -5 6 -15 Z"
    return svg(64, 26, path(d(16), fill=C("blue"), stroke=C("blue_dark"), sw=1.8) +
               path(d(48), fill=C("blue"), stroke=C("blue_dark"), sw=1.8))


def stars_ring():
    s = [ellipse(60, 20, 52, 13, "none", stroke=C("yellow"), sw=2.4, a=0.6)]
    for x, y, rr in ((12, 20, 8), (60, 33, 9), (104, 17, 7.5), (44, 8, 5.5)):
        s.append(star(x, y, rr, C("yellow"), stroke=C("gold_dark"), sw=1.6))
    return svg(120, 42, "".join(s))


def smoke():
    s = []
    for x, y, rr in ((22, 36, 16), (44, 24, 20), (70, 30, 17), (56, 44, 14)):
        s.append(circle(x, y, rr, C("grey"), stroke=C("grey_dark"), sw=2.4))
    for x, y, rr in ((22, 36, 16), (44, 24, 20), (70, 30, 17), (56, 44, 14)):
        s.append(circle(x, y, rr - 1.2, C("grey")))
    s.append(ellipse(40, 18, 8, 4, "#ffffff", a=0.5))
    return svg(92, 62, "".join(s))


def soot():
    s = [circle(30, 30, 9, C("charcoal"), a=0.55), circle(80, 40, 7, C("charcoal"), a=0.5),
         circle(56, 66, 6, C("charcoal"), a=0.45), circle(20, 60, 5, C("charcoal"), a=0.4)]
    return svg(HEAD_W, HEAD_H, "".join(s))


# Decorations per body skin (SkinType 0..11) and for two bystanders.
def decor(kind):
    cx, cy = DECOR_CX, DECOR_CY
    top = cy - 44  # top of the face
    s = []

    def hair(fill, spikes=False, long_=False):
        out = []
        if long_:
            out.append(ol(lambda **k: path(f"M{cx-50} {cy-6} q-6 -54 50 -54 q56 0 50 54 q-14 -26 -50 -30 q-36 4 -50 30 Z", **k), fill))
        if spikes:
            pts = []
            for i in range(9):
                a = math.pi * (1 - i / 8)
                rr = 52 if i % 2 else 40
                pts.append((cx + math.cos(a) * rr, cy - 14 - math.sin(a) * rr))
            out.append(ol(lambda **k: path(poly(pts), **k), fill))
        else:
            out.append(ol(lambda **k: path(f"M{cx-46} {cy-14} q0 -36 46 -36 q46 0 46 36 q-20 -16 -30 -14 q-6 -10 -16 -6 q-14 -12 -46 20 Z", **k), fill))
            out.append(ol(lambda **k: path(f"M{cx-4} {top-2} q10 -14 22 -8 q-12 0 -14 10 Z", **k), fill, ow=1.8))
        return "".join(out)

    if kind == "hair_brown":
        s.append(hair("brown"))
    elif kind == "cap_red":
        s.append(hair("brown"))
        s.append(ol(lambda **k: path(f"M{cx-44} {cy-28} q0 -38 44 -38 q44 0 44 38 Z", **k), "red"))
        s.append(ol(lambda **k: path(f"M{cx+20} {cy-30} h48 q4 8 -6 10 h-42 Z", **k), "red"))
        s.append(path(f"M{cx-30} {cy-40} q30 -20 60 0", stroke=C("white"), sw=5, a=0.9))
        s.append(circle(cx, cy - 66, 5, C("white")))
    elif kind == "beanie_green":
        s.append(ol(lambda **k: path(f"M{cx-46} {cy-24} q0 -44 46 -44 q46 0 46 44 Z", **k), "green"))
        s.append(ol(lambda **k: rect(cx - 48, cy - 32, 96, 14, rx=6, **k), "green_dark", dark=C("ink")))
        s.append(ol(lambda **k: circle(cx, cy - 72, 10, **k), "yellow"))
        for x in (-28, -8, 12, 32):
            s.append(circle(cx + x, cy - 46, 3.6, C("yellow")))
    elif kind == "wizard_purple":
        s.append(hair("brown"))
        s.append(ol(lambda **k: path(f"M{cx-50} {cy-30} q50 -18 100 0 q-8 8 -50 8 q-42 0 -50 -8 Z", **k), "purple"))
        s.append(ol(lambda **k: path(f"M{cx-34} {cy-32} L{cx+6} {cy-102} L{cx+34} {cy-32} Z", **k), "purple"))
        s.append(star(cx + 2, cy - 54, 10, C("yellow"), stroke=C("gold_dark"), sw=1.8))
    elif kind == "tiger_ears":
        s.append(hair("orange_dark"))
        for sx in (-1, 1):
            s.append(ol(lambda **k: path(f"M{cx+sx*22} {cy-38} q{sx*4} -32 {sx*28} -24 q{sx*2} 16 {sx*-4} 26 Z", **k), "orange"))
            s.append(path(f"M{cx+sx*28} {cy-42} q{sx*6} -16 {sx*16} -14", stroke=C("ink"), sw=3))
        s.append(path(f"M{cx-46} {cy-26} q46 -30 92 0", stroke=C("orange"), sw=8))
    elif kind == "sailor_white":
        s.append(hair("brown"))
        s.append(ol(lambda **k: path(f"M{cx-40} {cy-30} q0 -30 40 -30 q40 0 40 30 Z", **k), "white"))
        s.append(ol(lambda **k: rect(cx - 44, cy - 36, 88, 10, rx=4, **k), "blue"))
        s.append(circle(cx, cy - 62, 4, C("blue")))
    elif kind == "bow_pink":
        s.append(hair("yellow", long_=True))
        s.append(hair("yellow"))
        s.append(ol(lambda **k: path(f"M{cx+16} {cy-50} l22 -14 q4 14 0 28 Z M{cx+16} {cy-50} l-22 -14 q-4 14 0 28 Z", **k), "pink"))
        s.append(ol(lambda **k: circle(cx + 16, cy - 50, 6, **k), "pink_dark", dark=C("red_dark")))
    elif kind == "crown_gold":
        s.append(hair("brown"))
        pts = [(cx - 36, cy - 34), (cx - 40, cy - 70), (cx - 18, cy - 50), (cx, cy - 78), (cx + 18, cy - 50),
               (cx + 40, cy - 70), (cx + 36, cy - 34)]
        s.append(ol(lambda **k: path(poly(pts), **k), "yellow"))
        for x, c in ((-20, "red"), (0, "blue"), (20, "green")):
            s.append(circle(cx + x, cy - 42, 4.5, C(c)))
        s.append(sparkle(cx + 30, cy - 66, 6))
    elif kind == "propeller":
        s.append(hair("brown"))
        cols = ["red", "orange", "yellow", "green", "blue", "purple"]
        for i, c in enumerate(cols):
            a0, a1 = math.pi * (1 - i / 6), math.pi * (1 - (i + 1) / 6)
            s.append(path(f"M{cx} {cy-28} L{f(cx+math.cos(a0)*44)} {f(cy-28-math.sin(a0)*40)} "
                          f"A44 40 0 0 1 {f(cx+math.cos(a1)*44)} {f(cy-28-math.sin(a1)*40)} Z", fill=C(c)))
        s.append(path(f"M{cx-44} {cy-28} A44 40 0 0 1 {cx+44} {cy-28} Z", stroke=C("purple_dark"), sw=2.6))
        s.append(line(cx, cy - 68, cx, cy - 82, C("charcoal"), 3))
        s.append(ol(lambda **k: ellipse(cx, cy - 84, 26, 5, **k), "blue"))
    elif kind == "robot":
        s.append(ol(lambda **k: path(f"M{cx-46} {cy-22} q0 -32 46 -32 q46 0 46 32 Z", **k), "grey"))
        s.append(line(cx, cy - 54, cx, cy - 80, C("grey_dark"), 4))
        s.append(ol(lambda **k: circle(cx, cy - 84, 7, **k), "red"))
        for sx in (-1, 1):
            s.append(ol(lambda **k: rect(cx + sx * 52 - 8, cy - 18, 16, 26, rx=5, **k), "grey"))
        s.append(rect(cx - 30, cy - 44, 60, 8, C("blue"), rx=4, a=0.8))
    elif kind == "galaxy":
        s.append(hair("purple", spikes=True))
        s.append(sparkle(cx - 20, cy - 62, 7))
        s.append(sparkle(cx + 26, cy - 70, 5, C("yellow")))
        s.append(circle(cx + 6, cy - 84, 3, C("white")))
    elif kind == "snake_hood":
        s.append(ol(lambda **k: path(f"M{cx-52} {cy+6} q-6 -70 52 -70 q58 0 52 70 q-8 -40 -52 -44 q-44 4 -52 44 Z", **k), "green"))
        for x in (-24, 24):
            s.append(circle(cx + x, cy - 56, 7, C("yellow"), stroke=C("green_dark"), sw=2))
            s.append(ellipse(cx + x, cy - 56, 2, 5, C("ink")))
        for i in range(5):
            s.append(path(f"M{cx-30+i*15} {cy-36} q7 6 14 0", stroke=C("green_dark"), sw=1.8, a=0.7))
    elif kind == "hoodie_grey":
        s.append(ol(lambda **k: path(f"M{cx-54} {cy+10} q-8 -74 54 -74 q62 0 54 74 q-10 -44 -54 -46 q-44 2 -54 46 Z", **k), "grey"))
        s.append(hair("brown_dark"))
    elif kind == "pigtails":
        for sx in (-1, 1):
            s.append(ol(lambda **k: path(f"M{cx+sx*40} {cy-24} q{sx*34} -4 {sx*30} 40 q{sx*-10} -18 {sx*-32} -24 Z", **k), "brown_dark", dark=C("ink")))
            s.append(ol(lambda **k: circle(cx + sx * 44, cy - 22, 6, **k), "pink"))
        s.append(hair("brown_dark"))
    elif kind == "bun_yellow":
        s.append(ol(lambda **k: circle(cx, cy - 64, 18, **k), "yellow", dark=C("gold_dark")))
        s.append(hair("yellow"))
        s.append(ol(lambda **k: rect(cx - 14, cy - 52, 28, 8, rx=4, **k), "blue"))
    elif kind == "headband_red":
        s.append(hair("brown", long_=True))
        s.append(hair("brown"))
        s.append(path(f"M{cx-44} {cy-30} q44 -30 88 0", stroke=C("red"), sw=9))
        s.append(circle(cx + 30, cy - 40, 6, C("white")))
    elif kind == "ponytail":
        s.append(ol(lambda **k: path(f"M{cx+40} {cy-30} q40 0 30 50 q-10 -20 -34 -30 Z", **k), "orange_dark", dark=C("brown_dark")))
        s.append(hair("orange_dark"))
        s.append(ol(lambda **k: circle(cx + 42, cy - 32, 7, **k), "red"))
    return svg(DECOR_W, DECOR_H, "".join(s))


# ---- figure ---------------------------------------------------------------------

def torso(skin_index):
    """The body picture of this skin, cut above the knees: the figure has its own legs."""
    text = character.body(skin_index)
    return text.replace('width="120" height="150" viewBox="0 0 120 150"', 'width="120" height="120" viewBox="0 0 120 120"', 1)


def leg(fill, shoes):
    # Pivot at the hip end (top), so a rotation swings the leg.
    s = [line(14, 4, 14, 34, D(fill), 22), line(14, 4, 14, 34, C(fill), 17),
         ellipse(10, 40, 15, 8.5, D(shoes), stroke=D(shoes), sw=5), ellipse(10, 40, 15, 8.5, C(shoes)),
         ellipse(8, 37, 6, 2.5, "#ffffff", a=0.4)]
    return svg(30, 52, "".join(s), pivot=(0.47, 0.92))


def arm(fill):
    # Pivot at the shoulder (top); the mitten at the far end.
    s = [line(15, 6, 15, 44, D(fill), 20), line(15, 6, 15, 44, C(fill), 15),
         line(15, 6, 15, 20, C(fill), 15),
         ol(lambda **k: circle(15, 52, 11, **k), "skin"),
         ellipse(11, 48, 4, 2.5, "#ffffff", a=0.5)]
    return svg(30, 66, "".join(s), pivot=(0.5, 0.91))


# ---- effects ------------------------------------------------------------------------

def ring(fill, r_, w, size=None, dashes=0):
    size = size or int(2 * r_ + 2 * w + 4)
    c = size / 2
    if dashes:
        circ = 2 * math.pi * r_
        seg = circ / dashes
        extra = f' stroke-dasharray="{f(seg*0.55)} {f(seg*0.45)}"'
        return svg(size, size, f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(r_)}" fill="none" stroke="{C(fill)}" '
                               f'stroke-width="{f(w)}" stroke-linecap="round"{extra}/>')
    return svg(size, size, circle(c, c, r_, "none", stroke=C(fill), sw=w))


def glow(fill, r_):
    size = int(2 * r_ + 4)
    c = size / 2
    s = "".join(circle(c, c, r_ * k, C(fill), a=0.16) for k in (1.0, 0.8, 0.6, 0.4))
    return svg(size, size, s)


def burst(fill, n=8, r_=40, ri=16):
    size = int(2 * r_ + 8)
    c = size / 2
    pts = []
    for i in range(2 * n):
        a = math.pi * i / n - math.pi / 2
        rr = r_ if i % 2 == 0 else ri
        pts.append((c + math.cos(a) * rr, c + math.sin(a) * rr))
    return svg(size, size, path(poly(pts), fill=C(fill), stroke=D(fill), sw=3) +
               circle(c, c, ri * 0.8, C("white"), a=0.8))


def dot(fill, r_):
    size = int(2 * r_ + 6)
    return svg(size, size, ol(lambda **k: circle(size / 2, size / 2, r_, **k), fill, ow=1.6))


def spark(fill, r_):
    size = int(2 * r_ + 4)
    return svg(size, size, sparkle(size / 2, size / 2, r_, C(fill)))


def bolt():
    d = "M22 0 L6 26 H18 L10 50 L34 18 H21 L30 0 Z"
    return svg(40, 52, path(d, fill=C("yellow"), stroke=C("orange_dark"), sw=2.4))


def zap():
    """A jagged electric arc, white-hot inside a yellow glow, 120 x 40 units."""
    d = "M4 22 L22 10 L34 28 L52 6 L64 26 L80 8 L92 30 L116 16"
    return svg(120, 40, path(d, stroke=C("yellow"), sw=9, a=0.55) + path(d, stroke=C("white"), sw=3.4))


def pointing_hand():
    # A glove pointing up-left; the pivot is the fingertip so the tip follows a path.
    s = [ol(lambda **k: rect(30, 40, 42, 40, rx=16, **k), "white"),
         ol(lambda **k: path("M34 48 L14 10 q-2 -8 6 -10 q7 -1 10 6 L48 42 Z", **k), "white"),
         ol(lambda **k: rect(58, 36, 14, 22, rx=7, **k), "white"),
         ol(lambda **k: rect(62, 50, 14, 20, rx=7, **k), "white"),
         ol(lambda **k: path("M34 62 q-16 -4 -18 6 q0 8 16 10 Z", **k), "white"),
         ol(lambda **k: rect(34, 76, 36, 12, rx=4, **k), "blue"),
         path("M22 10 q4 -2 6 2", stroke=C("grey"), sw=2)]
    return svg(84, 92, "".join(s), pivot=(0.17, 0.98))
