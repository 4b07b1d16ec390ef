"""The ground and decor of the level looks past the first stretch of the curve.

Each look has its own ground strip (the same 400 x 100 tile as level.ground, so it
scales and tiles the same way) and a few decor pieces that stand on it (pivot at the
bottom centre, like level.tree and level.rock):

    heath    25-30  dark turf with heather, heather bushes
    meadow   31-36  turf with tall seed grass and poppies, hay bales
    orchard  37-42  grass strewn with windfalls, fruit trees, a basket of apples
    quarry   43-48  gravel over sandstone, stacked blocks, a cart, dust, cut faces at the edges
    dusk     49-54  violet turf, a blue tree and bush with fireflies, a lantern post
    snow     55-60  deep snow, snow-capped firs, rocks and bushes, a snowman
    canyon   61-75  red earth under sand, buttes, cacti, red boulders, tumbleweed (looks_canyon.py)
    rooftops 91-105 slate tiles under a ridge at night, chimney stacks, a lit dormer, vents, aerials, a cat, the moon
"""
import math
import random

from svgkit import C, svg, write, rect, path, circle, ellipse, line, poly, g, sparkle, lingrad


# ---- the ground strips ------------------------------------------------------

def _dirt(s, rnd, body, dark, fleck):
    W, H = 400, 100
    s.append(rect(0, 18, W, H - 18, C(body)))
    s.append(path("M0 62 " + " ".join(f"Q{x+25} {56 if (x//50)%2 else 68} {x+50} 62" for x in range(0, W, 50))
                  + f" L{W} {H} L0 {H} Z", fill=C(dark), a=0.35))
    for _ in range(14):
        x, y = rnd.uniform(20, W - 20), rnd.uniform(45, 90)
        rx = rnd.uniform(4, 9)
        s.append(ellipse(x, y, rx, rx * 0.7, C(dark), a=0.55))
        s.append(ellipse(x - rx * 0.3, y - rx * 0.25, rx * 0.35, rx * 0.2, C(fleck), a=0.35))


def _cap(s, dark, light, depth=30, bump=16):
    """A cap over the dirt with a bumpy lower edge of period 50, so the strip tiles."""
    d = f"M0 0 L400 0 L400 {depth} " + " ".join(f"Q{x-25} {depth+bump} {x-50} {depth}" for x in range(400, 0, -50)) + " Z"
    s.append(path(d, fill=C(dark)))
    d2 = (f"M0 0 L400 0 L400 {depth-4} " + " ".join(f"Q{x-25} {depth-4+bump*0.85} {x-50} {depth-4}" for x in range(400, 0, -50))
          + " Z")
    s.append(path(d2, fill=C(light)))


def ground_heath():
    rnd = random.Random(11)
    s = []
    _dirt(s, rnd, "brown", "brown_dark", "skin")
    _cap(s, "green_dark", "green_dark", depth=30)
    s.append(path("M0 0 L400 0 L400 20 " + " ".join(f"Q{x-25} 30 {x-50} 20" for x in range(400, 0, -50)) + " Z",
                  fill=C("green")))
    for x in range(8, 400, 25):
        y = 12 + (x * 7) % 9
        s.append(circle(x, y, 4.5, C("purple"), stroke=C("purple_dark"), sw=1.6))
        s.append(circle(x + 6, y + 3, 3.5, C("pink"), stroke=C("pink_dark"), sw=1.4))
    s.append(rect(0, 0, 400, 3, C("green_dark")))
    return svg(400, 100, "".join(s))


def ground_meadow():
    rnd = random.Random(12)
    s = []
    _dirt(s, rnd, "brown", "brown_dark", "skin")
    _cap(s, "green_dark", "green")
    s.append(rect(0, 5, 400, 5, C("yellow"), a=0.35))
    for x in range(6, 400, 20):
        h = 10 + (x * 13) % 8
        s.append(path(f"M{x} 22 Q{x+2} {22-h/2} {x+1} {22-h}", stroke=C("gold_dark"), sw=2.2, a=0.8))
    for x in range(30, 400, 100):
        s.append(circle(x, 10, 5, C("red"), stroke=C("red_dark"), sw=1.8))
        s.append(circle(x, 10, 1.6, C("ink")))
    s.append(rect(0, 0, 400, 3, C("green_dark")))
    return svg(400, 100, "".join(s))


def ground_orchard():
    rnd = random.Random(13)
    s = []
    _dirt(s, rnd, "brown", "brown_dark", "skin")
    _cap(s, "green_dark", "green")
    s.append(rect(0, 5, 400, 5, "#ffffff", a=0.3))
    # windfalls and fallen blossom
    for x in range(20, 400, 50):
        c = "red" if (x // 50) % 2 else "orange"
        s.append(circle(x, 17, 6, C(c), stroke=C(c + "_dark"), sw=2))
        s.append(path(f"M{x} 11 q1 -4 4 -5", stroke=C("brown_dark"), sw=1.6))
        s.append(circle(x - 2, 15, 1.8, "#ffffff", a=0.7))
    for x in range(42, 400, 50):
        s.append(circle(x, 9, 3.2, C("pink"), stroke=C("pink_dark"), sw=1.2))
    s.append(rect(0, 0, 400, 3, C("green_dark")))
    return svg(400, 100, "".join(s))


def ground_quarry():
    rnd = random.Random(14)
    s = []
    _dirt(s, rnd, "orange_dark", "brown_dark", "cream")
    # sandstone bands
    for y in (40, 70):
        s.append(rect(0, y, 400, 6, C("orange"), a=0.35))
    _cap(s, "grey_dark", "grey", depth=24, bump=10)
    for x in range(6, 400, 16):
        y = 10 + (x * 11) % 10
        r = 3 + (x * 5) % 4
        s.append(ellipse(x, y, r, r * 0.7, C("grey_dark"), a=0.7))
        s.append(ellipse(x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.2, "#ffffff", a=0.5))
    # dust along the top
    s.append(rect(0, 0, 400, 6, C("cream"), a=0.6))
    s.append(rect(0, 0, 400, 2, C("grey_dark")))
    return svg(400, 100, "".join(s))


def ground_dusk():
    rnd = random.Random(15)
    s = []
    _dirt(s, rnd, "brown_dark", "charcoal", "purple")
    _cap(s, "purple_dark", "purple")
    s.append(rect(0, 5, 400, 5, C("blue"), a=0.35))
    for x in range(12, 400, 50):
        s.append(path(f"M{x} 20 q3 -8 6 0 q3 -10 6 0", stroke=C("purple_dark"), sw=2, a=0.7))
    for x in range(35, 400, 100):
        s.append(sparkle(x, 12, 5, C("yellow"), a=0.9))
    s.append(rect(0, 0, 400, 3, C("purple_dark")))
    return svg(400, 100, "".join(s))


def ground_snow():
    rnd = random.Random(16)
    s = []
    _dirt(s, rnd, "brown", "brown_dark", "skin")
    _cap(s, "grey", "white", depth=40, bump=18)
    # drifts and blue shade under the crust
    s.append(path("M0 26 " + " ".join(f"Q{x+25} {20 if (x//50)%2 else 32} {x+50} 26" for x in range(0, 400, 50))
                  + " L400 34 L0 34 Z", fill=C("sky_snow")))
    for x in range(20, 400, 40):
        s.append(ellipse(x, 12, 9, 2.5, C("grey"), a=0.5))
    for x in range(10, 400, 33):
        s.append(sparkle(x, 7 + (x % 5), 3.5, C("blue"), a=0.45))
    s.append(rect(0, 0, 400, 3, C("grey")))
    return svg(400, 100, "".join(s))


# ---- decor ------------------------------------------------------------------

def _round_tree(leaf, leaf_dark, fruit=(), blossom=(), trunk="brown", trunk_dark="brown_dark", sparkles=()):
    s = [ellipse(110, 314, 70, 6, C("ink"), a=0.15)]
    t = "M96 316 L100 190 Q110 180 120 190 L126 316 Z"
    s.append(path(t, fill=C(trunk_dark), stroke=C(trunk_dark), sw=6))
    s.append(path(t, fill=C(trunk)))
    s.append(path("M106 240 Q88 222 78 200", stroke=C(trunk_dark), sw=9))
    s.append(path("M106 240 Q88 222 78 200", stroke=C(trunk), sw=4))
    blobs = [(110, 90, 64), (60, 140, 48), (160, 138, 50), (110, 170, 52), (72, 92, 40), (150, 86, 42)]
    s += [circle(x, y, r, C(leaf_dark), stroke=C(leaf_dark), sw=6) for x, y, r in blobs]
    s += [circle(x, y, r, C(leaf)) for x, y, r in blobs]
    s += [circle(x, y + r * 0.3, r * 0.7, C(leaf_dark), a=0.15) for x, y, r in blobs[1:4]]
    s += [circle(x - r * 0.3, y - r * 0.35, r * 0.3, "#ffffff", a=0.25) for x, y, r in blobs]
    for x, y, c in fruit:
        s.append(circle(x, y, 10, C(c), stroke=C(c + "_dark"), sw=2.5))
        s.append(path(f"M{x} {y-10} q2 -6 7 -7", stroke=C("brown_dark"), sw=2.2))
        s.append(circle(x - 3, y - 3, 3, "#ffffff", a=0.7))
    for x, y in blossom:
        for k in range(5):
            a = math.radians(k * 72)
            s.append(circle(x + 5 * math.cos(a), y + 5 * math.sin(a), 4, C("pink"), stroke=C("pink_dark"), sw=1.2))
        s.append(circle(x, y, 2.5, C("yellow")))
    for x, y in sparkles:
        s.append(sparkle(x, y, 9, C("yellow")))
    return svg(220, 320, "".join(s), pivot=(0.5, 0))


def tree_orchard():
    fruit = [(80, 118, "orange"), (140, 98, "red"), (118, 160, "orange"), (58, 158, "red"), (162, 160, "orange"),
             (104, 60, "red"), (40, 120, "orange"), (180, 120, "red"), (90, 190, "red")]
    return _round_tree("green", "green_dark", fruit=fruit, blossom=[(130, 50), (70, 70), (150, 190)])


def tree_dusk():
    return _round_tree("blue", "blue_dark", trunk="brown_dark", trunk_dark="ink",
                       sparkles=[(40, 70), (190, 100), (120, 30), (60, 200), (170, 210)])


def _snow_on(cx, top, w):
    """A lump of snow sitting on a ledge `w` wide whose top is at `top`."""
    d = (f"M{cx-w/2} {top+6} Q{cx-w/2-4} {top-8} {cx-w/4} {top-10} Q{cx} {top-18} {cx+w/4} {top-10} "
         f"Q{cx+w/2+4} {top-8} {cx+w/2} {top+6} Q{cx+w/4} {top+12} {cx} {top+6} Q{cx-w/4} {top+12} {cx-w/2} {top+6} Z")
    return path(d, fill=C("grey"), stroke=C("grey"), sw=5) + path(d, fill=C("white"))


def tree_snow():
    s = [ellipse(110, 314, 70, 6, C("ink"), a=0.15)]
    s.append(rect(98, 250, 24, 66, C("brown"), stroke=C("brown_dark"), sw=5))
    tiers = [(250, 200, 96), (180, 160, 132), (110, 124, 178)]  # (base y, half width, top y) low to high
    tiers = [(262, 100, 170), (200, 80, 110), (140, 58, 40)]
    for base, hw, top in tiers:
        d = poly([(110 - hw, base), (110, top), (110 + hw, base)])
        s.append(path(d, fill=C("green_dark"), stroke=C("green_dark"), sw=8))
        s.append(path(d, fill=C("green")))
        # snow lying on each tier
        sd = (f"M{110 - hw * 0.95} {base - 4} Q{110 - hw * 0.6} {base - 18} {110 - hw * 0.35} {base - 8} "
              f"L110 {top + 6} L{110 + hw * 0.35} {base - 10} Q{110 + hw * 0.6} {base - 20} {110 + hw * 0.95} {base - 4} "
              f"Q{110 + hw * 0.5} {base + 6} 110 {base - 2} Q{110 - hw * 0.5} {base + 6} {110 - hw * 0.95} {base - 4} Z")
        s.append(path(sd, fill=C("grey"), stroke=C("grey"), sw=3, a=0.9))
        s.append(path(sd, fill=C("white")))
    s.append(_snow_on(110, 44, 34))
    s.append(ellipse(110, 312, 74, 9, C("white")))
    return svg(220, 320, "".join(s), pivot=(0.5, 0))


def rock_snow():
    d = "M14 84 Q6 60 26 44 Q38 14 70 18 Q104 10 118 40 Q138 56 128 84 Z"
    s = [ellipse(70, 85, 62, 4, C("ink"), a=0.15),
         path(d, fill=C("grey_dark"), stroke=C("grey_dark"), sw=6), path(d, fill=C("grey")),
         path("M24 84 Q60 64 126 80 L128 84 Z", fill=C("grey_dark"), a=0.35),
         path("M86 50 l8 10 l-4 10", stroke=C("grey_dark"), sw=2.4)]
    cap = "M22 48 Q30 14 70 16 Q106 8 120 42 Q112 52 100 44 Q88 54 74 44 Q60 56 46 46 Q34 56 22 48 Z"
    s.append(path(cap, fill=C("grey"), stroke=C("grey"), sw=4))
    s.append(path(cap, fill=C("white")))
    s.append(ellipse(70, 86, 66, 6, C("white")))
    return svg(140, 94, "".join(s), pivot=(0.5, 0))


def bush_snow():
    bumps = [(52, 78, 32), (95, 58, 40), (142, 66, 36), (172, 86, 24), (30, 94, 18)]
    s = [ellipse(100, 106, 86, 6, C("ink"), a=0.15)]
    s += [circle(x, y, r, C("green_dark"), stroke=C("green_dark"), sw=6) for x, y, r in bumps]
    s.append(rect(14, 82, 172, 26, C("green_dark"), rx=12, stroke=C("green_dark"), sw=6))
    s += [circle(x, y, r, C("green")) for x, y, r in bumps]
    s.append(rect(14, 82, 172, 26, C("green"), rx=12))
    s += [_snow_on(x, y - r * 0.75, r * 1.3) for x, y, r in bumps[:4]]
    s.append(rect(8, 100, 184, 10, C("white"), rx=5))
    return svg(200, 116, g("".join(s), transform="translate(0 2)"), pivot=(0.5, 0))


def snowman():
    s = [ellipse(60, 176, 50, 6, C("ink"), a=0.15)]
    for cx, cy, r in ((60, 138, 38), (60, 82, 28), (60, 40, 20)):
        s.append(circle(cx, cy, r, C("grey"), stroke=C("grey"), sw=6))
        s.append(circle(cx, cy, r, C("white")))
        s.append(circle(cx - r * 0.35, cy - r * 0.35, r * 0.25, C("sky_snow")))
    s.append(path("M34 66 Q60 76 86 66 L86 74 Q60 84 34 74 Z", fill=C("red"), stroke=C("red_dark"), sw=2.5))
    s.append(path("M76 70 l10 20 l8 -4 l-8 -16 Z", fill=C("red"), stroke=C("red_dark"), sw=2.5))
    s.append(path("M60 42 L84 46 L60 48 Z", fill=C("orange"), stroke=C("orange_dark"), sw=2))
    for x in (53, 67):
        s.append(circle(x, 34, 2.6, C("ink")))
    for y in (76, 92, 128, 148):
        s.append(circle(60, y, 3, C("charcoal")))
    s.append(path("M32 86 L8 70", stroke=C("brown_dark"), sw=4))
    s.append(path("M88 86 L112 68", stroke=C("brown_dark"), sw=4))
    s.append(rect(44, 14, 32, 8, C("charcoal"), rx=3))
    s.append(rect(48, 0, 24, 16, C("charcoal"), rx=3))
    return svg(120, 182, g("".join(s), transform="translate(0 2)"), pivot=(0.5, 0))


def bush_heather():
    bumps = [(52, 78, 32), (95, 58, 40), (142, 66, 36), (172, 86, 24), (30, 94, 18)]
    s = [ellipse(100, 106, 86, 6, C("ink"), a=0.15)]
    s += [circle(x, y, r, C("green_dark"), stroke=C("ink"), sw=4, a=1) for x, y, r in bumps]
    s.append(rect(14, 82, 172, 26, C("green_dark"), rx=12))
    rnd = random.Random(5)
    for x, y, r in bumps:
        for _ in range(int(r / 3)):
            a = rnd.uniform(0, 2 * math.pi)
            d = rnd.uniform(0, r * 0.8)
            px, py = x + d * math.cos(a), y + d * math.sin(a)
            c = "purple" if rnd.random() < 0.6 else "pink"
            s.append(circle(px, py, 5, C(c), stroke=C(c + "_dark"), sw=1.5))
    return svg(200, 116, g("".join(s), transform="translate(0 2)"), pivot=(0.5, 0))


def bush_dusk():
    bumps = [(52, 78, 32), (95, 58, 40), (142, 66, 36), (172, 86, 24), (30, 94, 18)]
    s = [ellipse(100, 106, 86, 6, C("ink"), a=0.15)]
    s += [circle(x, y, r, C("purple_dark"), stroke=C("purple_dark"), sw=6) for x, y, r in bumps]
    s.append(rect(14, 82, 172, 26, C("purple_dark"), rx=12, stroke=C("purple_dark"), sw=6))
    s += [circle(x, y, r, C("purple")) for x, y, r in bumps]
    s.append(rect(14, 82, 172, 26, C("purple"), rx=12))
    s += [circle(x - r * 0.3, y - r * 0.35, r * 0.35, C("blue"), a=0.35) for x, y, r in bumps[:4]]
    for x, y in ((70, 40), (130, 30), (178, 56), (30, 60)):
        s.append(sparkle(x, y, 8, C("yellow")))
    return svg(200, 116, g("".join(s), transform="translate(0 2)"), pivot=(0.5, 0))


def lantern_post():
    s = [ellipse(40, 246, 30, 4, C("ink"), a=0.15),
         rect(34, 60, 12, 186, C("charcoal"), stroke=C("ink"), sw=3),
         rect(24, 236, 32, 10, C("charcoal"), rx=3, stroke=C("ink"), sw=3),
         circle(40, 36, 34, C("yellow"), a=0.25),
         circle(40, 36, 22, C("yellow"), a=0.35),
         path("M26 22 L54 22 L50 54 L30 54 Z", fill=C("yellow"), stroke=C("ink"), sw=3),
         path("M22 22 L40 10 L58 22 Z", fill=C("charcoal"), stroke=C("ink"), sw=3),
         rect(28, 54, 24, 8, C("charcoal"), stroke=C("ink"), sw=3),
         ellipse(38, 32, 5, 9, "#ffffff", a=0.6)]
    return svg(80, 250, "".join(s), pivot=(0.5, 0))


def basket():
    s = [ellipse(60, 76, 54, 5, C("ink"), a=0.15)]
    for x, y, c in ((34, 34, "red"), (54, 28, "orange"), (76, 30, "red"), (92, 38, "orange"), (46, 40, "orange"), (70, 40, "red")):
        s.append(circle(x, y, 13, C(c), stroke=C(c + "_dark"), sw=2.5))
        s.append(circle(x - 4, y - 4, 3.5, "#ffffff", a=0.7))
    d = "M12 40 L108 40 L96 76 L24 76 Z"
    s.append(path(d, fill=C("brown"), stroke=C("brown_dark"), sw=5))
    for y in (50, 60, 70):
        s.append(line(18, y, 102, y, C("brown_dark"), 2.2, a=0.7))
    for x in (36, 60, 84):
        s.append(line(x, 42, x, 74, C("brown_dark"), 2.2, a=0.5))
    return svg(120, 82, "".join(s), pivot=(0.5, 0))


def hay_bale():
    s = [ellipse(70, 86, 64, 5, C("ink"), a=0.15),
         rect(8, 18, 124, 66, C("yellow"), rx=14, stroke=C("gold_dark"), sw=5)]
    for x in range(20, 130, 14):
        s.append(path(f"M{x} 24 q4 26 0 54", stroke=C("gold_dark"), sw=2, a=0.6))
    for x in (44, 96):
        s.append(rect(x - 4, 18, 8, 66, C("orange"), stroke=C("orange_dark"), sw=2))
    s.append(path("M20 28 H90", stroke="#ffffff", sw=4, a=0.4))
    return svg(140, 90, "".join(s), pivot=(0.5, 0))


def stone_blocks():
    s = [ellipse(90, 116, 86, 5, C("ink"), a=0.15)]
    for x, y, w, h in ((6, 62, 80, 54), (88, 62, 86, 54), (40, 10, 92, 52)):
        s.append(rect(x, y, w, h, C("orange"), rx=6, stroke=C("orange_dark"), sw=5))
        s.append(rect(x + 6, y + 6, w * 0.5, 6, C("cream"), rx=3, a=0.6))
        s.append(line(x + w * 0.6, y + h * 0.4, x + w * 0.8, y + h * 0.7, C("orange_dark"), 2.4))
    return svg(180, 122, "".join(s), pivot=(0.5, 0))


def quarry_face():
    """A tall cut face of sandstone, the quarry's wall at the edge of the level."""
    s = [ellipse(100, 336, 96, 5, C("ink"), a=0.15)]
    d = "M10 340 L18 120 L40 60 L70 20 L120 12 L150 50 L176 70 L190 160 L194 340 Z"
    s.append(path(d, fill=C("orange_dark"), stroke=C("orange_dark"), sw=8))
    s.append(path(d, fill=C("orange")))
    for y in (80, 140, 200, 260, 310):
        s.append(path(f"M16 {y} Q100 {y - 8} 192 {y + 4}", stroke=C("orange_dark"), sw=3, a=0.7))
    for x, y in ((60, 110), (130, 170), (80, 230), (150, 280), (110, 60)):
        s.append(line(x, y, x + 14, y + 22, C("orange_dark"), 2.4))
    s.append(path("M40 60 L70 20 L120 12", stroke=C("cream"), sw=6, a=0.6))
    s.append(path("M24 130 Q30 100 44 84", stroke="#ffffff", sw=5, a=0.35))
    puffs = [(40, 320, 20), (80, 326, 16), (160, 322, 18)]
    s += [circle(x, y, r, C("cream"), a=0.8) for x, y, r in puffs]
    return svg(200, 342, "".join(s), pivot=(0.5, 0))


def quarry_cart():
    s = [ellipse(80, 110, 76, 5, C("ink"), a=0.15)]
    for x, y, r in ((50, 30, 20), (80, 22, 24), (110, 32, 18)):
        s.append(circle(x, y, r, C("grey"), stroke=C("grey_dark"), sw=4))
        s.append(circle(x - r * 0.3, y - r * 0.3, r * 0.3, "#ffffff", a=0.5))
    d = "M14 36 L146 36 L134 88 L26 88 Z"
    s.append(path(d, fill=C("grey_dark"), stroke=C("charcoal"), sw=5))
    s.append(rect(20, 44, 120, 8, C("grey"), a=0.6))
    for x in (44, 116):
        s.append(circle(x, 94, 14, C("charcoal"), stroke=C("ink"), sw=4))
        s.append(circle(x, 94, 5, C("grey")))
    return svg(160, 114, "".join(s), pivot=(0.5, 0))


def dust():
    puffs = [(40, 40, 22), (74, 30, 28), (110, 40, 22), (90, 52, 18), (56, 54, 16)]
    s = [circle(x, y, r, C("cream"), a=0.75) for x, y, r in puffs]
    s += [circle(x - r * 0.3, y - r * 0.3, r * 0.4, "#ffffff", a=0.5) for x, y, r in puffs[:3]]
    return svg(150, 76, "".join(s), pivot=(0.5, 0))


SPRITES = {
    "ground_heath": ground_heath, "ground_meadow": ground_meadow, "ground_orchard": ground_orchard,
    "ground_quarry": ground_quarry, "ground_dusk": ground_dusk, "ground_snow": ground_snow,
    "tree_orchard": tree_orchard, "tree_dusk": tree_dusk, "tree_snow": tree_snow, "rock_snow": rock_snow,
    "bush_snow": bush_snow, "snowman": snowman, "bush_heather": bush_heather, "bush_dusk": bush_dusk,
    "lantern_post": lantern_post, "basket": basket, "hay_bale": hay_bale, "stone_blocks": stone_blocks,
    "quarry_cart": quarry_cart, "dust": dust, "quarry_face": quarry_face,
}


# ---- rooftops (a night over the town): tiles, chimneys, aerials, a moon -------

def ground_rooftops():
    """A run of slate tiles under a ridge, lit from above by the moon."""
    s = [rect(0, 0, 400, 100, C("charcoal"))]
    # rows of round-ended slates, each row half a slate along, 25 wide so the strip tiles
    for row, y in enumerate((22, 44, 66, 88)):
        off = 0 if row % 2 == 0 else 12.5
        for k in range(-1, 17):
            x = k * 25 + off
            tile = f"M{x} {y - 16} L{x + 25} {y - 16} L{x + 25} {y - 2} Q{x + 12.5} {y + 8} {x} {y - 2} Z"
            s.append(path(tile, fill=C("purple_dark" if (k + row) % 5 else "blue_dark"), stroke=C("ink"), sw=2))
            s.append(path(f"M{x + 4} {y - 12} L{x + 21} {y - 12}", stroke=C("grey_dark"), sw=2, a=0.35))
    # a band of shade under the ridge
    s.append(rect(0, 8, 400, 8, C("ink"), a=0.35))
    # the ridge cap, its round tiles catching the moonlight
    s.append(rect(0, 0, 400, 10, C("grey_dark")))
    for x in range(0, 400, 20):
        s.append(path(f"M{x} 10 Q{x + 10} -1 {x + 20} 10", fill=C("grey_dark"), stroke=C("ink"), sw=2))
        s.append(path(f"M{x + 5} 5 Q{x + 10} 2 {x + 15} 5", stroke=C("grey"), sw=2, a=0.6))
    s.append(rect(0, 0, 400, 2, C("grey"), a=0.7))
    return svg(400, 100, "".join(s))


def chimney_stack():
    """A tall brick stack with two pots and a thread of smoke."""
    s = [ellipse(110, 314, 70, 6, C("ink"), a=0.3)]
    s.append(rect(62, 110, 96, 206, C("red_dark"), stroke=C("ink"), sw=5))
    for i, y in enumerate(range(122, 316, 16)):
        s.append(line(64, y, 156, y, C("brown_dark"), 2.4, a=0.9))
        for x in range(70 + (i % 2) * 14, 156, 28):
            s.append(line(x, y - 16, x, y, C("brown_dark"), 2.2, a=0.9))
    s.append(rect(62, 110, 20, 206, C("ink"), a=0.3))          # the side away from the moon
    s.append(rect(142, 110, 10, 206, C("pink"), a=0.18))        # the moonlit edge
    s.append(rect(52, 96, 116, 18, C("charcoal"), rx=3, stroke=C("ink"), sw=5))
    s.append(rect(56, 98, 90, 4, C("grey"), a=0.5))
    for x, h in ((84, 40), (130, 30)):
        pot = f"M{x - 14} 96 L{x - 10} {96 - h} L{x + 10} {96 - h} L{x + 14} 96 Z"
        s.append(path(pot, fill=C("orange_dark"), stroke=C("ink"), sw=4))
        s.append(rect(x - 13, 96 - h - 8, 26, 9, C("orange_dark"), rx=2, stroke=C("ink"), sw=4))
        s.append(line(x + 4, 92, x + 5, 100 - h, C("orange"), 3, a=0.6))
    for k, (x, y, r) in enumerate(((86, 40, 10), (94, 24, 13), (86, 6, 9))):
        s.append(circle(x, y, r, C("grey"), a=0.35 - k * 0.08))
    return svg(220, 320, "".join(s), pivot=(0.5, 0))


def skylight():
    """A little dormer with its window lit: someone is still up."""
    s = [ellipse(100, 110, 80, 5, C("ink"), a=0.3)]
    s.append(rect(44, 44, 112, 68, C("charcoal"), stroke=C("ink"), sw=5))
    s.append(circle(100, 72, 34, C("yellow"), a=0.18))
    s.append(rect(70, 54, 60, 46, C("yellow"), rx=4, stroke=C("ink"), sw=5))
    s.append(rect(76, 60, 20, 14, C("cream"), a=0.7))
    s.append(line(100, 56, 100, 98, C("ink"), 4))
    s.append(line(72, 77, 128, 77, C("ink"), 4))
    s.append(path("M30 50 L100 8 L170 50 Z", fill=C("purple_dark"), stroke=C("ink"), sw=5))
    s.append(path("M48 42 L100 13 L130 30", stroke=C("grey_dark"), sw=4, a=0.6))
    s.append(rect(60, 100, 80, 8, C("grey_dark"), rx=2, stroke=C("ink"), sw=3))
    return svg(200, 116, "".join(s), pivot=(0.5, 0))


def roof_vent():
    """A round vent with a spinning cowl."""
    s = [ellipse(70, 88, 50, 4, C("ink"), a=0.3)]
    s.append(rect(56, 44, 28, 46, C("grey_dark"), stroke=C("ink"), sw=4))
    s.append(rect(74, 46, 6, 42, C("grey"), a=0.5))
    s.append(rect(44, 80, 52, 10, C("charcoal"), rx=3, stroke=C("ink"), sw=4))
    d = "M30 44 Q30 6 70 6 Q110 6 110 44 Z"
    s.append(path(d, fill=C("grey_dark"), stroke=C("ink"), sw=5))
    for x in (48, 70, 92):
        s.append(path(f"M{x} 42 Q{x - 6} 22 {x + 4} 10", stroke=C("ink"), sw=3, a=0.7))
    s.append(path("M44 22 Q56 10 72 10", stroke=C("grey"), sw=4, a=0.7))
    return svg(140, 94, "".join(s), pivot=(0.5, 0))


def tv_aerial():
    """A mast with its crossbars, and a red lamp winking on top."""
    s = [ellipse(80, 246, 26, 4, C("ink"), a=0.3),
         rect(68, 232, 24, 14, C("charcoal"), rx=3, stroke=C("ink"), sw=3),
         line(80, 236, 80, 30, C("ink"), 9), line(80, 236, 80, 30, C("grey_dark"), 4)]
    for y, w in ((60, 70), (96, 56), (130, 42)):
        s.append(line(80 - w, y, 80 + w, y, C("ink"), 7))
        s.append(line(80 - w, y, 80 + w, y, C("grey_dark"), 3))
        for k in range(-w, w + 1, 14):
            s.append(line(80 + k, y, 80 + k + 6, y - 12, C("ink"), 3.5))
    s.append(line(80, 150, 30, 236, C("ink"), 2.5, a=0.7))
    s.append(line(80, 150, 130, 236, C("ink"), 2.5, a=0.7))
    s.append(circle(80, 24, 14, C("red"), a=0.25))
    s.append(circle(80, 24, 6, C("red"), stroke=C("red_dark"), sw=2.5))
    return svg(160, 250, "".join(s), pivot=(0.5, 0))


def roof_cat():
    """A cat on the ridge, looking at the moon."""
    s = [ellipse(60, 88, 40, 4, C("ink"), a=0.3)]
    s.append(path("M84 84 Q118 80 108 50 Q102 36 94 44", stroke=C("ink"), sw=9))
    s.append(path("M30 86 Q22 50 44 38 Q66 30 80 46 Q92 66 86 86 Z", fill=C("ink"), stroke=C("ink"), sw=3))
    s.append(circle(58, 30, 20, C("ink")))
    s.append(path("M42 20 L40 0 L54 14 Z M62 12 L76 0 L76 20 Z", fill=C("ink")))
    for x in (51, 66):
        s.append(ellipse(x, 28, 4.5, 3.5, C("yellow")))
        s.append(ellipse(x + 1, 28, 1.4, 3, C("ink")))
    s.append(path("M48 44 Q58 40 70 44", stroke=C("charcoal"), sw=2.5))
    s.append(path("M40 50 Q36 66 40 80", stroke=C("charcoal"), sw=3, a=0.8))
    return svg(120, 92, "".join(s), pivot=(0.5, 0))


def moon_night():
    """The moon, its glow and a few stars round it."""
    s = [circle(200, 110, 96, C("yellow"), a=0.1), circle(200, 110, 74, C("yellow"), a=0.16),
         circle(200, 110, 56, C("cream"), stroke=C("yellow"), sw=5)]
    for x, y, r in ((180, 92, 11), (222, 126, 8), (196, 138, 6), (226, 92, 5)):
        s.append(circle(x, y, r, C("yellow"), a=0.45))
    s.append(path("M168 76 Q184 62 206 62", stroke="#ffffff", sw=7, a=0.7))
    for x, y, r in ((40, 40, 9), (86, 170, 6), (330, 50, 8), (364, 180, 6), (290, 200, 5), (24, 190, 5)):
        s.append(sparkle(x, y, r, C("cream"), a=0.9))
    return svg(400, 230, "".join(s))


SPRITES.update({
    "ground_rooftops": ground_rooftops, "chimney_stack": chimney_stack, "skylight": skylight,
    "roof_vent": roof_vent, "tv_aerial": tv_aerial, "roof_cat": roof_cat, "moon_night": moon_night,
})


def night_sky():
    """The sky behind the rooftops: deep at the top, a glow of town lights low down, a few stars, and a bank of
    moonlit cloud where the level's title is written, so the title reads on it."""
    W, H = 1600, 2200
    defs = lingrad("nightsky", [(0, "ink"), (0.55, "charcoal"), (0.85, "purple_dark"), (1, "blue_dark")])
    s = [rect(0, 0, W, H, "url(#nightsky)")]
    rnd = random.Random(17)
    for _ in range(46):
        x, y = rnd.uniform(20, W - 20), rnd.uniform(380, 1500)
        s.append(sparkle(x, y, rnd.uniform(4, 10), C("cream"), a=rnd.uniform(0.35, 0.85)))
    # far roofs against the glow, a few windows still lit
    d = "M0 2200 L0 1760 "
    x = 0
    while x < W:
        w = rnd.uniform(90, 170)
        top = rnd.uniform(1680, 1800)
        d += f"L{x:.0f} {top:.0f} L{x + w / 2:.0f} {top - 50:.0f} L{x + w:.0f} {top:.0f} "
        x += w
    d += f"L{W} 2200 Z"
    s.append(path(d, fill=C("ink"), a=0.55))
    for _ in range(22):
        s.append(rect(rnd.uniform(30, W - 50), rnd.uniform(1790, 1900), 14, 18, C("yellow"), rx=2, a=0.5))
    # the bank of cloud under the title
    puffs = [(x + 150, y, r) for x, y, r in ((380, 270, 70), (470, 240, 90), (590, 225, 100), (720, 235, 95),
                                              (840, 255, 80), (930, 280, 60), (520, 300, 70), (780, 300, 70))]
    s += [circle(x, y, r, C("grey"), a=0.9) for x, y, r in puffs]
    s.append(rect(480, 260, 660, 80, C("grey"), rx=40, a=0.9))
    s += [circle(x - r * 0.2, y - r * 0.3, r * 0.7, C("cream"), a=0.9) for x, y, r in puffs[:6]]
    s.append(rect(510, 250, 600, 62, C("cream"), rx=31, a=0.9))
    return svg(W, H, "".join(s), defs=defs)


SPRITES["night_sky"] = night_sky


def chimney_bricks():
    """The brick of a chimney stack that something stands on, the size of the level's wall piece (1 x 4)."""
    W, H = 100, 400
    s = [rect(0, 0, W, H, C("brown_dark"))]
    for row in range(20):
        y = row * 20
        off = 0 if row % 2 == 0 else -24
        for k in range(3):
            x = off + k * 48
            s.append(rect(x + 2, y + 2, 44, 16, C("red_dark"), rx=3))
            s.append(rect(x + 5, y + 4, 18, 3, C("pink"), rx=1.5, a=0.25))
    s.append(rect(0, 0, 16, H, C("ink"), a=0.3))
    s.append(rect(W - 10, 0, 6, H, C("pink"), a=0.15))
    s.append(rect(0, 0, 4, H, C("ink")))
    s.append(rect(W - 4, 0, 4, H, C("ink")))
    return svg(W, H, "".join(s))


def roof_ledge():
    """A flat bit of roof, lead over a gutter, the size of the level's platform (3 x 0.5)."""
    W, H = 300, 50
    s = [rect(4, 8, 292, 38, C("ink"), rx=8, a=0.3),
         rect(4, 4, 292, 38, C("charcoal"), rx=8, stroke=C("ink"), sw=5),
         rect(4, 4, 292, 10, C("grey_dark"), rx=5),
         path("M20 9 H200", stroke=C("grey"), sw=3, a=0.6),
         rect(4, 30, 292, 12, C("ink"), rx=6, a=0.35)]
    for x in (75, 150, 225):
        s.append(line(x, 14, x, 40, C("ink"), 2.5, a=0.7))
    return svg(W, H, "".join(s))


SPRITES["chimney_bricks"] = chimney_bricks
SPRITES["roof_ledge"] = roof_ledge


def generate():
    import looks_canyon
    looks_canyon.generate()
    for name, fn in SPRITES.items():
        write("Sprites/Level/Looks/" + name + ".svg", fn())
    import looks_harbour
    looks_harbour.generate()


if __name__ == "__main__":
    generate()
