#!/usr/bin/env python3
"""Writes the beat mode's singers (assets/Skeletons/Beat/*.skel.json), the props they
hold (assets/Art/Skeleton/Beat/) and the tray icons (assets/UI/Beat/).

Every item of every beat level gets its own singer: a body, a hat and a prop of its
part (drum sticks, a bass, a keyboard, a microphone ...) and its own "sing" animation,
one 4-second cycle long with a bob on each beat of its level's tempo, so a heard singer
dances in time with its loop (the game keeps the two in step). "mute" is the silenced
look, "idle-1" the resting one. The empty slot's singer has "idle-1" and "idle-2".

Reads the level files that tools/audio/make_beats.py wrote:
    python3 tools/anim/gen_singers.py
"""
import glob
import json
import os
import sys

import parts as P
from parts import character
from skelkit import ASSETS, Skel

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
from svgkit import C, D, svg, write, circle, ellipse, rect, path, star  # noqa: E402

HEAD = f"{P.OUT}/Head"
DECORS = ["hair_brown", "cap_red", "beanie_green", "wizard_purple", "tiger_ears", "sailor_white",
          "bow_pink", "crown_gold", "propeller", "robot", "galaxy", "snake_hood", "ponytail", "pigtails",
          "bun_yellow", "headband_red"]
KIND_COLOUR = {"drums": "red", "perc": "orange", "bass": "purple", "chords": "blue", "melody": "green",
               "voice": "pink", "arp": "yellow", "fx": "charcoal"}


# ---- art ----------------------------------------------------------------------------

def prop(kind):
    """What the singer holds, drawn around (60, 60) on a 120 x 120 canvas."""
    ink = C("ink")
    if kind == "drums":
        s = [ellipse(60, 78, 44, 16, C("red_dark")), rect(16, 50, 88, 28, C("red"), stroke=ink, sw=3),
             ellipse(60, 50, 44, 14, C("cream"), stroke=ink, sw=3),
             path("M30 20 L56 46 M90 20 L64 46", stroke=C("brown_dark"), sw=6)]
    elif kind == "perc":
        s = [ellipse(40, 64, 16, 24, C("orange"), stroke=ink, sw=3), ellipse(80, 64, 16, 24, C("yellow"), stroke=ink, sw=3),
             rect(36, 84, 8, 26, C("brown"), stroke=ink, sw=2), rect(76, 84, 8, 26, C("brown"), stroke=ink, sw=2)]
    elif kind == "bass":
        s = [ellipse(52, 80, 30, 26, C("purple"), stroke=ink, sw=3), rect(70, 12, 12, 62, C("brown"), stroke=ink, sw=3),
             rect(66, 4, 20, 14, C("brown_dark"), rx=4), circle(52, 80, 8, ink)]
    elif kind == "chords":
        keys = "".join(rect(14 + 12 * i, 54, 11, 34, C("white"), stroke=ink, sw=1.5) for i in range(8))
        blacks = "".join(rect(22 + 12 * i, 54, 7, 20, ink) for i in (0, 1, 3, 4, 5))
        s = [rect(8, 42, 104, 52, C("blue"), rx=8, stroke=ink, sw=3), keys, blacks]
    elif kind == "melody":
        s = [path("M20 80 L88 28", stroke=C("green_dark"), sw=14), path("M20 80 L88 28", stroke=C("green"), sw=9),
             circle(44, 62, 3, ink), circle(58, 51, 3, ink), circle(72, 40, 3, ink)]
    elif kind == "voice":
        s = [rect(54, 50, 12, 56, C("grey_dark"), rx=5, stroke=ink, sw=2), circle(60, 40, 18, C("grey"), stroke=ink, sw=3),
             path("M46 36 H74 M46 44 H74", stroke=C("grey_dark"), sw=2)]
    elif kind == "arp":
        s = [path("M28 100 Q20 40 60 16 L92 100 Z", fill=C("yellow"), stroke=ink, sw=3)] + \
            [path(f"M{40 + 8 * i} {92 - 4 * i} L{56 + 5 * i} {34 + 6 * i}", stroke=C("gold_dark"), sw=2) for i in range(5)]
    else:
        s = [star(60, 56, 34, C("yellow"), ri=15, stroke=ink, sw=3), circle(26, 24, 6, C("pink")), circle(96, 92, 5, C("blue"))]
    return svg(120, 120, "".join(s))


def icon(kind, on):
    """A tray icon: a round face in the part's colour with its prop; brighter when placed."""
    col = KIND_COLOUR[kind]
    body = [circle(60, 60, 54, C(col) if on else C("grey"), stroke=D(col) if on else C("grey_dark"), sw=6),
            circle(60, 60, 42, "#ffffff", a=0.25 if on else 0.15)]
    inner = prop(kind).split(">", 1)[1].rsplit("</svg>", 1)[0]
    body.append(f'<g transform="translate(18 18) scale(0.7)">{inner}</g>')
    return svg(120, 120, "".join(body))


def frame(placed):
    fill, edge = ("yellow", "gold_dark") if placed else ("cream", "skin_dark")
    return svg(140, 140, rect(6, 6, 128, 128, C(fill), rx=28, stroke=C(edge), sw=6) +
               rect(18, 14, 104, 16, "#ffffff", rx=8, a=0.4), border=(36, 36, 36, 36))


def ui_icons():
    for kind in KIND_COLOUR:
        write(f"UI/Beat/item_{kind}.svg", icon(kind, False))
        write(f"UI/Beat/item_{kind}_on.svg", icon(kind, True))
    write("UI/Beat/frame_tray.svg", frame(False))
    write("UI/Beat/frame_placed.svg", frame(True))
    ink = C("ink")
    # Solo: one head with headphones; together: three heads.
    write("UI/Beat/icon_solo.svg", svg(100, 100, path("M22 56 Q22 18 50 18 Q78 18 78 56", stroke=ink, sw=8) +
                                       rect(14, 50, 16, 28, C("red"), rx=6, stroke=ink, sw=3) +
                                       rect(70, 50, 16, 28, C("red"), rx=6, stroke=ink, sw=3) +
                                       circle(50, 58, 18, C("skin"), stroke=ink, sw=3)))
    write("UI/Beat/icon_together.svg", svg(100, 100, circle(24, 60, 14, C("skin"), stroke=ink, sw=3) +
                                           circle(76, 60, 14, C("skin"), stroke=ink, sw=3) +
                                           circle(50, 44, 17, C("skin"), stroke=ink, sw=3) +
                                           path("M12 92 Q24 76 36 92 M64 92 Q76 76 88 92 M34 86 Q50 66 66 86",
                                                stroke=ink, sw=4)))
    write("UI/Beat/ring.svg", svg(200, 200, circle(100, 100, 88, "none", stroke=C("green"), sw=18)))
    write("UI/Beat/stage.svg", svg(200, 200, rect(4, 4, 192, 192, C("purple_dark"), rx=36) +
                                   rect(4, 120, 192, 76, C("purple"), rx=36, a=0.6), border=(48, 48, 48, 48)))


# ---- rig ------------------------------------------------------------------------------

def look_of(index):
    base, _, _, pat, legs, shoes = character.SKINS[index]
    sleeve = "blue" if pat == "plain" else base
    return (f"{P.OUT}/Figure/torso_char-{index + 1}", f"{P.OUT}/Figure/leg_{legs}_{shoes}",
            f"{P.OUT}/Figure/arm_{sleeve}")


def rig(name, torso, leg, arm, decor, prop_sprite=None, tint=None):
    s = Skel(name)
    s.bone("root").bone("hip", "root", y=46).bone("torso", "hip")
    s.bone("leg_l", "hip", x=-17, y=2).bone("leg_r", "hip", x=17, y=2)
    s.bone("arm_l", "torso", x=-38, y=64, rot=-15).bone("arm_r", "torso", x=38, y=64, rot=15)
    s.bone("head", "torso", y=90).bone("eyes", "head", y=48).bone("pupils", "eyes").bone("brows", "head", y=70)
    s.bone("mouth", "head", y=18).bone("prop", "torso", y=30).bone("note", "head", x=70, y=110)
    for slot, bone, att in (("leg_l", "leg_l", "leg"), ("leg_r", "leg_r", "leg"), ("torso", "torso", "torso"),
                            ("face", "head", "face"), ("eyes", "eyes", "eyes_open"), ("pupils", "pupils", "pupils"),
                            ("brows", "brows", "brows_calm"), ("mouth", "mouth", "mouth_smile"),
                            ("decor", "head", "decor"), ("arm_l", "arm_l", "arm"), ("arm_r", "arm_r", "arm"),
                            ("prop", "prop", "prop" if prop_sprite else None), ("note", "note", None)):
        s.slot(slot, bone, att, color=tint)
    s.att("torso", "torso", torso, y=46).att("leg_l", "leg", leg).att("leg_r", "leg", leg, sx=-1)
    s.att("arm_l", "arm", arm).att("arm_r", "arm", arm, sx=-1)
    s.att("face", "face", f"{HEAD}/face", y=40).att("decor", "decor", f"{HEAD}/decor_{decor}", y=80)
    for k in ("open", "closed", "happy"):
        s.att("eyes", "eyes_" + k, f"{HEAD}/eyes_{k}")
    s.att("pupils", "pupils", f"{HEAD}/pupils").att("brows", "brows_calm", f"{HEAD}/brows_calm")
    s.att("brows", "brows_raised", f"{HEAD}/brows_raised")
    for k in ("smile", "o", "wide", "grin", "wavy"):
        s.att("mouth", "mouth_" + k, f"{HEAD}/mouth_{k}")
    if prop_sprite:
        s.att("prop", "prop", prop_sprite, y=10, sx=0.9, sy=0.9)
    s.att("note", "note", f"{HEAD}/stars_ring", sx=0.5, sy=0.5)
    return s


def face(a, eyes="open", mouth="smile", brows="calm", pupils=True, t=0):
    a.attach("eyes", [(t, "eyes_" + eyes)]).attach("mouth", [(t, "mouth_" + mouth)])
    a.attach("brows", [(t, "brows_" + brows)]).attach("pupils", [(t, "pupils" if pupils else None)])
    return a


def idles(s):
    a = face(s.anim("idle-1", 2.0))
    a.scale("torso", [(0, 1, 1), (1.0, 1.02, 0.98), (2.0, 1, 1)]).rotate("head", [(0, 0), (1.0, 3), (2.0, 0)])
    a.rotate("arm_l", [(0, 0), (1.0, -4), (2.0, 0)]).rotate("arm_r", [(0, 0), (1.0, 4), (2.0, 0)])
    a.attach("eyes", [(1.5, "eyes_closed"), (1.62, "eyes_open")]).attach("pupils", [(1.5, None), (1.62, "pupils")])
    a = face(s.anim("idle-2", 2.4), brows="raised")
    a.rotate("head", [(0, 0), (0.6, -8), (1.2, 0), (1.8, 8), (2.4, 0)])
    a.translate("pupils", [(0, 0, 0), (0.6, -5, 2), (1.2, 0, 0), (1.8, 5, 2), (2.4, 0, 0)])
    a.rotate("leg_r", [(0, 0), (0.3, 8), (0.6, 0), (0.9, 8), (1.2, 0), (2.4, 0)])


def sing(s, kind, tempo):
    """One cycle (4 s) with a bob on every beat."""
    beat = 60.0 / tempo
    n = round(4.0 / beat)
    a = s.anim("sing", 4.0)
    voiced = kind in ("voice", "melody")
    face(a, eyes="happy" if kind in ("drums", "perc", "fx") else "open", mouth="o" if voiced else "grin",
         pupils=kind not in ("drums", "perc", "fx"))
    hip, head, arm_l, arm_r, mouth, note = [], [], [], [], [], []
    for i in range(n + 1):
        t = min(4.0, i * beat)
        up = i % 2 == 1
        hip.append((t, 0, 0, "OutQuad"))
        if i < n:
            hip.append((t + beat * 0.5, 0, 7, "InQuad"))
        head.append((t, (5 if up else -5) if kind != "bass" else (8 if (i // 2) % 2 else -8)))
        if kind in ("drums", "perc"):
            arm_l.append((t, -60 if up else -20))
            arm_r.append((t, 20 if up else 60))
        elif kind in ("chords", "arp"):
            arm_l.append((t, -30 if up else -40))
            arm_r.append((t, 40 if up else 30))
        else:
            arm_l.append((t, -10 if up else -25))
            arm_r.append((t, 25 if up else 10))
        if voiced and i < n:
            mouth.append((t, "mouth_wide" if i % 2 == 0 else "mouth_o"))
        if kind == "fx" and i < n and i % 2 == 0:
            note += [(t, 0.3, 0.3), (t + beat * 0.8, 0.7, 0.7)]
    a.translate("hip", hip, curve="linear")
    a.rotate("head", head).rotate("arm_l", arm_l).rotate("arm_r", arm_r)
    if mouth:
        a.attach("mouth", mouth)
    if note:
        a.attach("note", [(0, "note")]).scale("note", note, curve="linear")
    a.rotate("prop", [(0, 0), (2.0, 4 if kind == "bass" else 0), (4.0, 0)])


def mute(s):
    a = face(s.anim("mute", 2.0), eyes="closed", mouth="wavy", pupils=False)
    a.rotate("head", [(0, -4), (1.0, -7), (2.0, -4)]).translate("hip", [(0, 0, -3)])
    a.rotate("arm_l", [(0, -5)]).rotate("arm_r", [(0, 5)])


def main():
    ui_icons()
    props = {}
    for kind in KIND_COLOUR:
        write(f"{P.OUT}/Beat/prop_{kind}.svg", prop(kind))
        props[kind] = f"{P.OUT}/Beat/prop_{kind}"
    # The empty singer: a pale stand-in waiting for a part.
    torso, leg, arm = look_of(9)
    s = rig("Beat/singer_empty", torso, leg, arm, "hoodie_grey", tint="#c8cce0")
    idles(s)
    s.write()
    count = 0
    for path_ in sorted(glob.glob(os.path.join(ASSETS, "VambaLevels", "Level_*.json"))):
        level = json.load(open(path_))
        root = level["root"]
        number = int(root["name"].split("_")[1])
        tempo = root["components"][0]["fields"]["tempo"]
        items = [c for grp in root["children"] if grp["name"] == "Tray" for c in grp["children"]]
        for item in items:
            f = item["components"][0]["fields"]["BeatData"]
            i, kind = f["ID"], f["kind"]
            torso, leg, arm = look_of((i * 5 + number * 7) % 12)
            s = rig(f"Beat/singer_{number}_{i}", torso, leg, arm, DECORS[(i * 3 + number) % len(DECORS)], props[kind])
            idles(s)
            sing(s, kind, tempo)
            mute(s)
            s.write()
            count += 1
    print(f"{count} singers and the empty one")


if __name__ == "__main__":
    main()
