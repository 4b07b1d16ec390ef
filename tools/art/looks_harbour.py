"""The harbour at sunset, the look of levels 76 to 90 (tools/levels/looks.py says where
each piece stands): a quay of dressed stone for the ground strip, crates, bollards, coiled
rope, a dockside crane and a lighthouse, gulls in the sky, and the sea behind with the
sun going down into it.

The pieces stand on the quay like the other looks' decor (pivot at the bottom centre);
the backdrop is a picture of the whole frame's height whose foot stands on the quay.
"""
import math
import random

from svgkit import C, svg, write, rect, path, circle, ellipse, line, poly, g, sparkle, lingrad, radgrad


def _out(shape, fill, dark, ow=5):
    """A shape as a thick dark copy under its flat fill (the set's outline)."""
    return path(shape, fill=C(dark), stroke=C(dark), sw=2 * ow) + path(shape, fill=C(fill))


# ---- the quay ---------------------------------------------------------------

def ground_harbour():
    """Courses of dressed stone under a kerb of warm slabs lit by the low sun; iron rings
    for the ropes. Every pattern has a period that divides 400, so the strip tiles."""
    rnd = random.Random(21)
    W, H = 400, 100
    s = [rect(0, 0, W, H, C("grey_dark"))]
    # the wall: three courses of blocks, staggered
    for row, (y, h) in enumerate(((30, 22), (54, 22), (78, 22))):
        off = 25 if row % 2 else 0
        for x in range(-50 + off, W + 50, 50):
            shade = "grey" if (x // 50 + row) % 3 else "sky_none"
            s.append(rect(x + 2, y + 2, 46, h - 3, C(shade), rx=4))
            s.append(rect(x + 6, y + 5, 20, 3, "#ffffff", a=0.35))
            if rnd.random() < 0.35:
                cx = x + rnd.uniform(14, 36)
                s.append(line(cx, y + 6, cx + 6, y + h - 6, C("grey_dark"), 1.8, a=0.7))
    # weed and damp at the foot, where the tide reaches
    s.append(rect(0, 92, W, 8, C("green_dark"), a=0.35))
    # the kerb: long slabs warm in the evening light
    s.append(rect(0, 0, W, 30, C("brown_dark")))
    for x in range(0, W, 100):
        s.append(rect(x + 2, 2, 96, 24, C("skin"), rx=5))
        s.append(rect(x + 2, 2, 96, 8, C("orange"), rx=4, a=0.35))
        s.append(rect(x + 10, 4, 40, 3, "#ffffff", a=0.5))
    # iron mooring rings in the wall
    for x in (50, 250):
        s.append(rect(x - 6, 30, 12, 8, C("charcoal"), rx=2))
        s.append(circle(x, 46, 9, "none", stroke=C("ink"), sw=5))
        s.append(circle(x, 46, 9, "none", stroke=C("grey_dark"), sw=2.4))
    # a rope hung along the quay between the rings
    s.append(path("M50 54 Q150 74 250 54 Q350 74 450 54", stroke=C("brown_dark"), sw=5.5))
    s.append(path("M-150 54 Q-50 74 50 54", stroke=C("brown_dark"), sw=5.5))
    s.append(path("M50 54 Q150 74 250 54 Q350 74 450 54", stroke=C("skin"), sw=2.4))
    s.append(path("M-150 54 Q-50 74 50 54", stroke=C("skin"), sw=2.4))
    s.append(rect(0, 0, W, 3, C("brown_dark")))
    return svg(W, H, "".join(s))


# ---- the sea and the sunset behind ------------------------------------------

SEA_W, SEA_H, HORIZON = 1400, 1800, 1460   # the horizon 3.4 units over the quay


def harbour_sea():
    rnd = random.Random(22)
    W, H, Y = SEA_W, SEA_H, HORIZON
    defs = (lingrad("hsky", [(0, "cream"), (0.45, "skin"), (0.72, "pink", 0.6), (0.9, "orange"), (1, "yellow")])
            + lingrad("hsea", [(0, "blue"), (0.5, "blue_dark"), (1, "purple_dark")])
            + radgrad("hsun", [(0, "yellow", 0.9), (0.4, "orange", 0.45), (1, "orange", 0)]))
    s = [rect(0, 0, W, Y, "url(#hsky)")]
    # long thin clouds catching the light
    for x, y, w in ((180, 620, 360), (900, 760, 420), (420, 980, 300), (1080, 1120, 260), (120, 1230, 240)):
        puffs = "".join(ellipse(x + w * k / 4, y + 10 - 8 * (k % 2), w * 0.22, 22 - 6 * (k % 2), C("pink"))
                        for k in range(5))
        s.append(g(puffs, a=0.3))
        s.append(ellipse(x + w * 0.45, y + 2, w * 0.3, 6, C("cream"), a=0.45))
    sx = 820
    s.append(circle(sx, Y, 420, "url(#hsun)"))
    s.append(circle(sx, Y, 130, C("orange"), stroke=C("orange_dark"), sw=8))
    s.append(circle(sx, Y, 112, C("yellow")))
    s.append(circle(sx - 40, Y - 50, 26, "#ffffff", a=0.45))
    # the far shore: hills and a little town, blue with distance
    d = "M0 {y} Q120 1380 260 1410 Q380 1350 520 1420 L520 {y} Z".format(y=Y)
    s.append(path(d, fill=C("purple"), a=0.55))
    for x, w, h in ((60, 40, 50), (110, 34, 70), (150, 46, 40), (210, 30, 58), (300, 40, 36)):
        s.append(rect(x, Y - 40 - h, w, h + 40, C("purple_dark"), a=0.6))
        s.append(path(poly([(x - 4, Y - 40 - h), (x + w / 2, Y - 64 - h), (x + w + 4, Y - 40 - h)]),
                      fill=C("purple_dark"), a=0.6))
        s.append(rect(x + w / 2 - 5, Y - 24 - h, 10, 12, C("yellow"), a=0.9))
    d = "M1000 {y} Q1120 1400 1240 1420 Q1330 1390 1400 1410 L1400 {y} Z".format(y=Y)
    s.append(path(d, fill=C("purple"), a=0.5))
    # the sea
    s.append(rect(0, Y, W, H - Y, "url(#hsea)"))
    s.append(rect(0, Y, W, 6, C("yellow"), a=0.8))
    # the sun's road on the water and the glitter of the swell
    for k in range(9):
        y = Y + 16 + k * 36
        w = 150 + k * 26
        s.append(rect(sx - w / 2 + rnd.uniform(-20, 20), y, w, 10, C("yellow"), rx=5, a=0.75 - k * 0.05))
    for _ in range(40):
        x, y = rnd.uniform(20, W - 20), rnd.uniform(Y + 20, H - 20)
        s.append(path(f"M{x:.0f} {y:.0f} q14 -8 28 0", stroke=C("white"), sw=3, a=0.35))
    # a sailing boat far out, and a moored one nearer in
    s.append(_boat(330, Y + 70, 0.7, "red"))
    s.append(_boat(1170, Y + 150, 1.0, "blue"))
    # the breakwater out to sea, its harbour light at the end
    s.append(path(f"M0 {Y + 200} L440 {Y + 190} L440 {Y + 228} L0 {Y + 240} Z", fill=C("charcoal"), a=0.7))
    s.append(rect(420, Y + 120, 24, 72, C("red"), stroke=C("red_dark"), sw=4))
    s.append(rect(420, Y + 146, 24, 16, "#ffffff"))
    s.append(circle(432, Y + 114, 16, C("yellow"), a=0.7))
    return svg(W, H, "".join(s), defs=defs, pivot=(0.5, 0))


def _boat(x, y, k, sail):
    hull = f"M{x - 60 * k} {y} L{x + 60 * k} {y} L{x + 44 * k} {y + 22 * k} L{x - 46 * k} {y + 22 * k} Z"
    s = [_out(hull, "brown", "brown_dark", 3 * k)]
    s.append(line(x, y, x, y - 110 * k, C("brown_dark"), 5 * k))
    s.append(_out(f"M{x + 4 * k} {y - 104 * k} L{x + 4 * k} {y - 10 * k} L{x + 58 * k} {y - 10 * k} Z",
                  "cream", "skin_dark", 3 * k))
    s.append(path(f"M{x - 4 * k} {y - 90 * k} L{x - 4 * k} {y - 14 * k} L{x - 44 * k} {y - 14 * k} Z",
                  fill=C(sail), stroke=C(sail + "_dark"), sw=3 * k))
    s.append(path(f"M{x - 70 * k} {y + 28 * k} q35 -8 70 0 q35 8 70 0", stroke=C("white"), sw=3, a=0.5))
    return "".join(s)


def gull():
    """A gull gliding, wings up, white against the evening."""
    s = [path("M6 30 Q22 6 44 26 Q66 6 84 30", stroke=C("grey_dark"), sw=9),
         path("M6 30 Q22 6 44 26 Q66 6 84 30", stroke=C("white"), sw=5),
         path("M6 30 Q10 24 14 21", stroke=C("charcoal"), sw=5),
         path("M84 30 Q80 24 76 21", stroke=C("charcoal"), sw=5),
         ellipse(45, 28, 8, 6, C("white"), stroke=C("grey_dark"), sw=2.5),
         path("M52 27 L60 29 L52 31 Z", fill=C("orange"), stroke=C("orange_dark"), sw=1.2)]
    return svg(90, 40, "".join(s), pivot=(0.5, 0))


# ---- on the quay --------------------------------------------------------------

def _crate(x, y, w, h, wood="brown"):
    s = [rect(x, y, w, h, C(wood), rx=4, stroke=C("brown_dark"), sw=5)]
    for k in range(1, 3):
        s.append(line(x + 4, y + h * k / 3, x + w - 4, y + h * k / 3, C("brown_dark"), 2.4, a=0.6))
    s.append(line(x + 8, y + 8, x + w - 8, y + h - 8, C("brown_dark"), 5))
    s.append(line(x + 8, y + 8, x + w - 8, y + h - 8, C("skin"), 2, a=0.7))
    s.append(rect(x + 6, y + 5, w * 0.4, 4, "#ffffff", a=0.35))
    return "".join(s)


def crates():
    """Two crates stacked beside a third, roped, the cargo of the quay."""
    s = [ellipse(100, 108, 90, 6, C("ink"), a=0.15)]
    s.append(_crate(16, 52, 84, 56))
    s.append(_crate(104, 60, 76, 48, wood="orange"))
    s.append(_crate(34, 4, 68, 48))
    s.append(path("M20 80 Q60 92 98 78", stroke=C("brown_dark"), sw=5))
    s.append(path("M20 80 Q60 92 98 78", stroke=C("skin"), sw=2.4))
    # a stamped anchor on the near crate
    s.append(path("M142 70 L142 96 M132 78 L152 78 M130 88 Q142 104 154 88", stroke=C("brown_dark"), sw=3.4))
    s.append(circle(142, 68, 4, "none", stroke=C("brown_dark"), sw=3))
    return svg(200, 116, g("".join(s), transform="translate(0 2)"), pivot=(0.5, 0))


def bollard():
    """An iron bollard with a mooring rope thrown round it."""
    s = [ellipse(70, 86, 58, 5, C("ink"), a=0.15)]
    s.append(_out("M40 88 L44 44 Q44 30 70 30 Q96 30 96 44 L100 88 Z", "charcoal", "ink", 4))
    s.append(_out("M32 36 Q32 14 70 14 Q108 14 108 36 Q108 44 70 44 Q32 44 32 36 Z", "charcoal", "ink", 4))
    s.append(path("M42 24 Q60 18 84 20", stroke="#ffffff", sw=4, a=0.35))
    s.append(rect(52, 52, 8, 30, "#ffffff", rx=4, a=0.18))
    for k, y in enumerate((56, 66)):
        s.append(path(f"M40 {y} Q70 {y + 12} 100 {y}", stroke=C("brown_dark"), sw=8))
        s.append(path(f"M40 {y} Q70 {y + 12} 100 {y}", stroke=C("skin"), sw=4))
    s.append(path("M100 62 Q120 70 118 86 L136 88", stroke=C("brown_dark"), sw=8))
    s.append(path("M100 62 Q120 70 118 86 L136 88", stroke=C("skin"), sw=4))
    return svg(140, 94, "".join(s), pivot=(0.5, 0))


def rope_coil():
    """A coil of rope lying on the stones."""
    s = [ellipse(60, 54, 54, 5, C("ink"), a=0.15)]
    for k, (rx, ry, y) in enumerate(((48, 14, 46), (40, 12, 38), (32, 10, 30), (22, 8, 24))):
        s.append(ellipse(60, y, rx, ry, "none", stroke=C("brown_dark"), sw=9))
        s.append(ellipse(60, y, rx, ry, "none", stroke=C("skin") if k % 2 else C("cream"), sw=5))
    s.append(path("M100 44 Q112 50 116 56", stroke=C("brown_dark"), sw=8))
    s.append(path("M100 44 Q112 50 116 56", stroke=C("skin"), sw=4))
    return svg(120, 60, "".join(s), pivot=(0.5, 0))


def crane():
    """A dockside crane: legs over the quay, a lattice tower, the cab and its jib, a hook."""
    s = [ellipse(110, 314, 80, 6, C("ink"), a=0.15)]
    # legs and the tower
    for d in ("M60 316 L86 210 L96 210 L76 316 Z", "M160 316 L134 210 L124 210 L144 316 Z"):
        s.append(_out(d, "orange", "orange_dark", 4))
    s.append(_out("M92 214 L92 100 L128 100 L128 214 Z", "orange", "orange_dark", 4))
    for y in range(110, 214, 26):
        s.append(line(94, y, 126, y + 24, C("orange_dark"), 3))
        s.append(line(126, y, 94, y + 24, C("orange_dark"), 3))
    s.append(rect(70, 206, 80, 12, C("orange"), rx=3, stroke=C("orange_dark"), sw=4))
    # the jib reaching out over the water, its counterweight behind
    s.append(_out("M70 70 L214 64 L214 76 L70 90 Z", "yellow", "gold_dark", 4))
    for x in range(86, 210, 22):
        s.append(line(x, 88 - (x - 70) * 0.09, x + 11, 70 - (x - 70) * 0.04, C("gold_dark"), 2.4))
    s.append(rect(44, 66, 34, 30, C("charcoal"), rx=3, stroke=C("ink"), sw=4))
    s.append(line(110, 34, 212, 66, C("charcoal"), 2.6))
    s.append(line(110, 34, 56, 66, C("charcoal"), 2.6))
    s.append(_out("M104 34 L116 34 L118 70 L102 70 Z", "orange", "orange_dark", 3))
    # the cab with its lit window
    s.append(_out("M86 90 L134 90 L134 134 L86 134 Z", "red", "red_dark", 4))
    s.append(rect(92, 98, 22, 18, C("yellow"), rx=2, stroke=C("red_dark"), sw=3))
    s.append(rect(94, 100, 8, 5, "#ffffff", a=0.6))
    # cable and hook
    s.append(line(200, 74, 200, 176, C("charcoal"), 2.6))
    s.append(rect(192, 174, 16, 10, C("charcoal"), rx=2))
    s.append(path("M200 184 L200 196 Q200 208 190 206 Q184 204 186 198", stroke=C("ink"), sw=5))
    s.append(path("M200 184 L200 196 Q200 208 190 206 Q184 204 186 198", stroke=C("grey"), sw=2.2))
    s.append(rect(98, 104, 4, 100, "#ffffff", a=0.25))
    return svg(220, 320, "".join(s), pivot=(0.5, 0))


def lighthouse():
    """The lighthouse at the end of the quay: red and white bands on a stone foot, its lamp lit."""
    s = [ellipse(100, 336, 90, 5, C("ink"), a=0.15)]
    s.append(circle(100, 58, 80, C("yellow"), a=0.18))
    s.append(circle(100, 58, 48, C("yellow"), a=0.3))
    s.append(_out("M36 340 L44 296 L156 296 L164 340 Z", "grey", "grey_dark", 4))
    for x in (60, 96, 132):
        s.append(line(x, 300, x - 2, 336, C("grey_dark"), 2.4))
    tower = "M56 298 L74 96 L126 96 L144 298 Z"
    s.append(_out(tower, "white", "grey_dark", 5))
    for y0, y1 in ((258, 298), (178, 218), (110, 140)):
        k0, k1 = (298 - y0) / 202, (298 - y1) / 202
        x0l, x1l = 56 + 18 * k0, 56 + 18 * k1
        s.append(path(poly([(x0l, y0), (200 - x0l, y0), (200 - x1l, y1), (x1l, y1)]), fill=C("red")))
    s.append(path("M64 290 L78 104", stroke="#ffffff", sw=6, a=0.35))
    s.append(rect(92, 234, 16, 24, C("brown"), rx=7, stroke=C("brown_dark"), sw=3))
    s.append(rect(94, 150, 12, 16, C("yellow"), rx=5, stroke=C("gold_dark"), sw=2.5))
    # the gallery, the lamp room and its cap
    s.append(rect(60, 88, 80, 12, C("charcoal"), rx=3, stroke=C("ink"), sw=4))
    for x in range(64, 140, 12):
        s.append(line(x, 88, x, 76, C("charcoal"), 2.4))
    s.append(line(60, 76, 140, 76, C("charcoal"), 3))
    s.append(_out("M78 88 L78 44 L122 44 L122 88 Z", "yellow", "gold_dark", 4))
    s.append(rect(84, 50, 10, 32, "#ffffff", a=0.6))
    s.append(line(100, 44, 100, 88, C("gold_dark"), 3))
    s.append(_out("M72 46 Q100 10 128 46 Z", "red", "red_dark", 4))
    s.append(circle(100, 14, 5, C("charcoal"), stroke=C("ink"), sw=2))
    for a in (-24, 24):
        s.append(path(poly([(100, 64), (100 + a * 4, 34), (100 + a * 4, 94)]), fill=C("yellow"), a=0.2))
    return svg(200, 342, "".join(s), pivot=(0.5, 0))


def cargo_arm():
    """A cargo arm standing at the edge of the quay: a post up from the stones and a lattice jib
    reaching in over the level, with pulleys along it for what hangs below (pivot: the post's foot)."""
    W, H = 320, 860
    s = [ellipse(280, 856, 34, 4, C("ink"), a=0.15)]
    s.append(_out("M266 856 L266 40 L294 40 L294 856 Z", "orange", "orange_dark", 4))
    for y in range(60, 840, 40):
        s.append(line(268, y, 292, y + 34, C("orange_dark"), 2.6))
    s.append(_out("M250 856 L310 856 L306 830 L254 830 Z", "charcoal", "ink", 3))
    # the jib and its brace
    s.append(_out("M8 16 L294 10 L294 40 L8 36 Z", "yellow", "gold_dark", 4))
    for x in range(16, 290, 24):
        s.append(line(x, 34, x + 12, 14, C("gold_dark"), 2.4))
    s.append(_out("M150 36 L266 150 L266 176 L136 38 Z", "yellow", "gold_dark", 3))
    s.append(rect(10, 12, 180, 5, "#ffffff", a=0.35))
    # pulley blocks under the jib, where the strings are tied
    for x in (80, 180):
        s.append(rect(x - 9, 36, 18, 14, C("charcoal"), rx=3, stroke=C("ink"), sw=3))
        s.append(circle(x, 44, 4, C("grey")))
    return svg(W, H, "".join(s), pivot=(280 / W, 0))


SPRITES = {
    "ground_harbour": ground_harbour, "harbour_sea": harbour_sea, "gull": gull, "crates": crates,
    "bollard": bollard, "rope_coil": rope_coil, "crane": crane, "lighthouse": lighthouse,
    "cargo_arm": cargo_arm,
}


def generate():
    for name, fn in SPRITES.items():
        write("Sprites/Level/Looks/" + name + ".svg", fn())


if __name__ == "__main__":
    generate()
