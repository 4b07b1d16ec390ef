#!/usr/bin/env python3
"""Writes every skeleton of the game (assets/Skeletons/*.skel.json) and the SVG
parts they show (assets/Art/Skeleton/...).

    python3 tools/anim/gen_skeletons.py
"""
import math

import parts as P
from parts import character
from skelkit import Skel
import room_anims

HAND_TYPES = ["Normal", "Spiderman", "Batman", "Ironman", "Hulk", "Pirate", "Thanos", "Teeng_Root",
              "Captain_America", "Black_Panther", "Vision", "Ant_Man", "Rocket_Raccoon", "Hellboy",
              "War_Machine", "Cat"]
# The hand skin animation names the hands ask for, by HandType 1..15.
HAND_ANIMS = ["tay_spiderman", "tay_bat_man", "tay_ironman", "tay_hulk", "tay_cuop_bien", "tay_thanos",
              "tay_groot", "tay_captain_america", "tay_black_panther", "tay_vision", "tay_antman",
              "tay_rocket_raccoon", "tay_hellboy", "tay_war_machine", "tay_meo"]

# Head decoration per body skin (SkinType 0..11 -> "char-1".."char-12") and bystanders.
SKIN_DECOR = ["hair_brown", "cap_red", "beanie_green", "wizard_purple", "tiger_ears", "sailor_white",
              "bow_pink", "crown_gold", "propeller", "robot", "galaxy", "snake_hood"]
BYSTANDERS = {"nc-2": ("hoodie_grey", ("grey", "grey_dark", "white", "stripes", "skin", "charcoal")),
              "nc-3": ("ponytail", ("orange", "orange_dark", "yellow", "dots", "skin", "red")),
              # The girls' own looks: no player skin wears these.
              "nc-4": ("pigtails", ("purple", "purple_dark", "white", "dots", "skin", "pink_dark")),
              "nc-5": ("bun_yellow", ("orange", "orange_dark", "white", "hearts", "skin", "charcoal")),
              "nc-6": ("headband_red", ("pink", "pink_dark", "white", "stripes", "skin", "blue_dark"))}

TOTAL_LEVELS = 120


def level_name(n, suffix):
    return ("z-0" if n <= 9 else "z-") + str(n) + suffix


# ---- shared head rig -----------------------------------------------------------

def draw_head_parts():
    sp = {}
    sp["face"] = P.put("Head/face", P.head_base())
    sp["soot"] = P.put("Head/soot", P.soot())
    sp["cheeks"] = P.put("Head/cheeks", P.cheeks())
    for k in ("open", "wide", "closed", "happy", "x", "spiral"):
        sp["eyes_" + k] = P.put("Head/eyes_" + k, P.eyes(k))
    sp["pupils"] = P.put("Head/pupils", P.pupils())
    for k in ("calm", "worried", "angry", "raised"):
        sp["brows_" + k] = P.put("Head/brows_" + k, P.brows(k))
    for k in ("smile", "grin", "o", "wide", "frown", "wavy"):
        sp["mouth_" + k] = P.put("Head/mouth_" + k, P.mouth(k))
    sp["sweat"] = P.put("Head/sweat", P.sweat())
    sp["tears"] = P.put("Head/tears", P.tears())
    sp["stars"] = P.put("Head/stars_ring", P.stars_ring())
    sp["smoke"] = P.put("Head/smoke", P.smoke())
    for d in SKIN_DECOR + [v[0] for v in BYSTANDERS.values()]:
        sp["decor_" + d] = P.put("Head/decor_" + d, P.decor(d))
    return sp


def head_rig(s, sp, parent, y):
    """Bones and slots of a head whose neck joint is `y` above `parent`."""
    s.bone("head", parent, y=y)
    s.bone("eyes", "head", y=48).bone("pupils", "eyes").bone("brows", "head", y=70).bone("mouth", "head", y=18)
    s.bone("sweat", "head", x=46, y=62).bone("tears", "head", y=34).bone("fx", "head", y=100).bone("smoke", "head", y=92)
    s.slot("face", "head", "face").slot("soot", "head").slot("cheeks", "head", "cheeks")
    s.slot("eyes", "eyes", "eyes_open").slot("pupils", "pupils", "pupils").slot("brows", "brows", "brows_calm")
    s.slot("mouth", "mouth", "mouth_smile").slot("tears", "tears").slot("decor", "head", "decor")
    s.slot("sweat", "sweat").slot("smoke", "smoke").slot("fx", "fx")
    s.att("face", "face", sp["face"], y=40).att("soot", "soot", sp["soot"], y=40)
    s.att("cheeks", "cheeks", sp["cheeks"], y=28)
    for k in ("open", "wide", "closed", "happy", "x", "spiral"):
        s.att("eyes", "eyes_" + k, sp["eyes_" + k])
    s.att("pupils", "pupils", sp["pupils"])
    for k in ("calm", "worried", "angry", "raised"):
        s.att("brows", "brows_" + k, sp["brows_" + k])
    for k in ("smile", "grin", "o", "wide", "frown", "wavy"):
        s.att("mouth", "mouth_" + k, sp["mouth_" + k])
    s.att("tears", "tears", sp["tears"]).att("sweat", "sweat", sp["sweat"])
    s.att("smoke", "smoke", sp["smoke"]).att("fx", "stars", sp["stars"])
    # Hair and hats share one canvas placed 40 units above the face centre.
    s.att("decor", "decor", sp["decor_hair_brown"], y=80)
    for i, d in enumerate(SKIN_DECOR):
        s.att("decor", "decor", sp["decor_" + d], y=80, skin=f"char-{i + 1}")
    for name, (d, _) in BYSTANDERS.items():
        s.att("decor", "decor", sp["decor_" + d], y=80, skin=name)


def face(a, eyes="open", mouth="smile", brows="calm", pupils=True, t=0):
    a.attach("eyes", [(t, "eyes_" + eyes)]).attach("mouth", [(t, "mouth_" + mouth)])
    a.attach("brows", [(t, "brows_" + brows)]).attach("pupils", [(t, "pupils" if pupils else None)])
    return a


def blink(a, at, eyes="open"):
    a.attach("eyes", [(at, "eyes_closed"), (at + 0.12, "eyes_" + eyes)])
    a.attach("pupils", [(at, None), (at + 0.12, "pupils")])


def shake(a, bone, amp, period, dur, base=0):
    keys, t, sgn = [], 0.0, -1
    while t <= dur + 1e-6:
        keys.append((t, base + sgn * amp, "linear"))
        t += period / 2
        sgn = -sgn
    if keys[-1][0] < dur:
        keys.append((dur, keys[0][1], "linear"))
    a.rotate(bone, keys)


def spin_ring(a, dur, turns=1, t0=0.0):
    """The stars ring seems to circle the head: its width flips back and forth."""
    a.attach("fx", [(t0, "stars")])
    keys, step = [], (dur - t0) / (2 * turns)
    for i in range(2 * turns + 1):
        keys.append((t0 + i * step, 1 if i % 2 == 0 else -1, 1))
    a.scale("fx", keys)


# ---- head ----------------------------------------------------------------------

def build_head(sp):
    s = Skel("head")
    s.bone("root")
    head_rig(s, sp, "root", 0)
    # Idle: a slow sway with a blink.
    a = face(s.anim("z-04-be", 2.0))
    a.rotate("head", [(0, 0), (0.5, 3), (1.5, -3), (2.0, 0)]).translate("head", [(0, 0, 0), (1.0, 0, 2), (2.0, 0, 0)])
    blink(a, 1.7)
    # Looking towards the dragged hand.
    for name, sx, sy in (("up-left", -1, 1), ("down-left", -1, -1), ("up-right", 1, 1), ("down-right", 1, -1)):
        a = face(s.anim("z-04-" + name, 1.2), mouth="o" if sy > 0 else "smile", brows="raised" if sy > 0 else "calm")
        tilt = -sx * (7 if sy > 0 else 11)
        a.rotate("head", [(0, tilt), (0.6, tilt - sx * 2), (1.2, tilt)])
        a.translate("head", [(0, 0, 3 * sy), (0.6, 0, 4 * sy), (1.2, 0, 3 * sy)])
        a.translate("pupils", [(0, 6 * sx, 5 * sy)])
        a.translate("eyes", [(0, 3 * sx, 0)]).translate("mouth", [(0, 4 * sx, 0)])
        blink(a, 0.95)
    # Stretch warnings: worried, then panicking.
    a = face(s.anim("z-lose-max3", 0.6), mouth="wavy", brows="worried")
    shake(a, "head", 2.5, 0.2, 0.6)
    a.attach("sweat", [(0, "sweat")]).translate("sweat", [(0, 0, 0), (0.6, 0, -14, "InQuad")])
    a.alpha("sweat", [(0, 1), (0.45, 1), (0.6, 0)])
    a = face(s.anim("z-lose-max4", 0.48), eyes="wide", mouth="wide", brows="worried", pupils=False)
    shake(a, "head", 5, 0.12, 0.48)
    a.scale("mouth", [(0, 1, 1), (0.24, 1.1, 1.2), (0.48, 1, 1)])
    a.color("cheeks", [(0, "#f0505a")]).alpha("cheeks", [(0, 1)])
    a.attach("sweat", [(0, "sweat")]).translate("sweat", [(0, 0, 0), (0.48, 0, -18, "InQuad")])
    a.alpha("sweat", [(0, 1), (0.36, 1), (0.48, 0)])
    # Falls (one-shots).
    a = face(s.anim("z-roi1", 1.2), eyes="wide", mouth="o", brows="raised", pupils=False)
    a.rotate("head", [(0, 0), (0.2, 12, "OutBack"), (0.5, -8), (0.8, 6), (1.2, 0)])
    a.scale("head", [(0, 1, 1), (0.15, 1.1, 0.92), (0.3, 1, 1)])
    a = face(s.anim("z-roi2", 1.2), eyes="closed", mouth="wide", brows="worried", pupils=False)
    shake(a, "head", 6, 0.16, 1.2)
    a.scale("mouth", [(0, 0.8, 0.8), (0.3, 1.15, 1.3), (1.2, 1.1, 1.2)])
    a = face(s.anim("z-roi3", 1.4), eyes="spiral", mouth="wavy", pupils=False)
    a.rotate("head", [(0, -10), (0.35, 10), (0.7, -10), (1.05, 10), (1.4, 0)])
    spin_ring(a, 1.4, turns=2)
    a = face(s.anim("z-roi4", 1.4), eyes="closed", mouth="frown", brows="worried", pupils=False)
    a.rotate("head", [(0, 0), (0.3, -6), (1.4, -6)])
    a.attach("tears", [(0, "tears")]).translate("tears", [(0, 0, 0), (0.7, 0, -22, "InQuad"), (0.7001, 0, 0), (1.4, 0, -22, "InQuad")])
    a.alpha("tears", [(0, 1), (0.6, 1), (0.7, 0), (0.7001, 1), (1.3, 1), (1.4, 0)])
    # Revived: relieved and happy.
    a = face(s.anim("z-01-be", 2.0), eyes="happy", mouth="grin", pupils=False)
    a.rotate("head", [(0, 0), (0.5, 4), (1.5, -4), (2.0, 0)]).translate("head", [(0, 0, 0), (0.5, 0, 4), (1.0, 0, 0), (1.5, 0, 4), (2.0, 0, 0)])
    a.alpha("cheeks", [(0, 0.6), (1.0, 1), (2.0, 0.6)])
    # Trap losses.
    a = face(s.anim("z-lose1", 1.2), eyes="x", mouth="wavy", pupils=False)
    a.rotate("head", [(0, -8), (0.6, 8), (1.2, -8)])
    spin_ring(a, 1.2)
    a = face(s.anim("z-lose2", 0.3), eyes="wide", mouth="o", brows="raised", pupils=False)
    shake(a, "head", 5, 0.1, 0.3)
    a.color("face", [(0, "#ffffff", "stepped"), (0.1, "#ffd23f", "stepped"), (0.2, "#ffffff")])
    a.attach("soot", [(0, "soot")])
    a = face(s.anim("z-lose3", 1.2), eyes="wide", mouth="o", pupils=False)
    a.color("face", [(0, "#bac1d1")]).attach("soot", [(0, "soot")]).attach("decor", [(0, None)])
    a.attach("smoke", [(0, "smoke")]).scale("smoke", [(0, 0.4, 0.4, "OutQuad"), (0.5, 1.2, 1.2)])
    a.translate("smoke", [(0, 0, 0), (1.2, 0, 30)]).alpha("smoke", [(0, 1), (0.6, 1), (1.2, 0)])
    a.scale("head", [(0, 1.15, 0.85, "OutBack"), (0.3, 1, 1)])
    blink(a, 0.8, "wide")
    s.write()
    return s


# ---- figure --------------------------------------------------------------------

def build_figure(sp):
    s = Skel("figure")
    s.events = ["step", "land"]
    s.bone("root").bone("hip", "root", y=46).bone("torso", "hip")
    room_anims.setup_slots(s)
    s.bone("leg_l", "hip", x=-17, y=2).bone("leg_r", "hip", x=17, y=2)
    s.bone("arm_l", "torso", x=-38, y=64, rot=-15).bone("arm_r", "torso", x=38, y=64, rot=15)
    s.slot("leg_l", "leg_l", "leg").slot("leg_r", "leg_r", "leg").slot("torso", "torso", "torso")
    head_rig(s, sp, "torso", 90)
    s.slot("arm_l", "arm_l", "arm").slot("arm_r", "arm_r", "arm")
    room_anims.add_front_slot(s)
    looks = [(f"char-{i + 1}", i, character.SKINS[i]) for i in range(12)]
    extra = len(character.SKINS)
    for name, (_, look) in BYSTANDERS.items():
        character.SKINS.append(look)
    for k, name in enumerate(BYSTANDERS):
        looks.append((name, extra + k, character.SKINS[extra + k]))
    made = set()
    for skin, index, look in looks:
        base, _, _, pat, legs, shoes = look
        sleeve = "blue" if pat == "plain" else base
        torso = P.put(f"Figure/torso_{skin}", P.torso(index))
        leg = f"Figure/leg_{legs}_{shoes}"
        arm = f"Figure/arm_{sleeve}"
        if leg not in made:
            P.put(leg, P.leg(legs, shoes))
            made.add(leg)
        if arm not in made:
            P.put(arm, P.arm(sleeve))
            made.add(arm)
        for target in ([skin, "default"] if skin == "char-1" else [skin]):
            s.att("torso", "torso", torso, y=46, skin=target)
            s.att("leg_l", "leg", f"{P.OUT}/{leg}", skin=target)
            s.att("leg_r", "leg", f"{P.OUT}/{leg}", sx=-1, skin=target)
            s.att("arm_l", "arm", f"{P.OUT}/{arm}", skin=target)
            s.att("arm_r", "arm", f"{P.OUT}/{arm}", sx=-1, skin=target)

    a = face(s.anim("idle", 1.6))
    a.scale("torso", [(0, 1, 1), (0.8, 1.02, 0.98), (1.6, 1, 1)]).rotate("head", [(0, 0), (0.8, 3), (1.6, 0)])
    a.rotate("arm_l", [(0, 0), (0.8, -4), (1.6, 0)]).rotate("arm_r", [(0, 0), (0.8, 4), (1.6, 0)])
    blink(a, 1.2)

    wins = []
    a = face(s.anim("win_dance", 1.0), eyes="happy", mouth="grin", pupils=False)
    a.translate("hip", [(0, -8, 0), (0.25, 0, -6), (0.5, 8, 0), (0.75, 0, -6), (1.0, -8, 0)])
    a.rotate("torso", [(0, 6), (0.5, -6), (1.0, 6)]).rotate("head", [(0, -8), (0.5, 8), (1.0, -8)])
    a.rotate("arm_l", [(0, -150), (0.5, -40), (1.0, -150)]).rotate("arm_r", [(0, 40), (0.5, 150), (1.0, 40)])
    a.rotate("leg_l", [(0, 0), (0.25, -14), (0.5, 0), (1.0, 0)]).rotate("leg_r", [(0, 0), (0.5, 0), (0.75, 14), (1.0, 0)])
    a.event(0.25, "step").event(0.75, "step")
    wins.append("win_dance")

    a = face(s.anim("win_jump", 0.9), mouth="grin")
    a.attach("eyes", [(0.3, "eyes_happy"), (0.65, "eyes_open")]).attach("pupils", [(0.3, None), (0.65, "pupils")])
    a.translate("root", [(0, 0, 0), (0.2, 0, 0, "OutQuad"), (0.45, 0, 70, "InQuad"), (0.7, 0, 0), (0.9, 0, 0)])
    a.scale("hip", [(0, 1, 1), (0.15, 1.08, 0.9), (0.25, 0.95, 1.06), (0.45, 1, 1), (0.7, 1, 1), (0.78, 1.1, 0.88), (0.9, 1, 1)])
    a.rotate("arm_l", [(0, 0), (0.2, -10), (0.35, -150), (0.6, -150), (0.75, -10), (0.9, 0)])
    a.rotate("arm_r", [(0, 0), (0.2, 10), (0.35, 150), (0.6, 150), (0.75, 10), (0.9, 0)])
    a.rotate("leg_l", [(0.3, 0), (0.45, -25), (0.6, 0)]).rotate("leg_r", [(0.3, 0), (0.45, 25), (0.6, 0)])
    a.event(0.7, "land")
    wins.append("win_jump")

    a = face(s.anim("win_cheer", 0.8), eyes="happy", mouth="wide", pupils=False)
    a.rotate("arm_l", [(0, -130), (0.2, -170), (0.4, -130), (0.6, -170), (0.8, -130)])
    a.rotate("arm_r", [(0, 170), (0.2, 130), (0.4, 170), (0.6, 130), (0.8, 170)])
    a.translate("root", [(0, 0, 0), (0.1, 0, 14, "InQuad"), (0.2, 0, 0), (0.4, 0, 0), (0.5, 0, 14, "InQuad"), (0.6, 0, 0), (0.8, 0, 0)])
    a.rotate("head", [(0, 6), (0.4, -6), (0.8, 6)]).scale("mouth", [(0, 1, 1), (0.2, 1.1, 1.25), (0.4, 1, 1), (0.6, 1.1, 1.25), (0.8, 1, 1)])
    wins.append("win_cheer")

    a = face(s.anim("win_spin", 1.2), mouth="grin")
    a.attach("eyes", [(0.15, "eyes_happy"), (1.0, "eyes_open")]).attach("pupils", [(0.15, None), (1.0, "pupils")])
    a.translate("root", [(0, 0, 0), (0.15, 0, 0, "OutQuad"), (0.6, 0, 90, "InQuad"), (1.0, 0, 0), (1.2, 0, 0)])
    a.translate("hip", [(0, 0, 0), (0.15, 0, 30), (1.0, 0, 30), (1.1, 0, 0)])
    a.rotate("hip", [(0, 0), (0.15, 0), (1.0, 360, "linear"), (1.2, 360)])
    a.rotate("arm_l", [(0, 0), (0.15, -75), (0.95, -75), (1.2, 0)]).rotate("arm_r", [(0, 0), (0.15, 75), (0.95, 75), (1.2, 0)])
    a.scale("hip", [(0, 1, 1), (0.1, 1.08, 0.9), (0.2, 1, 1), (1.0, 1, 1), (1.08, 1.1, 0.88), (1.2, 1, 1)])
    a.event(1.0, "land")
    wins.append("win_spin")

    loses = []
    a = face(s.anim("lose_cry", 1.2), eyes="closed", mouth="wide", brows="worried", pupils=False)
    a.rotate("torso", [(0, 0), (0.15, -3), (0.3, 0), (0.45, -3), (0.6, 0), (1.2, 0)])
    a.rotate("head", [(0, -6), (0.3, -9), (0.6, -6), (1.2, -6)]).rotate("arm_l", [(0, -150), (0.3, -140), (0.6, -150), (1.2, -150)])
    a.rotate("arm_r", [(0, 150), (0.3, 140), (0.6, 150), (1.2, 150)])
    a.attach("tears", [(0, "tears")]).translate("tears", [(0, 0, 0), (1.2, 0, -30, "InQuad")])
    a.alpha("tears", [(0, 1), (0.9, 1), (1.2, 0)])
    loses.append("lose_cry")

    a = face(s.anim("lose_slump", 1.6), eyes="closed", mouth="frown", brows="worried", pupils=False)
    a.translate("hip", [(0, 0, -30)]).rotate("leg_l", [(0, -80)]).rotate("leg_r", [(0, -70)])
    a.rotate("torso", [(0, 8), (0.8, 10), (1.6, 8)]).scale("torso", [(0, 1, 1), (0.8, 1.02, 0.97), (1.6, 1, 1)])
    a.rotate("head", [(0, -14), (0.8, -17), (1.6, -14)]).rotate("arm_l", [(0, -40)]).rotate("arm_r", [(0, -25)])
    loses.append("lose_slump")

    a = face(s.anim("lose_shrug", 1.4), mouth="wavy", brows="raised")
    a.rotate("arm_l", [(0, -15), (0.35, -100, "OutBack"), (0.9, -100), (1.2, -15), (1.4, -15)])
    a.rotate("arm_r", [(0, 15), (0.35, 100, "OutBack"), (0.9, 100), (1.2, 15), (1.4, 15)])
    a.rotate("head", [(0, 0), (0.35, 12), (0.9, 12), (1.2, 0)]).translate("pupils", [(0, 0, 0), (0.35, 5, 5), (0.9, 5, 5), (1.2, 0, 0)])
    a.translate("torso", [(0, 0, 0), (0.35, 0, 5), (0.9, 0, 5), (1.2, 0, 0)])
    loses.append("lose_shrug")

    a = face(s.anim("lose_faint", 3.0), eyes="wide", mouth="o", pupils=False)
    a.attach("eyes", [(0.9, "eyes_x")]).attach("mouth", [(0.9, "mouth_wavy")])
    a.rotate("hip", [(0, 0), (0.3, 6), (0.6, -6), (0.9, 4), (1.0, 0)])
    a.rotate("root", [(0, 0), (0.9, 0, "InQuad"), (1.4, -90), (1.5, -84), (1.6, -90), (3.0, -90)])
    a.translate("root", [(0, 0, 0), (0.9, 0, 0), (1.4, 0, 44), (3.0, 0, 44)])
    a.rotate("arm_l", [(0.9, -15), (1.4, -120), (1.6, -100)]).rotate("arm_r", [(0.9, 15), (1.4, 60)])
    spin_ring(a, 3.0, turns=2, t0=1.5)
    loses.append("lose_faint")

    lose2 = []
    a = face(s.anim("lose2_fall_back", 1.0), eyes="x", mouth="wide", pupils=False)
    a.rotate("root", [(0, 90)]).translate("root", [(0, 0, 44)])
    a.rotate("leg_l", [(0, -20), (0.25, 25), (0.5, -20), (0.75, 25), (1.0, -20)])
    a.rotate("leg_r", [(0, 25), (0.25, -20), (0.5, 25), (0.75, -20), (1.0, 25)])
    a.rotate("arm_l", [(0, -60), (0.25, -130), (0.5, -60), (0.75, -130), (1.0, -60)])
    a.rotate("arm_r", [(0, 130), (0.25, 60), (0.5, 130), (0.75, 60), (1.0, 130)])
    spin_ring(a, 1.0)
    lose2.append("lose2_fall_back")

    a = face(s.anim("lose2_fall_front", 1.2), eyes="closed", mouth="wavy", brows="worried", pupils=False)
    a.rotate("root", [(0, -90)]).translate("root", [(0, 0, 40)])
    a.rotate("leg_l", [(0, 30), (0.6, 70), (1.2, 30)]).rotate("leg_r", [(0, 70), (0.6, 30), (1.2, 70)])
    a.rotate("arm_l", [(0, -170), (0.6, -160), (1.2, -170)]).rotate("arm_r", [(0, 170), (0.6, 160), (1.2, 170)])
    a.rotate("head", [(0, 0), (0.6, 6), (1.2, 0)])
    a.attach("smoke", [(0, "smoke")]).scale("smoke", [(0, 0.3, 0.3), (1.2, 0.8, 0.8)]).alpha("smoke", [(0, 0.9), (1.2, 0)])
    lose2.append("lose2_fall_front")

    a = face(s.anim("lose2_sit_dizzy", 1.2), eyes="spiral", mouth="wavy", pupils=False)
    a.translate("hip", [(0, 0, -30)]).rotate("leg_l", [(0, -70)]).rotate("leg_r", [(0, 70)])
    a.rotate("torso", [(0, -8), (0.6, 8), (1.2, -8)]).rotate("head", [(0, 10), (0.6, -10), (1.2, 10)])
    a.rotate("arm_l", [(0, -30), (0.6, -20), (1.2, -30)]).rotate("arm_r", [(0, 20), (0.6, 30), (1.2, 20)])
    spin_ring(a, 1.2)
    lose2.append("lose2_sit_dizzy")

    # Every per-level name the level runtime asks for maps onto the few real ones.
    for n in range(1, TOTAL_LEVELS + 1):
        s.alias(level_name(n, "-1-win"), wins[(n - 1) % len(wins)])
        s.alias(level_name(n, "-1-lose"), loses[(n - 1) % len(loses)])
        s.alias(level_name(n, "-1-lose2"), lose2[(n - 1) % len(lose2)])
    s.alias("z-163-1-lose", "lose_faint")  # a guard's catch scene
    room_anims.add_room_anims(s, face, blink)
    s.write()
    return s


# ---- small skeletons -------------------------------------------------------------

def radial(deg):
    """The way a bone turned `deg` from the root points: translation keys live in the
    parent's frame, so a spark flying outwards must be moved along this, not along y."""
    rad = math.radians(deg)
    return -math.sin(rad), math.cos(rad)


def build_hand_skin():
    s = Skel("hand_skin")
    glow = P.put("Fx/glow_yellow", P.glow("yellow", 50))
    bolt = P.put("Fx/bolt", P.bolt())
    s.bone("root").bone("glow", "root").bone("hand", "root").bone("bolt_l", "root", x=-34, y=22).bone("bolt_r", "root", x=32, y=-18)
    s.slot("glow", "glow", "glow", color="#ffffffb0").slot("hand", "hand", "Normal")
    s.slot("bolt_l", "bolt_l", "bolt").slot("bolt_r", "bolt_r", "bolt")
    s.att("glow", "glow", glow).att("bolt_l", "bolt", bolt, sx=0.7, sy=0.7).att("bolt_r", "bolt", bolt, rot=150, sx=0.6, sy=0.6)
    for h in HAND_TYPES:
        s.att("hand", h, f"Shops/ItemHandsNormal/{h}")

    def shocked(name, hand):
        a = s.anim(name, 0.4)
        a.attach("hand", [(0, hand)])
        shake(a, "hand", 9, 0.1, 0.4)
        a.color("hand", [(0, "#ffffff", "stepped"), (0.1, "#ffd23f", "stepped"), (0.2, "#ffffff", "stepped"), (0.3, "#ffd23f", "stepped"), (0.4, "#ffffff")])
        a.alpha("bolt_l", [(0, 1, "stepped"), (0.1, 0, "stepped"), (0.2, 1, "stepped"), (0.3, 0, "stepped"), (0.4, 1)])
        a.alpha("bolt_r", [(0, 0, "stepped"), (0.1, 1, "stepped"), (0.2, 0, "stepped"), (0.3, 1, "stepped"), (0.4, 0)])
        a.scale("glow", [(0, 0.9, 0.9), (0.2, 1.15, 1.15), (0.4, 0.9, 0.9)])
    for name, hand in zip(HAND_ANIMS, HAND_TYPES[1:]):
        shocked(name, hand)
    shocked("anim", "Normal")
    s.write()
    return s


def build_hand_highlight():
    s = Skel("hand_highlight")
    ring = P.put("Fx/ring_yellow", P.ring("yellow", 40, 7))
    glow = P.put("Fx/glow_white", P.glow("white", 46))
    spark = P.put("Fx/spark_yellow", P.spark("yellow", 10))
    s.bone("root").bone("glow", "root").bone("ring", "root")
    s.slot("glow", "glow", "glow").slot("ring", "ring", "ring")
    s.att("glow", "glow", glow).att("ring", "ring", ring)
    a = s.anim("anim", 0.5)
    a.scale("ring", [(0, 0.5, 0.5, "OutQuad"), (0.5, 1.5, 1.5)]).alpha("ring", [(0, 1), (0.2, 1), (0.5, 0)])
    a.scale("glow", [(0, 0.6, 0.6, "OutQuad"), (0.3, 1.2, 1.2)]).alpha("glow", [(0, 0.9), (0.5, 0)])
    for i in range(4):
        b = f"spark{i}"
        s.bone(b, "root", rot=45 + 90 * i)
        s.slot(b, b, "spark")
        s.att(b, "spark", spark)
        dx, dy = radial(45 + 90 * i)
        a.translate(b, [(0, 20 * dx, 20 * dy, "OutQuad"), (0.5, 70 * dx, 70 * dy)]).alpha(b, [(0, 1), (0.3, 1), (0.5, 0)])
        a.rotate(b, [(0, 45 * i), (0.5, 45 * i + 90)])
    s.write()
    return s


def build_node_highlight():
    s = Skel("node_highlight")
    glow = P.put("Fx/glow_green", P.glow("green", 60))
    ring = P.put("Fx/ring_green", P.ring("green", 48, 6))
    dashes = P.put("Fx/ring_dashes", P.ring("white", 58, 5, dashes=8))
    s.bone("root").bone("glow", "root").bone("ring", "root").bone("dashes", "root")
    s.slot("glow", "glow", "glow").slot("ring", "ring", "ring").slot("dashes", "dashes", "dashes")
    s.att("glow", "glow", glow).att("ring", "ring", ring).att("dashes", "dashes", dashes)
    a = s.anim("anim", 1.2)
    a.scale("glow", [(0, 1, 1), (0.6, 1.18, 1.18), (1.2, 1, 1)]).alpha("glow", [(0, 0.7), (0.6, 1), (1.2, 0.7)])
    a.scale("ring", [(0, 1, 1), (0.6, 1.1, 1.1), (1.2, 1, 1)])
    a.rotate("dashes", [(0, 0, "linear"), (1.2, -45)])
    s.alias("idle", "anim")
    s.write()
    return s


def build_impact():
    s = Skel("impact")
    burst = P.put("Fx/burst", P.burst("yellow"))
    ring = P.put("Fx/ring_white", P.ring("white", 40, 6))
    dot = P.put("Fx/dot_orange", P.dot("orange", 7))
    s.bone("root").bone("ring", "root").bone("burst", "root")
    s.slot("ring", "ring", "ring").slot("burst", "burst", "burst")
    s.att("ring", "ring", ring).att("burst", "burst", burst)
    a = s.anim("animation", 0.4)
    a.scale("burst", [(0, 0.3, 0.3, "OutBack"), (0.2, 1.1, 1.1), (0.4, 1.2, 1.2)]).alpha("burst", [(0, 1), (0.15, 1), (0.4, 0)])
    a.rotate("burst", [(0, 0), (0.4, 30)])
    a.scale("ring", [(0, 0.2, 0.2, "OutQuad"), (0.4, 1.6, 1.6)]).alpha("ring", [(0, 1), (0.4, 0)])
    for i in range(6):
        b = f"dot{i}"
        s.bone(b, "root", rot=60 * i)
        s.slot(b, b, "dot")
        s.att(b, "dot", dot)
        dx, dy = radial(60 * i)
        a.translate(b, [(0, 10 * dx, 10 * dy, "OutQuad"), (0.4, 75 * dx, 75 * dy)]).alpha(b, [(0, 1), (0.25, 1), (0.4, 0)])
        a.scale(b, [(0, 1.2, 1.2), (0.4, 0.5, 0.5)])
    s.write()
    return s


def build_electric():
    """The body shock of laser traps: arcs crackling round the body over a pulsing glow."""
    s = Skel("electric")
    glow = P.put("Fx/glow_blue", P.glow("blue", 70))
    arc = P.put("Fx/zap", P.zap())
    bolt = f"{P.OUT}/Fx/bolt"
    s.bone("root").bone("glow", "root")
    s.slot("glow", "glow", "glow")
    s.att("glow", "glow", glow)
    a = s.anim("animation", 0.3)
    a.scale("glow", [(0, 0.9, 0.9, "stepped"), (0.1, 1.1, 1.05, "stepped"), (0.2, 0.95, 1.1, "stepped"), (0.3, 0.9, 0.9)])
    a.alpha("glow", [(0, 0.8, "stepped"), (0.1, 1, "stepped"), (0.2, 0.7, "stepped"), (0.3, 0.8)])
    # Arcs at four angles round the body, each flashing on its own beat of the cycle.
    for i, (deg, dist) in enumerate(((20, 38), (110, 30), (200, 40), (290, 32))):
        b = f"arc{i}"
        dx, dy = radial(deg)
        s.bone(b, "root", x=dx * dist, y=dy * dist, rot=deg + 90)
        s.slot(b, b, "arc")
        s.att(b, "arc", arc, sx=0.55, sy=0.7)
        on = [(0.075 * k, 1 if (k + i) % 2 == 0 else 0, "stepped") for k in range(4)] + [(0.3, 1 if i % 2 == 0 else 0)]
        a.alpha(b, on)
        a.scale(b, [(0, 1, 1, "stepped"), (0.15, 1, -1, "stepped"), (0.3, 1, 1)])
        a.rotate(b, [(0, 0, "stepped"), (0.1, 8, "stepped"), (0.2, -6, "stepped"), (0.3, 0)])
    for i, (x, y, rot) in enumerate(((-46, 30, -20), (44, -26, 160))):
        b = f"bolt{i}"
        s.bone(b, "root", x=x, y=y, rot=rot)
        s.slot(b, b, "bolt")
        s.att(b, "bolt", bolt, sx=0.6, sy=0.6)
        a.alpha(b, [(0, i, "stepped"), (0.15, 1 - i, "stepped"), (0.3, i)])
    s.alias("anim", "animation")
    s.write()
    return s


def build_tutorial_hand():
    s = Skel("tutorial_hand")
    hand = P.put("Tutorial/pointing_hand", P.pointing_hand())
    ring = P.put("Fx/ring_blue", P.ring("blue", 30, 6))
    s.bone("root").bone("ring", "root").bone("hand", "root")
    s.slot("ring", "ring", "ring", color="#ffffff00").slot("hand", "hand", "hand")
    s.att("ring", "ring", ring).att("hand", "hand", hand)
    a = s.anim("click", 0.5)
    a.scale("hand", [(0, 1, 1), (0.15, 0.85, 0.85), (0.3, 1, 1)]).translate("hand", [(0, 0, 0), (0.15, -4, -4), (0.3, 0, 0)])
    a.scale("ring", [(0, 0.3, 0.3), (0.12, 0.3, 0.3, "OutQuad"), (0.5, 1.3, 1.3)]).alpha("ring", [(0, 0), (0.12, 1), (0.5, 0)])
    a = s.anim("move", 0.6)
    a.scale("hand", [(0, 0.9, 0.9)]).rotate("hand", [(0, 0), (0.3, -5), (0.6, 0)])
    a.scale("ring", [(0, 0.5, 0.5)]).alpha("ring", [(0, 0.5)])
    s.write()
    return s


def main():
    sp = draw_head_parts()
    built = [build_head(sp), build_figure(sp), build_hand_skin(), build_hand_highlight(), build_node_highlight(),
             build_impact(), build_electric(), build_tutorial_hand(), room_anims.build_room_pet()]
    for s in built:
        print(f"{s.name}: {len(s.bones)} bones, {len(s.slots)} slots, {len(s.skins)} skins, "
              f"{len(s.anims)} animations, {len(s.aliases)} aliases")


if __name__ == "__main__":
    main()
