"""The rival climber's look: a body in a red racing vest with a white number one, and red sleeves with a
white stripe, so he reads at a glance as someone else on the rooftops, not the player in another skin.
Also writes his prefab (Prefabs/Traps/RivalClimber), the player's rig with these parts and tags of its own.

    python3 tools/art/rival.py
"""
import copy
import json
import os

from svgkit import ASSETS, C, svg, write, circle, ellipse, rect, path, line


def rival_body():
    W, H = 120, 150
    defs = ('<mask id="rm" maskUnits="userSpaceOnUse" x="0" y="0" width="120" height="150">'
            + ellipse(60, 68, 44, 50, "#ffffff") + '</mask>')
    s = []
    for sx in (-1, 1):
        x1, x2 = 60 + sx * 17, 60 + sx * 20
        s.append(line(x1, 100, x2, 133, C("skin_dark"), 22))
        s.append(line(x1, 100, x2, 133, C("skin"), 17))
        s.append(ellipse(60 + sx * 23, 138, 15, 8.5, C("ink"), stroke=C("ink"), sw=5))
        s.append(ellipse(60 + sx * 23, 138, 15, 8.5, C("charcoal")))
        s.append(path(f"M{60 + sx * 23 - 9} 136 h18", stroke=C("red"), sw=3))
    s.append(rect(49, 10, 22, 16, C("skin_dark"), rx=8, stroke=C("skin_dark"), sw=5))
    s.append(rect(49, 10, 22, 16, C("skin"), rx=8))
    s.append(ellipse(60, 68, 44, 50, C("red_dark"), stroke=C("red_dark"), sw=5.5))
    s.append(ellipse(60, 68, 44, 50, C("red")))
    inner = [rect(0, 0, 120, 150, C("red")),
             # the vest's side panels and the white number one on a round patch
             rect(0, 0, 22, 150, C("charcoal")), rect(98, 0, 22, 150, C("charcoal")),
             circle(60, 60, 20, C("white"), stroke=C("red_dark"), sw=3),
             path("M54 52 L62 46 L62 74", stroke=C("red_dark"), sw=6, cap="round"),
             line(54, 74, 70, 74, C("red_dark"), 6),
             rect(0, 98, 120, 30, C("charcoal")), rect(0, 96, 120, 5, C("ink"), a=0.5),
             rect(0, 108, 120, 4, C("red"), a=0.8),
             ellipse(78, 96, 40, 30, C("red_dark"), a=0.2),
             ellipse(40, 40, 14, 9, "#ffffff", a=0.35, extra=' transform="rotate(-30 40 40)"')]
    s.append(f'<g mask="url(#rm)">{"".join(inner)}</g>')
    s.append(path("M42 22 q18 12 36 0", stroke=C("red_dark"), sw=3))
    return svg(W, H, "".join(s), defs=defs)


def rival_arm():
    W, H = 128, 32
    s = [rect(0, 0, W, H, C("red")), rect(0, 13, W, 6, C("white")),
         rect(0, 4, W, 5, "#ffffff", a=0.3), rect(0, 22, W, 6, C("red_dark"), a=0.25),
         rect(0, 0, W, 3.2, C("red_dark")), rect(0, 28.8, W, 3.2, C("red_dark"))]
    return svg(W, H, "".join(s))


def rival_band():
    """The headband he ties on for the race, its ends flying behind."""
    s = [path("M10 30 Q60 8 110 30 L110 44 Q60 22 10 44 Z", fill=C("white"), stroke=C("red_dark"), sw=4),
         path("M14 36 Q60 16 106 36", stroke=C("red"), sw=5),
         path("M108 36 q18 -4 26 8 q-12 -2 -22 4 Z", fill=C("white"), stroke=C("red_dark"), sw=3),
         path("M108 40 q16 8 18 22 q-10 -8 -20 -10 Z", fill=C("white"), stroke=C("red_dark"), sw=3)]
    return svg(140, 64, "".join(s))


RIVAL_TAGS = {"Player": "Rival", "Hand": "RivalHand", "Arm": "RivalArm"}


def _walk(node, fn):
    fn(node)
    for k in node.get("children", []):
        _walk(k, fn)


def climber_prefab():
    """The rival's prefab: the character's rig with his parts, his own tags (so no trap, coin, switch or pad
    takes him for the player), a trigger round his body that catches the player, and the climb that drives him."""
    with open(os.path.join(ASSETS, "Prefabs", "Character.json")) as fh:
        doc = json.load(fh)
    root = copy.deepcopy(doc["root"])
    root["name"] = "RivalClimber"
    pc = root["components"][0]["fields"]
    pc["Materials"] = ["Character/Rival/arm"] * 12
    pc["spBodys"] = ["Character/Rival/body"] * 12
    root["components"].append({"type": "Enemy", "fields": {"player": "#root/PlayerController", "waitTime": 1.0}})

    def dress(n):
        if n.get("tag") in RIVAL_TAGS:
            n["tag"] = RIVAL_TAGS[n["tag"]]
        for c in n.get("components", []):
            fl = c.get("fields", {})
            if c["type"] == "SpriteRenderer" and fl.get("sprite", "").startswith("Character/Body/"):
                fl["sprite"] = "Character/Rival/body"
            if c["type"] == "LineRenderer" and fl.get("texture", "").startswith("Character/Arms/"):
                fl["texture"] = "Character/Rival/arm"
            if c["type"] == "SpriteRenderer" and n.get("tag") == "RivalHand":
                fl["color"] = [1.0, 0.72, 0.72, 1]
            if c["type"] == "SkeletonAnimation" and fl.get("skeletonData") == "Skeletons/head":
                fl["initialSkin"] = "nc-3"
        if n.get("id") == "head":
            n.setdefault("children", []).append(
                {"id": "band", "name": "Band", "position": [0.05, 0.78],
                 "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Character/Rival/band",
                                                                      "sortingLayerName": "Character",
                                                                      "sortingOrder": 4}}]})
        if n.get("id") == "body":
            n.setdefault("children", []).append(
                {"id": "catch", "name": "Catch", "tag": "Untagged",
                 "components": [{"type": "TrapEnemy", "fields": {"enemy": "#root", "ignoreInpact": False}},
                                {"type": "CircleCollider2D", "fields": {"isTrigger": True, "radius": 0.7}}]})
    _walk(root, dress)
    out = {"format": 1,
           "comment": "The rival climber: a rig like the player's that climbs his own pegs hand over hand once the"
                      " player first moves (Enemy: set its Nodes and where his hands start in the level); touching"
                      " his body loses the level.",
           "root": root}
    with open(os.path.join(ASSETS, "Prefabs", "Traps", "RivalClimber.json"), "w") as fh:
        json.dump(out, fh, indent=1)
        fh.write("\n")


def generate():
    write("Character/Rival/body.svg", rival_body())
    write("Character/Rival/arm.svg", rival_arm())
    write("Character/Rival/band.svg", rival_band())
    climber_prefab()


if __name__ == "__main__":
    generate()
