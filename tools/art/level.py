"""Level furniture: nodes, markers, finish, ground, wall, platform, decor."""
import math
import random
from svgkit import (C, D, f, svg, write, circle, ellipse, rect, path, line, poly, star, sparkle,
                    lingrad, radgrad, g)


def free_node():
    s = [circle(25, 26.5, 20, C("ink"), a=0.18),
         circle(25, 25, 19, C("blue_dark"), stroke=C("blue_dark"), sw=5),
         circle(25, 25, 19, C("blue")),
         circle(25, 25, 10.5, C("blue_dark")),
         circle(25, 25, 7.5, C("grey"), stroke=C("grey_dark"), sw=2),
         line(21.5, 25, 28.5, 25, C("grey_dark"), 2),
         path("M12 20 A14 14 0 0 1 22 11", stroke="#ffffff", sw=3.2, a=0.6),
         circle(33, 13.5, 1.8, "#ffffff", a=0.6)]
    return svg(50, 50, "".join(s))


def node_marker():
    s = [circle(35, 35, 27, "none", extra=f' stroke="{C("white")}" stroke-width="7" opacity="0.55"'),
         circle(35, 35, 27, "none", extra=f' stroke="{C("green")}" stroke-width="3.5" stroke-dasharray="9 5.1"')]
    for k in range(4):
        a = k * 90
        tri = path(poly([(35, 11), (41, 2.5), (29, 2.5)]), fill=C("green"), stroke=C("green_dark"), sw=2)
        s.append(g(tri, transform=f"rotate({a} 35 35)"))
    return svg(70, 70, "".join(s))


def focus_highlight():
    defs = radgrad("gl", [(0, "yellow", 0), (0.45, "yellow", 0), (0.62, "yellow", 0.55), (0.78, "white", 0.45),
                          (1, "yellow", 0)])
    s = [circle(50, 50, 50, "url(#gl)"),
         circle(50, 50, 31, "none", extra=f' stroke="{C("yellow")}" stroke-width="5"'),
         circle(50, 50, 31, "none", extra=f' stroke="{C("white")}" stroke-width="2" opacity="0.9"')]
    for k in range(8):
        s.append(g(sparkle(50, 8, 4.5 if k % 2 else 3, C("white")), transform=f"rotate({k*45} 50 50)"))
    return svg(100, 100, "".join(s), defs=defs)


def finish_node():
    s = []
    # flag on a little pole above the peg, leaning right
    s.append(line(40, 22, 44, 7, C("brown_dark"), 5))
    s.append(line(40, 22, 44, 7, C("brown"), 2.4))
    s.append(path("M44 7 L72 12 L46 22 Z", fill=C("red_dark"), stroke=C("red_dark"), sw=4))
    s.append(path("M44 7 L72 12 L46 22 Z", fill=C("red")))
    s.append(path("M47 10 L60 12", stroke="#ffffff", sw=2, a=0.6))
    s.append(circle(44, 5.5, 3, C("yellow"), stroke=C("gold_dark"), sw=1.6))
    # golden peg
    s.append(circle(40, 42, 23, C("ink"), a=0.18))
    s.append(circle(40, 40, 22, C("gold_dark"), stroke=C("gold_dark"), sw=5))
    s.append(circle(40, 40, 22, C("yellow")))
    s.append(circle(40, 40, 15, C("orange"), a=0.55))
    s.append(star(40, 41, 12, C("white"), stroke=C("gold_dark"), sw=2))
    s.append(path("M24 34 A17 17 0 0 1 33 23", stroke="#ffffff", sw=3.4, a=0.65))
    s.append(sparkle(62, 60, 5, C("white")))
    s.append(sparkle(17, 62, 3.5, C("white")))
    return svg(80, 80, "".join(s))


def finish_area():
    defs = (lingrad("up", [(0, "yellow", 0), (0.7, "yellow", 0.25), (1, "yellow", 0.45)]) +
            lingrad("pad", [(0, "yellow"), (1, "orange")]))
    s = [path("M20 80 L40 6 L260 6 L280 80 Z", fill="url(#up)"),
         ellipse(150, 66, 140, 13, C("gold_dark"), stroke=C("gold_dark"), sw=4),
         ellipse(150, 66, 140, 13, "url(#pad)"),
         ellipse(150, 63, 118, 7, "#ffffff", a=0.45)]
    for x in (80, 150, 220):
        s.append(path(f"M{x-12} 30 L{x} 42 L{x+12} 30", stroke=C("gold_dark"), sw=8, a=0.8))
        s.append(path(f"M{x-12} 30 L{x} 42 L{x+12} 30", stroke=C("yellow"), sw=4.5))
        s.append(path(f"M{x-12} 14 L{x} 26 L{x+12} 14", stroke=C("gold_dark"), sw=8, a=0.4))
        s.append(path(f"M{x-12} 14 L{x} 26 L{x+12} 14", stroke=C("yellow"), sw=4.5, a=0.6))
    for x, y, r in ((40, 40, 5), (262, 34, 6), (115, 14, 4), (190, 20, 4.5)):
        s.append(sparkle(x, y, r, C("white")))
    return svg(300, 80, "".join(s), defs=defs, pivot=(0.5, 0))


def finish_glow():
    """The whole stretch of ground a drop wins on: 4.4 units either side of the pad's
    centre (a body lying there is within the 4.5 win radius), drawn under the pad."""
    W, H, R = 900, 150, 440
    base = H - 14  # the pad's rim, where the ground line runs
    defs = (radgrad("band", [(0, "yellow", 0.9), (0.8, "yellow", 0.6), (1, "yellow", 0)]) +
            lingrad("rise", [(0, "yellow", 0), (1, "yellow", 0.45)]))
    s = [rect(W / 2 - R, base - 110, 2 * R, 110, "url(#rise)"),
         ellipse(W / 2, base, R + 8, 20, "url(#band)")]
    # a dashed rim along the ground, and a flag post at each end where the winning ground stops
    dash = ' stroke-dasharray="20 12"/>'
    s.append(line(W / 2 - R, base, W / 2 + R, base, C("gold_dark"), 8, a=0.8).replace("/>", dash))
    s.append(line(W / 2 - R, base, W / 2 + R, base, C("yellow"), 4).replace("/>", dash))
    for x, side in ((W / 2 - R, 1), (W / 2 + R, -1)):
        s.append(line(x, base + 2, x, base - 100, C("gold_dark"), 10))
        s.append(line(x, base + 2, x, base - 100, C("yellow"), 5))
        flag = poly([(x, base - 100), (x + side * 34, base - 88), (x, base - 76)])
        s.append(path(flag, fill=C("yellow"), stroke=C("gold_dark"), sw=4))
        s.append(sparkle(x - side * 16, base - 112, 9, C("white")))
    return svg(W, H, "".join(s), defs=defs, pivot=(0.5, 0))


def ground():
    W, H = 400, 100
    rnd = random.Random(7)
    s = [rect(0, 18, W, H - 18, C("brown"))]
    # dirt layers (full width, so left and right edges meet)
    s.append(path("M0 62 " + " ".join(f"Q{x+25} {56 if (x//50)%2 else 68} {x+50} 62" for x in range(0, W, 50)) + f" L{W} {H} L0 {H} Z",
                  fill=C("brown_dark"), a=0.35))
    for _ in range(14):
        x, y = rnd.uniform(20, W - 20), rnd.uniform(45, 90)
        rx = rnd.uniform(4, 9)
        s.append(ellipse(x, y, rx, rx * 0.7, C("brown_dark"), a=0.55))
        s.append(ellipse(x - rx * 0.3, y - rx * 0.25, rx * 0.35, rx * 0.2, C("skin"), a=0.35))
    # grass cap with bumpy lower edge, period 50 so it tiles
    d = "M0 0 L400 0 L400 30 " + " ".join(f"Q{x-25} 46 {x-50} 30" for x in range(W, 0, -50)) + " Z"
    s.append(path(d, fill=C("green_dark")))
    d2 = "M0 0 L400 0 L400 26 " + " ".join(f"Q{x-25} 40 {x-50} 26" for x in range(W, 0, -50)) + " Z"
    s.append(path(d2, fill=C("green")))
    s.append(rect(0, 5, W, 5, "#ffffff", a=0.3))
    for x in range(12, W, 50):
        s.append(path(f"M{x} 20 q3 -8 6 0 q3 -10 6 0", stroke=C("green_dark"), sw=2, a=0.6))
    s.append(rect(0, 0, W, 3, C("green_dark")))
    return svg(W, H, "".join(s))


def wall():
    W, H = 100, 400
    s = [rect(0, 0, W, H, C("grey_dark"))]
    for row in range(8):
        y = row * 50
        off = 0 if row % 2 == 0 else -30
        for k in range(4):
            x = off + k * 60
            s.append(rect(x + 3, y + 3, 54, 44, C("grey"), rx=8))
            s.append(rect(x + 8, y + 7, 24, 5, "#ffffff", rx=2.5, a=0.35))
            s.append(ellipse(x + 40, y + 38, 9, 4, C("grey_dark"), a=0.35))
    s.append(rect(0, 0, 4, H, C("charcoal")))
    s.append(rect(W - 4, 0, 4, H, C("charcoal")))
    return svg(W, H, "".join(s))


def platform():
    W, H = 300, 50
    s = [rect(4, 8, 292, 38, C("ink"), rx=16, a=0.18),
         rect(4, 4, 292, 38, C("brown_dark"), rx=16, stroke=C("brown_dark"), sw=5),
         rect(4, 4, 292, 38, C("brown"), rx=16),
         rect(4, 26, 292, 16, C("brown_dark"), rx=8, a=0.25),
         path("M22 13 H190", stroke="#ffffff", sw=3.5, a=0.35)]
    for x in (100, 200):
        s.append(line(x, 6, x, 40, C("brown_dark"), 2.5))
    for x1, x2, y in ((28, 80, 22), (120, 170, 30), (214, 276, 20), (60, 92, 33)):
        s.append(path(f"M{x1} {y} Q{(x1+x2)/2} {y-4} {x2} {y}", stroke=C("brown_dark"), sw=1.8, a=0.6))
    for x in (22, 278):
        s.append(circle(x, 23, 5, C("grey"), stroke=C("grey_dark"), sw=2))
        s.append(line(x - 3, 23, x + 3, 23, C("grey_dark"), 1.6))
    return svg(W, H, "".join(s))


def cloud():
    bumps = [(60, 70, 34), (100, 52, 40), (145, 58, 36), (182, 75, 28), (120, 82, 34), (40, 86, 22), (206, 90, 18)]
    s = [g("".join(circle(x, y + 6, r, C("sky_purple"), a=1) for x, y, r in bumps), a=0.5)]
    s.append(g("".join(circle(x, y, r + 3, C("grey")) for x, y, r in bumps) + rect(19, 83, 202, 28, C("grey"), rx=14), a=0.6))
    s += [circle(x, y, r, C("white")) for x, y, r in bumps]
    s.append(rect(22, 86, 196, 22, C("white"), rx=11))
    s.append(ellipse(90, 40, 14, 6, C("white"), a=0.9))
    return svg(240, 132, "".join(s))


def bush():
    bumps = [(52, 78, 32), (95, 58, 40), (142, 66, 36), (172, 86, 24), (30, 94, 18)]
    s = [ellipse(100, 106, 86, 6, C("ink"), a=0.15)]
    s += [circle(x, y, r, C("green_dark"), stroke=C("green_dark"), sw=6) for x, y, r in bumps]
    s.append(rect(14, 82, 172, 26, C("green_dark"), rx=12, stroke=C("green_dark"), sw=6))
    s += [circle(x, y, r, C("green")) for x, y, r in bumps]
    s.append(rect(14, 82, 172, 26, C("green"), rx=12))
    s += [circle(x - r * 0.3, y - r * 0.35, r * 0.35, "#ffffff", a=0.25) for x, y, r in bumps[:4]]
    for x, y in ((70, 70), (120, 50), (150, 84), (46, 96)):
        s.append(circle(x, y, 5, C("pink"), stroke=C("pink_dark"), sw=2))
        s.append(circle(x, y, 1.8, C("yellow")))
    return svg(200, 116, g("".join(s), transform="translate(0 2)"), pivot=(0.5, 0))


def tree():
    s = [ellipse(110, 314, 70, 6, C("ink"), a=0.15)]
    trunk = "M96 316 L100 190 Q110 180 120 190 L126 316 Z"
    s.append(path(trunk, fill=C("brown_dark"), stroke=C("brown_dark"), sw=6))
    s.append(path(trunk, fill=C("brown")))
    s.append(path("M112 300 Q108 250 112 200", stroke=C("brown_dark"), sw=2.5, a=0.6))
    s.append(path("M106 240 Q88 222 78 200", stroke=C("brown_dark"), sw=9))
    s.append(path("M106 240 Q88 222 78 200", stroke=C("brown"), sw=4))
    blobs = [(110, 90, 64), (60, 140, 48), (160, 138, 50), (110, 170, 52), (72, 92, 40), (150, 86, 42)]
    s += [circle(x, y, r, C("green_dark"), stroke=C("green_dark"), sw=6) for x, y, r in blobs]
    s += [circle(x, y, r, C("green")) for x, y, r in blobs]
    s += [circle(x, y + r * 0.3, r * 0.7, C("green_dark"), a=0.15) for x, y, r in blobs[1:4]]
    s += [circle(x - r * 0.3, y - r * 0.35, r * 0.3, "#ffffff", a=0.25) for x, y, r in blobs]
    for x, y in ((80, 120), (140, 100), (118, 160), (60, 160), (160, 160)):
        s.append(circle(x, y, 6, C("red"), stroke=C("red_dark"), sw=2))
        s.append(circle(x - 2, y - 2, 1.8, "#ffffff", a=0.7))
    return svg(220, 320, "".join(s), pivot=(0.5, 0))


def rock():
    d = "M14 84 Q6 60 26 44 Q38 14 70 18 Q104 10 118 40 Q138 56 128 84 Z"
    s = [ellipse(70, 85, 62, 4, C("ink"), a=0.15),
         path(d, fill=C("grey_dark"), stroke=C("grey_dark"), sw=6), path(d, fill=C("grey")),
         path("M24 84 Q60 64 126 80 L128 84 Z", fill=C("grey_dark"), a=0.35),
         path("M34 44 Q46 26 68 26", stroke="#ffffff", sw=5, a=0.45),
         path("M86 40 l8 10 l-4 10", stroke=C("grey_dark"), sw=2.4),
         ellipse(48, 62, 6, 3.5, C("grey_dark"), a=0.4)]
    # a bit of moss on top
    s.append(path("M58 20 Q70 12 86 18 Q80 24 70 22 Q62 26 58 20 Z", fill=C("green"), stroke=C("green_dark"), sw=2))
    return svg(140, 90, "".join(s), pivot=(0.5, 0))


def flower():
    s = [path("M30 78 Q26 56 30 36", stroke=C("green_dark"), sw=5), path("M30 78 Q26 56 30 36", stroke=C("green"), sw=2.5),
         path("M29 62 q-14 -4 -18 -14 q14 0 18 14 Z", fill=C("green"), stroke=C("green_dark"), sw=2)]
    for k in range(6):
        a = math.radians(k * 60)
        s.append(circle(30 + 10 * math.cos(a), 28 + 10 * math.sin(a), 8, C("pink"), stroke=C("pink_dark"), sw=2.4))
    for k in range(6):
        a = math.radians(k * 60)
        s.append(circle(30 + 10 * math.cos(a), 28 + 10 * math.sin(a), 7, C("pink")))
    s.append(circle(30, 28, 7, C("yellow"), stroke=C("gold_dark"), sw=2))
    s.append(circle(28, 26, 2, "#ffffff", a=0.7))
    return svg(60, 84, "".join(s), pivot=(0.5, 0))


def grass():
    blades = [(10, 40, 4, 12), (18, 40, 12, 4), (28, 40, 28, 2), (38, 40, 44, 8), (46, 40, 56, 16)]
    s = []
    for x1, y1, x2, y2 in blades:
        s.append(path(f"M{x1-4} {y1} Q{(x1+x2)/2} {(y1+y2)/2} {x2} {y2} Q{(x1+x2)/2+2} {(y1+y2)/2+4} {x1+4} {y1} Z",
                      fill=C("green"), stroke=C("green_dark"), sw=2.4))
    return svg(60, 42, "".join(s), pivot=(0.5, 0))


def generate():
    base = "Sprites/Level/"
    for name, fn in (("free_node", free_node), ("node_marker", node_marker), ("focus_highlight", focus_highlight),
                     ("finish_node", finish_node), ("finish_area", finish_area), ("finish_glow", finish_glow), ("ground", ground), ("wall", wall),
                     ("platform", platform), ("cloud", cloud), ("bush", bush), ("tree", tree), ("rock", rock),
                     ("flower", flower), ("grass", grass)):
        write(base + name + ".svg", fn())
