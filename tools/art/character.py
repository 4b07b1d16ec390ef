"""Arm skins (SkinType 0..11): tileable arm strips, bodies and shop cards."""
import math
from svgkit import (C, D, f, svg, write, circle, ellipse, rect, path, line, poly, star, sparkle,
                    lingrad, radgrad, g)

# base, outline, accent, pattern, legs (fill), shoes
SKINS = [
    ("skin", "skin_dark", "orange", "plain", "skin", "blue"),        # 0 Normal
    ("red", "red_dark", "white", "stripes", "skin", "blue_dark"),    # 1 candy stripes
    ("green", "green_dark", "yellow", "dots", "skin", "orange"),     # 2 dots
    ("purple", "purple_dark", "yellow", "stars", "skin", "purple_dark"),  # 3 stars
    ("orange", "orange_dark", "ink", "tiger", "skin", "ink"),        # 4 tiger
    ("blue", "blue_dark", "white", "waves", "skin", "red"),          # 5 sailor waves
    ("pink", "pink_dark", "white", "hearts", "skin", "pink_dark"),   # 6 hearts
    ("yellow", "gold_dark", "white", "gold", "skin", "gold_dark"),   # 7 golden
    ("red", "red_dark", "white", "rainbow", "skin", "blue"),         # 8 rainbow
    ("grey", "grey_dark", "blue", "robot", "grey", "charcoal"),      # 9 robot
    ("charcoal", "ink", "purple", "galaxy", "skin", "purple_dark"),  # 10 galaxy
    ("green", "green_dark", "yellow", "scales", "skin", "green_dark"),  # 11 snake scales
]

RAINBOW = ["red", "orange", "yellow", "green", "blue", "purple"]


def heart(cx, cy, r, fill, a=None):
    d = (f"M{f(cx)} {f(cy+r*0.9)} C{f(cx-r*1.6)} {f(cy-r*0.1)} {f(cx-r*0.7)} {f(cy-r*1.3)} {f(cx)} {f(cy-r*0.45)} "
         f"C{f(cx+r*0.7)} {f(cy-r*1.3)} {f(cx+r*1.6)} {f(cy-r*0.1)} {f(cx)} {f(cy+r*0.9)} Z")
    return path(d, fill=C(fill), a=a)


def pattern_items(pat, acc, positions, size=1.0):
    """Motif at each (x, y, angle) point; used by the strips, bodies and cards."""
    s = []
    for x, y, ang in positions:
        if pat == "dots":
            s.append(circle(x, y, 3.6 * size, C(acc)))
        elif pat == "stars":
            s.append(star(x, y, 5 * size, C(acc), rot=-90 + ang))
        elif pat == "hearts":
            s.append(heart(x, y, 4 * size, acc))
        elif pat == "galaxy":
            s.append(sparkle(x, y, 4.5 * size, C("white")))
        elif pat == "robot":
            s.append(circle(x, y, 1.8 * size, C("grey_dark")))
    return "".join(s)


def strip(n, warning=False):
    W, H = 128, 32
    if warning:
        # Overstretched: hot red with yellow hazard chevrons, unlike any arm skin
        # (the candy stripes of skin 1 are white and slanted).
        base, dark, acc, pat = "red", "red_dark", "yellow", "warning"
    else:
        base, dark, acc, pat, *_ = SKINS[n]
    B, Dk, A = C(base), C(dark), C(acc)
    s = [rect(0, 0, W, H, B)]

    def rep(fn, period, count=None):
        out = ""
        k = W // period
        for i in range(-1, k + 1):
            out += fn(i * period)
        return out

    if pat == "plain":
        s.append(rep(lambda x: path(f"M{f(x+20)} 9 q4 7 0 14", stroke=Dk, sw=1.4, a=0.35), 64))
        s.append(rep(lambda x: ellipse(x + 48, 20, 3, 2, C("pink"), a=0.35), 64))
    elif pat == "stripes":
        def st(x):
            return path(poly([(x, 32), (x + 10, 32), (x + 26, 0), (x + 16, 0)]), fill=A, a=0.95)
        s.append(rep(st, 32))
    elif pat == "warning":
        def chevron(x):
            pts = [(x + 4, 4), (x + 13, 4), (x + 25, 16), (x + 13, 28), (x + 4, 28), (x + 16, 16)]
            return (path(poly(pts), fill=A, stroke=Dk, sw=1.6) +
                    path(f"M{f(x+7)} 6.5 L{f(x+12)} 6.5 L{f(x+20)} 14.5", stroke=C("white"), sw=1.3, a=0.7))
        s.append(rect(0, 12, W, 8, C("orange"), a=0.55))
        s.append(rep(chevron, 32))
    elif pat == "dots":
        s.append(rep(lambda x: circle(x + 8, 11, 3.8, A) + circle(x + 24, 21, 3.8, A), 32))
    elif pat == "stars":
        s.append(rep(lambda x: star(x + 16, 16, 7, A) + circle(x + 0, 9, 1.5, C("white")) + circle(x + 2, 24, 1.1, C("white")), 32))
    elif pat == "tiger":
        def tg(x):
            return (path(f"M{f(x+6)} 3 q8 6 3 13 q-3 -6 -3 -13 Z", fill=A) +
                    path(f"M{f(x+22)} 29 q-8 -6 -3 -13 q3 6 3 13 Z", fill=A))
        s.append(rep(tg, 32))
    elif pat == "waves":
        def wv(x):
            return path(f"M{f(x)} 16 q8 -7 16 0 t16 0", stroke=A, sw=3.2, cap="butt")
        s.append(rep(wv, 32))
        s.append(rep(lambda x: circle(x + 8, 24, 1.5, A, a=0.8) + circle(x + 24, 9, 1.5, A, a=0.8), 32))
    elif pat == "hearts":
        s.append(rep(lambda x: heart(x + 10, 12, 4.6, acc) + heart(x + 26, 22, 3.4, "red"), 32))
    elif pat == "gold":
        def gd(x):
            return (rect(x + 1, 5, 30, 22, C("yellow"), rx=7, stroke=C("gold_dark"), sw=1.6) +
                    path(f"M{f(x+8)} 9 h12", stroke=C("white"), sw=2.4, a=0.8) + sparkle(x + 24, 20, 3.4, C("white")))
        s.append(rep(gd, 32))
    elif pat == "rainbow":
        bw = W / 6
        for i in range(-1, 7):
            c = RAINBOW[i % 6]
            x = i * bw
            s.append(path(poly([(x, 32), (x + bw, 32), (x + bw + 10, 0), (x + 10, 0)]), fill=C(c)))
        dark = "purple_dark"
        Dk = C(dark)
    elif pat == "robot":
        def rb(x):
            return (rect(x + 1.5, 4, 29, 24, C("grey"), rx=4, stroke=C("grey_dark"), sw=1.6) +
                    circle(x + 6, 9, 1.4, C("grey_dark")) + circle(x + 26, 23, 1.4, C("grey_dark")) +
                    rect(x + 12, 13, 8, 6, C("blue"), rx=2) + rect(x + 13.5, 14, 2.5, 2, C("white"), a=0.8))
        s.append(rep(rb, 32))
    elif pat == "galaxy":
        s.append(rep(lambda x: ellipse(x + 32, 16, 28, 9, C("purple"), a=0.45) + ellipse(x + 20, 14, 10, 4, C("blue"), a=0.35), 64))
        s.append(rep(lambda x: sparkle(x + 10, 10, 4.2) + circle(x + 26, 22, 1.3, C("white")) + circle(x + 44, 8, 1.0, C("white")) +
                     sparkle(x + 52, 21, 3.2, C("yellow")), 64))
    elif pat == "scales":
        def sc(x):
            out = ""
            for row, (yy, off) in enumerate(((8, 0), (16, 8), (24, 0))):
                for k in range(2):
                    cx = x + off + k * 16
                    out += path(f"M{f(cx-8)} {f(yy)} q8 9 16 0", stroke=C("green_dark"), sw=1.5, a=0.8)
            return out
        s.append(rep(sc, 32))
        s.append(rep(lambda x: path(f"M{f(x)} 16 h32", stroke=C("yellow"), sw=4, a=0.5, cap="butt"), 32))
    # tube shading and edges
    s.append(rect(0, 4, W, 5, "#ffffff", a=0.35))
    s.append(rect(0, 22, W, 6, Dk, a=0.22))
    s.append(rect(0, 0, W, 3.2, Dk))
    s.append(rect(0, 28.8, W, 3.2, Dk))
    return svg(W, H, "".join(s))


def body(n):
    base, dark, acc, pat, legs, shoes = SKINS[n]
    B, Dk, A = C(base), C(dark), C(acc)
    if pat == "plain":
        B, Dk = C("blue"), C("blue_dark")  # the default look: a blue t-shirt
    W, H = 120, 150
    defs = ('<mask id="tm" maskUnits="userSpaceOnUse" x="0" y="0" width="120" height="150">'
            + ellipse(60, 68, 44, 50, "#ffffff") + '</mask>')
    s = []
    # legs and shoes first, tucked under the torso
    LF, LD = C(legs), D(legs)
    for sx in (-1, 1):
        x1, x2 = 60 + sx * 17, 60 + sx * 20
        s.append(line(x1, 100, x2, 133, LD, 17 + 5))
        s.append(line(x1, 100, x2, 133, LF, 17))
        s.append(ellipse(60 + sx * 23, 138, 15, 8.5, D(shoes), stroke=D(shoes), sw=5))
        s.append(ellipse(60 + sx * 23, 138, 15, 8.5, C(shoes)))
        s.append(ellipse(60 + sx * 21, 135, 6, 2.5, "#ffffff", a=0.4))
    # neck stub (the head is a separate skeleton sitting on it)
    s.append(rect(49, 10, 22, 16, C("skin_dark"), rx=8, stroke=C("skin_dark"), sw=5))
    s.append(rect(49, 10, 22, 16, C("skin"), rx=8))
    # torso
    s.append(ellipse(60, 68, 44, 50, Dk, stroke=Dk, sw=5.5))
    s.append(ellipse(60, 68, 44, 50, B))
    inner = []
    if pat == "plain":
        # default skin: a blue t-shirt over a skin-tone arm set
        inner.append(rect(0, 0, 120, 150, C("blue")))
        inner.append(path("M44 20 q16 12 32 0", stroke=C("blue_dark"), sw=3))
        inner.append(star(60, 62, 11, C("yellow"), stroke=C("gold_dark"), sw=2))
    elif pat == "stripes":
        for i in range(-2, 8):
            inner.append(rect(0, 14 + i * 18, 120, 8, A))
    elif pat == "dots":
        pts = [(x, y, 0) for y in range(22, 120, 18) for x in range(16 + (y // 18 % 2) * 9, 110, 18)]
        inner.append(pattern_items("dots", acc, pts, 1.1))
    elif pat == "stars":
        inner.append(star(60, 60, 17, A, stroke=C("gold_dark"), sw=2.2))
        pts = [(30, 34, 10), (88, 38, -12), (34, 92, 0), (86, 90, 14), (60, 28, 0)]
        inner.append(pattern_items("stars", acc, pts, 1.0))
    elif pat == "tiger":
        for i, y in enumerate(range(24, 118, 16)):
            inner.append(path(f"M14 {y} q14 4 22 -2 q-10 10 -22 8 Z", fill=A))
            inner.append(path(f"M106 {y+8} q-14 4 -22 -2 q10 10 22 8 Z", fill=A))
        inner.append(ellipse(60, 80, 22, 26, C("cream")))
    elif pat == "waves":
        inner.append(path("M30 18 L60 46 L90 18 Z", fill=C("white")))
        inner.append(path("M42 18 L60 36 L78 18 Z", fill=B))
        for y in (64, 84, 104):
            inner.append(path(f"M0 {y} q10 -8 20 0 t20 0 t20 0 t20 0 t20 0 t20 0", stroke=A, sw=4, cap="butt"))
    elif pat == "hearts":
        inner.append(heart(60, 62, 16, "red"))
        inner.append(heart(60, 60, 9, "white", a=0.4))
        pts = [(28, 36, 0), (92, 40, 0), (30, 94, 0), (90, 92, 0)]
        inner.append(pattern_items("hearts", acc, pts, 1.1))
    elif pat == "gold":
        for y in (30, 54, 78, 102):
            inner.append(rect(6, y, 108, 20, C("yellow"), rx=8, stroke=C("gold_dark"), sw=2))
            inner.append(path(f"M20 {y+6} h30", stroke=C("white"), sw=3, a=0.7))
        inner.append(circle(60, 60, 9, C("red"), stroke=C("red_dark"), sw=2))
        inner.append(sparkle(80, 40, 7))
    elif pat == "rainbow":
        for i, c in enumerate(RAINBOW):
            inner.append(rect(0, 14 + i * 17.5, 120, 17.5, C(c)))
        inner.append(ellipse(60, 66, 18, 18, C("white"), a=0.35))
    elif pat == "robot":
        inner.append(rect(30, 40, 60, 44, C("grey_dark"), rx=10))
        inner.append(rect(34, 44, 52, 36, C("charcoal"), rx=8))
        for i, c in enumerate(("red", "yellow", "green")):
            inner.append(circle(46 + i * 14, 56, 4.5, C(c)))
        inner.append(rect(40, 67, 40, 6, C("blue"), rx=3))
        for x, y in ((22, 30), (98, 30), (20, 100), (100, 100)):
            inner.append(circle(x, y, 2.5, C("grey_dark")))
    elif pat == "galaxy":
        inner.append(ellipse(60, 70, 50, 18, C("purple"), a=0.5, extra=' transform="rotate(-25 60 70)"'))
        inner.append(ellipse(52, 64, 22, 8, C("blue"), a=0.45, extra=' transform="rotate(-25 60 70)"'))
        for x, y, r in ((34, 40, 6), (84, 52, 4), (70, 96, 5), (40, 90, 3.5), (62, 30, 3)):
            inner.append(sparkle(x, y, r))
        inner.append(circle(86, 86, 6, C("yellow")))
    elif pat == "scales":
        for row, y in enumerate(range(18, 125, 11)):
            off = 0 if row % 2 == 0 else 8
            for x in range(-8 + off, 130, 16):
                inner.append(path(f"M{x-8} {y} q8 10 16 0", stroke=C("green_dark"), sw=1.8, a=0.8))
        inner.append(ellipse(60, 78, 20, 30, C("yellow"), a=0.8))
    # shorts
    shorts = "blue_dark" if n != 9 else "charcoal"
    inner.append(rect(0, 98, 120, 30, C(shorts)))
    inner.append(rect(0, 96, 120, 5, C("ink"), a=0.5))
    inner.append(rect(54, 96, 12, 6, C("yellow"), rx=1.5))
    # shading inside the torso
    inner.append(ellipse(78, 96, 40, 30, Dk, a=0.18))
    inner.append(ellipse(40, 40, 14, 9, "#ffffff", a=0.35, extra=' transform="rotate(-30 40 40)"'))
    s.append(f'<g mask="url(#tm)">{"".join(inner)}</g>')
    # collar
    s.append(path("M42 22 q18 12 36 0", stroke=Dk, sw=3))
    return svg(W, H, "".join(s), defs=defs)


def card(n):
    base, dark, acc, pat, *_ = SKINS[n]
    B, Dk, A = C(base), C(dark), C(acc)
    defs = lingrad("bg", [(0, "white"), (1, base, 0.2)])
    # wavy arm sample: a sine from left to right
    pts = []
    N = 60
    for i in range(N + 1):
        t = i / N
        x = 30 + 140 * t
        y = 110 - 20 * t + 22 * math.sin(t * math.pi * 2.2)
        pts.append((x, y))
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts)
    T = 30
    defs += (f'<mask id="am" maskUnits="userSpaceOnUse" x="0" y="0" width="200" height="200">'
             f'{path(d, stroke="#ffffff", sw=T)}</mask>')
    s = [rect(6, 6, 188, 188, Dk, rx=34, stroke=Dk, sw=6), rect(6, 6, 188, 188, "url(#bg)", rx=34),
         path("M30 18 H170", stroke="#ffffff", sw=5, a=0.6),
         ellipse(100, 168, 64, 9, Dk, a=0.18)]
    s.append(path(d, stroke=Dk, sw=T + 6))
    s.append(path(d, stroke=B, sw=T))
    # motif along the curve
    inner = []
    acc_len = [0]
    for i in range(1, len(pts)):
        acc_len.append(acc_len[-1] + math.dist(pts[i - 1], pts[i]))

    def at(sdist):
        for i in range(1, len(pts)):
            if acc_len[i] >= sdist:
                (x0, y0), (x1, y1) = pts[i - 1], pts[i]
                k = (sdist - acc_len[i - 1]) / max(1e-6, acc_len[i] - acc_len[i - 1])
                ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
                return x0 + (x1 - x0) * k, y0 + (y1 - y0) * k, ang
        x, y = pts[-1]
        return x, y, 0

    total = acc_len[-1]
    if pat in ("stripes", "rainbow", "tiger", "robot", "gold", "plain", "waves", "scales"):
        step = {"stripes": 16, "rainbow": 12, "tiger": 18, "robot": 20, "gold": 20, "plain": 40, "waves": 14,
                "scales": 10}[pat]
        k = 0
        sd = 2
        while sd < total:
            x, y, ang = at(sd)
            r = math.radians(ang + 90)
            nx, ny = math.cos(r), math.sin(r)
            if pat == "stripes":
                inner.append(line(x - nx * 20 - 5, y - ny * 20, x + nx * 20 + 5, y + ny * 20, A, 7, cap="butt"))
            elif pat == "rainbow":
                inner.append(line(x - nx * 20, y - ny * 20, x + nx * 20, y + ny * 20, C(RAINBOW[k % 6]), 12.5, cap="butt"))
            elif pat == "tiger":
                inner.append(line(x - nx * 16, y - ny * 16, x - nx * 4, y - ny * 4, A, 4))
                inner.append(line(x + nx * 16, y + ny * 16, x + nx * 6, y + ny * 6, A, 4))
            elif pat in ("robot", "gold"):
                inner.append(line(x - nx * 20, y - ny * 20, x + nx * 20, y + ny * 20, Dk, 2.2, cap="butt"))
                if pat == "robot":
                    inner.append(circle(x + 5 * math.cos(math.radians(ang)), y + 5 * math.sin(math.radians(ang)), 2.6, C("blue")))
                else:
                    inner.append(sparkle(x + 7 * math.cos(math.radians(ang)), y + 7 * math.sin(math.radians(ang)), 3.4))
            elif pat == "plain":
                inner.append(path(f"M{f(x-nx*6)} {f(y-ny*6)} L{f(x+nx*6)} {f(y+ny*6)}", stroke=Dk, sw=1.6, a=0.4))
            elif pat == "waves":
                inner.append(circle(x, y, 3.2 if k % 2 else 2.0, A))
            elif pat == "scales":
                for off in (-8, 0, 8):
                    ox, oy = x + nx * off, y + ny * off
                    if (k + (off // 8)) % 2 == 0:
                        inner.append(path(f"M{f(ox-nx*4)} {f(oy-ny*4)} a5 5 0 0 0 {f(10*math.cos(math.radians(ang)))} "
                                          f"{f(10*math.sin(math.radians(ang)))}", stroke=C("green_dark"), sw=1.6, a=0.8))
            k += 1
            sd += step
    else:
        step = {"dots": 15, "stars": 22, "hearts": 20, "galaxy": 18}[pat]
        pos = []
        sd = 8
        k = 0
        while sd < total - 4:
            x, y, ang = at(sd)
            r = math.radians(ang + 90)
            off = 6 if k % 2 else -6
            pos.append((x + math.cos(r) * off, y + math.sin(r) * off, ang))
            sd += step
            k += 1
        inner.append(pattern_items(pat, acc, pos, 1.3 if pat != "dots" else 1.0))
        if pat == "galaxy":
            inner.insert(0, path(d, stroke=C("purple"), sw=12, a=0.5))
    inner.append(g(path(d, stroke="#ffffff", sw=5, a=0.35), transform="translate(-3 -8)"))
    inner.append(g(path(d, stroke=Dk, sw=8, a=0.2), transform="translate(2 10)"))
    s.append(f'<g mask="url(#am)">{"".join(inner)}</g>')
    return svg(200, 200, "".join(s), defs=defs)


def generate():
    for n in range(12):
        write(f"Character/Arms/{n}.svg", strip(n))
        write(f"Character/Body/{n}.svg", body(n))
        write(f"Shops/ItemSkins/{n}.svg", card(n))
    write("Character/Arms/warning.svg", strip(0, warning=True))
