"""Reward screens: the daily calendar's day cards and marks, the lucky wheel (wheel,
pointer, hub, bulbs, rays) and a few prize pictures."""
import math
from svgkit import (C, D, f, svg, write, circle, ellipse, rect, path, line, poly, star, star_pts, sparkle,
                    lingrad, radgrad, g)

# Section colours of the wheel, in section order: hint, coins, power-up, skin.
WHEEL_COLOURS = ["green", "yellow", "blue", "purple"]


def day_card(kind):
    """A nine-sliced card for one calendar day: today (bright), claimed (calm) or locked."""
    fill, inner, glow = {"today": ("orange", "yellow", True),
                         "claimed": ("green", "cream", False),
                         "locked": ("grey", "white", False)}[kind]
    defs = lingrad("cg", [(0, inner), (1, fill, 0.55 if kind != "locked" else 0.35)])
    s = [rect(6, 14, 228, 260, C("ink"), rx=34, a=0.22),
         rect(6, 6, 228, 260, C(fill), rx=34, stroke=D(fill), sw=7),
         rect(20, 20, 200, 232, "url(#cg)", rx=24),
         rect(30, 24, 180, 16, "#ffffff", rx=8, a=0.45)]
    if glow:
        s += [sparkle(200, 42, 14, C("white"), a=0.9), sparkle(36, 236, 10, C("white"), a=0.7)]
    return svg(240, 280, "".join(s), defs=defs, border=(60, 60, 60, 60))


def check_mark():
    s = [circle(50, 54, 42, C("green_dark")), circle(50, 50, 42, C("green"), stroke=C("green_dark"), sw=6),
         path("M28 52 L44 68 L74 34", stroke=C("green_dark"), sw=20),
         path("M28 52 L44 68 L74 34", stroke="#ffffff", sw=11),
         path("M22 36 A32 32 0 0 1 40 16", stroke="#ffffff", sw=5, a=0.5)]
    return svg(100, 100, "".join(s))


def glow():
    defs = radgrad("gl", [(0, "white", 0.95), (0.35, "yellow", 0.7), (0.7, "orange", 0.25), (1, "orange", 0)])
    rays = "".join(path(poly([(150, 150), (150 + 150 * math.cos(math.radians(a - 7)), 150 + 150 * math.sin(math.radians(a - 7))),
                                (150 + 150 * math.cos(math.radians(a + 7)), 150 + 150 * math.sin(math.radians(a + 7)))]),
                        fill=C("yellow"), a=0.25) for a in range(0, 360, 30))
    return svg(300, 300, rays + circle(150, 150, 150, "url(#gl)"), defs=defs)


def rays():
    """A sunburst behind a prize."""
    s = []
    for i in range(16):
        a0, a1 = math.radians(i * 22.5 - 6), math.radians(i * 22.5 + 6)
        col = "yellow" if i % 2 == 0 else "orange"
        s.append(path(poly([(300, 300), (300 + 300 * math.cos(a0), 300 + 300 * math.sin(a0)),
                            (300 + 300 * math.cos(a1), 300 + 300 * math.sin(a1))]), fill=C(col), a=0.55))
    defs = radgrad("rg", [(0, "white", 0.9), (0.3, "yellow", 0.5), (1, "yellow", 0)])
    s.append(circle(300, 300, 300, "url(#rg)"))
    return svg(600, 600, "".join(s), defs=defs)


def coin_pile():
    s = [ellipse(100, 176, 84, 16, C("ink"), a=0.2)]
    for cx, cy in [(60, 150), (140, 150), (100, 160), (80, 120), (122, 118), (100, 86)]:
        s += [ellipse(cx, cy + 6, 36, 20, C("gold_dark")),
              ellipse(cx, cy, 36, 20, C("yellow"), stroke=C("gold_dark"), sw=5),
              ellipse(cx, cy, 22, 11, "none", extra=f' stroke="{C("gold_dark")}" stroke-width="3" opacity="0.5"'),
              path(f"M{f(cx - 22)} {f(cy - 6)} Q{f(cx - 10)} {f(cy - 16)} {f(cx + 6)} {f(cy - 16)}", stroke="#ffffff",
                   sw=4, a=0.6)]
    s += [sparkle(150, 60, 16, C("white")), sparkle(46, 84, 10, C("white"), a=0.8)]
    return svg(200, 200, "".join(s))


def chest():
    s = [ellipse(120, 214, 100, 16, C("ink"), a=0.22),
         # the open lid, tipped back
         path("M34 96 Q120 20 206 96 L206 108 L34 108 Z", fill=C("brown"), stroke=C("brown_dark"), sw=7),
         path("M58 96 Q120 44 182 96", stroke=C("yellow"), sw=9),
         # gold spilling out
         ellipse(120, 112, 84, 22, C("yellow"), stroke=C("gold_dark"), sw=5)]
    for cx, cy in [(78, 104), (112, 96), (150, 102), (96, 114), (138, 116), (170, 112)]:
        s.append(circle(cx, cy, 13, C("yellow"), stroke=C("gold_dark"), sw=4))
    s += [rect(30, 112, 180, 92, C("brown"), rx=14, stroke=C("brown_dark"), sw=7),
          rect(30, 112, 180, 22, C("brown_dark"), rx=8, a=0.35),
          rect(52, 112, 18, 92, C("yellow"), stroke=C("gold_dark"), sw=4),
          rect(170, 112, 18, 92, C("yellow"), stroke=C("gold_dark"), sw=4),
          rect(102, 136, 36, 40, C("yellow"), rx=8, stroke=C("gold_dark"), sw=5),
          circle(120, 152, 6, C("brown_dark")),
          sparkle(196, 54, 18, C("white")), sparkle(44, 66, 12, C("white"), a=0.85),
          sparkle(120, 40, 10, C("white"), a=0.8)]
    return svg(240, 240, "".join(s))


def notify_badge():
    s = [circle(50, 54, 40, C("red_dark")), circle(50, 50, 40, C("red"), stroke=C("red_dark"), sw=6),
         rect(42, 22, 16, 36, "#ffffff", rx=8), circle(50, 72, 8.5, "#ffffff"),
         path("M24 36 A30 30 0 0 1 40 18", stroke="#ffffff", sw=5, a=0.5)]
    return svg(100, 100, "".join(s))


def wheel():
    """Four sections; section i is centred i x 90 degrees clockwise from the top, so
    turning the wheel anticlockwise by i x 90 brings it under the pointer."""
    cx = cy = 400
    r = 340
    s = [circle(cx, cy + 14, 392, C("ink"), a=0.25),
         circle(cx, cy, 390, C("red"), stroke=C("red_dark"), sw=10),
         circle(cx, cy, 372, C("red_dark"), a=0.35)]
    for i, col in enumerate(WHEEL_COLOURS):
        centre = -90 + 90 * i  # SVG angles run clockwise from +x
        a0, a1 = math.radians(centre - 45), math.radians(centre + 45)
        p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
        p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
        s.append(path(f"M{cx} {cy} L{f(p0[0])} {f(p0[1])} A{r} {r} 0 0 1 {f(p1[0])} {f(p1[1])} Z", fill=C(col)))
        # a lighter band inside each section
        ri = r * 0.62
        q0 = (cx + ri * math.cos(a0), cy + ri * math.sin(a0))
        q1 = (cx + ri * math.cos(a1), cy + ri * math.sin(a1))
        s.append(path(f"M{cx} {cy} L{f(q0[0])} {f(q0[1])} A{f(ri)} {f(ri)} 0 0 1 {f(q1[0])} {f(q1[1])} Z",
                      fill="#ffffff", a=0.16))
        # sparkle dots along the outer edge of the section
        for k in (-25, 25):
            a = math.radians(centre + k)
            s.append(circle(cx + r * 0.86 * math.cos(a), cy + r * 0.86 * math.sin(a), 7, "#ffffff", a=0.5))
    for i in range(4):  # white dividers between the sections
        a = math.radians(-45 + 90 * i)
        s.append(line(cx, cy, cx + r * math.cos(a), cy + r * math.sin(a), "#ffffff", 10))
    s.append(circle(cx, cy, r, "none", extra=f' stroke="{C("gold_dark")}" stroke-width="14"'))
    s.append(circle(cx, cy, r - 7, "none", extra=f' stroke="{C("yellow")}" stroke-width="6"'))
    for i in range(16):  # the pegs the pointer clicks over
        a = math.radians(-90 + 22.5 * i + 11.25)
        px, py = cx + (r + 2) * math.cos(a), cy + (r + 2) * math.sin(a)
        s += [circle(px, py + 3, 11, C("ink"), a=0.3), circle(px, py, 10, C("white"), stroke=C("grey_dark"), sw=4)]
    return svg(800, 800, "".join(s))


def wheel_hub():
    s = [circle(80, 86, 70, C("ink"), a=0.25), circle(80, 80, 70, C("yellow"), stroke=C("gold_dark"), sw=8),
         circle(80, 80, 50, C("orange"), stroke=C("gold_dark"), sw=5),
         star(80, 82, 36, C("yellow"), stroke=C("gold_dark"), sw=4),
         path("M40 56 A48 48 0 0 1 66 34", stroke="#ffffff", sw=7, a=0.6)]
    return svg(160, 160, "".join(s))


def wheel_pointer():
    """Points down; it pivots on the pin near its top."""
    d = "M60 150 L18 62 A46 46 0 1 1 102 62 Z"
    s = [path(d, fill=C("red_dark"), stroke=C("red_dark"), sw=10, extra=' transform="translate(0 5)"'),
         path(d, fill=C("red"), stroke=C("red_dark"), sw=7),
         path("M60 132 L34 70", stroke="#ffffff", sw=6, a=0.35),
         circle(60, 46, 18, C("yellow"), stroke=C("gold_dark"), sw=6),
         circle(54, 40, 5, "#ffffff", a=0.7)]
    return svg(120, 160, "".join(s), pivot=(0.5, 0.71))


def wheel_bulb():
    defs = radgrad("bl", [(0, "white"), (0.5, "yellow"), (1, "orange")])
    s = [circle(20, 20, 18, C("yellow"), a=0.35), circle(20, 20, 12, "url(#bl)", stroke=C("gold_dark"), sw=3),
         circle(16, 16, 4, "#ffffff", a=0.9)]
    return svg(40, 40, "".join(s), defs=defs)


def wheel_stand():
    s = [path("M140 20 L220 240 L60 240 Z", fill=C("purple"), stroke=C("purple_dark"), sw=8),
         path("M140 20 L160 240 L120 240 Z", fill="#ffffff", a=0.18),
         rect(20, 226, 240, 40, C("purple_dark"), rx=20), rect(20, 220, 240, 36, C("purple"), rx=18,
                                                                stroke=C("purple_dark"), sw=6),
         rect(44, 226, 190, 8, "#ffffff", rx=4, a=0.35)]
    return svg(280, 270, "".join(s))


def generate():
    for kind in ("today", "claimed", "locked"):
        write(f"UI/daily_cell_{kind}.svg", day_card(kind))
    items = {"icon_check": check_mark, "glow": glow, "rays": rays, "coin_pile": coin_pile, "chest": chest,
             "notify_badge": notify_badge, "wheel": wheel, "wheel_hub": wheel_hub, "wheel_pointer": wheel_pointer,
             "wheel_bulb": wheel_bulb, "wheel_stand": wheel_stand}
    for name, fn in items.items():
        write(f"UI/{name}.svg", fn())
