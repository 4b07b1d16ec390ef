"""The room game's share of the skeletons: what the character does in the rooms
(walk, sit, watch the television, sleep, pet, bathe, shower, wash, and standing and
moving on each ride) and the wandering pet with its four looks."""
import parts as P
from parts import C, D, svg, circle, ellipse, rect, path, line, star
from skelkit import Skel

ROOM_ART = "Room/Art"
RIDES = {"skate": (None, "skate_deck"), "scooter": ("scooter_stem", "scooter_deck"), "car": ("car_back", "car_front")}


def zzz():
    s = [path("M8 30 H26 L8 50 H26", stroke=C("blue_dark"), sw=4), path("M32 8 H46 L32 24 H46", stroke=C("blue_dark"), sw=3.5)]
    return svg(56, 58, "".join(s))


def hearts():
    def heart(x, y, r, c):
        return path(f"M{x} {y + r} C{x - 2 * r} {y - r * 0.4} {x - r} {y - 1.6 * r} {x} {y - 0.6 * r} "
                    f"C{x + r} {y - 1.6 * r} {x + 2 * r} {y - r * 0.4} {x} {y + r} Z", fill=C(c), stroke=C("pink_dark"), sw=2)
    return svg(70, 60, heart(20, 34, 12, "pink") + heart(50, 22, 9, "red"))


def setup_slots(s):
    """Called before the figure's own slots: the back half of a ride is drawn behind
    the body; the front half after the arms (add_front_slot)."""
    s.bone("ride", "root")
    s.slot("vehicle_back", "ride")


def add_front_slot(s):
    s.slot("vehicle_front", "ride")
    s.att("vehicle_back", "scooter_stem", f"{ROOM_ART}/scooter_stem", x=56, y=92)
    s.att("vehicle_back", "car_back", f"{ROOM_ART}/car_back", x=-8, y=78)
    s.att("vehicle_front", "skate_deck", f"{ROOM_ART}/skate_deck", y=14)
    s.att("vehicle_front", "scooter_deck", f"{ROOM_ART}/scooter_deck", y=16)
    s.att("vehicle_front", "car_front", f"{ROOM_ART}/car_front", x=10, y=52)
    s.att("fx", "zzz", P.put("Fx/zzz", zzz()))
    s.att("fx", "hearts", P.put("Fx/hearts", hearts()))


def no_ride(a):
    return a.attach("vehicle_back", [(0, None)]).attach("vehicle_front", [(0, None)])


def add_room_anims(s, face, blink):
    a = no_ride(face(s.anim("stand", 1.6)))
    a.scale("torso", [(0, 1, 1), (0.8, 1.02, 0.98), (1.6, 1, 1)]).rotate("head", [(0, 0), (0.8, 3), (1.6, 0)])
    a.rotate("arm_l", [(0, 0), (0.8, -4), (1.6, 0)]).rotate("arm_r", [(0, 0), (0.8, 4), (1.6, 0)])
    blink(a, 1.2)

    a = no_ride(face(s.anim("walk", 0.6), mouth="grin"))
    a.rotate("leg_l", [(0, 24), (0.3, -24), (0.6, 24)]).rotate("leg_r", [(0, -24), (0.3, 24), (0.6, -24)])
    a.rotate("arm_l", [(0, -22), (0.3, 22), (0.6, -22)]).rotate("arm_r", [(0, -22), (0.3, 22), (0.6, -22)])
    a.translate("hip", [(0, 0, 0), (0.15, 0, 5), (0.3, 0, 0), (0.45, 0, 5), (0.6, 0, 0)])
    a.rotate("head", [(0, -3), (0.3, 3), (0.6, -3)])
    a.event(0.15, "step").event(0.45, "step")

    def sitting(name, dur, **kw):
        a = no_ride(face(s.anim(name, dur), **kw))
        a.translate("hip", [(0, 0, -34)]).scale("leg_l", [(0, 1, 0.5)]).scale("leg_r", [(0, 1, 0.5)])
        a.rotate("leg_l", [(0, -8)]).rotate("leg_r", [(0, 8)])
        return a

    a = sitting("sit", 2.0)
    a.rotate("arm_l", [(0, -20), (1.0, -24), (2.0, -20)]).rotate("arm_r", [(0, 20), (1.0, 24), (2.0, 20)])
    a.rotate("head", [(0, 0), (1.0, 4), (2.0, 0)])
    blink(a, 1.4)

    a = sitting("watch", 1.2, eyes="happy", mouth="wide", pupils=False)
    a.rotate("arm_l", [(0, -30), (0.3, -150), (0.6, -30), (1.2, -30)]).rotate("arm_r", [(0, 30), (0.3, 150), (0.6, 30), (1.2, 30)])
    a.rotate("head", [(0, 6), (0.6, -6), (1.2, 6)])

    a = no_ride(face(s.anim("sleep", 2.4), eyes="closed", mouth="o", pupils=False))
    a.rotate("root", [(0, 90)]).translate("root", [(0, 0, 40)])
    a.rotate("arm_l", [(0, -40)]).rotate("arm_r", [(0, 150)]).rotate("leg_l", [(0, 6)]).rotate("leg_r", [(0, -6)])
    a.scale("torso", [(0, 1, 1), (1.2, 1.04, 1.02), (2.4, 1, 1)])
    a.attach("fx", [(0, "zzz")]).translate("fx", [(0, 10, 0), (2.4, 30, 40)]).alpha("fx", [(0, 0), (0.4, 1), (2.0, 1), (2.4, 0)])

    a = no_ride(face(s.anim("pet", 0.9), eyes="happy", mouth="grin", pupils=False))
    a.translate("hip", [(0, 0, -18)]).scale("leg_l", [(0, 1, 0.75)]).scale("leg_r", [(0, 1, 0.75)])
    a.rotate("arm_r", [(0, 70), (0.45, 95), (0.9, 70)]).rotate("arm_l", [(0, -20)]).rotate("torso", [(0, -6)])
    a.attach("fx", [(0, "hearts")]).translate("fx", [(0, 0, 0), (0.9, 0, 24)]).alpha("fx", [(0, 1), (0.7, 1), (0.9, 0)])

    a = no_ride(face(s.anim("bathe", 1.6), eyes="happy", mouth="grin", pupils=False))
    a.translate("hip", [(0, 0, -56)]).scale("leg_l", [(0, 1, 0.2)]).scale("leg_r", [(0, 1, 0.2)])
    a.rotate("arm_l", [(0, -140), (0.8, -120), (1.6, -140)]).rotate("arm_r", [(0, 140), (0.8, 120), (1.6, 140)])
    a.rotate("head", [(0, -6), (0.8, 6), (1.6, -6)])

    a = no_ride(face(s.anim("shower", 0.8), eyes="closed", mouth="grin", pupils=False))
    a.rotate("arm_l", [(0, -160), (0.2, -140), (0.4, -160), (0.6, -140), (0.8, -160)])
    a.rotate("arm_r", [(0, 140), (0.2, 160), (0.4, 140), (0.6, 160), (0.8, 140)])
    a.rotate("head", [(0, 0), (0.4, 5), (0.8, 0)])

    a = no_ride(face(s.anim("wash", 0.6), mouth="smile"))
    a.rotate("arm_l", [(0, -40), (0.3, -55), (0.6, -40)]).rotate("arm_r", [(0, 40), (0.3, 55), (0.6, 40)])
    a.rotate("head", [(0, -8)]).translate("pupils", [(0, 0, -5)])

    for ride, (back, front) in RIDES.items():
        def on(a, back=back, front=front):
            a.attach("vehicle_back", [(0, back)]).attach("vehicle_front", [(0, front)])
            return a
        lift = {"skate": 28, "scooter": 30, "car": 6}[ride]
        idle = on(face(s.anim(f"{ride}_idle", 1.6)))
        idle.translate("hip", [(0, 0, lift), (0.8, 0, lift + 2), (1.6, 0, lift)])
        move = on(face(s.anim(f"{ride}_move", 0.5), mouth="grin", brows="raised"))
        move.translate("hip", [(0, 0, lift), (0.25, 0, lift + 3), (0.5, 0, lift)])
        move.rotate("head", [(0, -4), (0.25, 2), (0.5, -4)])
        if ride == "skate":
            for a in (idle, move):
                a.rotate("leg_l", [(0, 12)]).rotate("leg_r", [(0, -12)])
            idle.rotate("arm_l", [(0, -60)]).rotate("arm_r", [(0, 60)])
            move.rotate("arm_l", [(0, -70), (0.25, -55), (0.5, -70)]).rotate("arm_r", [(0, 70), (0.25, 55), (0.5, 70)])
            move.rotate("torso", [(0, -5)])
        elif ride == "scooter":
            for a in (idle, move):
                a.rotate("arm_r", [(0, 70)]).rotate("arm_l", [(0, 40)]).rotate("leg_r", [(0, -6)])
            move.rotate("leg_l", [(0, 0), (0.25, 18), (0.5, 0)])
        else:
            for a in (idle, move):
                a.scale("leg_l", [(0, 1, 0.4)]).scale("leg_r", [(0, 1, 0.4)])
                a.rotate("arm_l", [(0, -50)]).rotate("arm_r", [(0, 50)])
            move.translate("ride", [(0, 0, 0), (0.25, 0, 3), (0.5, 0, 0)])
        blink(idle, 1.1)


# ---- the pet -------------------------------------------------------------------------

PETS = {"cat": "orange", "dog": "brown", "bunny": "white", "duck": "yellow"}


def pet_body(c):
    return svg(110, 70, ellipse(55, 36, 50, 30, D(c)) + ellipse(55, 34, 46, 26, C(c)) + ellipse(40, 24, 16, 7, "#ffffff", a=0.35))


def pet_head(kind, c):
    s = [circle(40, 40, 36, D(c)), circle(40, 40, 32, C(c)), circle(28, 36, 5, C("ink")), circle(52, 36, 5, C("ink")),
         circle(29, 34, 1.8, "#ffffff"), circle(53, 34, 1.8, "#ffffff"), ellipse(40, 50, 6, 4, C("pink_dark"))]
    if kind == "duck":
        s[-1] = path("M30 48 Q40 62 52 48 Z", fill=C("orange"), stroke=C("orange_dark"), sw=2)
    return svg(80, 80, "".join(s))


def pet_ear(kind, c):
    if kind == "cat":
        return svg(34, 34, path("M4 32 L14 2 L30 30 Z", fill=C(c), stroke=D(c), sw=4), pivot=(0.5, 0.1))
    if kind == "dog":
        return svg(30, 50, path("M6 4 Q26 0 24 26 Q22 48 8 44 Q0 24 6 4 Z", fill=C("orange_dark"), stroke=C("brown_dark"), sw=3),
                   pivot=(0.5, 0.9))
    if kind == "bunny":
        return svg(30, 64, path("M6 62 Q0 8 14 2 Q28 8 22 62 Z", fill=C("white"), stroke=C("grey_dark"), sw=3)
                   + path("M12 54 Q10 18 14 12 Q20 18 18 54 Z", fill=C("pink"), a=0.7), pivot=(0.5, 0.05))
    return svg(20, 20, circle(10, 10, 6, C("yellow"), a=0.01))


def pet_tail(kind, c):
    if kind == "duck":
        return svg(30, 24, path("M2 12 L28 2 L22 20 Z", fill=C(c), stroke=D(c), sw=3), pivot=(0.1, 0.5))
    if kind == "bunny":
        return svg(30, 30, circle(15, 15, 11, C("white"), stroke=C("grey_dark"), sw=3), pivot=(0.2, 0.5))
    return svg(60, 20, path("M2 10 Q30 -6 56 8", stroke=D(c), sw=12) + path("M2 10 Q30 -6 56 8", stroke=C(c), sw=7),
               pivot=(0.05, 0.5))


def pet_leg(c):
    return svg(18, 26, rect(2, 0, 14, 24, D(c), rx=7) + rect(4, 0, 10, 21, C(c), rx=5), pivot=(0.5, 0.95))


def build_room_pet():
    s = Skel("room_pet")
    s.events = []
    s.bone("root").bone("body", "root", y=34).bone("head", "body", x=40, y=24).bone("tail", "body", x=-44, y=6)
    s.bone("ear_l", "head", x=-18, y=28).bone("ear_r", "head", x=18, y=28).bone("fx", "head", y=40)
    for i, x in enumerate((-28, -12, 14, 30)):
        s.bone(f"leg{i}", "body", x=x, y=-16)
    for i in range(4):
        s.slot(f"leg{i}", f"leg{i}", "leg")
    s.slot("tail", "tail", "tail").slot("body", "body", "body").slot("ear_l", "ear_l", "ear").slot("ear_r", "ear_r", "ear")
    s.slot("head", "head", "head").slot("fx", "fx", None)
    s.att("fx", "hearts", f"{P.OUT}/Fx/hearts", y=60)
    for kind, c in PETS.items():
        skin = kind
        s.att("body", "body", P.put(f"Pet/body_{kind}", pet_body(c)), skin=skin)
        s.att("head", "head", P.put(f"Pet/head_{kind}", pet_head(kind, c)), skin=skin)
        ear = P.put(f"Pet/ear_{kind}", pet_ear(kind, c))
        s.att("ear_l", "ear", ear, skin=skin).att("ear_r", "ear", ear, skin=skin, sx=-1)
        s.att("tail", "tail", P.put(f"Pet/tail_{kind}", pet_tail(kind, c)), skin=skin)
        leg = P.put(f"Pet/leg_{'yellow' if kind == 'duck' else c}", pet_leg("orange" if kind == "duck" else c))
        for i in range(4):
            s.att(f"leg{i}", "leg", leg, skin=skin)
    a = s.anim("idle", 1.6)
    a.scale("body", [(0, 1, 1), (0.8, 1.03, 0.97), (1.6, 1, 1)]).rotate("tail", [(0, -10), (0.4, 15), (0.8, -10), (1.2, 15), (1.6, -10)])
    a.rotate("head", [(0, 0), (0.8, 5), (1.6, 0)])
    a = s.anim("walk", 0.5)
    for i in range(4):
        sgn = 1 if i % 2 == 0 else -1
        a.rotate(f"leg{i}", [(0, 20 * sgn), (0.25, -20 * sgn), (0.5, 20 * sgn)])
    a.translate("body", [(0, 0, 0), (0.125, 0, 4), (0.25, 0, 0), (0.375, 0, 4), (0.5, 0, 0)])
    a.rotate("tail", [(0, 10), (0.25, -10), (0.5, 10)])
    a = s.anim("love", 0.8)
    a.translate("root", [(0, 0, 0), (0.2, 0, 14, "OutQuad"), (0.4, 0, 0), (0.8, 0, 0)])
    a.rotate("tail", [(0, -25), (0.1, 25), (0.2, -25), (0.3, 25), (0.4, -25), (0.8, -25)])
    a.attach("fx", [(0, "hearts")]).alpha("fx", [(0, 1), (0.6, 1), (0.8, 0)]).translate("fx", [(0, 0, 0), (0.8, 0, 20)])
    s.write()
    return s
