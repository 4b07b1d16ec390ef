#!/usr/bin/env python3
"""Writes the trap art (assets/Art/Skeleton/Traps/...) and the trap skeletons
(assets/Skeletons/trap_*.skel.json): one look per trap kind, every animation the
trap code plays.

    python3 tools/anim/gen_traps.py
"""
import math

import parts as P
from parts import C, D, circle, ellipse, rect, path, poly, star, ol, svg
from skelkit import Skel


def put(name, text):
    return P.put("Traps/" + name, text)


# ---- parts ------------------------------------------------------------------

def spikes():
    W, H = 200, 70
    s = [rect(4, 46, 192, 22, D("grey"), rx=8), rect(7, 49, 186, 16, C("grey"), rx=6)]
    for i in range(6):
        x = 8 + i * 31.5
        s.append(path(poly([(x, 50), (x + 15.5, 6), (x + 31, 50)]), fill=D("grey"), stroke=D("grey"), sw=5))
        s.append(path(poly([(x, 50), (x + 15.5, 6), (x + 31, 50)]), fill=C("white")))
        s.append(path(poly([(x + 15.5, 6), (x + 31, 50), (x + 20, 50)]), fill=C("grey")))
    return svg(W, H, "".join(s))


def fence():
    W, H = 200, 90
    s = [rect(2, 6, 16, 82, D("grey"), rx=5), rect(182, 6, 16, 82, D("grey"), rx=5)]
    for y in (24, 48, 72):
        s.append(path(f"M18 {y} q20 -12 40 0 t40 0 t40 0 t42 0", stroke=C("yellow"), sw=6))
        s.append(path(f"M18 {y} q20 -12 40 0 t40 0 t40 0 t42 0", stroke=C("white"), sw=2))
    s += [circle(10, 12, 7, C("red")), circle(190, 12, 7, C("red"))]
    return svg(W, H, "".join(s))


def spring_base():
    s = [rect(4, 64, 112, 26, D("red"), rx=8), rect(8, 67, 104, 19, C("red"), rx=6)]
    return svg(120, 92, "".join(s), pivot=(0.5, 0))


def spring_coil():
    s = []
    for i in range(5):
        y = 8 + i * 14
        s.append(path(f"M16 {y} Q60 {y - 10} 104 {y} Q60 {y + 10} 16 {y}", stroke=D("grey"), sw=8))
        s.append(path(f"M16 {y} Q60 {y - 10} 104 {y}", stroke=C("white"), sw=4))
    return svg(120, 80, "".join(s), pivot=(0.5, 0))


def spring_pad():
    s = [ol(lambda **k: rect(6, 4, 108, 26, rx=10, **k), "yellow"), rect(16, 9, 60, 6, C("white"), rx=3, a=0.6)]
    return svg(120, 34, "".join(s), pivot=(0.5, 0))


def saw_blade():
    R, cx = 58, 64
    pts = []
    for i in range(24):
        a = math.radians(i * 15)
        r = R if i % 2 == 0 else R - 12
        pts.append((cx + r * math.cos(a), cx + r * math.sin(a)))
    s = [path(poly(pts), fill=D("grey"), stroke=D("grey"), sw=5), path(poly(pts), fill=C("grey")),
         circle(cx, cx, 38, C("white")), circle(cx, cx, 30, C("grey")), circle(cx, cx, 12, D("grey")),
         circle(cx, cx, 5, C("ink"))]
    for i in range(4):
        a = math.radians(i * 90 + 20)
        s.append(ellipse(cx + 20 * math.cos(a), cx + 20 * math.sin(a), 6, 3, C("white"), a=0.7))
    return svg(128, 128, "".join(s))


def rail():
    return svg(40, 40, circle(20, 20, 12, D("grey")) + circle(20, 20, 7, C("grey")))


def flame(fill, inner):
    d = "M50 118 C14 116 6 80 22 56 C28 70 36 72 38 62 C34 40 46 18 60 4 C62 28 84 40 86 66 C92 58 92 50 90 44 C104 64 100 116 50 118 Z"
    s = [path(d, fill=D(fill), stroke=D(fill), sw=5), path(d, fill=C(fill)),
         path("M50 112 C30 110 26 90 36 76 C40 86 48 84 48 76 C48 64 56 54 62 46 C64 62 76 70 74 88 C72 104 62 112 50 112 Z",
              fill=C(inner))]
    return svg(106, 122, "".join(s), pivot=(0.5, 0))


def logs():
    s = [path("M6 40 L110 10", stroke=D("brown"), sw=22), path("M6 40 L110 10", stroke=C("brown"), sw=15),
         path("M10 10 L114 40", stroke=D("brown"), sw=22), path("M10 10 L114 40", stroke=C("brown"), sw=15)]
    return svg(120, 50, "".join(s), pivot=(0.5, 0.3))


def laser_box():
    s = [ol(lambda **k: rect(4, 10, 84, 60, rx=12, **k), "charcoal"), rect(84, 26, 22, 28, D("grey"), rx=4),
         circle(100, 40, 11, C("red")), circle(97, 37, 4, C("white"), a=0.8), circle(24, 30, 6, C("green")),
         rect(16, 50, 52, 8, C("grey_dark"), rx=4)]
    return svg(110, 80, "".join(s), pivot=(0.9, 0.5))


def bomb_body():
    s = [ol(lambda **k: circle(60, 70, 46, **k), "ink"), ellipse(42, 52, 14, 9, C("white"), a=0.3,
                                                             extra=' transform="rotate(-35 42 52)"'),
         rect(48, 14, 24, 18, C("charcoal"), rx=4, stroke=C("ink"), sw=3)]
    return svg(120, 120, "".join(s))


def bomb_fuse():
    return svg(60, 50, path("M10 46 Q14 20 40 14", stroke=C("brown"), sw=5) + star(44, 12, 10, C("yellow"), n=6)
               + circle(44, 12, 4, C("white")))


def bomb_eyes(kind):
    s = []
    for cx in (18, 50):
        if kind == "open":
            s.append(ellipse(cx, 16, 9, 11, C("white")) + circle(cx + 2, 18, 4, C("ink")))
        else:
            s.append(path(f"M{cx-8} 10 L{cx+8} 24 M{cx+8} 10 L{cx-8} 24", stroke=C("white"), sw=4))
    return svg(68, 32, "".join(s))


def blast():
    pts = P.__dict__["star_pts"] if "star_pts" in P.__dict__ else None
    from svgkit import star_pts
    s = [path(poly(star_pts(100, 100, 96, 58, n=12)), fill=C("orange")),
         path(poly(star_pts(100, 100, 70, 44, n=10, rot=-70)), fill=C("yellow")),
         circle(100, 100, 30, C("white"))]
    del pts
    return svg(200, 200, "".join(s))


def egg(cracked=False):
    d = "M40 6 C64 6 76 44 76 62 C76 84 60 96 40 96 C20 96 4 84 4 62 C4 44 16 6 40 6 Z"
    s = [path(d, fill=D("cream"), stroke=D("cream"), sw=5), path(d, fill=C("cream")),
         ellipse(28, 34, 8, 13, C("white"), a=0.8, extra=' transform="rotate(20 28 34)"'),
         circle(54, 66, 5, C("orange"), a=0.6), circle(24, 72, 4, C("orange"), a=0.6)]
    if cracked:
        s.append(path("M6 56 L18 48 L26 60 L38 46 L48 60 L60 48 L74 56", stroke=C("ink"), sw=3))
    return svg(80, 100, "".join(s))


def yolk():
    s = [ellipse(60, 30, 56, 24, C("white"), stroke=C("grey"), sw=3), circle(60, 28, 16, C("orange")),
         circle(55, 23, 5, C("white"), a=0.7)]
    return svg(120, 60, "".join(s))


def bird_body():
    s = [ol(lambda **k: ellipse(70, 56, 52, 38, **k), "blue"), ellipse(62, 70, 30, 18, C("white"), a=0.8),
         path("M118 50 L146 58 L118 66 Z", fill=C("orange"), stroke=D("orange"), sw=3),
         circle(100, 40, 10, C("white")), circle(103, 41, 5, C("ink"))]
    return svg(150, 100, "".join(s))


def bird_wing():
    d = "M10 30 C30 0 70 0 86 20 C70 20 56 30 50 44 C40 34 22 30 10 30 Z"
    return svg(96, 50, path(d, fill=D("blue"), stroke=D("blue"), sw=5) + path(d, fill=C("blue")), pivot=(0.85, 0.4))


def spider_body():
    s = []
    for i in range(4):
        y = 40 + i * 12
        s.append(path(f"M50 {y} Q20 {y - 24} 6 {y + 14}", stroke=C("ink"), sw=6))
        s.append(path(f"M90 {y} Q120 {y - 24} 134 {y + 14}", stroke=C("ink"), sw=6))
    s += [ol(lambda **k: ellipse(70, 54, 34, 30, **k), "purple"), ellipse(60, 40, 10, 6, C("white"), a=0.4),
          ellipse(58, 56, 9, 11, C("white")), ellipse(82, 56, 9, 11, C("white")),
          circle(59, 59, 4.5, C("ink")), circle(81, 59, 4.5, C("ink")),
          path("M60 74 q10 6 20 0", stroke=C("ink"), sw=3)]
    return svg(140, 100, "".join(s))


def thread():
    return svg(10, 180, rect(4, 0, 2.5, 180, C("white"), a=0.9), pivot=(0.5, 0))


def hive(angry=False):
    s = []
    for i, w in enumerate((56, 76, 86, 76, 52)):
        y = 14 + i * 22
        s.append(ol(lambda **k: ellipse(60, y + 10, w / 2 + 4, 14, **k), "yellow", dark="gold_dark"))
    s.append(ellipse(60, 80, 14, 10, C("brown_dark")))
    if angry:
        for (x, y) in ((14, 20), (108, 34), (20, 100), (104, 96)):
            s.append(ellipse(x, y, 9, 7, C("yellow"), stroke=C("ink"), sw=2) + path(f"M{x-4} {y-6} l0 12 M{x+2} {y-6} l0 12", stroke=C("ink"), sw=2))
    return svg(120, 130, "".join(s))


def glove():
    s = [ol(lambda **k: path("M20 20 C20 4 70 0 84 16 C96 30 94 64 72 70 L30 70 C14 70 14 40 20 20 Z", **k), "red"),
         ol(lambda **k: ellipse(26, 44, 14, 18, **k), "red"), rect(2, 30, 20, 30, C("white"), rx=5, stroke=C("grey"), sw=2),
         path("M40 24 q20 -8 36 4", stroke=C("white"), sw=4, a=0.6)]
    return svg(100, 76, "".join(s), pivot=(0.02, 0.5))


def box():
    s = [ol(lambda **k: rect(4, 4, 92, 92, rx=10, **k), "brown"), path("M4 50 L96 50 M50 4 L50 96", stroke=D("brown"), sw=4),
         rect(30, 36, 40, 28, C("yellow"), rx=4)]
    return svg(100, 100, "".join(s))


# Guards: one figure, drawn from parts, in a few outfits.
GUARDS = {"teacher": ("purple", "hair_bun"), "father": ("green", "hair_short"), "girl": ("pink", "hair_long"),
          "security": ("charcoal", "cap"), "police": ("blue", "cap"), "native": ("orange", "feather")}


def guard_body(fill):
    s = [ol(lambda **k: path("M20 120 L30 30 C34 10 86 10 90 30 L100 120 Z", **k), fill),
         rect(52, 26, 16, 80, C("white"), a=0.25, rx=6)]
    return svg(120, 124, "".join(s), pivot=(0.5, 0))


def guard_arm(fill):
    return svg(30, 80, ol(lambda **k: rect(6, 2, 18, 62, rx=9, **k), fill) + ol(lambda **k: circle(15, 66, 11, **k), "skin"),
               pivot=(0.5, 0.95))


def guard_head(hair):
    s = [ol(lambda **k: circle(50, 52, 36, **k), "skin")]
    if hair == "hair_bun":
        s.insert(0, ol(lambda **k: circle(50, 12, 14, **k), "brown"))
        s.append(path("M16 46 C16 16 84 16 84 46 C70 30 30 30 16 46 Z", fill=C("brown")))
    elif hair == "hair_short":
        s.append(path("M14 48 C12 14 88 14 86 48 C80 36 20 36 14 48 Z", fill=C("ink")))
    elif hair == "hair_long":
        s.insert(0, ol(lambda **k: rect(12, 30, 76, 66, rx=20, **k), "orange"))
        s.append(path("M14 50 C12 14 88 14 86 50 C74 30 26 30 14 50 Z", fill=C("orange")))
    elif hair == "cap":
        s.append(ol(lambda **k: path("M12 40 C14 8 86 8 88 40 Z", **k), "blue_dark", dark="ink") + rect(6, 36, 88, 8, C("ink"), rx=4)
                 + star(50, 26, 8, C("yellow")))
    elif hair == "feather":
        s.insert(0, path("M60 20 C70 -10 92 -6 84 18 Z", fill=C("red"), stroke=D("red"), sw=3))
        s.append(rect(14, 30, 72, 10, C("red"), rx=5))
    return svg(100, 100, "".join(s))


def guard_face(kind):
    s = []
    if kind == "calm":
        s += [circle(34, 20, 5, C("ink")), circle(66, 20, 5, C("ink")), path("M38 40 q12 8 24 0", stroke=C("ink"), sw=3.5)]
    elif kind == "angry":
        s += [path("M24 8 L42 16 M76 8 L58 16", stroke=C("ink"), sw=4), circle(34, 22, 5, C("ink")), circle(66, 22, 5, C("ink")),
              ellipse(50, 42, 12, 8, C("red_dark"))]
    else:  # beaten
        s += [path("M26 14 L42 26 M42 14 L26 26 M58 14 L74 26 M74 14 L58 26", stroke=C("ink"), sw=3.5),
              path("M36 44 q14 -10 28 0", stroke=C("ink"), sw=3.5)]
    return svg(100, 56, "".join(s))


def snowball():
    # a dark rim and a shaded underside, so it reads against a snowy sky as well as a blue one
    shade = path("M8 34 A22 22 0 0 0 52 34 A26 20 0 0 1 8 34 Z", fill=C("grey"))
    return svg(60, 60, ol(lambda **k: circle(30, 30, 24, **k), "white", dark="grey_dark") + shade +
               circle(22, 22, 6, C("sky_snow")))


def police_booth():
    """The second officer's sentry box: a peaked roof with a lamp, a window, a band and a door."""
    W, H = 130, 250
    s = [ol(lambda **k: path("M6 56 L65 12 L124 56 Z", **k), "blue_dark"),
         ol(lambda **k: rect(16, 52, 98, 194, rx=6, **k), "blue"),
         ol(lambda **k: circle(65, 10, 7, **k), "red"),
         rect(32, 72, 66, 50, C("sky_snow"), rx=5, stroke=C("white"), sw=5),
         path("M65 72 L65 122 M32 97 L98 97", stroke=C("white"), sw=4),
         rect(16, 136, 98, 14, C("white")),
         ol(lambda **k: rect(42, 164, 46, 82, rx=5, **k), "blue_dark"),
         circle(80, 206, 4, C("yellow"))]
    return svg(W, H, "".join(s), pivot=(0.5, 0))


def stone():
    d = "M10 40 C4 20 24 4 46 8 C70 10 80 28 74 46 C68 62 24 64 10 40 Z"
    return svg(84, 66, path(d, fill=D("grey"), stroke=D("grey"), sw=5) + path(d, fill=C("grey")) +
               ellipse(34, 24, 10, 5, C("white"), a=0.5))


def meteor():
    s = [path("M70 16 L150 4 L110 40 Z", fill=C("orange"), a=0.7), path("M64 30 L140 40 L96 56 Z", fill=C("yellow"), a=0.7),
         ol(lambda **k: circle(50, 44, 30, **k), "brown"), circle(40, 36, 7, D("brown")), circle(60, 54, 5, D("brown"))]
    return svg(150, 80, "".join(s), pivot=(0.33, 0.45))


def dog(kind):
    s = [ol(lambda **k: ellipse(60, 56, 40, 22, **k), "brown"), ol(lambda **k: circle(96, 38, 20, **k), "brown"),
         path("M86 22 C80 4 94 2 98 18 Z", fill=D("brown")), rect(30, 70, 10, 20, C("brown"), rx=4),
         rect(76, 70, 10, 20, C("brown"), rx=4), path("M20 50 Q4 40 10 26", stroke=D("brown"), sw=6),
         circle(112, 42, 5, C("ink"))]
    if kind == "be":
        s.append(circle(98, 34, 3.5, C("ink")))
    elif kind == "lose":
        s += [path("M92 30 L104 36", stroke=C("ink"), sw=3), ellipse(108, 52, 8, 5, C("red_dark")),
              path("M118 20 l10 -8 M122 30 l12 -2", stroke=C("ink"), sw=3)]
    else:
        s += [path("M92 30 L104 38 M104 30 L92 38", stroke=C("ink"), sw=3), path("M104 52 q6 6 12 0", stroke=C("ink"), sw=3)]
    return svg(136, 94, "".join(s), pivot=(0.5, 0))


def page(caught):
    s = [ol(lambda **k: rect(4, 4, 52, 66, rx=4, **k), "white", dark="grey")]
    for y in (18, 30, 42):
        s.append(rect(12, y, 36, 4, C("grey"), rx=2))
    if caught:
        s.append(path("M14 52 L26 62 L46 40", stroke=C("red"), sw=5))
    return svg(60, 74, "".join(s))


def window(lit):
    s = [ol(lambda **k: rect(4, 4, 112, 132, rx=8, **k), "brown"),
         rect(14, 14, 92, 112, C("yellow") if lit else C("charcoal"), rx=4),
         rect(58, 14, 4, 112, C("brown")), rect(14, 66, 92, 4, C("brown"))]
    return svg(120, 140, "".join(s))


def peeker():
    s = [ol(lambda **k: circle(60, 60, 34, **k), "skin"), circle(48, 56, 6, C("ink")), circle(72, 56, 6, C("ink")),
         ellipse(60, 82, 10, 7, C("red_dark")), path("M36 40 L52 48 M84 40 L68 48", stroke=C("ink"), sw=4)]
    return svg(120, 120, "".join(s))


def hat():
    return svg(100, 50, ol(lambda **k: path("M10 40 C12 6 88 6 90 40 Z", **k), "blue_dark", dark="ink")
               + rect(2, 36, 96, 10, C("ink"), rx=5) + star(50, 24, 9, C("yellow")))


def rival():
    s = [ol(lambda **k: rect(10, 30, 80, 90, rx=30, **k), "red"), ol(lambda **k: circle(50, 26, 24, **k), "skin"),
         path("M30 18 L44 24 M70 18 L56 24", stroke=C("ink"), sw=4), circle(42, 28, 4, C("ink")), circle(58, 28, 4, C("ink"))]
    return svg(100, 124, "".join(s))


def bat():
    s = [path("M10 40 C20 10 40 20 50 36 C60 20 80 10 90 40 C76 34 66 44 50 50 C34 44 24 34 10 40 Z", fill=C("purple_dark")),
         ol(lambda **k: circle(50, 40, 14, **k), "purple"), circle(45, 38, 3, C("yellow")), circle(55, 38, 3, C("yellow")),
         path("M44 48 l3 6 l3 -6 M52 48 l3 6 l3 -6", fill=C("white"))]
    return svg(100, 64, "".join(s))


def thief():
    s = [ol(lambda **k: rect(16, 40, 68, 80, rx=20, **k), "charcoal"), ol(lambda **k: circle(50, 34, 26, **k), "skin"),
         rect(22, 24, 56, 14, C("ink"), rx=6), circle(40, 31, 4, C("white")), circle(60, 31, 4, C("white")),
         ol(lambda **k: circle(84, 90, 18, **k), "cream"), path("M78 84 l12 12", stroke=C("ink"), sw=3)]
    return svg(110, 124, "".join(s))


# ---- skeletons ----------------------------------------------------------------

def build_spikes(sp):
    s = Skel("trap_spikes")
    s.bone("root").bone("spikes", "root").bone("glint", "root", x=-60, y=20)
    s.slot("spikes", "spikes", "spikes").slot("glint", "glint", "glint")
    s.att("spikes", "spikes", sp["spikes"]).att("glint", "glint", sp["glint"], sx=0.5, sy=0.5)
    a = s.anim("idle", 2.0)
    a.translate("glint", [(0, 0, 0, "linear"), (1.2, 120, 0), (2.0, 120, 0)]).alpha("glint", [(0, 0), (0.3, 1), (1.0, 1), (1.2, 0)])
    a = s.anim("catch", 0.4)
    a.scale("spikes", [(0, 1, 1, "OutBack"), (0.1, 1.05, 1.35), (0.4, 1, 1)])
    s.write()


def build_spring(sp):
    s = Skel("trap_spring")
    s.bone("root").bone("coil", "root", y=20).bone("pad", "coil", y=70)
    s.slot("base", "root", "base").slot("coil", "coil", "coil").slot("pad", "pad", "pad")
    s.att("base", "base", sp["spring_base"], y=-64).att("coil", "coil", sp["spring_coil"]).att("pad", "pad", sp["spring_pad"])
    a = s.anim("idle", 1.0)
    a.scale("coil", [(0, 1, 0.9), (0.5, 1, 1.0), (1.0, 1, 0.9)])
    a = s.anim("catch", 0.6)
    a.scale("coil", [(0, 1, 0.5, "OutBack"), (0.12, 1, 2.0), (0.6, 1, 1)])
    s.write()


def build_saw(sp):
    s = Skel("trap_saw")
    s.bone("root").bone("blade", "root")
    s.slot("blade", "blade", "blade").att("blade", "blade", sp["saw"])
    a = s.anim("spin", 0.5)
    a.rotate("blade", [(0, 0, "linear"), (0.25, -180, "linear"), (0.5, -360)])
    s.write()


def build_fire(sp):
    s = Skel("trap_fire")
    s.bone("root").bone("logs", "root").bone("outer", "root", y=4).bone("inner", "root", x=10, y=4)
    s.slot("logs", "logs", "logs").slot("outer", "outer", "outer").slot("inner", "inner", "inner")
    s.att("logs", "logs", sp["logs"]).att("outer", "outer", sp["flame_red"]).att("inner", "inner", sp["flame_yellow"], sx=0.6, sy=0.6)
    a = s.anim("burn", 0.6)
    a.scale("outer", [(0, 1, 1), (0.15, 1.06, 0.92), (0.3, 0.95, 1.1), (0.45, 1.04, 0.96), (0.6, 1, 1)])
    a.rotate("outer", [(0, 0), (0.3, 4), (0.6, 0)])
    a.scale("inner", [(0, 0.6, 0.6), (0.2, 0.66, 0.5), (0.4, 0.55, 0.7), (0.6, 0.6, 0.6)])
    s.write()


def build_bomb(sp):
    s = Skel("trap_bomb")
    s.bone("root").bone("body", "root").bone("fuse", "body", x=22, y=44).bone("eyes", "body", y=-6).bone("blast", "root")
    s.slot("fuse", "fuse", "fuse").slot("body", "body", "body").slot("eyes", "eyes", "eyes_open").slot("blast", "blast")
    s.att("fuse", "fuse", sp["fuse"]).att("body", "body", sp["bomb"]).att("eyes", "eyes_open", sp["bomb_eyes_open"])
    s.att("eyes", "eyes_x", sp["bomb_eyes_x"]).att("blast", "blast", sp["blast"])
    a = s.anim("idle", 0.8)
    a.scale("body", [(0, 1, 1), (0.4, 1.04, 0.97), (0.8, 1, 1)]).rotate("fuse", [(0, 0), (0.2, 12), (0.4, -6), (0.8, 0)])
    a.scale("fuse", [(0, 1, 1), (0.1, 1.2, 1.2), (0.2, 0.9, 0.9), (0.3, 1.2, 1.2), (0.4, 1, 1)])
    a = s.anim("no", 0.7)
    a.attach("eyes", [(0, "eyes_x"), (0.2, None)]).attach("body", [(0.2, None)]).attach("fuse", [(0.2, None)])
    a.scale("body", [(0, 1, 1, "InQuad"), (0.2, 1.4, 1.4)])
    a.attach("blast", [(0.15, "blast")]).scale("blast", [(0.15, 0.3, 0.3, "OutQuad"), (0.5, 1.6, 1.6)])
    a.alpha("blast", [(0.15, 1), (0.45, 1), (0.7, 0)])
    s.write()


def build_guard(sp, name, look):
    fill, hair = look
    s = Skel("trap_" + name)
    s.bone("root").bone("body", "root").bone("arm_l", "body", x=-40, y=104).bone("arm_r", "body", x=40, y=104)
    s.bone("head", "body", y=150).bone("face", "head", y=-4)
    s.slot("arm_l", "arm_l", "arm").slot("body", "body", "body").slot("head", "head", "head")
    s.slot("face", "face", "calm").slot("arm_r", "arm_r", "arm")
    s.att("body", "body", sp["guard_body_" + fill]).att("head", "head", sp["guard_head_" + hair])
    s.att("arm_l", "arm", sp["guard_arm_" + fill]).att("arm_r", "arm", sp["guard_arm_" + fill], sx=-1)
    for k in ("calm", "angry", "beaten"):
        s.att("face", k, sp["guard_face_" + k])
    a = s.anim("be", 1.6)
    a.attach("face", [(0, "calm")]).rotate("head", [(0, -3), (0.8, 3), (1.6, -3)])
    a.rotate("arm_l", [(0, -8), (0.8, -14), (1.6, -8)]).rotate("arm_r", [(0, 8), (0.8, 14), (1.6, 8)])
    a.scale("body", [(0, 1, 1), (0.8, 1.02, 0.98), (1.6, 1, 1)])
    # Caught the player: an angry point and a shake of the fist.
    a = s.anim("lose", 0.6)
    a.attach("face", [(0, "angry")]).rotate("arm_r", [(0, 100), (0.15, 130), (0.3, 100), (0.45, 130), (0.6, 100)])
    a.rotate("arm_l", [(0, -30)]).rotate("head", [(0, 6), (0.3, -2), (0.6, 6)])
    a.translate("root", [(0, 0, 0), (0.15, 0, 10), (0.3, 0, 0), (0.45, 0, 10), (0.6, 0, 0)])
    # Beaten: dizzy and slumped.
    a = s.anim("win", 1.2)
    a.attach("face", [(0, "beaten")]).rotate("body", [(0, -6), (0.6, 6), (1.2, -6)]).rotate("head", [(0, 10), (0.6, -10), (1.2, 10)])
    a.rotate("arm_l", [(0, -170)]).rotate("arm_r", [(0, 170)]).translate("body", [(0, 0, -12)])
    s.write()


def build_bird(sp):
    s = Skel("trap_bird")
    s.bone("root").bone("body", "root").bone("wing", "body", x=-6, y=14)
    s.slot("body", "body", "body").slot("wing", "wing", "wing")
    s.att("body", "body", sp["bird"]).att("wing", "wing", sp["wing"])
    a = s.anim("fly", 0.4)
    a.rotate("wing", [(0, 30), (0.2, -40), (0.4, 30)]).translate("body", [(0, 0, 0), (0.2, 0, 6), (0.4, 0, 0)])
    a = s.anim("attack", 0.3)
    a.rotate("wing", [(0, 60), (0.15, -60), (0.3, 60)]).rotate("body", [(0, -20)]).scale("body", [(0, 1.1, 0.9), (0.15, 1, 1.1), (0.3, 1.1, 0.9)])
    s.write()


def build_spider(sp):
    s = Skel("trap_spider")
    s.bone("root").bone("drop", "root").bone("body", "drop", y=-40)
    s.slot("thread", "drop", "thread").slot("body", "body", "body")
    s.att("thread", "thread", sp["thread"], y=-40, sy=1).att("body", "body", sp["spider"])
    # Hanging from the thread: a slow bob down and back with a wriggle.
    a = s.anim("drop", 2.0)
    a.translate("drop", [(0, 0, 0), (1.0, 0, -60), (2.0, 0, 0)]).scale("drop", [(0, 1, 1), (1.0, 1, 1), (2.0, 1, 1)])
    a.rotate("body", [(0, -6), (0.5, 6), (1.0, -6), (1.5, 6), (2.0, -6)])
    s.write()


def snow_body():
    s = [ol(lambda **k: circle(60, 80, 44, **k), "white", dark="grey"), ol(lambda **k: circle(60, 30, 28, **k), "white", dark="grey"),
         circle(60, 22, 5, C("ink")), circle(60, 40, 5, C("ink")), circle(60, 74, 5, C("ink"))]
    return svg(120, 126, "".join(s), pivot=(0.5, 0))


def snow_head():
    s = [ol(lambda **k: circle(50, 58, 32, **k), "white", dark="grey"), circle(40, 52, 5, C("ink")), circle(60, 52, 5, C("ink")),
         path("M50 60 L80 66 L50 68 Z", fill=C("orange"), stroke=D("orange"), sw=2),
         path("M38 76 q12 8 24 0", stroke=C("ink"), sw=3),
         ol(lambda **k: path("M20 36 C22 6 78 6 80 36 Z", **k), "red"), rect(16, 32, 68, 10, C("white"), rx=5),
         circle(50, 8, 8, C("white"))]
    return svg(100, 100, "".join(s))


def build_snowboy(sp):
    s = Skel("trap_snowboy")
    s.bone("root").bone("body", "root").bone("head", "body", y=150).bone("arm", "body", x=-36, y=84).bone("ball", "arm", y=60)
    s.slot("body", "body", "body").slot("head", "head", "head").slot("arm", "arm", "arm").slot("ball", "ball", "ball")
    s.att("body", "body", sp["snow_body"]).att("head", "head", sp["snow_head"])
    s.att("arm", "arm", P.OUT + "/Traps/guard_arm_blue", rot=180, y=30)
    s.att("ball", "ball", sp["snowball"], sx=0.5, sy=0.5)
    a = s.anim("be", 1.2)
    a.rotate("arm", [(0, -10), (0.6, 10), (1.2, -10)]).scale("body", [(0, 1, 1), (0.6, 1.02, 0.98), (1.2, 1, 1)])
    a.rotate("head", [(0, -4), (0.6, 4), (1.2, -4)])
    a = s.anim("throw", 0.5)
    a.rotate("arm", [(0, -40, "InQuad"), (0.2, 120), (0.5, 20)]).attach("ball", [(0, "ball"), (0.2, None)])
    a.rotate("head", [(0, 0), (0.2, 8), (0.5, 0)])
    s.write()


def bee():
    s = [ellipse(14, 8, 7, 6, C("white"), a=0.8), ellipse(24, 8, 7, 6, C("white"), a=0.8),
         ol(lambda **k: ellipse(19, 18, 12, 9, **k), "yellow", dark="ink"),
         path("M15 10 L15 26 M22 10 L22 26", stroke=C("ink"), sw=3), circle(29, 16, 2, C("ink")),
         path("M7 18 L1 18", stroke=C("ink"), sw=2)]
    return svg(38, 30, "".join(s))


def spark():
    s = [path(poly([(20, 0), (25, 15), (40, 20), (25, 25), (20, 40), (15, 25), (0, 20), (15, 15)]), fill=C("yellow")),
         circle(20, 20, 5, C("white"))]
    return svg(40, 40, "".join(s))


def build_hive(sp):
    # Calm: the hive sways on its branch and one bee potters about; angry: it shakes
    # and three bees swarm out round it.
    s = Skel("trap_hive")
    s.bone("root").bone("hive", "root", y=60)
    for k in range(3):
        s.bone("bee%d" % k, "root", y=60)
    s.slot("hive", "hive", "hive")
    s.att("hive", "hive", sp["hive"], y=-60).att("hive", "hive_angry", sp["hive_angry"], y=-60)
    for k in range(3):
        s.slot("bee%d" % k, "bee%d" % k, "bee").att("bee%d" % k, "bee", sp["bee"], sx=0.8, sy=0.8)
    a = s.anim("be", 2.4)
    a.attach("hive", [(0, "hive")]).rotate("hive", [(0, -4), (1.2, 4), (2.4, -4)])
    a.translate("bee0", [(0, 55, 10), (0.6, 65, 40), (1.2, 45, 60), (1.8, 35, 30), (2.4, 55, 10)])
    a.attach("bee1", [(0, None)]).attach("bee2", [(0, None)])
    a = s.anim("active", 0.6)
    a.attach("hive", [(0, "hive_angry")]).rotate("hive", [(0, -8), (0.15, 8), (0.3, -8), (0.45, 8), (0.6, -8)], curve="linear")
    a.scale("hive", [(0, 1, 1), (0.3, 1.08, 0.95), (0.6, 1, 1)])
    for k in range(3):
        pts = []
        for i in range(7):
            ang = math.radians(120 * k + i * 60)
            pts.append((i * 0.1, 80 * math.cos(ang), 70 * math.sin(ang), "linear"))
        a.translate("bee%d" % k, pts)
        a.rotate("bee%d" % k, [(0, -15), (0.3, 15), (0.6, -15)])
    s.write()


def build_boxing(sp):
    # A glove on a spring that keeps punching out of its crate.
    s = Skel("trap_boxing")
    s.bone("root").bone("crate", "root", x=-45).bone("spring", "root", x=-10).bone("glove", "root", x=0)
    s.slot("spring", "spring", "spring").slot("crate", "crate", "crate").slot("glove", "glove", "glove")
    s.att("crate", "crate", sp["box"]).att("glove", "glove", sp["glove"])
    s.att("spring", "spring", sp["spring_coil"], rot=-90, sx=0.5, sy=0.6)
    a = s.anim("idle", 1.6)
    a.translate("glove", [(0, 0, 0), (0.7, -30, 0, "InQuad"), (0.9, 45, 0, "OutBack"), (1.3, 45, 0), (1.6, 0, 0)])
    a.scale("spring", [(0, 1, 1), (0.7, 1, 0.4, "InQuad"), (0.9, 1, 2.0, "OutBack"), (1.3, 1, 2.0), (1.6, 1, 1)])
    a.rotate("glove", [(0, 0), (0.9, -6), (1.1, 4), (1.3, 0)])
    a.scale("crate", [(0, 1, 1), (0.85, 1, 1), (0.95, 0.94, 1.06), (1.1, 1, 1)])
    s.write()


def build_fence(sp):
    # The wires hum: sparks run along them and flash at the posts.
    s = Skel("trap_fence")
    s.bone("root").bone("fence", "root")
    for k, y in enumerate((21, -3, -27)):
        s.bone("spark%d" % k, "root", x=-80, y=y)
    s.slot("fence", "fence", "fence").att("fence", "fence", sp["fence"])
    for k in range(3):
        s.slot("spark%d" % k, "spark%d" % k, "spark").att("spark%d" % k, "spark", sp["spark"], sx=0.7, sy=0.7)
    a = s.anim("idle", 1.2)
    for k in range(3):
        t0 = 0.25 * k + 0.01
        a.translate("spark%d" % k, [(0, 0, 0, "linear"), (t0, 0, 0, "linear"), (t0 + 0.45, 160, 0), (1.2, 160, 0)])
        a.alpha("spark%d" % k, [(0, 0), (t0, 0), (t0 + 0.05, 1), (t0 + 0.45, 1), (t0 + 0.5, 0), (1.2, 0)])
        a.rotate("spark%d" % k, [(0, 0, "linear"), (1.2, 360)])
    a.scale("fence", [(0, 1, 1), (0.6, 1, 1.02), (1.2, 1, 1)])
    s.write()


def build_view(sp):
    # Someone at the window: they pop up from below the sill, shout and shake a fist.
    s = Skel("trap_view")
    s.bone("root").bone("face", "root", y=-10).bone("fist", "root", x=40, y=-20)
    s.slot("face", "face", "face").slot("fist", "fist", "fist")
    s.att("face", "face", sp["peeker"]).att("fist", "fist", sp["fist"], sx=0.7, sy=0.7)
    a = s.anim("peek", 0.8)
    a.translate("face", [(0, 0, -50, "OutBack"), (0.2, 0, 0), (0.8, 0, 0)])
    a.scale("face", [(0, 0.9, 0.9), (0.2, 1, 1), (0.4, 1.06, 0.96), (0.6, 1, 1), (0.8, 1.06, 0.96)])
    a.translate("fist", [(0, 0, -60), (0.2, 0, -60, "OutBack"), (0.3, 0, 0), (0.45, 8, 14), (0.6, 0, 0), (0.8, 8, 14)])
    a.rotate("fist", [(0, 0), (0.3, -10), (0.45, 15), (0.6, -10), (0.8, 15)])
    s.write()


def fist():
    s = [ol(lambda **k: rect(10, 14, 40, 34, rx=12, **k), "skin"), path("M20 16 L20 30 M30 15 L30 30 M40 16 L40 30",
         stroke=D("skin"), sw=2.5)]
    return svg(60, 60, "".join(s))


def main():
    sp = {}
    sp["spikes"] = put("spikes", spikes())
    sp["glint"] = P.put("Traps/glint", svg(40, 40, P.sparkle(20, 20, 18) if hasattr(P, "sparkle") else ""))
    sp["fence"] = put("fence", fence())
    sp["spring_base"], sp["spring_coil"], sp["spring_pad"] = put("spring_base", spring_base()), put("spring_coil", spring_coil()), put("spring_pad", spring_pad())
    sp["saw"], sp["rail"] = put("saw_blade", saw_blade()), put("rail", rail())
    sp["flame_red"], sp["flame_yellow"], sp["logs"] = put("flame_red", flame("red", "orange")), put("flame_yellow", flame("yellow", "white")), put("logs", logs())
    sp["laser"] = put("laser_box", laser_box())
    sp["bomb"], sp["fuse"], sp["blast"] = put("bomb", bomb_body()), put("bomb_fuse", bomb_fuse()), put("blast", blast())
    sp["bomb_eyes_open"], sp["bomb_eyes_x"] = put("bomb_eyes_open", bomb_eyes("open")), put("bomb_eyes_x", bomb_eyes("x"))
    put("egg", egg()), put("egg_cracked", egg(True)), put("yolk", yolk())
    sp["bird"], sp["wing"] = put("bird", bird_body()), put("bird_wing", bird_wing())
    put("spider", spider_body()), put("thread", thread())
    sp["hive"], sp["hive_angry"] = put("hive", hive()), put("hive_angry", hive(True))
    sp["glove"], sp["box"] = put("glove", glove()), put("box", box())
    sp["bee"], sp["spark"] = put("bee", bee()), put("spark", spark())
    put("snowball", snowball()), put("stone", stone()), put("meteor", meteor())
    for fill, hair in GUARDS.values():
        sp["guard_body_" + fill] = put("guard_body_" + fill, guard_body(fill))
        sp["guard_arm_" + fill] = put("guard_arm_" + fill, guard_arm(fill))
        sp["guard_head_" + hair] = put("guard_head_" + hair, guard_head(hair))
    for k in ("calm", "angry", "beaten"):
        sp["guard_face_" + k] = put("guard_face_" + k, guard_face(k))
    sp["thread"], sp["spider"] = P.OUT + "/Traps/thread", P.OUT + "/Traps/spider"
    sp["snowball"] = P.OUT + "/Traps/snowball"
    for k in ("be", "lose", "win"):
        put("dog_" + k, dog(k))
    put("page", page(False)), put("page_caught", page(True)), put("window_dark", window(False)), put("window_lit", window(True))
    sp["peeker"], sp["fist"] = put("peeker", peeker()), put("fist", fist())
    put("police_hat", hat()), put("police_booth", police_booth()), put("rival", rival()), put("bat", bat()), put("thief", thief())
    sp["snow_body"], sp["snow_head"] = put("snow_body", snow_body()), put("snow_head", snow_head())
    build_spider(sp), build_snowboy(sp)
    build_hive(sp), build_boxing(sp), build_fence(sp), build_view(sp)
    build_spikes(sp), build_spring(sp), build_saw(sp), build_fire(sp), build_bomb(sp), build_bird(sp)
    for name, look in GUARDS.items():
        build_guard(sp, name, look)


if __name__ == "__main__":
    main()
