"""UI set: pill buttons, panels, bars, icons and particles."""
import math
from svgkit import (C, D, f, svg, write, circle, ellipse, rect, path, line, poly, star, star_pts, sparkle,
                    lingrad, radgrad, g)

GLYPH_OUT = 'stroke="{c}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


def button(color):
    Dk = D(color)
    s = [rect(4, 12, 292, 104, Dk, rx=50, stroke=Dk, sw=6),
         rect(4, 4, 292, 100, C(color), rx=48, stroke=Dk, sw=6),
         rect(4, 60, 292, 44, Dk, rx=22, a=0.15),
         rect(30, 14, 240, 24, "#ffffff", rx=12, a=0.35),
         circle(30, 30, 5, "#ffffff", a=0.5)]
    return svg(300, 120, "".join(s), border=(56, 50, 56, 60))


def panel():
    s = [rect(6, 12, 388, 382, C("ink"), rx=44, a=0.2),
         rect(6, 6, 388, 382, C("blue"), rx=44, stroke=C("blue_dark"), sw=6),
         rect(24, 24, 352, 346, C("cream"), rx=30, stroke=C("blue_dark"), sw=4),
         rect(24, 290, 352, 80, C("skin"), rx=30, a=0.25),
         rect(34, 12, 332, 8, "#ffffff", rx=4, a=0.4)]
    return svg(400, 400, "".join(s), border=(64, 64, 64, 64))


def panel_header():
    s = [rect(6, 20, 388, 74, C("ink"), rx=26, a=0.2),
         rect(6, 8, 388, 80, C("orange"), rx=26, stroke=C("orange_dark"), sw=6),
         rect(6, 56, 388, 32, C("orange_dark"), rx=16, a=0.25),
         rect(28, 16, 344, 18, "#ffffff", rx=9, a=0.35),
         circle(26, 48, 6, C("yellow"), stroke=C("orange_dark"), sw=2.5),
         circle(374, 48, 6, C("yellow"), stroke=C("orange_dark"), sw=2.5)]
    return svg(400, 100, "".join(s), border=(60, 40, 60, 40))


def bar_frame():
    s = [rect(3, 3, 394, 54, C("charcoal"), rx=27, stroke=C("ink"), sw=5),
         rect(11, 11, 378, 38, C("ink"), rx=19, a=0.6),
         rect(20, 6, 360, 6, "#ffffff", rx=3, a=0.25)]
    return svg(400, 60, "".join(s), border=(30, 30, 30, 30))


def bar_fill():
    s = [rect(2, 2, 396, 40, C("green"), rx=20, stroke=C("green_dark"), sw=3),
         rect(2, 26, 396, 16, C("green_dark"), rx=8, a=0.3),
         rect(16, 8, 368, 9, "#ffffff", rx=4.5, a=0.45)]
    return svg(400, 44, "".join(s), border=(22, 22, 22, 22))


def glyph(shapes_fn):
    """White glyph with a soft dark rim, for icons that sit on coloured buttons."""
    return (g(shapes_fn(C("ink"), 9), a=0.35, extra=' transform="translate(0 3)"') +
            shapes_fn(C("ink"), 9).replace(C("ink"), C("grey_dark")) +
            shapes_fn(C("white"), 0))


def sh_path(d):
    def fn(c, w):
        st = f' {GLYPH_OUT.format(c=c, w=w)}' if w else ""
        return f'<path d="{d}" fill="{c}"{st}/>'
    return fn


def sh_stroke(d, width):
    def fn(c, w):
        return f'<path d="{d}" fill="none" stroke="{c}" stroke-width="{f(width + w)}" stroke-linecap="round" stroke-linejoin="round"/>'
    return fn


def sh_multi(*fns):
    return lambda c, w: "".join(fn(c, w) for fn in fns)


def icon(body, defs=""):
    return svg(100, 100, body, defs=defs)


def icon_coin():
    s = [ellipse(50, 54, 40, 40, C("gold_dark"), stroke=C("gold_dark"), sw=6),
         circle(50, 48, 40, C("gold_dark"), stroke=C("gold_dark"), sw=6),
         circle(50, 48, 40, C("yellow")),
         circle(50, 48, 29, "none", extra=f' stroke="{C("gold_dark")}" stroke-width="4" opacity="0.55"'),
         star(50, 49, 17, C("orange"), stroke=C("gold_dark"), sw=2.5),
         path("M24 36 A30 30 0 0 1 42 20", stroke="#ffffff", sw=6, a=0.7),
         circle(70, 24, 3, "#ffffff", a=0.8)]
    return icon("".join(s))


def icon_hint():
    rays = "".join(g(line(50, 4, 50, 12, C("yellow"), 5), transform=f"rotate({a} 50 40)") for a in (-70, -35, 0, 35, 70))
    s = [rays,
         path("M50 16 C30 16 22 32 26 46 C29 56 37 60 38 70 L62 70 C63 60 71 56 74 46 C78 32 70 16 50 16 Z",
              fill=C("yellow"), stroke=C("gold_dark"), sw=5),
         path("M40 68 Q50 52 46 40 M60 68 Q50 52 54 40", stroke=C("orange"), sw=3.5),
         ellipse(40, 32, 6, 9, "#ffffff", a=0.6, extra=' transform="rotate(30 40 32)"'),
         rect(37, 70, 26, 18, C("grey"), rx=5, stroke=C("grey_dark"), sw=4),
         line(39, 79, 61, 79, C("grey_dark"), 3),
         path("M43 90 H57 Q56 96 50 96 Q44 96 43 90 Z", fill=C("grey_dark"), stroke=C("grey_dark"), sw=3)]
    return icon("".join(s))


def icon_lightning():
    d = "M58 4 L20 56 L46 56 L36 96 L80 38 L54 38 L66 4 Z"
    s = [path(d, fill=C("orange_dark"), stroke=C("orange_dark"), sw=8), path(d, fill=C("yellow")),
         path("M56 12 L30 50", stroke="#ffffff", sw=4, a=0.6)]
    return icon(g("".join(s), transform="translate(50 50) scale(0.9) translate(-50 -50)"))


def icon_close():
    s = [circle(50, 53, 42, C("red_dark")), circle(50, 49, 42, C("red"), stroke=C("red_dark"), sw=5),
         path("M22 38 A30 30 0 0 1 40 20", stroke="#ffffff", sw=5, a=0.5),
         glyph(sh_stroke("M34 33 L66 65 M66 33 L34 65", 11))]
    return icon("".join(s))


def gear_path(cx, cy, ro, ri, n=8, hole=13):
    pts = []
    for i in range(n * 4):
        a = math.radians(i * 360 / (n * 4) - 90 + 360 / (n * 8))
        r = ro if (i % 4) in (0, 1) else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = poly(pts)
    d += f" M{f(cx+hole)} {f(cy)} A{hole} {hole} 0 1 0 {f(cx-hole)} {f(cy)} A{hole} {hole} 0 1 0 {f(cx+hole)} {f(cy)} Z"
    return d


def icon_settings():
    d = gear_path(50, 50, 42, 31)
    s = [path(d, fill=C("grey_dark"), stroke=C("grey_dark"), sw=6, extra=' fill-rule="evenodd" transform="translate(0 3)"'),
         path(d, fill=C("grey"), stroke=C("grey_dark"), sw=5, extra=' fill-rule="evenodd"'),
         circle(50, 50, 22, "none", extra=f' stroke="#ffffff" stroke-width="4" opacity="0.4"'),
         path("M26 30 A30 30 0 0 1 40 20", stroke="#ffffff", sw=5, a=0.6)]
    return icon("".join(s))


def icon_star(empty=False):
    pts = star_pts(50, 54, 44, 21)
    d = poly(pts)
    if empty:
        s = [path(d, fill=C("charcoal"), stroke=C("grey_dark"), sw=7, a=0.5),
             path(d, fill="none", stroke=C("grey"), sw=3)]
    else:
        s = [path(d, fill=C("gold_dark"), stroke=C("gold_dark"), sw=8, extra=' transform="translate(0 3)"'),
             path(d, fill=C("yellow"), stroke=C("gold_dark"), sw=6),
             path(poly(star_pts(50, 54, 30, 14)), fill=C("orange"), a=0.35),
             path("M34 36 L46 20", stroke="#ffffff", sw=5, a=0.7)]
    return icon("".join(s))


def icon_lock():
    s = [path("M30 48 V34 A20 20 0 0 1 70 34 V48", stroke=C("grey_dark"), sw=16),
         path("M30 48 V34 A20 20 0 0 1 70 34 V48", stroke=C("grey"), sw=9),
         rect(18, 44, 64, 50, C("yellow"), rx=12, stroke=C("gold_dark"), sw=6),
         rect(18, 76, 64, 18, C("gold_dark"), rx=9, a=0.25),
         circle(50, 64, 7, C("brown_dark")), path("M46 66 L44 80 H56 L54 66 Z", fill=C("brown_dark")),
         rect(26, 50, 30, 6, "#ffffff", rx=3, a=0.5)]
    return icon("".join(s))


def icon_play():
    return icon(glyph(sh_path("M34 18 Q28 14 28 22 V78 Q28 86 34 82 L80 54 Q86 50 80 46 Z")))


def icon_back():
    return icon(glyph(sh_path("M12 50 L46 18 V36 H84 Q90 36 90 42 V58 Q90 64 84 64 H46 V82 Z")))


def icon_next():
    return icon(glyph(sh_path("M88 50 L54 18 V36 H16 Q10 36 10 42 V58 Q10 64 16 64 H54 V82 Z")))


def icon_replay():
    arc = "M74 34 A28 28 0 1 0 78 58"
    head = "M60 32 L82 18 L84 44 Z"
    return icon(glyph(sh_multi(sh_stroke(arc, 13), sh_path(head))))


def icon_tick():
    """A green badge with a white tick: a level already won."""
    tick = "M28 52 L44 68 L74 34"
    s = [circle(50, 53, 40, C("green_dark")),
         circle(50, 50, 40, C("green"), stroke=C("green_dark"), sw=6),
         path(tick, stroke=C("green_dark"), sw=20),
         path(tick, stroke=C("white"), sw=11),
         path("M30 28 Q40 18 54 17", stroke="#ffffff", sw=5, a=0.5)]
    return icon("".join(s))


def icon_home():
    return icon(glyph(sh_path("M50 12 L90 48 H78 V86 H58 V64 H42 V86 H22 V48 H10 Z")))


def icon_skip():
    return icon(glyph(sh_multi(sh_path("M14 22 L48 50 L14 78 Z"), sh_path("M46 22 L80 50 L46 78 Z"),
                               sh_stroke("M86 24 V76", 9))))


def icon_music():
    return icon(g(glyph(sh_multi(sh_path("M36 26 L82 14 V30 L36 42 Z"), sh_stroke("M38 32 V74", 8), sh_stroke("M80 22 V64", 8),
                               sh_path("M38 74 m-16 0 a16 12 -20 1 0 32 0 a16 12 -20 1 0 -32 0 Z"),
                               sh_path("M80 64 m-16 0 a16 12 -20 1 0 32 0 a16 12 -20 1 0 -32 0 Z"))),
                  transform="translate(50 50) scale(0.86) translate(-52 -50)"))


def icon_sound():
    return icon(glyph(sh_multi(sh_path("M12 38 H30 L54 16 V84 L30 62 H12 Z"),
                               sh_stroke("M66 36 Q74 50 66 64", 8), sh_stroke("M76 24 Q92 50 76 76", 8))))


def icon_shop():
    s = [path("M36 36 V28 A14 14 0 0 1 64 28 V36", stroke=C("orange_dark"), sw=10),
         path("M36 36 V28 A14 14 0 0 1 64 28 V36", stroke=C("yellow"), sw=4),
         path("M16 36 H84 L78 90 Q77 94 72 94 H28 Q23 94 22 90 Z", fill=C("orange"), stroke=C("orange_dark"), sw=6),
         path("M16 36 H84 L83 46 H17 Z", fill=C("orange_dark"), a=0.3),
         star(50, 67, 15, C("yellow"), stroke=C("gold_dark"), sw=3),
         circle(36, 44, 4, C("brown_dark")), circle(64, 44, 4, C("brown_dark")),
         path("M26 52 L24 80", stroke="#ffffff", sw=4, a=0.5)]
    return icon("".join(s))


def icon_noads():
    s = [rect(12, 22, 76, 56, C("blue"), rx=12, stroke=C("blue_dark"), sw=6),
         rect(20, 30, 60, 40, C("sky_city"), rx=6),
         path("M42 38 L62 50 L42 62 Z", fill=C("blue_dark")),
         rect(20, 30, 28, 6, "#ffffff", rx=3, a=0.6),
         circle(50, 50, 40, "none", extra=f' stroke="{C("red_dark")}" stroke-width="14"'),
         circle(50, 50, 40, "none", extra=f' stroke="{C("red")}" stroke-width="8"'),
         line(22, 22, 78, 78, C("red_dark"), 14, cap="butt"), line(23, 23, 77, 77, C("red"), 8, cap="butt")]
    return icon("".join(s))


def icon_gift():
    s = [rect(14, 44, 72, 48, C("red"), rx=8, stroke=C("red_dark"), sw=6),
         rect(8, 30, 84, 20, C("red"), rx=7, stroke=C("red_dark"), sw=6),
         rect(14, 70, 72, 22, C("red_dark"), rx=8, a=0.25),
         rect(42, 30, 16, 62, C("yellow"), stroke=C("gold_dark"), sw=3),
         path("M50 30 Q30 6 22 18 Q18 30 50 30 Z", fill=C("yellow"), stroke=C("gold_dark"), sw=4),
         path("M50 30 Q70 6 78 18 Q82 30 50 30 Z", fill=C("yellow"), stroke=C("gold_dark"), sw=4),
         rect(16, 34, 22, 5, "#ffffff", rx=2.5, a=0.5)]
    return icon("".join(s))


def icon_ads():
    s = [rect(8, 20, 84, 60, C("orange"), rx=16, stroke=C("orange_dark"), sw=6),
         path("M40 34 L66 50 L40 66 Z", fill=C("white"), stroke=C("white"), sw=4),
         rect(18, 28, 30, 6, "#ffffff", rx=3, a=0.5)]
    return icon("".join(s))


def icon_music_off():
    return icon(g(glyph(sh_multi(sh_path("M36 26 L82 14 V30 L36 42 Z"), sh_stroke("M38 32 V74", 8), sh_stroke("M80 22 V64", 8),
                                 sh_path("M38 74 m-16 0 a16 12 -20 1 0 32 0 a16 12 -20 1 0 -32 0 Z"),
                                 sh_path("M80 64 m-16 0 a16 12 -20 1 0 32 0 a16 12 -20 1 0 -32 0 Z"))),
                  transform="translate(50 50) scale(0.86) translate(-52 -50)", a=0.6)
                + line(18, 18, 82, 82, C("red_dark"), 16, cap="round") + line(18, 18, 82, 82, C("red"), 9, cap="round"))


def icon_sound_off():
    return icon(g(glyph(sh_multi(sh_path("M12 38 H30 L54 16 V84 L30 62 H12 Z"),
                                 sh_stroke("M66 36 Q74 50 66 64", 8), sh_stroke("M76 24 Q92 50 76 76", 8))), a=0.6)
                + line(18, 18, 82, 82, C("red_dark"), 16, cap="round") + line(18, 18, 82, 82, C("red"), 9, cap="round"))


def icon_vibrate():
    return icon(glyph(sh_multi(sh_path("M36 14 H64 Q70 14 70 20 V80 Q70 86 64 86 H36 Q30 86 30 80 V20 Q30 14 36 14 Z"),
                               sh_stroke("M16 34 L10 42 L16 50 L10 58 L16 66", 6),
                               sh_stroke("M84 34 L90 42 L84 50 L90 58 L84 66", 6))))


def icon_restore():
    arc = "M26 62 A26 26 0 1 0 30 32"
    head = "M16 20 L40 26 L22 44 Z"
    return icon(glyph(sh_multi(sh_stroke(arc, 12), sh_path(head), sh_path("M46 40 H56 V54 H66 V62 H46 Z"))))


def icon_policy():
    return icon(glyph(sh_path("M50 10 L84 22 V46 Q84 74 50 90 Q16 74 16 46 V22 Z")))


def icon_room():
    s = [path("M50 10 L92 44 H80 V88 H20 V44 H8 Z", fill=C("orange"), stroke=C("orange_dark"), sw=6),
         rect(40, 60, 20, 28, C("brown_dark")),
         rect(26, 50, 14, 12, C("sky_city"), stroke=C("orange_dark"), sw=3),
         rect(60, 50, 14, 12, C("sky_city"), stroke=C("orange_dark"), sw=3),
         path("M50 18 L80 42", stroke="#ffffff", sw=4, a=0.5)]
    return icon("".join(s))


def icon_spin():
    cols = ["red", "yellow", "green", "blue", "orange", "purple"]
    s = [circle(50, 52, 40, C("ink"), a=0.2)]
    for i, c in enumerate(cols):
        a0, a1 = math.radians(i * 60 - 90), math.radians(i * 60 - 30)
        x0, y0 = 50 + 38 * math.cos(a0), 50 + 38 * math.sin(a0)
        x1, y1 = 50 + 38 * math.cos(a1), 50 + 38 * math.sin(a1)
        s.append(path(f"M50 50 L{f(x0)} {f(y0)} A38 38 0 0 1 {f(x1)} {f(y1)} Z", fill=C(c)))
    s += [circle(50, 50, 38, "none", extra=f' stroke="{C("gold_dark")}" stroke-width="6"'),
          circle(50, 50, 9, C("yellow"), stroke=C("gold_dark"), sw=3),
          path("M50 4 L58 16 H42 Z", fill=C("white"), stroke=C("ink"), sw=3)]
    return icon("".join(s))


def icon_daily():
    s = [rect(12, 20, 76, 70, C("white"), rx=10, stroke=C("blue_dark"), sw=6),
         rect(12, 20, 76, 22, C("red"), rx=10, stroke=C("red_dark"), sw=6),
         rect(28, 10, 8, 20, C("grey_dark"), rx=4), rect(64, 10, 8, 20, C("grey_dark"), rx=4),
         star(50, 66, 15, C("yellow"), stroke=C("gold_dark"), sw=3)]
    return icon("".join(s))


def icon_beat():
    s = [ellipse(50, 70, 38, 16, C("red_dark")),
         rect(12, 40, 76, 30, C("red"), stroke=C("red_dark"), sw=6),
         ellipse(50, 40, 38, 14, C("cream"), stroke=C("red_dark"), sw=6),
         line(26, 44, 26, 68, C("yellow"), 4), line(50, 54, 50, 82, C("yellow"), 4), line(74, 44, 74, 68, C("yellow"), 4),
         line(30, 10, 44, 34, C("brown_dark"), 7), line(76, 8, 60, 34, C("brown_dark"), 7)]
    return icon("".join(s))


def ring():
    return svg(200, 200, circle(100, 100, 86, "none", extra=' stroke="#ffffff" stroke-width="24"'))


def white():
    return svg(8, 8, rect(0, 0, 8, 8, "#ffffff"))


def dot():
    defs = radgrad("d", [(0, "white"), (0.45, "white", 0.8), (1, "white", 0)])
    return svg(16, 16, circle(8, 8, 8, "url(#d)"), defs=defs)


def confetti():
    return svg(16, 10, rect(0, 0, 16, 10, "#ffffff", rx=2))


def spark():
    defs = radgrad("s", [(0, "white", 0.9), (0.35, "yellow", 0.45), (1, "yellow", 0)])
    return svg(64, 64, circle(32, 32, 32, "url(#s)") + sparkle(32, 32, 30, C("white")) +
               g(sparkle(32, 32, 16, C("white")), transform="rotate(45 32 32)", a=0.8), defs=defs)


def generate():
    for c in ("green", "blue", "orange", "red", "grey"):
        write(f"UI/button_{c}.svg", button(c))
    items = {
        "panel": panel, "panel_header": panel_header, "bar_frame": bar_frame, "bar_fill": bar_fill,
        "icon_coin": icon_coin, "icon_hint": icon_hint, "icon_lightning": icon_lightning, "icon_close": icon_close,
        "icon_settings": icon_settings, "icon_star": icon_star, "icon_star_empty": lambda: icon_star(True),
        "icon_lock": icon_lock, "icon_tick": icon_tick, "icon_play": icon_play, "icon_back": icon_back, "icon_replay": icon_replay,
        "icon_next": icon_next, "icon_shop": icon_shop, "icon_noads": icon_noads, "icon_skip": icon_skip,
        "icon_home": icon_home, "icon_music": icon_music, "icon_sound": icon_sound, "icon_gift": icon_gift,
        "icon_ads": icon_ads, "icon_music_off": icon_music_off, "icon_sound_off": icon_sound_off,
        "icon_vibrate": icon_vibrate, "icon_restore": icon_restore, "icon_policy": icon_policy, "icon_room": icon_room,
        "icon_spin": icon_spin, "icon_daily": icon_daily, "icon_beat": icon_beat, "ring": ring, "white": white, "dot": dot, "confetti": confetti, "spark": spark,
    }
    for name, fn in items.items():
        write(f"UI/{name}.svg", fn())
