"""Hand skins: open (hanging), fist (resting on a node), spread (dragged),
shop button card and gift picture, for all sixteen HandType names."""
import math
from svgkit import (C, D, PALETTE, f, svg, write, circle, ellipse, rect, path, line,
                    poly, star, star_pts, sparkle, lingrad, radgrad, g)

HAND_NAMES = ["Normal", "Spiderman", "Batman", "Ironman", "Hulk", "Pirate", "Thanos",
              "Teeng_Root", "Captain_America", "Black_Panther", "Vision", "Ant_Man",
              "Rocket_Raccoon", "Hellboy", "War_Machine", "Cat"]

OW = 2.6  # outline width of hand sprites (user units)

# fill, outline, cuff fill, cuff outline, scale, finger length factor, finger thickness
SPEC = {
    "Normal":          ("skin", "skin_dark", None, None, 1.0, 1.0, 7.5),
    "Spiderman":       ("red", "red_dark", "blue", "blue_dark", 1.0, 1.0, 7.5),
    "Batman":          ("charcoal", "ink", "charcoal", "ink", 1.0, 1.0, 7.5),
    "Ironman":         ("red", "red_dark", "yellow", "gold_dark", 1.0, 1.0, 7.5),
    "Hulk":            ("green", "green_dark", "purple", "purple_dark", 1.07, 0.92, 9.0),
    "Pirate":          ("brown", "brown_dark", "red", "red_dark", 1.0, 1.0, 7.5),
    "Thanos":          ("purple", "purple_dark", "yellow", "gold_dark", 1.07, 0.95, 8.8),
    "Teeng_Root":      ("brown", "brown_dark", "brown", "brown_dark", 1.0, 1.05, 6.8),
    "Captain_America": ("blue", "blue_dark", "red", "red_dark", 1.0, 1.0, 7.5),
    "Black_Panther":   ("charcoal", "ink", "charcoal", "ink", 1.0, 0.95, 7.5),
    "Vision":          ("pink", "pink_dark", "green", "green_dark", 1.0, 1.0, 7.5),
    "Ant_Man":         ("red", "red_dark", "grey", "grey_dark", 1.0, 1.0, 7.5),
    "Rocket_Raccoon":  ("grey", "grey_dark", "orange", "orange_dark", 1.0, 0.85, 7.5),
    "Hellboy":         ("red_dark", "ink", "brown", "brown_dark", 1.08, 0.9, 9.0),
    "War_Machine":     ("grey", "grey_dark", "charcoal", "ink", 1.0, 1.0, 8.0),
    "Cat":             ("orange", "orange_dark", "cream", "skin_dark", 1.0, 0.5, 10.0),
}


class Geo:
    """Hand shape in a 70x70 box, palm / grip point at (35, 35)."""

    def __init__(self, pose, fl, ft):
        self.pose = pose
        self.fingers = []  # (bx, by, tx, ty, t)
        self.front = []    # primitives drawn over the main silhouette (fist thumb)
        if pose == "open":
            self.palm = (22, 23, 26, 24, 11)
            bases = [(25.5, 28), (32, 26), (38.5, 26), (45, 28)]
            angs, lens = [-12, -4, 4, 12], [14, 17, 16, 12.5]
            self.thumb = (24, 38, 13, 28, 8.5)
            self.cuff = (24.5, 45, 21, 14, 5)
        elif pose == "active":
            self.palm = (23, 24, 24, 22, 11)
            bases = [(26.5, 28), (32, 26), (38, 26), (43.5, 28)]
            angs, lens = [-36, -12, 10, 32], [15, 18.5, 17.5, 13.5]
            self.thumb = (25, 38, 10.5, 32, 8.5)
            self.cuff = (25, 43, 20, 14, 5)
        else:  # fist
            self.palm = (19, 22, 32, 26, 11)
            bases, angs, lens = [], [], []
            self.thumb = None
            self.front = [(22, 40, 37.5, 36, 8.5)]
            self.cuff = (25, 46, 20, 13, 5)
            self.knuckles = [(24, 24.5), (31.3, 23.5), (38.7, 23.5), (46, 24.5)]
        for (bx, by), a, L in zip(bases, angs, lens):
            L *= fl
            r = math.radians(a)
            self.fingers.append((bx, by, bx + L * math.sin(r), by - L * math.cos(r), ft))
        pcx = self.palm[0] + self.palm[2] / 2
        pcy = self.palm[1] + self.palm[3] / 2
        self.pc = (pcx, pcy)

    def main_shapes(self, fill, extra):
        """The palm, fingers and thumb as one silhouette."""
        out = []
        x, y, w, h, r = self.palm
        sw = f' stroke="{fill}" stroke-width="{f(extra)}" stroke-linejoin="round"' if extra else ""
        out.append(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" fill="{fill}"{sw}/>')
        for bx, by, tx, ty, t in self.fingers:
            out.append(line(bx, by, tx, ty, fill, t + extra))
        if self.thumb:
            x1, y1, x2, y2, t = self.thumb
            out.append(line(x1, y1, x2, y2, fill, t + extra))
        if self.pose == "fist":
            for kx, ky in self.knuckles:
                out.append(circle(kx, ky, 4.8 + extra / 2, fill))
        return "".join(out)

    def front_shapes(self, fill, extra):
        return "".join(line(x1, y1, x2, y2, fill, t + extra) for x1, y1, x2, y2, t in self.front)

    def cuff_shape(self, fill, extra):
        x, y, w, h, r = self.cuff
        sw = f' stroke="{fill}" stroke-width="{f(extra)}" stroke-linejoin="round"' if extra else ""
        return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" fill="{fill}"{sw}/>'


# ---- motifs ----------------------------------------------------------------
# Each motif returns (over_hand_masked, over_cuff_masked, on_top) svg strings.

def m_none(G, name):
    return "", "", ""


def m_web(G, name):
    """Climbing glove: round white grip pads on every fingertip and the palm."""
    cx, cy = G.pc
    pads = []
    for bx, by, tx, ty, t in G.fingers:
        pads.append(circle(tx, ty + 0.5, 3.1, C("white"), stroke=C("grey_dark"), sw=1.0))
        pads.append(circle(tx - 0.8, ty - 0.3, 1.0, C("grey"), a=0.9))
    if G.thumb:
        x1, y1, x2, y2, t = G.thumb
        pads.append(circle(x2 + 0.5, y2 + 0.5, 3.0, C("white"), stroke=C("grey_dark"), sw=1.0))
    if G.pose == "fist":
        for kx, ky in G.knuckles:
            pads.append(circle(kx, ky - 1, 2.4, C("white"), stroke=C("grey_dark"), sw=1.0))
    over = (circle(cx, cy + 1, 7.5, C("white"), a=0.9) + circle(cx, cy + 1, 4.8, C("grey"), a=0.8) +
            circle(cx - 1.6, cy - 0.6, 1.6, C("white")))
    if G.pose == "fist":
        over = ""
    x, y, w, h, r = G.cuff
    grip = "".join(line(x + 4 + i * 4, y + 2, x + 4 + i * 4, y + h - 2, C("blue_dark"), 1.2, a=0.7) for i in range(4))
    return over, grip, "".join(pads)

def m_bat(G, name):
    """Night glove: a yellow crescent moon on the back and a yellow cuff band."""
    x, y, w, h, r = G.cuff
    cx, cy = G.pc
    my = cy - (1 if G.pose != "fist" else -2)
    moon = (circle(cx, my, 6.2, C("yellow"), stroke=C("gold_dark"), sw=1.2) +
            circle(cx + 3.0, my - 2.0, 5.4, C("charcoal")))
    over = ellipse(cx - 4, cy - 5, 6, 3.5, C("white"), a=0.18)
    band = rect(x, y + h - 5, w, 2.2, C("yellow"), a=0.9)
    studs = "".join(circle(x + 4 + i * (w - 8) / 2, y + 4.5, 1.2, C("grey")) for i in range(3))
    return over, band + studs, moon

def m_iron(G, name):
    """Red armour with gold finger plates and riveted back plate."""
    cx, cy = G.pc
    s = []
    for bx, by, tx, ty, t in G.fingers:
        mx, my = bx + (tx - bx) * 0.62, by + (ty - by) * 0.62
        s.append(line(mx, my, tx, ty, C("yellow"), t * 0.75))
        s.append(line(bx + (tx - bx) * 0.45, by + (ty - by) * 0.45, mx, my, C("gold_dark"), 1.0, a=0.7))
    if G.pose == "fist":
        s.append(rect(cx - 13, cy - 13, 26, 6, C("yellow"), rx=3))
    plate = rect(cx - 8, cy - 6, 16, 13, C("yellow"), rx=3, stroke=C("gold_dark"), sw=1.2)
    rivets = "".join(circle(cx + dx, cy + dy, 1.1, C("gold_dark")) for dx, dy in ((-5, -3), (5, -3), (-5, 4), (5, 4)))
    top = plate + rivets
    if G.pose == "fist":
        top = rivets.replace(C("gold_dark"), C("red_dark"))
    cuffline = line(G.cuff[0], G.cuff[1] + 5, G.cuff[0] + G.cuff[2], G.cuff[1] + 5, C("gold_dark"), 1.2)
    return "".join(s), cuffline, top

def m_hulk(G, name):
    x, y, w, h, r = G.cuff
    # torn purple sleeve edge
    pts = [(x - 1, y + h)]
    n = 5
    for i in range(n + 1):
        pts.append((x - 1 + (w + 2) * i / n, y - (1.5 if i % 2 else -2.5)))
    pts.append((x + w + 1, y + h))
    torn = path(poly(pts), fill=C("purple"), stroke=C("purple_dark"), sw=2.2)
    cx, cy = G.pc
    over = path(f"M{f(cx-8)} {f(cy+6)} q4 -3 8 0", stroke=C("green_dark"), sw=1.3, a=0.7)
    return over, "", torn


def m_pirate(G, name):
    x, y, w, h, r = G.cuff
    frill = ""
    for i in range(5):
        frill += circle(x + 2 + i * (w - 4) / 4, y + 0.5, 3.2, C("white"), stroke=C("grey_dark"), sw=1.5)
    buttons = circle(x + w / 2 - 5, y + h / 2 + 2, 1.8, C("yellow")) + circle(x + w / 2 + 5, y + h / 2 + 2, 1.8, C("yellow"))
    ring = ""
    if G.fingers:
        bx, by, tx, ty, t = G.fingers[2]
        mx, my = bx + (tx - bx) * 0.35, by + (ty - by) * 0.35
        ring = line(mx - 3.6, my, mx + 3.6, my, C("yellow"), 2.6)
    stitch = ""
    cx, cy = G.pc
    stitch = path(f"M{f(cx-9)} {f(cy+7)} Q{f(cx)} {f(cy+10)} {f(cx+9)} {f(cy+7)}", stroke=C("cream"), sw=1.1, a=0.7,
                  extra=' stroke-dasharray="2 2"')
    return ring + stitch, buttons, frill


def m_thanos(G, name):
    """Titan hand: big purple fist with gold knuckle studs and a ridged gold cuff."""
    s = []
    if G.fingers:
        for bx, by, tx, ty, t in G.fingers:
            L = math.hypot(tx - bx, ty - by)
            px, py = -(ty - by) / L, (tx - bx) / L
            mx, my = bx + (tx - bx) * 0.5, by + (ty - by) * 0.5
            s.append(line(mx - px * 4, my - py * 4, mx + px * 4, my + py * 4, C("purple_dark"), 1.3, a=0.7))
    cx, cy = G.pc
    studs = []
    pts = G.knuckles if G.pose == "fist" else [(bx, by + 1) for bx, by, *_ in G.fingers]
    for kx, ky in pts:
        studs.append(circle(kx, ky, 2.3, C("yellow"), stroke=C("gold_dark"), sw=1.1))
    x, y, w, h, r = G.cuff
    ridges = "".join(line(x + 3 + i * (w - 6) / 3, y + 2, x + 3 + i * (w - 6) / 3, y + h - 2, C("gold_dark"), 1.3)
                     for i in range(4))
    chin = path(f"M{f(cx-7)} {f(cy+4)} q7 4 14 0", stroke=C("purple_dark"), sw=1.4, a=0.8)
    ridge = ellipse(cx, cy - 4, 9, 5, C("white"), a=0.18)
    return ridge + "".join(s) + chin, ridges, "".join(studs)

def m_bark(G, name):
    s = []
    for bx, by, tx, ty, t in G.fingers:
        s.append(path(f"M{f(bx)} {f(by+2)} Q{f((bx+tx)/2+1.5)} {f((by+ty)/2)} {f(tx)} {f(ty)}",
                      stroke=C("brown_dark"), sw=1.1, a=0.6))
    cx, cy = G.pc
    for dx in (-7, 0, 7):
        s.append(path(f"M{f(cx+dx)} {f(cy+12)} q-2 -6 0 -11 q2 -5 0 -10", stroke=C("brown_dark"), sw=1.1, a=0.55))
    s.append(ellipse(cx + 4, cy + 2, 2.5, 1.6, C("brown_dark"), a=0.5))
    x, y, w, h, r = G.cuff
    cuffl = "".join(line(x + 4 + i * 6, y + 1, x + 3 + i * 6, y + h - 1, C("brown_dark"), 1.1, a=0.6) for i in range(3))
    leaf = (path(f"M{f(x+w-1)} {f(y+4)} q8 -8 13 -4 q-4 8 -13 4 Z", fill=C("green"), stroke=C("green_dark"), sw=1.6) +
            line(x + w - 1, y + 4, x + w + 7, y + 1.5, C("green_dark"), 1.0))
    return "".join(s), cuffl, leaf


def m_cap(G, name):
    """Star glove: one bold yellow star on a blue back, a red cuff with a white stripe."""
    cx, cy = G.pc
    cy += 1 if G.pose != "fist" else 2
    st = star(cx, cy, 7.6, C("yellow"), stroke=C("gold_dark"), sw=1.4) + star(cx, cy - 0.6, 3.2, C("white"), a=0.45)
    x, y, w, h, r = G.cuff
    stripe = rect(x, y + h / 2 - 1.6, w, 3.2, C("white"))
    return "", stripe, st

def m_panther(G, name):
    """Prowler glove: silver claws and soft purple rosette spots."""
    cx, cy = G.pc
    s = []
    for dx, dy, rr in ((-6, -4, 2.6), (5, -6, 2.2), (0, 4, 2.8), (8, 3, 1.8), (-8, 5, 1.8)):
        s.append(circle(cx + dx, cy + dy, rr, "none", stroke=C("purple"), sw=1.2, a=0.85))
        s.append(circle(cx + dx, cy + dy, rr * 0.4, C("purple"), a=0.7))
    claws = []
    for bx, by, tx, ty, t in G.fingers:
        L = math.hypot(tx - bx, ty - by)
        ux, uy = (tx - bx) / L, (ty - by) / L
        px, py = -uy, ux
        b1 = (tx + px * 2.2 + ux * 1.5, ty + py * 2.2 + uy * 1.5)
        b2 = (tx - px * 2.2 + ux * 1.5, ty - py * 2.2 + uy * 1.5)
        tip = (tx + ux * 6.5 + px * 1.2, ty + uy * 6.5 + py * 1.2)
        claws.append(path(poly([b1, tip, b2]), fill=C("white"), stroke=C("grey_dark"), sw=1.3))
    if G.pose == "fist":
        for kx, ky in G.knuckles:
            claws.append(path(poly([(kx - 2, ky - 3), (kx, ky - 9), (kx + 2, ky - 3)]), fill=C("white"),
                              stroke=C("grey_dark"), sw=1.3))
    x, y, w, h, r = G.cuff
    band = line(x + 1, y + 5, x + w - 1, y + 5, C("purple"), 1.4)
    return "".join(s), band, "".join(claws)

def m_vision(G, name):
    """Circuit glove: gold traces along the fingers that meet at a square chip."""
    cx, cy = G.pc
    cy += 1 if G.pose != "fist" else 2
    s = []
    for bx, by, tx, ty, t in G.fingers:
        s.append(path(f"M{f(cx)} {f(cy)} L{f(bx)} {f(by+2)} L{f(bx+(tx-bx)*0.8)} {f(by+(ty-by)*0.8)}",
                      stroke=C("yellow"), sw=1.1, a=0.85))
        s.append(circle(bx + (tx - bx) * 0.8, by + (ty - by) * 0.8, 1.3, C("yellow")))
    s.append(line(cx, cy, cx, cy + 14, C("yellow"), 1.1, a=0.85))
    top = (rect(cx - 5, cy - 5, 10, 10, C("ink"), rx=2, stroke=C("yellow"), sw=1.4) +
           rect(cx - 2.5, cy - 2.5, 5, 5, C("green"), rx=1) +
           "".join(line(cx + dx, cy - 7, cx + dx, cy - 5, C("yellow"), 1.0) for dx in (-3, 0, 3)) +
           "".join(line(cx + dx, cy + 5, cx + dx, cy + 7, C("yellow"), 1.0) for dx in (-3, 0, 3)))
    return "".join(s), "", top

def m_ant(G, name):
    cx, cy = G.pc
    s = [rect(cx - 6, cy - 16, 12, 34, C("charcoal"), rx=5, a=0.85),
         line(cx - 9, cy + 9, cx + 9, cy + 9, C("charcoal"), 3, a=0.85)]
    x, y, w, h, r = G.cuff
    ring = (line(x, y + h / 2, x + w, y + h / 2, C("grey_dark"), 1.2) +
            circle(x + w / 2, y + h / 2, 3, C("red"), stroke=C("red_dark"), sw=1.2))
    ant = (path(f"M{f(x+3)} {f(y+1)} q-4 -6 -9 -6", stroke=C("ink"), sw=1.5) + circle(x - 6, y - 5, 1.8, C("ink")) +
           path(f"M{f(x+w-3)} {f(y+1)} q4 -6 9 -6", stroke=C("ink"), sw=1.5) + circle(x + w + 6, y - 5, 1.8, C("ink")))
    return "".join(s), ring, ant


def m_raccoon(G, name):
    s = []
    for bx, by, tx, ty, t in G.fingers:
        for k in (0.35, 0.7):
            mx, my = bx + (tx - bx) * k, by + (ty - by) * k
            L = math.hypot(tx - bx, ty - by)
            px, py = -(ty - by) / L, (tx - bx) / L
            s.append(line(mx - px * 5, my - py * 5, mx + px * 5, my + py * 5, C("charcoal"), 2.2, a=0.8))
    cx, cy = G.pc
    s.append(ellipse(cx, cy + 3, 8, 6, C("cream"), a=0.9))
    x, y, w, h, r = G.cuff
    fur = ""
    px0, py0, pw, ph, pr = G.palm
    for i in range(4):
        yy = py0 + 4 + i * 5
        fur += path(poly([(px0 + 1, yy), (px0 - 4, yy + 2), (px0 + 1, yy + 4)]), fill=C("grey"), stroke=C("grey_dark"), sw=1.6)
        fur += path(poly([(px0 + pw - 1, yy), (px0 + pw + 4, yy + 2), (px0 + pw - 1, yy + 4)]), fill=C("grey"),
                    stroke=C("grey_dark"), sw=1.6)
    for bx, by, tx, ty, t in G.fingers:
        L = math.hypot(tx - bx, ty - by)
        ux, uy = (tx - bx) / L, (ty - by) / L
        fur += line(tx + ux * 2.5, ty + uy * 2.5, tx + ux * 5, ty + uy * 5, C("white"), 1.8)
    zip_ = line(x + w / 2, y + 1, x + w / 2, y + h - 1, C("orange_dark"), 1.2)
    return "".join(s), zip_, fur


def m_stone(G, name):
    """Lava fist: dark red rock with glowing orange cracks."""
    cx, cy = G.pc
    glow = C("orange")
    s = [ellipse(cx - 6, cy + 4, 6, 4, C("ink"), a=0.25), ellipse(cx + 7, cy - 3, 4, 3, C("ink"), a=0.25),
         path(f"M{f(cx-11)} {f(cy-5)} l5 3 l-1 5 l6 2", stroke=glow, sw=2, a=0.95),
         path(f"M{f(cx+10)} {f(cy-8)} l-4 4 l3 4 l-2 3", stroke=glow, sw=2, a=0.95),
         path(f"M{f(cx-3)} {f(cy+11)} l3 -4 l4 1", stroke=C("yellow"), sw=1.6, a=0.9),
         path(f"M{f(cx-11)} {f(cy-5)} l5 3 l-1 5 l6 2", stroke=C("yellow"), sw=0.8, a=0.9)]
    for bx, by, tx, ty, t in G.fingers:
        mx, my = bx + (tx - bx) * 0.55, by + (ty - by) * 0.55
        L = math.hypot(tx - bx, ty - by)
        px, py = -(ty - by) / L, (tx - bx) / L
        s.append(line(mx - px * 4.5, my - py * 4.5, mx + px * 4.5, my + py * 4.5, glow, 1.4, a=0.9))
    if G.pose == "fist":
        for kx, ky in G.knuckles:
            s.append(line(kx - 2, ky - 1, kx + 2, ky + 1, glow, 1.3, a=0.9))
    x, y, w, h, r = G.cuff
    cuffd = line(x + 1, y + 4, x + w - 1, y + 4, C("brown_dark"), 1.2)
    return "".join(s), cuffd, ""

def m_armour(G, name):
    s = []
    for bx, by, tx, ty, t in G.fingers:
        for k in (0.4, 0.75):
            mx, my = bx + (tx - bx) * k, by + (ty - by) * k
            L = math.hypot(tx - bx, ty - by)
            px, py = -(ty - by) / L, (tx - bx) / L
            s.append(line(mx - px * 5, my - py * 5, mx + px * 5, my + py * 5, C("grey_dark"), 1.3))
    cx, cy = G.pc
    s.append(rect(cx - 9, cy - 8, 18, 15, C("charcoal"), rx=4, a=0.9))
    for dx, dy in ((-6, -5), (6, -5), (-6, 4), (6, 4)):
        s.append(circle(cx + dx, cy + dy, 1.2, C("grey")))
    x, y, w, h, r = G.cuff
    cuffr = "".join(circle(x + 4 + i * (w - 8) / 2, y + h / 2, 1.3, C("grey")) for i in range(3))
    return "".join(s), cuffr, ""


def m_cat(G, name):
    cx, cy = G.pc
    s = []
    if G.pose != "fist":
        s.append(ellipse(cx, cy + 4, 7.5, 6, C("pink")))
        for bx, by, tx, ty, t in G.fingers:
            s.append(ellipse(tx, ty + 1, 2.8, 2.4, C("pink")))
        if G.thumb:
            x1, y1, x2, y2, t = G.thumb
            s.append(ellipse(x2 + 1, y2 + 1, 2.6, 2.2, C("pink")))
    else:
        for kx, ky in G.knuckles:
            s.append(line(kx + 3.5, ky - 2, kx + 3.5, ky + 5, C("orange_dark"), 1.3))
        s.append(path(f"M{f(cx-8)} {f(cy-6)} q4 2 0 5 M{f(cx+6)} {f(cy-7)} q4 2 0 5", stroke=C("orange_dark"), sw=1.2,
                      a=0.6))
    stripes = "".join(path(f"M{f(G.palm[0]+G.palm[2]-1)} {f(G.palm[1]+6+i*6)} q-4 1 -6 4", stroke=C("orange_dark"), sw=1.6,
                           a=0.8) for i in range(2))
    x, y, w, h, r = G.cuff
    fluff = "".join(circle(x + 2 + i * (w - 4) / 3, y + 1, 3.4, C("cream"), stroke=C("skin_dark"), sw=1.3) for i in range(4))
    return "".join(s) + stripes, "", fluff


MOTIF = {
    "Normal": m_none, "Spiderman": m_web, "Batman": m_bat, "Ironman": m_iron, "Hulk": m_hulk,
    "Pirate": m_pirate, "Thanos": m_thanos, "Teeng_Root": m_bark, "Captain_America": m_cap,
    "Black_Panther": m_panther, "Vision": m_vision, "Ant_Man": m_ant, "Rocket_Raccoon": m_raccoon,
    "Hellboy": m_stone, "War_Machine": m_armour, "Cat": m_cat,
}


def hand_body(name, pose, uid="h"):
    """The hand drawing (70x70 space), returned as a group string plus defs."""
    fill, dark, cfill, cdark, scale, fl, ft = SPEC[name]
    G = Geo(pose, fl, ft)
    F, Dk = C(fill), C(dark)
    over, over_cuff, top = MOTIF[name](G, name)
    defs = (f'<mask id="{uid}m" maskUnits="userSpaceOnUse" x="0" y="0" width="70" height="70">'
            f'{G.main_shapes("#ffffff", 0)}{G.front_shapes("#ffffff", 0)}</mask>')
    parts = []
    cuff_merge = cfill is None
    # back-to-front: cuff outline sits under the hand so the wrist reads as one piece
    if cuff_merge:
        parts.append(G.cuff_shape(Dk, 2 * OW))
    parts.append(G.main_shapes(Dk, 2 * OW))
    if cuff_merge:
        parts.append(G.cuff_shape(F, 0))
    parts.append(G.main_shapes(F, 0))
    # soft shading and highlights on the silhouette
    px, py, pw, ph, pr = G.palm
    shade = (ellipse(px + pw * 0.62, py + ph * 0.78, pw * 0.45, ph * 0.3, Dk, a=0.18) +
             ellipse(px + pw * 0.32, py + ph * 0.3, pw * 0.22, ph * 0.16, "#ffffff", a=0.35))
    hl = ""
    for bx, by, tx, ty, t in G.fingers:
        hl += line(bx + (tx - bx) * 0.45 - 1.4, by + (ty - by) * 0.45, tx - 1.4, ty + 1.2, "#ffffff", 1.8, a=0.35)
    creases = ""
    if pose == "fist":
        for kx in (27.6, 35, 42.4):
            creases += line(kx, 21.5, kx, 30, Dk, 1.6, a=0.9)
    parts.append(f'<g mask="url(#{uid}m)">{shade}{over}{creases}</g>')
    parts.append(hl)
    if G.front:
        parts.append(G.front_shapes(Dk, 2 * OW) + G.front_shapes(F, 0))
        x1, y1, x2, y2, t = G.front[0]
        parts.append(line(x1 + 2, y1 - 1.8, x2 - 2, y2 - 1.8, "#ffffff", 1.6, a=0.35))
    if not cuff_merge:
        cF, cD = C(cfill), C(cdark)
        parts.append(G.cuff_shape(cD, 2 * OW) + G.cuff_shape(cF, 0))
        x, y, w, h, r = G.cuff
        parts.append(f'<g>{over_cuff}</g>' + line(x + 3, y + 3, x + w - 3, y + 3, "#ffffff", 1.5, a=0.35))
    parts.append(top)
    body = "".join(parts)
    if pose == "active":
        scale *= 0.93  # the fanned fingers need a little more room
    if scale != 1.0:
        body = g(body, transform=f"translate(35 35) scale({f(scale)}) translate(-35 -35)")
    return body, defs


def hand_svg(name, pose):
    body, defs = hand_body(name, pose)
    return svg(70, 70, body, defs=defs)


def button_svg(name):
    fill, dark, cfill, cdark, *_ = SPEC[name]
    body, defs = hand_body(name, "open")
    defs += lingrad("card", [(0, "white"), (1, fill, 0.45)])
    card = (rect(6, 6, 128, 128, C(dark), rx=26, stroke=C(dark), sw=6) +
            rect(6, 6, 128, 128, "url(#card)", rx=26) +
            rect(6, 6, 128, 128, C("white"), rx=26, a=0.0) +
            path("M22 16 H118", stroke="#ffffff", sw=4, a=0.6) +
            ellipse(70, 112, 34, 7, C(dark), a=0.2))
    hand = g(body, transform="translate(70 68) scale(1.45) translate(-35 -35)")
    return svg(140, 140, card + hand, defs=defs)


def gift_svg(name):
    body, defs = hand_body(name, "open")
    bow = (path("M50 86 q-16 -12 -20 -2 q-2 10 20 2 Z", fill=C("red"), stroke=C("red_dark"), sw=2.4) +
           path("M50 86 q16 -12 20 -2 q2 10 -20 2 Z", fill=C("red"), stroke=C("red_dark"), sw=2.4) +
           path("M48 88 l-8 14 l6 -2 l3 5 l3 -16 Z", fill=C("red"), stroke=C("red_dark"), sw=2.2) +
           path("M52 88 l8 14 l-6 -2 l-3 5 l-3 -16 Z", fill=C("red"), stroke=C("red_dark"), sw=2.2) +
           circle(50, 86, 4.5, C("red"), stroke=C("red_dark"), sw=2.2) + circle(48.5, 84.5, 1.5, C("white"), a=0.7))
    glow = circle(50, 48, 42, "url(#glow)")
    defs += radgrad("glow", [(0, "yellow", 0.55), (0.7, "yellow", 0.15), (1, "yellow", 0)])
    spark = (sparkle(16, 20, 8, C("yellow")) + sparkle(86, 26, 6, C("yellow")) + sparkle(84, 70, 5, C("white")) +
             sparkle(14, 66, 5, C("yellow")) + sparkle(50, 6, 4, C("white")))
    hand = g(body, transform="translate(50 50) scale(1.15) translate(-35 -37)")
    return svg(100, 110, glow + hand + bow + spark, defs=defs)


def generate():
    for n in HAND_NAMES:
        write(f"Shops/ItemHands/{n}.svg", hand_svg(n, "open"))
        write(f"Shops/ItemHandsNormal/{n}.svg", hand_svg(n, "fist"))
        write(f"Shops/ItemHandsActive/{n}.svg", hand_svg(n, "active"))
        write(f"Shops/ButtonHands/{n}.svg", button_svg(n))
        write(f"Shops/GifHand/{n}.svg", gift_svg(n))
