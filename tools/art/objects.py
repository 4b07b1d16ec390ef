"""Level objects: collectibles and their HUD slots, switches, bar, camera, ray, balloon, ending lamp."""
from svgkit import C, D, svg, write, circle, ellipse, rect, path, line, poly, star, sparkle, g

HI = "#ffffff"


def shadow(cx, cy, r):
    return circle(cx, cy + 1.5, r + 1, C("ink"), a=0.18)


def gem():
    pts = [(30, 6), (52, 22), (30, 56), (8, 22)]
    s = [shadow(30, 32, 24),
         path(poly(pts), fill=C("purple_dark"), stroke=C("purple_dark"), sw=5),
         path(poly(pts), fill=C("purple")),
         path(poly([(8, 22), (52, 22), (30, 56)]), fill=C("purple_dark"), a=0.35),
         path(poly([(30, 6), (40, 22), (30, 22), (20, 22)]), fill=HI, a=0.35),
         path("M16 20 L28 10", stroke=HI, sw=3, a=0.7), sparkle(48, 46, 5, HI)]
    return svg(60, 62, "".join(s))


def coin():
    s = [shadow(25, 25, 21), circle(25, 25, 20, C("gold_dark"), stroke=C("gold_dark"), sw=5),
         circle(25, 25, 20, C("yellow")), circle(25, 25, 13, C("orange"), a=0.45),
         rect(22, 15, 6, 20, C("gold_dark"), rx=3), path("M13 18 A13 13 0 0 1 21 11", stroke=HI, sw=3, a=0.7)]
    return svg(50, 50, "".join(s))


def piece(fill="blue"):
    d = "M10 14 H22 Q20 6 27 6 Q34 6 32 14 H44 V26 Q52 24 52 31 Q52 38 44 36 V48 H10 Z"
    s = [path(d, fill=D(fill), stroke=D(fill), sw=5), path(d, fill=C(fill)),
         path("M15 19 L26 19", stroke=HI, sw=3, a=0.6)]
    return svg(58, 54, "".join(s))


def icon(done, shape):
    ring = C("green") if done else C("grey")
    s = [circle(35, 36, 31, C("ink"), a=0.18), circle(35, 35, 30, C("cream"), stroke=D("green") if done else C("grey_dark"), sw=4),
         circle(35, 35, 24, ring, a=0.35)]
    if shape == "gem":
        pts = [(35, 16), (50, 27), (35, 54), (20, 27)]
        s.append(path(poly(pts), fill=C("purple") if done else C("grey"), stroke=C("purple_dark") if done else C("grey_dark"), sw=3))
    else:
        s.append(star(35, 37, 19, C("blue") if done else C("grey"), stroke=C("blue_dark") if done else C("grey_dark"), sw=3, n=4, rot=-45))
    if done:
        s.append(circle(56, 56, 11, C("green"), stroke=C("green_dark"), sw=3))
        s.append(path("M51 56 L55 60 L62 51", stroke=HI, sw=3.4))
    return svg(70, 70, "".join(s))


def star_piece():
    s = [star(30, 32, 26, C("gold_dark"), stroke=C("gold_dark"), sw=6),
         star(30, 32, 26, C("yellow")), star(30, 33, 13, C("orange"), a=0.4),
         path("M20 22 L27 14", stroke=HI, sw=3, a=0.75)]
    return svg(60, 60, "".join(s))


def star_slot(full):
    if full:
        return star_piece()
    s = [star(30, 32, 26, C("grey_dark"), stroke=C("grey_dark"), sw=6, a=0.6), star(30, 32, 26, C("grey"), a=0.8)]
    return svg(60, 60, "".join(s))


def lever(on):
    s = [rect(6, 40, 48, 18, C("charcoal"), rx=6, stroke=C("ink"), sw=3), circle(30, 48, 5, C("grey"))]
    tip = (46, 10) if on else (14, 10)
    s.append(line(30, 48, tip[0], tip[1], C("grey_dark"), 7))
    s.append(line(30, 48, tip[0], tip[1], C("grey"), 3.5))
    knob = C("green") if on else C("red")
    s.append(circle(tip[0], tip[1], 8, knob, stroke=D("green") if on else D("red"), sw=3))
    s.append(circle(tip[0] - 2.5, tip[1] - 2.5, 2.2, HI, a=0.7))
    s.append(circle(12, 49, 3, C("green") if on else C("red_dark")))
    return svg(60, 62, "".join(s), pivot=(0.5, 0))


def bar():
    s = [rect(3, 3, 34, 194, C("orange_dark"), rx=8, stroke=C("brown_dark"), sw=5), rect(3, 3, 34, 194, C("orange"), rx=8)]
    for y in range(18, 190, 36):
        s.append(path(poly([(3, y), (37, y + 18), (37, y + 30), (3, y + 12)]), fill=C("ink"), a=0.8))
    s.append(line(12, 14, 12, 186, HI, 3, a=0.4))
    return svg(40, 200, "".join(s))


def camera_body():
    s = [rect(4, 14, 60, 30, C("grey"), rx=8, stroke=C("grey_dark"), sw=4), rect(60, 20, 16, 18, C("charcoal"), rx=4),
         circle(70, 29, 6, C("blue"), stroke=C("blue_dark"), sw=2), circle(68, 27, 2, HI, a=0.8),
         circle(14, 24, 3.5, C("red")), path("M10 18 L50 18", stroke=HI, sw=3, a=0.5)]
    return svg(80, 58, "".join(s), pivot=(0.1, 0.5))


def camera_view():
    d = "M0 40 L300 0 Q312 40 300 80 Z"
    s = [path(d, fill=C("yellow"), a=0.35), path("M0 40 L300 0", stroke=C("yellow"), sw=3, a=0.6),
         path("M0 40 L300 80", stroke=C("yellow"), sw=3, a=0.6)]
    return svg(312, 80, "".join(s), pivot=(0, 0.5))


def camera_view_alert():
    # The sweep turned red: the camera has seen someone.
    d = "M0 40 L300 0 Q312 40 300 80 Z"
    s = [path(d, fill=C("red"), a=0.45), path("M0 40 L300 0", stroke=C("red_dark"), sw=4, a=0.8),
         path("M0 40 L300 80", stroke=C("red_dark"), sw=4, a=0.8), circle(150, 40, 26, HI, a=0.25)]
    return svg(312, 80, "".join(s), pivot=(0, 0.5))


def camera_siren():
    # A red lamp on the camera with its rays, lit while it raises the alarm.
    rays = "".join(path(f"M{30 + 16 * dx} {30 + 16 * dy} L{30 + 27 * dx} {30 + 27 * dy}", stroke=C("red"), sw=4)
                   for dx, dy in ((0, -1), (0.7, -0.7), (-0.7, -0.7), (1, 0), (-1, 0)))
    s = [rays, circle(30, 30, 11, C("red_dark"), stroke=C("red_dark"), sw=4), circle(30, 30, 11, C("red")),
         circle(26, 26, 3.5, HI, a=0.8)]
    return svg(60, 60, "".join(s))


def camera_rec():
    # The camera's "on" light: green while it watches.
    s = [circle(12, 12, 10, C("green"), a=0.35), circle(12, 12, 6, C("green_dark")), circle(12, 12, 4.5, C("green")),
         circle(10.5, 10.5, 1.6, HI, a=0.9)]
    return svg(24, 24, "".join(s))


def ray_emitter():
    s = [rect(4, 10, 44, 36, C("purple_dark"), rx=8), rect(8, 14, 36, 28, C("purple"), rx=6),
         circle(42, 28, 9, C("pink"), stroke=C("pink_dark"), sw=3), circle(40, 26, 3, HI, a=0.8),
         path("M12 18 L30 18", stroke=HI, sw=3, a=0.5)]
    return svg(56, 56, "".join(s))


def ray_beam():
    s = [rect(0, 8, 200, 16, C("pink"), rx=8, a=0.45), rect(0, 13, 200, 6, HI, rx=3, a=0.85)]
    return svg(200, 32, "".join(s), pivot=(0, 0.5))


def balloon():
    s = [path("M40 92 Q34 110 42 130", stroke=C("grey_dark"), sw=2.4),
         ellipse(40, 46, 32, 40, C("red_dark"), stroke=C("red_dark"), sw=5), ellipse(40, 46, 32, 40, C("red")),
         path(poly([(34, 92), (46, 92), (40, 84)]), fill=C("red_dark")),
         path("M22 30 Q26 16 40 12", stroke=HI, sw=5, a=0.6), circle(56, 28, 3, HI, a=0.5)]
    return svg(80, 132, "".join(s), pivot=(0.5, 0))


def lamp(state):
    glass = {"be": C("grey"), "active": C("yellow"), "lose": C("charcoal")}[state]
    s = []
    if state == "active":
        s.append(circle(40, 40, 36, C("yellow"), a=0.3))
        s += [g(sparkle(40, 6, 5, HI), transform=f"rotate({k * 60} 40 40)") for k in range(6)]
    s += [circle(40, 38, 22, D("yellow") if state == "active" else C("grey_dark"), stroke=C("grey_dark"), sw=4),
          circle(40, 38, 22, glass), rect(30, 58, 20, 14, C("grey_dark"), rx=3), line(32, 64, 48, 64, C("grey"), 2)]
    if state == "lose":
        s.append(path("M30 26 L40 38 L34 46 L46 52", stroke=C("ink"), sw=3))
    else:
        s.append(path("M28 30 Q32 22 40 20", stroke=HI, sw=3, a=0.6))
    return svg(80, 80, "".join(s))


def generate():
    base = "Sprites/Objects/"
    items = {
        "item_gem": gem, "coin": coin, "piece": piece, "star": star_piece,
        "icon_gem": lambda: icon(False, "gem"), "icon_gem_active": lambda: icon(True, "gem"),
        "icon_group": lambda: icon(False, "piece"), "icon_group_active": lambda: icon(True, "piece"),
        "star_slot": lambda: star_slot(False), "star_slot_full": lambda: star_slot(True),
        "lever_off": lambda: lever(False), "lever_on": lambda: lever(True), "bar": bar,
        "camera_body": camera_body, "camera_view": camera_view,
        "camera_view_alert": camera_view_alert, "camera_siren": camera_siren, "camera_rec": camera_rec,
        "ray_emitter": ray_emitter, "ray_beam": ray_beam,
        "balloon": balloon, "lamp_be": lambda: lamp("be"), "lamp_active": lambda: lamp("active"),
        "lamp_lose": lambda: lamp("lose"),
    }
    for name, fn in items.items():
        write(base + name + ".svg", fn())


if __name__ == "__main__":
    generate()
