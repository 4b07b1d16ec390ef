"""The canyon look (levels 61-75): a dry red-rock canyon. Its ground strip (cracked red earth under a
crust of sand, the same 400 x 100 tile as the other looks), a butte for the tall decor, a cactus for the
bushes, a red boulder, a tumbleweed for the grass, and the canyon's cliff at the edges; and the spiked
hub the wheel of pegs turns round. Drawn as the other looks are, pivot at the bottom centre."""
import math
import random

from svgkit import C, svg, write, rect, path, circle, ellipse, line, g, sparkle


def _zigzag(y, amp, period, w=400):
    return " ".join(f"L{x + period / 2} {y + amp} L{x + period} {y}" for x in range(0, w, period))


def ground_canyon():
    rnd = random.Random(61)
    s = [rect(0, 18, 400, 82, C("red_dark"))]
    # layered sandstone, each band a little lighter
    for y, col, a in ((30, "orange_dark", 0.9), (52, "red", 0.45), (74, "orange_dark", 0.55)):
        s.append(path(f"M0 {y} " + _zigzag(y, 5, 50) + f" L400 {y + 14} L0 {y + 14} Z", fill=C(col), a=a))
    # cracks in the dry earth
    for _ in range(9):
        x, y = rnd.uniform(20, 380), rnd.uniform(44, 88)
        s.append(path(f"M{x:.0f} {y:.0f} l{rnd.uniform(-10, 10):.0f} 7 l{rnd.uniform(-6, 6):.0f} 6",
                      stroke=C("brown_dark"), sw=2, a=0.6))
    # pebbles
    for _ in range(12):
        x, y = rnd.uniform(10, 390), rnd.uniform(40, 92)
        r = rnd.uniform(3, 6)
        s.append(ellipse(x, y, r, r * 0.65, C("orange"), a=0.7))
        s.append(ellipse(x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.2, C("cream"), a=0.5))
    # the sand crust on top, bumpy with period 50 so the strip tiles
    d = "M0 0 L400 0 L400 26 " + " ".join(f"Q{x - 25} 38 {x - 50} 26" for x in range(400, 0, -50)) + " Z"
    s.append(path(d, fill=C("orange_dark")))
    d2 = "M0 0 L400 0 L400 22 " + " ".join(f"Q{x - 25} 33 {x - 50} 22" for x in range(400, 0, -50)) + " Z"
    s.append(path(d2, fill=C("orange")))
    s.append(rect(0, 4, 400, 5, C("yellow"), a=0.35))
    for x in range(14, 400, 28):
        s.append(ellipse(x, 14 + (x * 7) % 8, 5, 1.6, C("orange_dark"), a=0.6))
    s.append(rect(0, 0, 400, 3, C("orange_dark")))
    return svg(400, 100, "".join(s))


def _rock_shape(d, body="red", dark="red_dark", bands=(), w=0):
    s = [path(d, fill=C(dark), stroke=C(dark), sw=8), path(d, fill=C(body))]
    for y in bands:
        s.append(path(f"M{w * 0.26:.0f} {y} Q{w * 0.5:.0f} {y - 6} {w * 0.74:.0f} {y + 2}", stroke=C(dark), sw=3, a=0.55))
    return s


def butte():
    """A flat-topped red butte, the canyon's tree."""
    s = [ellipse(110, 316, 104, 6, C("ink"), a=0.15)]
    d = "M8 320 L24 250 L40 150 L34 120 L52 70 L60 40 L160 36 L170 70 L186 118 L180 150 L196 250 L212 320 Z"
    s += _rock_shape(d, bands=(90, 150, 210, 270), w=220)
    s.append(path("M60 40 L160 36 L162 52 L58 56 Z", fill=C("orange"), a=0.9))
    s.append(path("M52 70 L60 40 L70 40 L64 120 L48 150 Z", fill="#ffffff", a=0.18))
    s.append(path("M150 60 L170 70 L186 118 L180 150 L196 250 L212 320 L170 320 L168 200 Z", fill=C("red_dark"), a=0.35))
    for x, y in ((90, 110), (130, 180), (80, 240), (150, 270)):
        s.append(line(x, y, x + 10, y + 18, C("red_dark"), 2.4))
    # a few tufts of scrub on the ledges
    for x, y in ((70, 40), (140, 36), (40, 150)):
        s.append(path(f"M{x} {y} q-4 -10 -9 -12 M{x} {y} q1 -12 4 -15 M{x} {y} q6 -8 11 -9",
                      stroke=C("green_dark"), sw=3.2))
    return svg(220, 322, "".join(s), pivot=(0.5, 0))


def canyon_cliff():
    """The canyon's sheer side at the edge of the frame."""
    s = [ellipse(100, 336, 96, 5, C("ink"), a=0.15)]
    d = "M6 340 L14 260 L8 200 L24 140 L18 90 L44 40 L90 14 L140 22 L176 60 L170 120 L190 180 L184 260 L196 340 Z"
    s += _rock_shape(d, bands=(70, 130, 190, 250, 300), w=200)
    s.append(path("M44 40 L90 14 L140 22 L136 36 L92 30 L50 52 Z", fill=C("orange"), a=0.85))
    s.append(path("M24 140 Q30 110 40 96", stroke="#ffffff", sw=5, a=0.25))
    for x, y in ((60, 100), (120, 150), (70, 220), (140, 270), (100, 60)):
        s.append(line(x, y, x + 12, y + 22, C("red_dark"), 2.4))
    s += [circle(x, y, r, C("orange"), a=0.8) for x, y, r in ((34, 326, 16), (80, 330, 12), (160, 326, 15))]
    return svg(200, 342, "".join(s), pivot=(0.5, 0))


def cactus():
    """A saguaro-armed cactus with a pink flower, the canyon's bush."""
    s = [ellipse(70, 164, 56, 5, C("ink"), a=0.15)]
    trunk = "M56 166 L56 40 Q56 18 70 18 Q84 18 84 40 L84 166 Z"
    arm_l = "M58 110 L36 110 Q22 110 22 96 L22 62 Q22 50 32 50 Q42 50 42 62 L42 92 L58 92 Z"
    arm_r = "M82 84 L100 84 Q112 84 112 72 L112 46 Q112 36 104 36 Q96 36 96 46 L96 68 L82 68 Z"
    for d in (arm_l, arm_r, trunk):
        s.append(path(d, fill=C("green_dark"), stroke=C("green_dark"), sw=7))
    for d in (arm_l, arm_r, trunk):
        s.append(path(d, fill=C("green")))
    for x in (63, 70, 77):
        s.append(line(x, 30, x, 160, C("green_dark"), 2, ))
    s.append(path("M60 40 Q60 26 68 24", stroke="#ffffff", sw=4, a=0.4))
    # spines
    for x, y in ((56, 60), (84, 70), (56, 100), (84, 120), (56, 140), (22, 74), (112, 56), (84, 150)):
        side = -1 if x < 70 else 1
        s.append(line(x, y, x + side * 6, y - 3, C("cream"), 1.6))
    for k in range(5):
        a = math.radians(k * 72 - 90)
        s.append(circle(70 + 6 * math.cos(a), 16 + 6 * math.sin(a), 5, C("pink"), stroke=C("pink_dark"), sw=1.4))
    s.append(circle(70, 16, 3, C("yellow")))
    return svg(140, 170, "".join(s), pivot=(0.5, 0))


def boulder_red():
    d = "M12 82 Q4 56 24 40 Q36 12 70 16 Q106 8 120 38 Q140 54 130 82 Z"
    s = [ellipse(70, 84, 62, 4, C("ink"), a=0.15)]
    s += _rock_shape(d, body="orange_dark", dark="red_dark")
    s.append(path("M22 82 Q60 64 128 78 L130 82 Z", fill=C("red_dark"), a=0.35))
    s.append(path("M30 44 Q44 22 70 22", stroke=C("orange"), sw=6, a=0.8))
    s.append(path("M88 44 l8 10 l-4 10", stroke=C("red_dark"), sw=2.4))
    return svg(140, 90, "".join(s), pivot=(0.5, 0))


def tumbleweed():
    s = [ellipse(60, 92, 44, 4, C("ink"), a=0.15)]
    s.append(circle(60, 50, 34, C("gold_dark"), a=0.18))
    rnd = random.Random(62)
    for _ in range(16):
        a0 = rnd.uniform(0, 2 * math.pi)
        r0, r1 = rnd.uniform(8, 36), rnd.uniform(8, 36)
        x0, y0 = 60 + r0 * math.cos(a0), 50 + r0 * math.sin(a0)
        a1 = a0 + rnd.uniform(1.2, 2.6)
        x1, y1 = 60 + r1 * math.cos(a1), 50 + r1 * math.sin(a1)
        s.append(path(f"M{x0:.0f} {y0:.0f} Q60 50 {x1:.0f} {y1:.0f}", stroke=C("brown_dark"), sw=4.5))
        s.append(path(f"M{x0:.0f} {y0:.0f} Q60 50 {x1:.0f} {y1:.0f}", stroke=C("gold_dark"), sw=2.2))
    for k in range(8):
        a = math.radians(k * 45 + 10)
        x, y = 60 + 34 * math.cos(a), 50 + 34 * math.sin(a)
        s.append(path(f"M{x:.0f} {y:.0f} q{-8 * math.sin(a):.0f} {8 * math.cos(a):.0f} {-16 * math.sin(a):.0f} {6 * math.cos(a):.0f}",
                      stroke=C("gold_dark"), sw=2.4))
    return svg(120, 96, "".join(s), pivot=(0.5, 0))


def spike_hub():
    """The spiked hub a wheel of pegs turns round: a dark iron boss ringed with red-tipped spikes."""
    cx = cy = 60
    s = []
    for k in range(10):
        a = math.radians(k * 36)
        tip = (cx + 56 * math.cos(a), cy + 56 * math.sin(a))
        l = (cx + 30 * math.cos(a - 0.28), cy + 30 * math.sin(a - 0.28))
        r = (cx + 30 * math.cos(a + 0.28), cy + 30 * math.sin(a + 0.28))
        d = f"M{l[0]:.1f} {l[1]:.1f} L{tip[0]:.1f} {tip[1]:.1f} L{r[0]:.1f} {r[1]:.1f} Z"
        s.append(path(d, fill=C("charcoal"), stroke=C("ink"), sw=4))
        s.append(path(d, fill=C("grey")))
        s.append(circle(cx + 50 * math.cos(a), cy + 50 * math.sin(a), 3.5, C("red")))
    s.append(circle(cx, cy, 32, C("charcoal"), stroke=C("ink"), sw=6))
    s.append(circle(cx, cy, 20, C("grey_dark"), stroke=C("ink"), sw=3))
    s.append(circle(cx - 8, cy - 9, 7, "#ffffff", a=0.4))
    for k in range(6):
        a = math.radians(k * 60 + 30)
        s.append(circle(cx + 26 * math.cos(a), cy + 26 * math.sin(a), 3, C("grey")))
    return svg(120, 120, "".join(s))


def rail_cap():
    """The round stop at each end of a moving peg's rail."""
    s = [circle(30, 30, 24, C("red_dark"), stroke=C("ink"), sw=5), circle(30, 30, 12, C("orange")),
         circle(25, 25, 5, "#ffffff", a=0.5)]
    return svg(60, 60, "".join(s))


SPRITES = {
    "ground_canyon": ground_canyon, "butte": butte, "canyon_cliff": canyon_cliff, "cactus": cactus,
    "boulder_red": boulder_red, "tumbleweed": tumbleweed, "spike_hub": spike_hub, "rail_cap": rail_cap,
}


def generate():
    for name, fn in SPRITES.items():
        write("Sprites/Level/Looks/" + name + ".svg", fn())


if __name__ == "__main__":
    generate()
