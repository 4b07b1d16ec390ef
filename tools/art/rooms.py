"""The rooms of the decoration game: the three room shells, every furniture item (four
of each slot kind), the Christmas decoration, the vehicles the character rides and
the room shop icons. Same flat style as the levels: a fill over a darker copy of
itself, a soft white highlight, the one palette.

Writes assets/Room/Art/... ; the room scenes themselves come from tools/levels/rooms.py.
"""
import math

from svgkit import C, D, svg, write, circle, ellipse, rect, path, line, poly, star, sparkle, g

HI = "#ffffff"
OW = 5  # outline width of furniture


def orect(x, y, w, h, fill, rx=0, ow=OW, a=None):
    return (rect(x - ow, y - ow, w + 2 * ow, h + 2 * ow, D(fill), rx=rx + ow if rx else ow * 0.6, a=a)
            + rect(x, y, w, h, C(fill), rx=rx, a=a))


def opath(d, fill, ow=OW):
    return path(d, fill=D(fill), stroke=D(fill), sw=2 * ow) + path(d, fill=C(fill))


def oellipse(cx, cy, rx, ry, fill, ow=OW):
    return ellipse(cx, cy, rx + ow, ry + ow, D(fill)) + ellipse(cx, cy, rx, ry, C(fill))


def shine(x1, y1, x2, y2, w=5, a=0.6):
    return line(x1, y1, x2, y2, HI, w, a=a)


def floor_shadow(cx, y, rx, ry=14):
    return ellipse(cx, y, rx, ry, C("ink"), a=0.16)


# ---- living room --------------------------------------------------------------------

SOFA = ["blue", "red", "green", "purple"]


def sofa(v):
    c = SOFA[v]
    w, h = 320, 190
    s = [floor_shadow(160, 176, 150)]
    back_h = [70, 84, 60, 92][v]
    s.append(orect(40, 170 - 58 - back_h, 240, back_h + 10, c, rx=[26, 16, 34, 40][v]))
    s.append(orect(30, 170 - 70, 260, 62, c, rx=18))
    # cushions
    n = [2, 3, 2, 3][v]
    cw = 240 / n
    for i in range(n):
        s.append(rect(40 + i * cw + 4, 170 - 66, cw - 8, 30, D(c), rx=10, a=0.35))
        s.append(shine(48 + i * cw, 170 - 58, 40 + (i + 1) * cw - 14, 170 - 58, 4, 0.45))
    arm_r = [22, 12, 28, 18][v]
    s.append(orect(12, 170 - 96, 40, 88, c, rx=arm_r))
    s.append(orect(268, 170 - 96, 40, 88, c, rx=arm_r))
    s.append(shine(56, 170 - 58 - back_h + 16, 120, 170 - 58 - back_h + 16))
    legs = "brown_dark" if v != 3 else "gold_dark"
    s.append(rect(34, 170, 14, 16, C(legs), rx=4) + rect(272, 170, 14, 16, C(legs), rx=4))
    if v == 1:
        s.append(circle(250, 170 - 84, 20, C("yellow")) + circle(250, 170 - 84, 10, C("orange")))
    if v == 3:
        s.append(star(84, 170 - 86, 18, C("yellow"), stroke=C("gold_dark"), sw=3))
    return svg(w, h, "".join(s), pivot=(0.5, 0.03))


TABLE = [("brown", "ellipse"), ("white", "round"), ("grey", "glass"), ("orange", "square")]


def table(v):
    c, kind = TABLE[v]
    s = [floor_shadow(110, 104, 96, 12)]
    if kind == "ellipse":
        s += [rect(40, 60, 14, 42, C("brown_dark"), rx=5), rect(166, 60, 14, 42, C("brown_dark"), rx=5),
              oellipse(110, 56, 92, 22, c), ellipse(110, 52, 80, 14, HI, a=0.2)]
        s.append(rect(92, 22, 24, 30, C("white"), rx=6, extra='') + path("M116 30 q12 4 0 14", stroke=C("grey_dark"), sw=4))
    elif kind == "round":
        s += [rect(102, 60, 16, 44, C("grey_dark"), rx=5), oellipse(110, 102, 40, 8, "grey"),
              oellipse(110, 56, 70, 18, c)]
        s += [circle(110, 34, 16, C("green")), circle(98, 40, 12, C("green")), circle(122, 40, 12, C("green")),
              rect(100, 40, 20, 16, C("orange"), rx=4)]
    elif kind == "glass":
        s += [rect(30, 60, 10, 44, C("charcoal"), rx=4), rect(180, 60, 10, 44, C("charcoal"), rx=4),
              rect(20, 48, 180, 16, C("blue"), rx=6, a=0.55), shine(30, 52, 190, 52, 3, 0.8)]
        s += [rect(60, 30, 40, 18, C("red"), rx=3), rect(64, 22, 32, 10, C("yellow"), rx=3)]
    else:
        s += [orect(30, 44, 160, 60, c, rx=10), rect(44, 58, 132, 12, D(c), rx=5, a=0.4),
              circle(110, 30, 13, C("red")) + path("M110 17 q6 -8 10 -4", stroke=C("green_dark"), sw=4)]
    return svg(220, 116, "".join(s), pivot=(0.5, 0.05))


SHELF = ["brown", "white", "blue", "orange"]


def shelf(v):
    c = SHELF[v]
    s = []
    rows = [1, 2, 1, 2][v]
    for r in range(rows):
        y = 64 + r * 64
        s.append(orect(12, y, 236, 12, c, rx=4))
        # books and things on it
        x = 24
        books = [("red", 44), ("blue", 52), ("yellow", 38), ("green", 48), ("purple", 42)]
        for i, (bc, bh) in enumerate(books[(v + r) % 2:(v + r) % 2 + 4]):
            bw = 16 + (i % 2) * 6
            s.append(orect(x, y - bh - 1, bw, bh, bc, rx=3, ow=3))
            x += bw + 8
        if r == 0:
            s.append(circle(206, y - 22, 18, C("green")) + rect(194, y - 18, 24, 18, C("orange"), rx=4))
        else:
            s.append(orect(186, y - 34, 40, 34, "yellow", rx=6, ow=3) + circle(206, y - 17, 9, C("orange")))
    s.append(rect(34, 76, 8, 18, C("grey_dark"), rx=3) + rect(218, 76, 8, 18, C("grey_dark"), rx=3))
    return svg(260, 90 + (rows - 1) * 64, "".join(s))


TIVI = [("charcoal", "crt"), ("ink", "flat"), ("red", "antenna"), ("grey_dark", "wide")]


def tivi(v, on=False):
    c, kind = TIVI[v]
    w, h = 240, 230
    if on:
        # the picture alone, drawn over the screen: a sunny landscape with a cartoon sun
        sx, sy, sw_, sh = {"crt": (46, 66, 148, 96), "flat": (28, 62, 184, 100), "antenna": (50, 70, 140, 92),
                           "wide": (16, 58, 208, 104)}[kind]
        s = [rect(sx, sy, sw_, sh, C("sky_city"), rx=8),
             path(f"M{sx} {sy + sh * 0.7} Q{sx + sw_ * 0.3} {sy + sh * 0.45} {sx + sw_ * 0.55} {sy + sh * 0.7} "
                  f"T{sx + sw_} {sy + sh * 0.65} V{sy + sh} H{sx} Z", fill=C("green")),
             circle(sx + sw_ * 0.75, sy + sh * 0.3, sh * 0.15, C("yellow")),
             rect(sx, sy, sw_, sh * 0.12, HI, rx=8, a=0.35)]
        return svg(w, h, "".join(s), pivot=(0.5, 0.03))
    s = [floor_shadow(120, 222, 100, 10)]
    # the low cabinet it stands on
    s.append(orect(30, 176, 180, 40, "brown", rx=8))
    s.append(rect(44, 188, 70, 18, C("brown_dark"), rx=4, a=0.4) + rect(126, 188, 70, 18, C("brown_dark"), rx=4, a=0.4))
    if kind == "crt":
        s += [orect(36, 56, 168, 116, c, rx=22), rect(46, 66, 148, 96, C("ink"), rx=14),
              circle(186, 160, 5, C("red"))]
    elif kind == "flat":
        s += [rect(110, 162, 20, 16, C("charcoal")), orect(18, 52, 204, 120, c, rx=8), rect(28, 62, 184, 100, C("charcoal"), rx=4)]
    elif kind == "antenna":
        s += [line(120, 60, 86, 14, C("grey_dark"), 5), line(120, 60, 156, 18, C("grey_dark"), 5),
              circle(86, 14, 7, C("red")), circle(156, 18, 7, C("red")),
              orect(40, 60, 160, 114, c, rx=26), rect(50, 70, 140, 92, C("ink"), rx=16)]
    else:
        s += [rect(100, 164, 40, 14, C("charcoal")), orect(8, 50, 224, 116, c, rx=12), rect(16, 58, 208, 104, C("ink"), rx=8)]
    s.append(shine(60, 78, 100, 78, 4, 0.35))
    return svg(w, h, "".join(s), pivot=(0.5, 0.03))


CARPET = [("red", "stripes"), ("blue", "dots"), ("green", "diamond"), ("purple", "round")]


def carpet(v):
    c, kind = CARPET[v]
    w, h = 480, 150
    s = []
    if kind == "round":
        s += [oellipse(240, 75, 220, 62, c), ellipse(240, 75, 170, 44, C("pink"), a=0.7),
              ellipse(240, 75, 100, 24, C(c), a=0.9)]
    else:
        s.append(opath(poly([(60, 10), (420, 10), (470, 140), (10, 140)]), c))
        if kind == "stripes":
            for i in range(5):
                y = 26 + i * 24
                s.append(path(poly([(60 - i * 2, y), (420 + i * 2, y), (424 + i * 2, y + 8), (56 - i * 2, y + 8)]),
                              fill=C("yellow"), a=0.8))
        elif kind == "dots":
            for i in range(4):
                for j in range(9):
                    s.append(circle(70 + j * 42 - i * 4 + (i % 2) * 20, 30 + i * 30, 7, C("white"), a=0.7))
        else:
            for j in range(5):
                cx = 90 + j * 75
                s.append(path(poly([(cx, 30), (cx + 30, 75), (cx, 120), (cx - 30, 75)]), fill=C("yellow"), a=0.85))
    return svg(w, h, "".join(s))


WALL = [("cream", "orange", "stripes"), ("sky_city", "blue", "dots"), ("sky_jungle", "green", "leaves"),
        ("sky_park", "pink", "hearts")]


def wallpaper(v, bedroom=False):
    """The back wall, 860 x 960 (a wall 8.6 units wide above the floor)."""
    if bedroom:
        base, ink, kind = [("sky_purple", "purple", "stars"), ("sky_snow", "blue", "clouds"),
                           ("sky_mountain", "orange", "stripes"), ("sky_park", "pink", "dots")][v]
    else:
        base, ink, kind = WALL[v]
    w, h = 860, 960
    s = [rect(0, 0, w, h, C(base))]
    if kind == "stripes":
        for x in range(0, w, 80):
            s.append(rect(x + 20, 0, 34, h, C(ink), a=0.18))
    elif kind == "dots":
        for yy in range(40, h, 90):
            for xx in range(40 + (yy // 90 % 2) * 45, w, 90):
                s.append(circle(xx, yy, 9, C(ink), a=0.25))
    elif kind == "leaves":
        for yy in range(60, h, 130):
            for xx in range(60 + (yy // 130 % 2) * 70, w, 140):
                s.append(path(f"M{xx} {yy} q22 -30 44 0 q-22 30 -44 0 Z", fill=C(ink), a=0.25))
    elif kind == "hearts":
        for yy in range(60, h, 120):
            for xx in range(50 + (yy // 120 % 2) * 60, w, 120):
                s.append(path(f"M{xx} {yy + 10} c-14 -14 -14 -26 0 -26 q0 0 0 6 q0 -6 0 -6 c14 0 14 12 0 26 Z",
                              fill=C(ink), a=0.3))
    elif kind == "stars":
        for i, (xx, yy) in enumerate([(80, 90), (260, 200), (470, 80), (650, 230), (790, 110), (150, 380),
                                      (400, 330), (700, 420), (60, 600), (300, 560), (560, 620), (800, 700),
                                      (180, 800), (460, 860), (680, 880)]):
            s.append(star(xx, yy, 16 + (i % 3) * 4, C("yellow"), a=0.6))
    elif kind == "clouds":
        for xx, yy in [(120, 120), (520, 90), (330, 330), (720, 380), (140, 560), (560, 640), (300, 840)]:
            s.append(g(circle(0, 0, 40, HI) + circle(44, 8, 32, HI) + circle(-40, 10, 28, HI), f"translate({xx} {yy})",
                       a=0.8))
    # the skirting board along the floor
    s.append(rect(0, h - 40, w, 40, C("white")) + rect(0, h - 40, w, 6, C("grey"), a=0.8))
    return svg(w, h, "".join(s))


def window(v, closed=False, bedroom=False):
    frame = (["white", "brown", "blue", "orange"] if not bedroom else ["purple", "white", "brown", "green"])[v]
    curtain = (["red", "green", "yellow", "purple"] if not bedroom else ["pink", "blue", "orange", "yellow"])[v]
    w, h = 300, 280
    s = []
    sky = "sky_city" if not bedroom else "blue_dark"
    shape = v % 4
    if shape == 1:  # arched
        d = "M60 250 V110 A90 90 0 0 1 240 110 V250 Z"
        s += [opath(d, frame, 8), path("M76 240 V112 A74 74 0 0 1 224 112 V240 Z", fill=C(sky))]
        glass = (76, 40, 148, 200)
    elif shape == 2:  # round
        s += [circle(150, 140, 112, D(frame)), circle(150, 140, 104, C(frame)), circle(150, 140, 86, C(sky))]
        glass = (64, 54, 172, 172)
    else:
        s += [orect(50, 30, 200, 220, frame, rx=10, ow=8), rect(66, 46, 168, 188, C(sky), rx=6)]
        glass = (66, 46, 168, 188)
    gx, gy, gw, gh = glass
    if not bedroom:
        s += [circle(gx + gw * 0.3, gy + gh * 0.35, 22, HI, a=0.9), circle(gx + gw * 0.42, gy + gh * 0.33, 16, HI, a=0.9),
              path(f"M{gx} {gy + gh} L{gx + gw * 0.35} {gy + gh * 0.7} L{gx + gw * 0.6} {gy + gh * 0.85} "
                   f"L{gx + gw} {gy + gh * 0.65} V{gy + gh} Z", fill=C("green"), a=0.9)]
    else:
        s += [circle(gx + gw * 0.68, gy + gh * 0.32, 20, C("yellow")), circle(gx + gw * 0.62, gy + gh * 0.28, 18, C(sky)),
              star(gx + gw * 0.25, gy + gh * 0.3, 8, C("white")), star(gx + gw * 0.4, gy + gh * 0.6, 6, C("white"))]
    if shape != 2:
        s += [rect(gx + gw / 2 - 4, gy, 8, gh, C(frame)), rect(gx, gy + gh / 2 - 4, gw, 8, C(frame))]
    s.append(shine(gx + 14, gy + 20, gx + 40, gy + 10, 5, 0.5))
    # curtains: drawn back (open) or across (closed)
    s.append(rect(30, 14, 240, 14, C("brown_dark"), rx=7))
    if closed:
        s += [opath("M36 24 H150 V236 Q100 250 36 236 Z", curtain, 4), opath("M150 24 H264 V236 Q200 250 150 236 Z", curtain, 4)]
        for x in (70, 110, 190, 230):
            s.append(line(x, 34, x, 226, D(curtain), 4, a=0.4))
    else:
        s += [opath("M30 24 H78 Q66 130 86 244 H30 Z", curtain, 4), opath("M222 24 H270 V244 H214 Q234 130 222 24 Z", curtain, 4)]
    s.append(rect(40, 250, 220, 14, C(frame), rx=5))
    return svg(w, h, "".join(s))


# ---- bathroom ------------------------------------------------------------------------

TUB = ["white", "blue", "pink", "yellow"]


def bathtub(v):
    c = TUB[v]
    s = [floor_shadow(160, 186, 150, 12)]
    if v == 1:
        s.append(orect(22, 62, 276, 110, c, rx=50))
    elif v == 3:
        s.append(opath("M20 60 H300 Q300 176 160 176 Q20 176 20 60 Z", c))
    else:
        s.append(orect(22, 62, 276, 104, c, rx=24))
    s.append(rect(12, 52, 296, 24, C("white"), rx=12) + rect(12, 52, 296, 24, D(c), rx=12, a=0.25))
    s.append(shine(40, 96, 120, 96, 6, 0.6))
    for x in (40, 264):
        s.append(circle(x + 8, 180, 10, C("gold_dark" if v != 2 else "grey_dark")))
    # the tap
    s.append(rect(272, 18, 14, 40, C("grey"), rx=5) + rect(250, 16, 36, 12, C("grey"), rx=5))
    if v == 2:
        s.append(circle(90, 46, 16, C("white")) + circle(110, 38, 12, C("white")) + circle(70, 40, 10, C("white")))
    if v == 3:
        s.append(ellipse(200, 50, 20, 14, C("yellow")) + circle(212, 40, 9, C("yellow")) + path("M218 40 l8 2 l-8 3 Z", fill=C("orange")))
    return svg(320, 196, "".join(s), pivot=(0.5, 0.04))


def bubbles():
    s = [circle(x, y, r, HI, a=0.85) + circle(x - r * 0.3, y - r * 0.3, r * 0.25, C("blue"), a=0.4)
         for x, y, r in [(60, 60, 22), (100, 44, 28), (150, 56, 24), (196, 40, 30), (240, 60, 20), (126, 24, 14)]]
    return svg(300, 100, "".join(s))


WASH = [("white", "round"), ("blue", "square"), ("brown", "cabinet"), ("pink", "shell")]


def washstand(v):
    c, kind = WASH[v]
    s = [floor_shadow(90, 258, 70, 10)]
    # the mirror above it
    if kind in ("round", "shell"):
        s += [oellipse(90, 58, 52, 48, "yellow" if kind == "shell" else "grey", 6), ellipse(90, 58, 44, 40, C("sky_city"))]
    else:
        s += [orect(42, 14, 96, 90, "grey", rx=10, ow=6), rect(50, 22, 80, 74, C("sky_city"), rx=6)]
    s.append(shine(64, 40, 80, 28, 5, 0.7))
    if kind == "cabinet":
        s += [orect(30, 150, 120, 104, c, rx=8), rect(44, 164, 42, 76, D(c), rx=4, a=0.35), rect(94, 164, 42, 76, D(c), rx=4, a=0.35)]
    else:
        s += [rect(78, 150, 24, 104, C("white")), rect(78, 150, 24, 104, C("grey"), a=0.4)]
    top = {"shell": "M20 126 Q90 196 160 126 Z"}.get(kind)
    if top:
        s.append(opath(top, c))
    else:
        s.append(orect(20, 124, 140, 30, c, rx=12))
    s.append(rect(84, 104, 12, 24, C("grey_dark"), rx=4) + rect(74, 104, 32, 8, C("grey_dark"), rx=4))
    return svg(180, 264, "".join(s), pivot=(0.5, 0.03))


def water_stream(height=40):
    s = [rect(6, 0, 10, height, C("blue"), rx=5, a=0.75), rect(8, 0, 3, height, HI, a=0.8),
         circle(11, height + 4, 6, C("blue"), a=0.6)]
    return svg(22, height + 12, "".join(s))


SHOWER = [("blue", "curtain"), ("green", "glass"), ("yellow", "curtain"), ("purple", "glass")]


def shower(v):
    c, kind = SHOWER[v]
    s = [floor_shadow(100, 352, 86, 10)]
    s += [orect(20, 320, 160, 30, "white", rx=8), rect(20, 320, 160, 10, C(c), a=0.5)]
    s += [rect(176, 20, 10, 300, C("grey_dark"), rx=5), rect(100, 16, 86, 10, C("grey_dark"), rx=5),
          path("M84 20 Q100 4 116 20 Z", fill=C("grey")), rect(86, 20, 30, 10, C("grey"), rx=4)]
    if kind == "curtain":
        s.append(rect(14, 50, 172, 8, C("grey_dark"), rx=4))
        d = "M20 58 H130 V300 Q110 312 90 300 Q70 312 50 300 Q34 310 20 300 Z"
        s.append(opath(d, c, 4))
        for x in (46, 74, 102):
            s.append(line(x, 64, x, 290, D(c), 4, a=0.45))
        s += [circle(60, 140, 10, HI, a=0.5), circle(90, 200, 8, HI, a=0.5)]
    else:
        s += [rect(20, 50, 8, 272, C("grey_dark"), rx=4), rect(20, 52, 150, 268, C("sky_city"), a=0.55),
              shine(40, 80, 70, 60, 6, 0.7), shine(44, 110, 110, 66, 4, 0.5), rect(20, 50, 150, 8, C(c))]
    return svg(200, 360, "".join(s), pivot=(0.5, 0.02))


def shower_water():
    s = []
    for i, x in enumerate(range(70, 136, 11)):
        for j in range(5):
            y = 10 + j * 55 + (i % 2) * 24
            s.append(line(x, y, x - 3, y + 26, C("blue"), 5, a=0.6))
    return svg(200, 300, "".join(s))


# ---- bedroom -------------------------------------------------------------------------

BED = [("blue", "brown"), ("pink", "white"), ("green", "orange"), ("purple", "yellow")]


def bed(v):
    blanket, head = BED[v]
    w, h = 360, 230
    s = [floor_shadow(180, 220, 170, 12)]
    hb = ["M20 212 V70 Q20 40 50 40 H90 Q110 40 110 70 V212 Z", "M20 212 V60 A45 45 0 0 1 110 60 V212 Z",
          "M20 212 V46 H110 V212 Z", "M20 212 V90 Q65 20 110 90 V212 Z"][v]
    s.append(opath(hb, head))
    s.append(orect(30, 150, 310, 50, "brown" if head != "brown" else "orange", rx=10))
    s.append(orect(36, 110, 300, 46, "white", rx=16))
    s.append(orect(50, 92, 80, 36, "white", rx=16) + rect(56, 96, 68, 10, C("grey"), rx=5, a=0.5))
    s.append(opath("M120 104 H330 Q346 104 344 130 L340 176 H120 Z", blanket))
    for i in range(3):
        s.append(line(150 + i * 60, 112, 150 + i * 60, 170, D(blanket), 4, a=0.35))
    s.append(shine(140, 114, 300, 114, 5, 0.45))
    s += [rect(36, 198, 16, 18, C("brown_dark"), rx=4), rect(318, 198, 16, 18, C("brown_dark"), rx=4)]
    if v == 3:
        s.append(star(80, 74, 16, C("yellow"), stroke=C("gold_dark"), sw=3))
    return svg(w, h, "".join(s), pivot=(0.5, 0.04))


NIGHT = [("brown", "clock"), ("white", "books"), ("blue", "plant"), ("orange", "radio")]


def bedside(v):
    c, top = NIGHT[v]
    s = [floor_shadow(90, 190, 70, 10)]
    s += [orect(24, 88, 132, 96, c, rx=10), rect(36, 100, 108, 30, D(c), rx=5, a=0.35), rect(36, 140, 108, 30, D(c), rx=5, a=0.35),
          circle(90, 115, 5, C("yellow")), circle(90, 155, 5, C("yellow"))]
    if top == "clock":
        s += [circle(90, 54, 28, C("red_dark")), circle(90, 54, 22, C("white")), line(90, 54, 90, 38, C("ink"), 4),
              line(90, 54, 102, 58, C("ink"), 4), circle(70, 28, 8, C("red")), circle(110, 28, 8, C("red"))]
    elif top == "books":
        s += [orect(40, 64, 80, 14, "red", ow=3), orect(46, 46, 70, 14, "green", ow=3), orect(42, 28, 76, 14, "blue", ow=3)]
    elif top == "plant":
        s += [path("M90 60 q-30 -40 -8 -52 q10 22 8 52 Z", fill=C("green")), path("M90 60 q30 -36 10 -54 q-12 22 -10 54 Z", fill=C("green_dark")),
              orect(70, 56, 40, 30, "orange", rx=6, ow=3)]
    else:
        s += [orect(40, 36, 100, 46, "red", rx=10, ow=4), circle(66, 59, 14, C("ink")), rect(94, 48, 36, 8, C("yellow"), rx=3),
              line(120, 36, 146, 8, C("grey_dark"), 3)]
    return svg(180, 198, "".join(s), pivot=(0.5, 0.04))


LAMP = ["yellow", "pink", "green", "blue"]


def lamp(v):
    c = LAMP[v]
    s = [floor_shadow(60, 292, 44, 8), oellipse(60, 286, 38, 8, "charcoal", 3), rect(56, 110, 8, 176, C("charcoal"), rx=3)]
    shade = ["M22 112 L38 40 H82 L98 112 Z", "M16 112 Q60 10 104 112 Z", "M26 112 V44 H94 V112 Z", "M20 112 L60 30 L100 112 Z"][v]
    s.append(opath(shade, c))
    s.append(shine(42, 60, 46, 100, 5, 0.5))
    return svg(120, 300, "".join(s), pivot=(0.5, 0.03))


def lamp_glow():
    return svg(300, 300, circle(150, 150, 140, C("yellow"), a=0.18) + circle(150, 150, 90, C("yellow"), a=0.22)
               + circle(150, 150, 50, HI, a=0.3))


# ---- shells, Christmas, coins, vehicles ----------------------------------------------------

def shell(room):
    """Side walls and floor of a room: 1200 x 2000 user units, the whole reference view
    (12 x 20 units); the back wall's space is left for the wallpaper."""
    w, h = 1200, 2000
    floor_y = 880   # the back edge of the floor (world y 1.2)
    wall_top = 0
    lw = 170        # side wall width at the back
    side, side_dark, floor = {1: ("orange", "orange_dark", "brown"), 2: ("sky_city", "blue", "white"),
                              3: ("sky_park", "purple", "blue")}[room]
    s = [rect(0, 0, w, h, C(side))]
    # the floor: a trapezoid opening towards the viewer
    fl = [(lw, floor_y), (w - lw, floor_y), (w + 200, h), (-200, h)]
    if room == 1:
        s.append(path(poly(fl), fill=C("brown")))
        for i in range(1, 12):
            x0 = lw + (w - 2 * lw) * i / 12
            x1 = -200 + (w + 400) * i / 12
            s.append(line(x0, floor_y, x1, h, C("brown_dark"), 4, a=0.35))
        for y in (980, 1120, 1320, 1600):
            s.append(line(0, y, w, y, C("brown_dark"), 3, a=0.2))
    elif room == 2:
        s.append(path(poly(fl), fill=C("white")))
        for i in range(1, 10):
            x0 = lw + (w - 2 * lw) * i / 10
            x1 = -200 + (w + 400) * i / 10
            s.append(line(x0, floor_y, x1, h, C("grey"), 5))
        for y in (960, 1070, 1230, 1460, 1800):
            s.append(line(0, y, w, y, C("grey"), 5))
    else:
        s.append(path(poly(fl), fill=C("purple")))
        s.append(path(poly([(lw + 40, floor_y + 20), (w - lw - 40, floor_y + 20), (w + 100, h), (-100, h)]), fill=C("purple_dark"), a=0.25))
    # the side walls, a shade darker, meeting the floor at its corners
    s.append(path(poly([(0, wall_top), (lw, wall_top), (lw, floor_y), (-200, h), (0, h)]), fill=C(side_dark), a=0.35))
    s.append(path(poly([(w, wall_top), (w - lw, wall_top), (w - lw, floor_y), (w + 200, h), (w, h)]), fill=C(side_dark), a=0.35))
    s.append(line(lw, wall_top, lw, floor_y, C(side_dark), 6, a=0.5) + line(w - lw, wall_top, w - lw, floor_y, C(side_dark), 6, a=0.5))
    s.append(line(lw, floor_y, -200, h, C("white"), 10, a=0.6) + line(w - lw, floor_y, w + 200, h, C("white"), 10, a=0.6))
    if room == 2:
        # the bathroom's own tiled back wall (it has no wallpaper slot)
        s.append(rect(lw, 0, w - 2 * lw, floor_y, C("sky_city")))
        for y in range(40, floor_y, 80):
            s.append(line(lw, y, w - lw, y, C("white"), 5))
        for x in range(lw + 60, w - lw, 90):
            s.append(line(x, 0, x, floor_y, C("white"), 5))
        s.append(rect(lw, floor_y - 300, w - 2 * lw, 16, C("blue"), a=0.6))
    # a ceiling lamp
    s.append(line(w / 2, 0, w / 2, 120, C("charcoal"), 4) + path(f"M{w / 2 - 60} 170 Q{w / 2} 80 {w / 2 + 60} 170 Z", fill=C("yellow"))
             + ellipse(w / 2, 172, 60, 10, C("gold_dark")))
    return svg(w, h, "".join(s))


def towel_rack():
    s = [rect(10, 20, 180, 10, C("grey_dark"), rx=5), opath("M30 24 H90 V150 H30 Z", "orange", 4), opath("M110 24 H170 V130 H110 Z", "green", 4),
         line(30, 130, 90, 130, HI, 6, a=0.5), line(110, 112, 170, 112, HI, 6, a=0.5)]
    return svg(200, 170, "".join(s))


def plant():
    s = [floor_shadow(60, 176, 44, 8), path("M60 110 q-50 -40 -40 -90 q30 30 40 90 Z", fill=C("green")),
         path("M60 110 q40 -60 30 -100 q-30 40 -30 100 Z", fill=C("green_dark")), path("M60 110 q-10 -70 10 -100 q10 50 -10 100 Z", fill=C("green")),
         orect(30, 108, 60, 62, "orange", rx=10, ow=4), rect(36, 118, 48, 8, HI, a=0.3)]
    return svg(120, 184, "".join(s), pivot=(0.5, 0.04))


def xmas_tree():
    s = [floor_shadow(110, 316, 80, 10), rect(96, 270, 28, 40, C("brown_dark"), rx=4)]
    for i, (y, hw) in enumerate([(280, 100), (210, 80), (140, 60)]):
        s.append(opath(f"M{110 - hw} {y} L110 {y - 110} L{110 + hw} {y} Z", "green", 5))
    for x, y, c in [(70, 262, "red"), (150, 250, "yellow"), (96, 200, "blue"), (140, 186, "red"), (110, 130, "yellow"), (80, 160, "pink")]:
        s.append(circle(x, y, 9, C(c)) + circle(x - 3, y - 3, 3, HI, a=0.7))
    s.append(path("M50 268 Q110 236 170 262", stroke=C("yellow"), sw=4) + path("M68 196 Q110 172 152 192", stroke=C("yellow"), sw=4))
    s.append(star(110, 30, 24, C("yellow"), stroke=C("gold_dark"), sw=4))
    s.append(orect(150, 286, 50, 30, "red", rx=4, ow=3) + rect(170, 286, 10, 30, C("yellow")))
    s.append(orect(20, 290, 40, 26, "blue", rx=4, ow=3) + rect(36, 290, 8, 26, C("white")))
    return svg(220, 322, "".join(s), pivot=(0.5, 0.02))


def xmas_garland():
    s = [path("M10 20 Q215 120 420 20 Q625 120 830 20", stroke=C("green"), sw=18), path("M10 20 Q215 120 420 20 Q625 120 830 20", stroke=C("green_dark"), sw=4, a=0.5)]
    for i in range(13):
        t = i / 12.0
        x = 10 + 820 * t
        seg = (t * 2) % 1
        y = 20 + 100 * 4 * seg * (1 - seg) * 0.5 + 6
        s.append(circle(x, y, 10, C(["red", "yellow", "blue", "pink"][i % 4])) + circle(x - 3, y - 3, 3, HI, a=0.7))
    return svg(840, 110, "".join(s))


def xmas_stocking():
    s = [opath("M20 10 H70 V80 Q70 110 40 110 H20 Q0 110 0 92 Q0 78 20 74 Z", "red", 4), rect(14, 4, 62, 20, C("white"), rx=8),
         star(44, 60, 10, C("yellow"))]
    return svg(84, 118, "".join(s))


VEHICLES = {"Vehicle1": "skate", "Vehicle2": "scooter", "Vehicle3": "car"}


def skate_deck():
    s = [rect(10, 8, 200, 22, C("red_dark"), rx=11), rect(10, 4, 200, 20, C("red"), rx=10), shine(30, 10, 110, 10, 4, 0.5),
         circle(50, 38, 12, C("charcoal")), circle(170, 38, 12, C("charcoal")), circle(50, 38, 5, C("grey")), circle(170, 38, 5, C("grey"))]
    return svg(220, 52, "".join(s))


def scooter_stem():
    s = [line(180, 150, 160, 10, C("blue_dark"), 12), line(180, 150, 160, 10, C("blue"), 7), rect(130, 0, 60, 14, C("charcoal"), rx=7)]
    return svg(200, 160, "".join(s))


def scooter_deck():
    s = [rect(20, 8, 170, 18, C("blue_dark"), rx=9), rect(20, 6, 170, 16, C("blue"), rx=8), circle(34, 36, 15, C("charcoal")),
         circle(186, 36, 15, C("charcoal")), circle(34, 36, 6, C("grey")), circle(186, 36, 6, C("grey"))]
    return svg(220, 54, "".join(s))


def car_back():
    s = [orect(30, 20, 80, 90, "yellow", rx=20)]
    return svg(140, 120, "".join(s))


def car_front():
    s = [opath("M10 40 Q20 0 80 6 H190 Q250 10 256 60 V96 H10 Z", "yellow"), rect(40, 30, 60, 10, HI, rx=5, a=0.45),
         circle(60, 100, 26, C("ink")), circle(200, 100, 26, C("ink")), circle(60, 100, 11, C("grey")), circle(200, 100, 11, C("grey")),
         circle(244, 56, 8, C("white")), rect(130, 50, 40, 10, C("orange_dark"), rx=5, a=0.5)]
    return svg(266, 130, "".join(s))


def vehicle_icon(kind):
    if kind == "walk":
        s = [opath("M40 60 H90 Q120 60 120 84 V96 H40 Z", "blue"), rect(40, 90, 82, 10, C("white"), rx=4),
             opath("M130 70 H176 Q204 70 204 92 V104 H130 Z", "red"), rect(130, 98, 76, 10, C("white"), rx=4)]
        return svg(240, 140, "".join(s))
    body = {"skate": skate_deck, "scooter": scooter_deck, "car": car_front}[kind]()
    inner = body.split(">", 1)[1].rsplit("</svg>", 1)[0]
    extra = ""
    if kind == "scooter":
        extra = scooter_stem().split(">", 1)[1].rsplit("</svg>", 1)[0]
        return svg(240, 200, g(extra, "translate(10 0)") + g(inner, "translate(10 140)"))
    return svg(280, 150, g(inner, "translate(10 10)"))


def pet_icon(kind):
    c = {"cat": "orange", "dog": "brown", "bunny": "white", "duck": "yellow"}[kind]
    s = [oellipse(110, 120, 62, 40, c, 5)]
    if kind == "cat":
        s += [opath("M60 56 L70 20 L90 50 Z", c, 4), opath("M130 50 L150 20 L160 56 Z", c, 4)]
    if kind == "dog":
        s += [opath("M58 50 Q40 70 52 100 Q70 80 72 56 Z", "brown_dark" if False else "orange", 4)]
    if kind == "bunny":
        s += [opath("M80 50 Q70 -10 92 10 Q98 30 96 50 Z", c, 4), opath("M124 50 Q126 10 142 10 Q150 30 138 52 Z", c, 4)]
    s += [oellipse(110, 70, 46, 38, c, 5), circle(94, 66, 7, C("ink")), circle(126, 66, 7, C("ink")),
          circle(96, 64, 2.5, HI), circle(128, 64, 2.5, HI)]
    if kind == "duck":
        s.append(path("M100 80 Q110 96 124 80 Z", fill=C("orange")))
    else:
        s.append(ellipse(110, 82, 8, 5, C("pink_dark")))
    return svg(220, 170, "".join(s))


def generate():
    R = "Room/Art/"
    for room in (1, 2, 3):
        write(f"{R}shell_{room}.svg", shell(room))
    for v in range(4):
        write(f"{R}sofa_{v}.svg", sofa(v))
        write(f"{R}table_{v}.svg", table(v))
        write(f"{R}shelf_{v}.svg", shelf(v))
        write(f"{R}tivi_{v}.svg", tivi(v))
        write(f"{R}tivi_{v}_on.svg", tivi(v, on=True))
        write(f"{R}carpet_{v}.svg", carpet(v))
        write(f"{R}wall_{v}.svg", wallpaper(v))
        write(f"{R}window_{v}.svg", window(v))
        write(f"{R}window_{v}_closed.svg", window(v, closed=True))
        write(f"{R}bathtub_{v}.svg", bathtub(v))
        write(f"{R}washstand_{v}.svg", washstand(v))
        write(f"{R}shower_{v}.svg", shower(v))
        write(f"{R}room3wall_{v}.svg", wallpaper(v, bedroom=True))
        write(f"{R}bed_{v}.svg", bed(v))
        write(f"{R}bedside_{v}.svg", bedside(v))
        write(f"{R}lamp_{v}.svg", lamp(v))
        write(f"{R}room3window_{v}.svg", window(v, bedroom=True))
        write(f"{R}room3window_{v}_closed.svg", window(v, closed=True, bedroom=True))
    for kind in ("cat", "dog", "bunny", "duck"):
        write(f"{R}pet_{kind}.svg", pet_icon(kind))
    write(f"{R}bubbles.svg", bubbles())
    write(f"{R}water_stream.svg", water_stream())
    write(f"{R}shower_water.svg", shower_water())
    write(f"{R}lamp_glow.svg", lamp_glow())
    write(f"{R}towel_rack.svg", towel_rack())
    write(f"{R}plant.svg", plant())
    write(f"{R}xmas_tree.svg", xmas_tree())
    write(f"{R}xmas_garland.svg", xmas_garland())
    write(f"{R}xmas_stocking.svg", xmas_stocking())
    write(f"{R}skate_deck.svg", skate_deck())
    write(f"{R}scooter_stem.svg", scooter_stem())
    write(f"{R}scooter_deck.svg", scooter_deck())
    write(f"{R}car_back.svg", car_back())
    write(f"{R}car_front.svg", car_front())
    for kind in ("walk", "skate", "scooter", "car"):
        write(f"{R}vehicle_{kind}.svg", vehicle_icon(kind))
