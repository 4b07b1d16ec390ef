"""Special level cards (1..10) and level icon thumbnails (1..12), 200x200."""
import math
import random
from svgkit import (C, D, f, svg, write, circle, ellipse, rect, path, line, poly, star, star_pts, sparkle,
                    lingrad, radgrad, g)

SKY = ["sky_city", "sky_jungle", "sky_mountain", "sky_snow", "sky_park", "sky_purple", "sky_horror", "sky_none"]


def frame(fill_id, outer, dark):
    return (rect(6, 6, 188, 188, C(dark), rx=30, stroke=C(dark), sw=6) +
            rect(6, 6, 188, 188, C(outer), rx=30) +
            rect(16, 16, 168, 168, f"url(#{fill_id})", rx=22))


def mini_char(x, y, hands, body_col="blue", k=1.0):
    """A tiny version of the hanging character: two arms up to the nodes."""
    s = ""
    for hx, hy in hands:
        s += line(x, y, hx, hy, C("skin_dark"), 9 * k) + line(x, y, hx, hy, C("skin"), 5.5 * k)
    for hx, hy in hands:
        s += circle(hx, hy, 6 * k, C("skin"), stroke=C("skin_dark"), sw=2.5 * k)
    s += line(x - 6 * k, y + 14 * k, x - 8 * k, y + 26 * k, C("skin_dark"), 6 * k)
    s += line(x + 6 * k, y + 14 * k, x + 8 * k, y + 26 * k, C("skin_dark"), 6 * k)
    s += ellipse(x, y + 6 * k, 14 * k, 16 * k, C(body_col), stroke=D(body_col), sw=3 * k)
    s += circle(x, y - 16 * k, 12 * k, C("skin"), stroke=C("skin_dark"), sw=3 * k)
    s += circle(x - 4 * k, y - 17 * k, 2 * k, C("ink")) + circle(x + 4 * k, y - 17 * k, 2 * k, C("ink"))
    s += path(f"M{f(x-4*k)} {f(y-11*k)} q{f(4*k)} {f(3*k)} {f(8*k)} 0", stroke=C("ink"), sw=1.6 * k)
    return s


def node(x, y, r=8):
    return circle(x, y, r, C("blue"), stroke=C("blue_dark"), sw=3) + circle(x, y, r * 0.45, C("blue_dark"))


def finish(x, y, r=10):
    return (line(x, y - r, x + 3, y - r - 18, C("brown_dark"), 3) +
            path(f"M{f(x+3)} {f(y-r-18)} l16 4 l-15 6 Z", fill=C("red"), stroke=C("red_dark"), sw=2) +
            circle(x, y, r, C("yellow"), stroke=C("gold_dark"), sw=3) + star(x, y + 0.5, r * 0.6, C("white")))


def coin(x, y, r=6):
    return circle(x, y, r, C("yellow"), stroke=C("gold_dark"), sw=2.2) + circle(x - r * 0.3, y - r * 0.3, r * 0.3, "#ffffff", a=0.7)


def saw(x, y, r):
    pts = []
    for i in range(24):
        a = math.radians(i * 15)
        rr = r if i % 2 == 0 else r * 0.78
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return (path(poly(pts), fill=C("grey"), stroke=C("grey_dark"), sw=3) + circle(x, y, r * 0.35, C("grey_dark")) +
            circle(x, y, r * 0.15, C("grey")))


def emblem(n):
    """The big picture of special level n."""
    cx, cy = 100, 96
    if n == 1:
        return saw(cx, cy, 46) + path("M70 70 A40 40 0 0 1 96 58", stroke="#ffffff", sw=5, a=0.6)
    if n == 2:
        return (circle(cx - 4, cy + 8, 40, C("charcoal"), stroke=C("ink"), sw=5) +
                rect(cx + 14, cy - 40, 22, 18, C("grey"), rx=4, stroke=C("grey_dark"), sw=3, extra=' transform="rotate(35 125 65)"') +
                path(f"M{cx+34} {cy-42} q10 -14 22 -8", stroke=C("brown"), sw=4) + sparkle(cx + 58, cy - 52, 14, C("yellow")) +
                ellipse(cx - 20, cy - 10, 10, 6, "#ffffff", a=0.35, extra=' transform="rotate(-35 80 86)"'))
    if n == 3:
        s = ""
        for y, c in ((70, "red"), (100, "red"), (130, "red")):
            s += rect(30, y - 7, 140, 14, C(c), rx=7, a=0.35) + rect(30, y - 3, 140, 6, C("white"), rx=3, a=0.9)
        s += rect(20, 50, 18, 100, C("grey"), rx=6, stroke=C("grey_dark"), sw=3)
        s += rect(162, 50, 18, 100, C("grey"), rx=6, stroke=C("grey_dark"), sw=3)
        return s
    if n == 4:
        d1 = "M100 150 C60 150 50 120 62 96 C70 110 78 108 76 92 C74 70 90 56 100 40 C104 62 124 70 122 96 C130 90 132 82 132 76 C150 100 146 150 100 150 Z"
        d2 = "M100 148 C80 148 74 130 82 114 C88 122 94 118 92 106 C100 112 112 120 114 132 C118 126 120 122 120 118 C128 132 122 148 100 148 Z"
        return path(d1, fill=C("orange"), stroke=C("orange_dark"), sw=5) + path(d2, fill=C("yellow"))
    if n == 5:
        s = path("M60 150 H140", stroke=C("grey_dark"), sw=10)
        pts = [(100 + (28 if i % 2 else -28), 140 - i * 12) for i in range(7)]
        s += path(poly(pts, False), stroke=C("grey_dark"), sw=9) + path(poly(pts, False), stroke=C("grey"), sw=5)
        s += rect(58, 50, 84, 14, C("red"), rx=7, stroke=C("red_dark"), sw=4)
        return s
    if n == 6:
        return (path("M100 128 q-6 14 4 30", stroke=C("grey_dark"), sw=2.5) +
                ellipse(100, 84, 36, 44, C("pink"), stroke=C("pink_dark"), sw=5) +
                path("M94 128 L100 122 L106 128 Z", fill=C("pink_dark")) +
                ellipse(86, 68, 8, 14, "#ffffff", a=0.5, extra=' transform="rotate(20 86 68)"'))
    if n == 7:
        return "".join(coin(x, y, 18) for x, y in ((72, 120), (128, 120), (100, 124), (86, 94), (114, 94), (100, 66)))
    if n == 8:
        pts = [(60, 80), (80, 56), (120, 56), (140, 80), (100, 140)]
        return (path(poly(pts), fill=C("blue"), stroke=C("blue_dark"), sw=5) +
                path(poly([(60, 80), (140, 80)], False), stroke=C("blue_dark"), sw=3) +
                path(poly([(80, 56), (90, 80), (100, 140), (110, 80), (120, 56)], False), stroke=C("blue_dark"), sw=3) +
                path(poly([(80, 56), (90, 80), (60, 80)]), fill="#ffffff", a=0.45) + sparkle(136, 54, 12, C("white")))
    if n == 9:
        return (path("M118 46 a48 48 0 1 0 30 84 a38 38 0 1 1 -30 -84 Z", fill=C("yellow"), stroke=C("gold_dark"), sw=5) +
                star(60, 62, 9, C("white")) + star(150, 60, 6, C("white")) + star(70, 140, 6, C("white")))
    # 10: crown
    pts = [(52, 128), (46, 66), (76, 94), (100, 54), (124, 94), (154, 66), (148, 128)]
    return (path(poly(pts), fill=C("yellow"), stroke=C("gold_dark"), sw=5) +
            rect(50, 122, 100, 20, C("yellow"), rx=6, stroke=C("gold_dark"), sw=5) +
            circle(100, 132, 6, C("red")) + circle(74, 132, 5, C("blue")) + circle(126, 132, 5, C("green")) +
            circle(46, 66, 6, C("yellow"), stroke=C("gold_dark"), sw=3) + circle(100, 54, 6, C("yellow"), stroke=C("gold_dark"), sw=3) +
            circle(154, 66, 6, C("yellow"), stroke=C("gold_dark"), sw=3))


SPECIAL_BG = ["purple", "blue", "red", "orange", "green", "pink", "yellow", "blue", "purple", "red"]


def special(n):
    bg = SPECIAL_BG[n - 1]
    defs = lingrad("bg", [(0, "white", 0.9), (1, bg, 0.55)])
    defs += radgrad("glow", [(0, "white", 0.9), (1, "white", 0)])
    s = [frame("bg", "purple", "purple_dark"),
         circle(100, 96, 70, "url(#glow)"),
         g("".join(g(path("M100 96 L92 20 L108 20 Z", fill=C("white")), transform=f"rotate({k*30} 100 96)") for k in range(12)), a=0.25),
         emblem(n),
         # the gold corner ribbon marks it as special
         path("M6 54 L54 6 L82 6 L6 82 Z", fill=C("yellow"), stroke=C("gold_dark"), sw=3),
         star(34, 34, 9, C("white"), stroke=C("gold_dark"), sw=1.5),
         ]
    for i in range(3):
        x = 70 + i * 30
        s.append(star(x, 172, 11, C("yellow") if i < 1 + (n % 3) else C("grey"), stroke=C("gold_dark"), sw=2.5))
    s.append(path("M40 16 H160", stroke="#ffffff", sw=4, a=0.5))
    return svg(200, 200, "".join(s), defs=defs)


def level_icon(n):
    rnd = random.Random(100 + n)
    skyc = SKY[(n - 1) % len(SKY)]
    dark_sky = skyc == "sky_horror"
    defs = lingrad("bg", [(0, skyc), (1, "white" if not dark_sky else "red_dark")])
    s = [frame("bg", "white", "grey_dark")]
    inner = []
    # clouds
    for _ in range(2):
        x, y = rnd.uniform(40, 160), rnd.uniform(34, 70)
        inner.append(g(circle(x, y, 10, C("white")) + circle(x + 12, y - 4, 13, C("white")) + circle(x + 26, y, 9, C("white")) +
                       rect(x - 6, y, 40, 9, C("white"), rx=4.5), a=0.85 if not dark_sky else 0.2))
    # ground or platform
    kind = n % 3
    if kind == 0:
        inner.append(rect(16, 150, 168, 40, C("brown")) + rect(16, 146, 168, 12, C("green"), stroke=C("green_dark"), sw=2))
    elif kind == 1:
        inner.append(rect(30, 156, 80, 14, C("brown"), rx=7, stroke=C("brown_dark"), sw=3))
        inner.append(rect(120, 140, 60, 14, C("brown"), rx=7, stroke=C("brown_dark"), sw=3))
    else:
        inner.append(rect(16, 160, 168, 30, C("grey"), stroke=C("grey_dark"), sw=2))
        inner.append(rect(16, 40, 18, 120, C("grey"), stroke=C("grey_dark"), sw=2))
    # nodes: two held, one or two free, and the finish
    lx, rx_ = rnd.uniform(40, 70), rnd.uniform(80, 110)
    ly, ry = rnd.uniform(46, 70), rnd.uniform(46, 70)
    fx, fy = rnd.uniform(140, 168), rnd.uniform(44, 100)
    free = [(rnd.uniform(110, 140), rnd.uniform(90, 120))]
    for x, y in free:
        inner.append(node(x, y))
    inner.append(finish(fx, fy))
    if n % 4 == 1:
        inner.append(saw(rnd.uniform(120, 160), 132, 14))
    elif n % 4 == 2:
        inner.append(rect(116, 118, 60, 5, C("red"), rx=2.5) + rect(116, 119, 60, 2, C("white"), rx=1))
    for k in range(3):
        inner.append(coin(rnd.uniform(40, 160), rnd.uniform(100, 136), 5.5))
    inner.append(node(lx, ly))
    inner.append(node(rx_, ry))
    body_col = ["blue", "red", "green", "purple", "orange", "pink"][n % 6]
    inner.append(mini_char((lx + rx_) / 2, max(ly, ry) + 38, [(lx, ly), (rx_, ry)], body_col, 0.9))
    defs += '<clipPath id="cl"><rect x="16" y="16" width="168" height="168" rx="22"/></clipPath>'
    s.append(f'<g clip-path="url(#cl)">{"".join(inner)}</g>')
    s.append(path("M40 11 H160", stroke="#ffffff", sw=3, a=0.6))
    return svg(200, 200, "".join(s), defs=defs)


# The cards of the special levels that ship are drawn with their levels
# (tools/levels/special_cards.py), each with its level's own emblem.
SHIPPED_SPECIALS = {2, 5, 8}


def generate():
    for n in range(1, 11):
        if n not in SHIPPED_SPECIALS:
            write(f"SpecialLevels/{n}.svg", special(n))
    for n in range(1, 13):
        write(f"IconLevels/{n}.svg", level_icon(n))
