"""Portrait backdrops 1200x2100 for every ThemeType. The top edge is the
theme's camera colour, so the backdrop melts into the cleared background."""
import math
import random
from svgkit import (C, f, svg, write, circle, ellipse, rect, path, line, poly, star, sparkle,
                    lingrad, radgrad, g)

W, H = 1200, 2100


def sky(stops):
    return lingrad("sky", stops), rect(0, 0, W, H, "url(#sky)")


def ridge(rnd, base, amp, step, fill, a=None, jag=False, bottom=H):
    """A silhouette across the whole width: soft hills or jagged peaks."""
    pts = []
    x = -50
    i = 0
    while x < W + 100:
        if jag:
            k = rnd.uniform(0.55, 1.0) if i % 2 == 0 else rnd.uniform(0.1, 0.35)
        else:
            k = rnd.uniform(0.25, 1.0)
        pts.append((x, base - k * amp))
        i += 1
        x += step * rnd.uniform(0.7, 1.3)
    if jag:
        d = poly(pts, closed=False)
    else:
        d = f"M{f(pts[0][0])} {f(pts[0][1])}"
        for i in range(1, len(pts)):
            (x0, y0), (x1, y1) = pts[i - 1], pts[i]
            d += f" Q{f(x0 + (x1 - x0) / 2)} {f(min(y0, y1) - amp * 0.15)} {f(x1)} {f(y1)}"
    d += f" L{W + 100} {bottom} L-50 {bottom} Z"
    return path(d, fill=C(fill) if not fill.startswith("url") else fill, a=a), pts


def cloud(x, y, s, fill="white", a=0.8):
    bumps = [(-50, 10, 30), (-15, -12, 40), (30, -5, 34), (62, 12, 24)]
    body = "".join(circle(x + bx * s, y + by * s, r * s, C(fill)) for bx, by, r in bumps)
    body += rect(x - 72 * s, y + 8 * s, 150 * s, 28 * s, C(fill), rx=14 * s)
    return g(body, a=a)


def flakes(rnd, n, y0, y1, fill="white", a=0.8, rmax=7):
    return g("".join(circle(rnd.uniform(0, W), rnd.uniform(y0, y1), rnd.uniform(2.5, rmax), C(fill)) for _ in range(n)), a=a)


def pine(x, y, h, fill="green_dark", snow=False, a=None):
    w = h * 0.5
    s = ""
    for k in range(3):
        ty = y - h + k * h * 0.25
        by = y - h * 0.35 + k * h * 0.2
        ww = w * (0.55 + 0.25 * k)
        s += path(poly([(x, ty), (x + ww / 2, by), (x - ww / 2, by)]), fill=C(fill))
        if snow:
            s += path(poly([(x, ty), (x + ww * 0.16, ty + (by - ty) * 0.3), (x - ww * 0.16, ty + (by - ty) * 0.3)]),
                      fill=C("white"))
    s += rect(x - h * 0.04, y - h * 0.2, h * 0.08, h * 0.2, C("brown_dark"))
    return g(s, a=a)


def round_tree(x, y, h, fill, trunk="brown_dark", a=None):
    r = h * 0.32
    s = rect(x - h * 0.04, y - h * 0.5, h * 0.08, h * 0.5, C(trunk))
    s += circle(x, y - h + r, r, C(fill)) + circle(x - r * 0.6, y - h * 0.55, r * 0.7, C(fill)) + \
        circle(x + r * 0.6, y - h * 0.58, r * 0.72, C(fill))
    return g(s, a=a)


def theme_none():
    rnd = random.Random(1)
    defs, s0 = sky([(0, "sky_none"), (0.55, "white"), (1, "sky_snow")])
    s = [s0]
    s.append(g("".join(circle(rnd.uniform(0, W), rnd.uniform(300, 1900), rnd.uniform(20, 90), C("white")) for _ in range(18)),
               a=0.5))
    r1, _ = ridge(rnd, 1650, 200, 300, "grey", a=0.25)
    r2, _ = ridge(rnd, 1850, 160, 260, "grey", a=0.3)
    s += [r1, r2]
    return svg(W, H, "".join(s), defs=defs)


def theme_city():
    rnd = random.Random(2)
    defs, s0 = sky([(0, "sky_city"), (0.6, "white"), (1, "sky_city")])
    s = [s0, circle(900, 700, 110, C("yellow"), a=0.35), circle(900, 700, 80, C("white"), a=0.5)]
    for x, y, k in ((220, 420, 1.4), (820, 300, 1.0), (520, 820, 1.2), (1050, 1000, 0.9)):
        s.append(cloud(x, y, k, a=0.85))
    for layer, (base, hmin, hmax, fill, a, win) in enumerate(((1500, 250, 620, "blue", 0.18, False),
                                                              (1700, 180, 520, "blue_dark", 0.26, True))):
        x = -20
        out = ""
        wins = ""
        while x < W:
            bw = rnd.uniform(90, 170)
            bh = rnd.uniform(hmin, hmax)
            top = base - bh
            out += rect(x, top, bw - 8, H - top, C(fill))
            if rnd.random() < 0.3:
                out += rect(x + bw / 2 - 12, top - 40, 8, 40, C(fill))
            if win:
                for wy in range(int(top + 30), int(base + 300), 56):
                    for wx in range(int(x + 16), int(x + bw - 30), 34):
                        if rnd.random() < 0.55:
                            wins += rect(wx, wy, 16, 24, C("white"), rx=3)
            x += bw
        s.append(g(out, a=a))
        if wins:
            s.append(g(wins, a=0.4))
    s.append(rect(0, 1960, W, 140, C("grey"), a=0.35))
    s.append(rect(0, 1950, W, 14, C("grey_dark"), a=0.25))
    for x in range(40, W, 160):
        s.append(rect(x, 2030, 80, 10, C("white"), a=0.6))
    return svg(W, H, "".join(s), defs=defs)


def theme_jungle():
    rnd = random.Random(3)
    defs, s0 = sky([(0, "sky_jungle"), (0.55, "white"), (1, "sky_jungle")])
    s = [s0]
    for x, y, k in ((260, 380, 1.2), (900, 560, 1.0)):
        s.append(cloud(x, y, k, a=0.8))
    r1, _ = ridge(rnd, 1450, 220, 200, "green", a=0.2)
    r2, _ = ridge(rnd, 1700, 180, 160, "green", a=0.3)
    s += [r1, r2]
    # palms in the middle distance
    for x, hgt in ((200, 520), (760, 600), (1040, 460)):
        by = 1800
        tx = x + 40
        s.append(g(path(f"M{x} {by} Q{x+10} {by-hgt/2} {tx} {by-hgt}", stroke=C("brown_dark"), sw=22) +
                   "".join(path(f"M{tx} {by-hgt} q{f(120*math.cos(a))} {f(-60+70*math.sin(a))} {f(220*math.cos(a))} "
                                f"{f(40+120*math.sin(a))} q{f(-90*math.cos(a))} {f(-40)} {f(-220*math.cos(a))} "
                                f"{f(-40-120*math.sin(a))} Z", fill=C("green_dark"))
                           for a in (math.radians(d) for d in (200, 240, 300, 340, 20))), a=0.35))
    # big leaves framing the bottom corners
    leaves = ""
    for x, y, ang, L in ((-40, 2000, -30, 420), (60, 2150, -60, 380), (1240, 2000, 210, 420), (1120, 2160, 240, 380),
                         (600, 2200, -90, 300), (350, 2180, -75, 300), (850, 2180, -105, 300)):
        leaves += g(path(f"M0 0 Q{L*0.5} {-L*0.28} {L} 0 Q{L*0.5} {L*0.28} 0 0 Z", fill=C("green")) +
                    path(f"M0 0 L{L*0.92} 0", stroke=C("green_dark"), sw=6),
                    transform=f"translate({x} {y}) rotate({ang})")
    s.append(g(leaves, a=0.55))
    # vines down the sides
    for x in (40, 1150):
        d = f"M{x} 0 " + " ".join(f"q{30 if k%2 else -30} 60 0 120" for k in range(8))
        s.append(path(d, stroke=C("green_dark"), sw=7, a=0.45))
        for k in range(8):
            yy = 80 + k * 120
            s.append(ellipse(x + (18 if k % 2 else -18), yy, 20, 9, C("green"), a=0.6,
                             extra=f' transform="rotate({35 if k%2 else -35} {x} {yy})"'))
    s.append(flakes(rnd, 30, 900, 1900, fill="yellow", a=0.5, rmax=5))
    return svg(W, H, "".join(s), defs=defs)


def theme_mountain():
    rnd = random.Random(4)
    defs, s0 = sky([(0, "sky_mountain"), (0.6, "cream"), (1, "sky_mountain")])
    s = [s0, circle(600, 980, 200, C("orange"), a=0.22), circle(600, 980, 140, C("yellow"), a=0.35)]
    for x, y, k in ((220, 520, 1.1), (960, 420, 1.3)):
        s.append(cloud(x, y, k, a=0.7))
    r1, _ = ridge(rnd, 1450, 420, 260, "orange", a=0.28, jag=True)
    r2, _ = ridge(rnd, 1650, 360, 230, "brown", a=0.35, jag=True)
    r3, _ = ridge(rnd, 1880, 160, 180, "brown_dark", a=0.4)
    s += [r1, r2, r3]
    for x in range(60, W, 140):
        s.append(pine(x + rnd.uniform(-30, 30), 2000 + rnd.uniform(-20, 40), rnd.uniform(150, 220), "green_dark", a=0.45))
    return svg(W, H, "".join(s), defs=defs)


def theme_snow():
    rnd = random.Random(5)
    defs, s0 = sky([(0, "sky_snow"), (0.55, "white"), (1, "sky_snow")])
    s = [s0]
    for x, y, k in ((300, 460, 1.2), (900, 700, 1.0)):
        s.append(cloud(x, y, k, a=0.9))
    for base, amp, step, fill, a in ((1450, 480, 300, "blue", 0.4), (1700, 360, 240, "blue_dark", 0.35)):
        rnd2 = random.Random(base)
        r, pts = ridge(rnd2, base, amp, step, fill, a=a, jag=True)
        s.append(r)
        caps = ""
        for i in range(1, len(pts) - 1):
            x, y = pts[i]
            if y < pts[i - 1][1] and y < pts[i + 1][1]:
                lx = x + (pts[i - 1][0] - x) * 0.38
                ly = y + (pts[i - 1][1] - y) * 0.38
                rx = x + (pts[i + 1][0] - x) * 0.38
                ry = y + (pts[i + 1][1] - y) * 0.38
                caps += path(poly([(x, y), (rx, ry), ((x + rx) / 2, ry - 8), (x, ry + 16), ((x + lx) / 2, ly + 6), (lx, ly)]),
                             fill=C("white"))
        s.append(g(caps, a=0.95))
    r3, _ = ridge(rnd, 1930, 120, 220, "white", a=1)
    s.append(r3)
    for x in range(50, W, 110):
        s.append(pine(x + rnd.uniform(-20, 20), 2010 + rnd.uniform(-10, 40), rnd.uniform(130, 200), "blue_dark", snow=True,
                      a=0.5))
    s.append(flakes(rnd, 70, 0, H, fill="white", a=0.9))
    s.append(flakes(rnd, 40, 700, H, fill="blue", a=0.2))
    return svg(W, H, "".join(s), defs=defs)


def theme_park():
    rnd = random.Random(6)
    defs, s0 = sky([(0, "sky_park"), (0.6, "white"), (1, "sky_park")])
    s = [s0, circle(260, 620, 90, C("yellow"), a=0.4)]
    for x, y, k in ((800, 420, 1.3), (420, 900, 1.0), (1050, 820, 0.8)):
        s.append(cloud(x, y, k, a=0.85))
    r1, _ = ridge(rnd, 1600, 160, 380, "green", a=0.28)
    s.append(r1)
    for x in range(40, W, 150):
        s.append(round_tree(x + rnd.uniform(-30, 30), 1620 + rnd.uniform(0, 60), rnd.uniform(200, 300), "green_dark", a=0.3))
    r2, _ = ridge(rnd, 1800, 100, 400, "green", a=0.5)
    s.append(r2)
    # path and fence
    s.append(path("M520 2100 Q600 1900 760 1780 L820 1790 Q700 1920 700 2100 Z", fill=C("cream"), a=0.8))
    fence = ""
    for x in range(0, W + 60, 60):
        fence += rect(x, 1880, 18, 110, C("white"), rx=6)
    fence += rect(0, 1905, W, 14, C("white")) + rect(0, 1950, W, 14, C("white"))
    s.append(g(fence, a=0.7))
    for x in range(30, W, 90):
        y = 2030 + rnd.uniform(0, 50)
        c = rnd.choice(["pink", "yellow", "red", "purple"])
        s.append(circle(x + rnd.uniform(-20, 20), y, 10, C(c), a=0.8))
    return svg(W, H, "".join(s), defs=defs)


def theme_horror():
    rnd = random.Random(7)
    defs, s0 = sky([(0, "sky_horror"), (0.5, "red_dark"), (0.8, "sky_horror"), (1, "ink")])
    defs += radgrad("moon", [(0, "cream", 0.5), (1, "cream", 0)])
    s = [s0, circle(820, 800, 300, "url(#moon)"), circle(820, 800, 150, C("cream"), a=0.9),
         circle(770, 760, 24, C("skin"), a=0.4), circle(860, 850, 34, C("skin"), a=0.35)]
    for x, y, k in ((300, 700, 1.4), (900, 1100, 1.1)):
        s.append(cloud(x, y, k, fill="ink", a=0.45))
    r1, _ = ridge(rnd, 1600, 200, 260, "ink", a=0.55)
    s.append(r1)
    # castle on the hill
    cx, by = 420, 1520
    cs = rect(cx - 160, by - 260, 320, 300, C("ink"))
    for tx, th in ((-190, 420), (150, 380), (-30, 520)):
        cs += rect(cx + tx, by - th, 70, th + 40, C("ink"))
        cs += path(poly([(cx + tx - 12, by - th), (cx + tx + 35, by - th - 110), (cx + tx + 82, by - th)]), fill=C("ink"))
    for k in range(9):
        cs += rect(cx - 160 + k * 36, by - 290, 22, 32, C("ink"))
    win = "".join(rect(cx + dx, by - dy, 24, 38, C("yellow"), rx=12) for dx, dy in ((-90, 180), (40, 200), (-5, 420), (170, 300),
                                                                                     (-170, 330)))
    s.append(cs + g(win, a=0.7))
    r2, _ = ridge(rnd, 1850, 120, 240, "ink", a=1)
    s.append(r2)
    # dead trees, graves and bats
    for x, hgt, sgn in ((1000, 420, 1), (140, 360, -1)):
        d = (f"M{x} 1900 L{x+8*sgn} {1900-hgt} M{x+4*sgn} {1900-hgt*0.6} l{70*sgn} -90 l30 -10 "
             f"M{x+6*sgn} {1900-hgt*0.8} l{-60*sgn} -70 M{x+7*sgn} {1900-hgt} l{40*sgn} -60")
        s.append(path(d, stroke=C("ink"), sw=18))
    for x in (640, 760, 880):
        s.append(path(f"M{x} 1960 v-60 a34 34 0 0 1 68 0 v60 Z", fill=C("charcoal"), a=0.9))
        s.append(line(x + 34, 1890, x + 34, 1930, C("ink"), 6))
        s.append(line(x + 20, 1904, x + 48, 1904, C("ink"), 6))
    for x, y, k in ((300, 420, 1.0), (420, 520, 0.7), (980, 380, 0.8), (700, 1200, 0.6)):
        s.append(path(f"M{x} {y} q{-30*k} {-30*k} {-70*k} {-10*k} q{20*k} {10*k} {20*k} {30*k} q{20*k} -{10*k} {50*k} {-20*k} "
                      f"q{30*k} {10*k} {50*k} {20*k} q0 -{20*k} {20*k} -{30*k} q{-40*k} {-20*k} {-70*k} {10*k} Z",
                      fill=C("ink")))
    s.append(flakes(rnd, 30, 1000, 2000, fill="orange", a=0.35, rmax=5))
    return svg(W, H, "".join(s), defs=defs)


def theme_purple():
    rnd = random.Random(8)
    defs, s0 = sky([(0, "sky_purple"), (0.55, "pink", 0.5), (1, "sky_purple")])
    defs = lingrad("sky", [(0, "sky_purple"), (0.5, "sky_park"), (1, "sky_purple")]) + lingrad(
        "pk", [(0, "pink", 0), (1, "pink", 0.4)])
    s = [rect(0, 0, W, H, "url(#sky)"), rect(0, 900, W, 1200, "url(#pk)")]
    s.append(path("M880 360 a140 140 0 1 0 90 250 a110 110 0 1 1 -90 -250 Z", fill=C("white"), a=0.8))
    for _ in range(26):
        s.append(sparkle(rnd.uniform(0, W), rnd.uniform(100, 1500), rnd.uniform(6, 16), C("white")))
    for x, y, k in ((250, 700, 1.3), (900, 1000, 1.0), (500, 1250, 0.9)):
        s.append(cloud(x, y, k, fill="pink", a=0.5))
        s.append(cloud(x + 20, y - 10, k * 0.85, fill="white", a=0.6))
    # floating islands
    for x, y, w in ((260, 1380, 260), (880, 1520, 300), (580, 1140, 180)):
        s.append(path(f"M{x-w/2} {y} Q{x} {y-40} {x+w/2} {y} Q{x+w*0.2} {y+w*0.7} {x} {y+w*0.9} Q{x-w*0.25} {y+w*0.6} {x-w/2} {y} Z",
                      fill=C("purple"), a=0.45))
        s.append(ellipse(x, y - 6, w / 2, 22, C("pink"), a=0.6))
        s.append(round_tree(x - w * 0.2, y - 10, w * 0.6, "purple", a=0.5))
    r1, _ = ridge(rnd, 1780, 200, 300, "purple", a=0.3)
    r2, _ = ridge(rnd, 1950, 140, 260, "purple_dark", a=0.3)
    s += [r1, r2]
    return svg(W, H, "".join(s), defs=defs)


def theme_christmas():
    rnd = random.Random(9)
    defs, s0 = sky([(0, "white"), (0.5, "sky_snow"), (1, "sky_city")])
    s = [s0]
    r1, _ = ridge(rnd, 1550, 200, 300, "sky_city", a=1)
    s.append(r1)
    for x in range(30, W, 90):
        s.append(pine(x + rnd.uniform(-20, 20), 1600 + rnd.uniform(0, 60), rnd.uniform(160, 240), "green_dark", snow=True,
                      a=0.4))
    r2, _ = ridge(rnd, 1720, 100, 360, "white", a=1)
    s.append(r2)
    # village
    for x, y, w, h, roof in ((110, 1830, 200, 150, "red"), (380, 1800, 230, 180, "blue_dark"), (690, 1840, 190, 140, "red"),
                             (950, 1810, 220, 170, "green_dark")):
        house = rect(x, y - h, w, h, C("cream")) + rect(x, y - h, w, h, C("skin_dark"), a=0.0)
        house += path(poly([(x - 20, y - h + 4), (x + w / 2, y - h - w * 0.42), (x + w + 20, y - h + 4)]), fill=C(roof))
        house += path(poly([(x - 24, y - h + 4), (x + w / 2, y - h - w * 0.42 - 10), (x + w + 24, y - h + 4),
                            (x + w + 8, y - h + 18), (x + w / 2, y - h - w * 0.42 + 14), (x - 8, y - h + 18)]),
                      fill=C("white"))
        house += rect(x + w * 0.15, y - h * 0.65, w * 0.25, h * 0.3, C("yellow"), rx=6)
        house += rect(x + w * 0.6, y - h * 0.55, w * 0.24, h * 0.55, C("brown"), rx=8)
        house += rect(x + w * 0.7, y - h - w * 0.3, 26, 70, C("red_dark"))
        house += rect(x + w * 0.7 - 4, y - h - w * 0.3 - 8, 34, 14, C("white"), rx=6)
        s.append(g(house, a=0.85))
        # fairy lights under the roof
        for k in range(6):
            lx = x + 10 + k * (w - 20) / 5
            s.append(circle(lx, y - h + 14 + (k % 2) * 4, 6, C(["red", "yellow", "green", "blue"][k % 4])))
    r3, _ = ridge(rnd, 1960, 80, 300, "white", a=1)
    s.append(r3)
    s.append(pine(600, 2060, 300, "green_dark", snow=True))
    s.append(star(600, 1760, 26, C("yellow")))
    s.append(flakes(rnd, 90, 0, H, fill="blue", a=0.25))
    s.append(flakes(rnd, 60, 400, H, fill="white", a=1))
    return svg(W, H, "".join(s), defs=defs)


THEMES = {"None": theme_none, "City": theme_city, "Jungle": theme_jungle, "Mountain": theme_mountain,
          "SnowMountain": theme_snow, "Park": theme_park, "Horror": theme_horror, "Purple": theme_purple,
          "Christmas": theme_christmas}


def generate():
    for name, fn in THEMES.items():
        write(f"Themes/{name}.svg", fn())
