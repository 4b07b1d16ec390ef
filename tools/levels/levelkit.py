"""The level kit: builds the level resources (assets/Levels/level_N.json) and their
wrong-path side files (assets/Levels/Checks/level_N.json), and checks them in the game.

A level is described in a few lines of Python (pegs, pad, traps, items, hint moves,
tempting wrong moves, its look) and written out in the resource format the game
loads. Hint lines are gentle arcs from one peg to the next, 36 points each.

`Level` is the builder: every level from 25 on and the special levels are written with it.
`EarlyLevel` is the smaller one levels 13 to 24 were written with (and the wrong paths of
1 to 12); its files keep their own layout (the scenery first, then the pad, the pegs and
the player; no empty trap or item lists), so it stays as it is rather than going through
`Level`, which would reorder every one of those files.
"""
import json
import math
import os
import subprocess
import tempfile

import lightning
import looks

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LEVEL_DIR = os.path.join(ROOT, "assets", "Levels")
GAME = os.path.join(ROOT, "build", "release", "gloamreach")

# Levels whose end animations the art set mirrors.
FLIP_WIN = {7, 8, 11, 12, 16, 21, 25, 26, 38, 46, 47, 49}
FLIP_LOSE = {7, 11, 46}

# The look of each stretch of the curve: ground tint, sky props and what grows.
THEMES = {
    "orchard": {"look": "orchard", "ground": [0.55, 0.78, 0.42, 1], "deco": ["Tree", "Flower", "Bush", "Grass", "Flower"], "clouds": 2},
    "quarry": {"look": "quarry", "ground": [0.78, 0.66, 0.5, 1], "deco": ["Rock", "Grass", "Rock", "Bush", "Rock"], "clouds": 1},
    "dusk": {"look": "dusk", "ground": [0.45, 0.5, 0.7, 1], "deco": ["Tree", "Bush", "Tree", "Grass", "Bush"], "clouds": 3,
             "tint": [0.75, 0.78, 0.95, 1]},
    "snow": {"look": "snow", "ground": [0.92, 0.95, 1.0, 1], "deco": ["Tree", "Rock", "Tree", "Rock", "Bush"], "clouds": 2,
             "tint": [0.9, 0.95, 1.0, 1]},
}


def r2(v):
    return round(v + 0.0, 2)


def arc(a, b, bulge=0.4, n=36):
    """`n` points from a to b on a curve that bows sideways at its middle by a quarter of
    `bulge` times the length: a positive bulge to the left of the way, a negative one to
    the right."""
    ax, ay = a
    bx, by = b
    mx, my = (ax + bx) / 2, (ay + by) / 2
    dx, dy = bx - ax, by - ay
    # the control point, off the middle along the left normal
    cx, cy = mx - dy * bulge * 0.5, my + dx * bulge * 0.5
    pts = []
    for i in range(n):
        t = i / (n - 1)
        x = (1 - t) ** 2 * ax + 2 * (1 - t) * t * cx + t * t * bx
        y = (1 - t) ** 2 * ay + 2 * (1 - t) * t * cy + t * t * by
        pts.append([r2(x), r2(y), 0])
    pts[0] = [r2(ax), r2(ay), 0]
    pts[-1] = [r2(bx), r2(by), 0]
    return pts


def write_json(path, doc):
    """A resource as the game's files keep them: one-space indents and a final newline."""
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def write_level(n, doc, side=None):
    """level_N.json and, when there is one, its side file Checks/level_N.json."""
    write_json(os.path.join(LEVEL_DIR, "level_%d.json" % n), doc)
    if side is not None:
        os.makedirs(os.path.join(LEVEL_DIR, "Checks"), exist_ok=True)
        write_json(os.path.join(LEVEL_DIR, "Checks", "level_%d.json" % n), side)


# Every level the set defines, by number (filled by the @level decorator).
LEVELS = {}


def level(fn):
    LEVELS[int(fn.__name__[1:])] = fn
    return fn


class Level:
    def __init__(self, n, title, comment, theme="orchard"):
        self.n = n
        self.title = title
        self.comment = comment
        self.theme = THEMES[theme]
        self.children = []
        self.nodes = []
        self.pos = {}
        self.traps = []
        self.items = []
        self.features = []
        self.skeletons = []
        self.hints = []
        self.wrongs = []
        self.moves = 0
        self.hands = None
        self.pad_at = None
        self.extra_fields = {}
        self.lose2 = None

    # --- pegs ------------------------------------------------------------
    def node(self, nid, x, y, hand=False, finish=False, **extra):
        c = {"id": nid, "prefab": "Prefabs/FinishNode" if finish else "Prefabs/Node", "position": [x, y]}
        if hand:
            c["overrides"] = {"#root/Node": {"hasHand": True}}
        c.update(extra)
        self.children.append(c)
        self.nodes.append(nid)
        self.pos[nid] = (x, y)
        return c

    def finish(self, nid, x, y, **extra):
        return self.node(nid, x, y, finish=True, **extra)

    def start(self, left, right):
        self.hands = (left, right)

    def pad(self, x, y=-7.5, lose=None):
        self.pad_at = (x, y)
        lx, ly = lose if lose else (x, y)
        self.children.append({"id": "finish", "prefab": "Prefabs/FinishArea", "position": [x, y]})
        self.children.append({"id": "winPos", "name": "WinPos", "position": [x, r2(y + 0.05)]})
        self.children.append({"id": "losePos", "name": "LosePos", "position": [lx, r2(ly + 0.05)]})

    # --- scenery ---------------------------------------------------------
    def thing(self, c):
        self.children.append(c)
        return c

    def prefab(self, cid, prefab, x, y, scale=None, rotation=None, overrides=None, **extra):
        c = {"id": cid, "prefab": prefab, "position": [x, y]}
        if scale:
            c["scale"] = scale
        if rotation is not None:
            c["rotation"] = rotation
        if overrides:
            c["overrides"] = overrides
        c.update(extra)
        self.children.append(c)
        return c

    def wall(self, cid, x, y, sx, sy):
        return self.prefab(cid, "Prefabs/Wall", x, y, scale=[sx, sy])

    def ledge(self, cid, x, y, sx=1.0):
        return self.prefab(cid, "Prefabs/Platform", x, y, scale=[sx, 1.0])

    def point(self, pid, x, y):
        return self.thing({"id": pid, "name": pid, "position": [x, y]})

    # --- traps and the rest ----------------------------------------------
    def trap(self, cid, kind, x, y, comp, scale=None, rotation=None, overrides=None, skeleton=None, **extra):
        self.prefab(cid, "Prefabs/Traps/" + kind, x, y, scale=scale, rotation=rotation, overrides=overrides, **extra)
        self.traps.append("#%s/%s" % (cid, comp) if ":" not in comp else comp)
        if skeleton:
            self.skeletons.append(skeleton)
        return len(self.traps) - 1

    def saw(self, cid, a, b):
        self.prefab(cid, "Prefabs/Traps/SawBlade", 0, 0,
                    overrides={"#a": {"position": list(a)}, "#b": {"position": list(b)}})
        self.traps.append("#%s:blade/TrapSawBlade" % cid)
        return len(self.traps) - 1

    def item(self, ref):
        self.items.append(ref)

    def gem(self, cid, x, y):
        if not any(c.get("id") == "icon" for c in self.children):
            self.prefab("icon", "Prefabs/Objects/ItemIcon", 0, 6.6, name="icon")
            self.extra_fields["spItems"] = "#icon/SpriteRenderer"
            self.extra_fields["spItemActive"] = "Sprites/Objects/icon_gem_active"
        self.prefab(cid, "Prefabs/Objects/Item", x, y, name=cid)
        self.items.append("#%s/ItemNormal" % cid)

    def coins(self, gid, pts):
        kids = [{"id": "%s%d" % (gid, i), "prefab": "Prefabs/Objects/Coin", "position": [x, y], "name": "%s%d" % (gid, i)}
                for i, (x, y) in enumerate(pts)]
        self.thing({"id": gid, "name": gid, "position": [0, 0],
                    "components": [{"type": "ItemCoinGroup",
                                    "fields": {"listCoins": ["#%s/CoinHandler" % k["id"] for k in kids]}}],
                    "children": kids})
        self.items.append("#%s/ItemCoinGroup" % gid)

    def pieces(self, gid, pts, icon=(1.4, 6.6)):
        kids = [{"id": "%s%d" % (gid, i), "prefab": "Prefabs/Objects/Piece", "position": [x, y], "name": "%s%d" % (gid, i)}
                for i, (x, y) in enumerate(pts)]
        kids.append({"id": gid + "icon", "prefab": "Prefabs/Objects/GroupIcon", "position": list(icon), "name": gid + "icon"})
        self.thing({"id": gid, "name": gid, "position": [0, 0],
                    "components": [{"type": "ItemGroup",
                                    "fields": {"listItems": ["#%s/GroupHander" % k["id"] for k in kids[:-1]],
                                               "item": "#%sicon/SpriteRenderer" % gid,
                                               "spActive": "Sprites/Objects/icon_group_active"}}],
                    "children": kids})
        self.items.append("#%s/ItemGroup" % gid)

    def stars(self, gid, pts, slots_y=7.3):
        n = len(pts)
        kids = [{"id": "%s%d" % (gid, i), "prefab": "Prefabs/Objects/Star", "position": [x, y], "name": "%s%d" % (gid, i)}
                for i, (x, y) in enumerate(pts)]
        slots = [{"id": "%sslot%d" % (gid, i), "prefab": "Prefabs/Objects/StarSlot",
                  "position": [r2(-0.6 * (n - 1) / 2 + 0.6 * i - 1.5), slots_y], "name": "%sslot%d" % (gid, i)}
                 for i in range(n)]
        self.thing({"id": gid, "name": gid, "position": [0, 0],
                    "components": [{"type": "ItemStarGroup",
                                    "fields": {"liststars": ["#%s/StartHander" % k["id"] for k in kids],
                                               "listItems": ["#%s/SpriteRenderer" % s["id"] for s in slots],
                                               "listSpActive": ["Sprites/Objects/star_slot_full"] * n}}],
                    "children": kids + slots})
        self.items.append("#%s/ItemStarGroup" % gid)

    def lamp(self, x, y, shown=()):
        """The ending lamp; `shown` are the spots of the little stars it lights for the stars collected."""
        ov = {"#root/FeatureEnd": {"listLose": ["#lose%d" % i for i in range(len(shown))]}} if shown else None
        self.prefab("lamp", "Prefabs/Objects/EndLamp", x, y, name="lamp", overrides=ov)
        for i, (sx, sy) in enumerate(shown):
            self.thing({"id": "lose%d" % i, "name": "lose%d" % i, "position": [sx, sy], "active": False,
                        "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Sprites/Objects/star",
                                                                             "sortingLayerName": "Level",
                                                                             "sortingOrder": 6}}]})
        self.features.append("#lamp/FeatureEnd")

    def swing(self, nid, pivot, length, angle):
        """A peg hanging from a hinge at `pivot`, `length` below it, started `angle` degrees out."""
        a = math.radians(angle)
        x = pivot[0] + length * math.sin(a)
        y = pivot[1] - length * math.cos(a)
        c = {"id": nid, "prefab": "Prefabs/Node", "position": [r2(x), r2(y)],
             "components": [{"type": "Rigidbody2D", "fields": {"bodyType": "Dynamic", "mass": 1, "useAutoMass": False,
                                                                "linearDrag": 0, "angularDrag": 0, "gravityScale": 1}},
                            {"type": "HingeJoint2D", "fields": {"connectedBody": None, "anchor": [0, length]}}],
             "rotation": angle, "name": "Swing",
             "children": [{"id": nid + "_rod", "name": "Rod", "position": [0, r2(length / 2)],
                           "scale": [0.09, r2(length / 4)],
                           "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Sprites/Level/wall",
                                                                               "sortingLayerName": "Level",
                                                                               "sortingOrder": 1}}]}]}
        self.children.append(c)
        self.nodes.append(nid)
        self.pos[nid] = (r2(x), r2(y))
        return c

    # --- moves -----------------------------------------------------------
    def hint(self, a, b, bulge=0.3, via=()):
        """One move of the solution: from peg (or point) a to peg (or point) b, through `via` points."""
        stops = [self.pos.get(a, a)] + [tuple(v) for v in via] + [self.pos.get(b, b)]
        pts = []
        for k, (p, q) in enumerate(zip(stops, stops[1:])):
            seg = arc(p, q, bulge, n=36 if not via else 18)
            pts += seg if k == 0 else seg[1:]
        self.hints.append(pts)
        self.moves += 1

    def wrong(self, name, moves, expect, trap=None, settle=0.9, index=None, slow=False):
        """A tempting line that must lose. `moves` are (from, to) pairs of pegs or points."""
        steps = [{"wait": 0.6}]  # the opening swing settles, as a player would wait
        for i, mv in enumerate(moves):
            if i:
                steps.append({"wait": settle})
            if mv == "wait":
                steps.append({"wait": 2.0})
                continue
            pts = [list(self.pos.get(p, p)) for p in ([mv[0]] + list(mv[1]) + [mv[2]] if len(mv) == 3 else mv)]
            if len(pts) == 2 and not slow:
                steps.append({"drag": {"from": pts[0], "to": pts[1], "seconds": 0.4}})
                continue
            # the finger glides at an easy pace and rests a moment before letting go
            steps.append({"press": pts[0]})
            for p, q in zip(pts, pts[1:]):
                steps.append({"move": q, "seconds": r2(max(0.25, math.dist(p, q) / 8.0)) if slow else 0.25})
            if slow:
                steps.append({"wait": 0.1})
            steps.append({"release": True})
        w = {"name": name, "steps": steps, "expect": expect}
        if trap:
            w["trap"] = trap
            w["_index"] = index
        self.wrongs.append(w)

    # --- output ----------------------------------------------------------
    def dress(self, figures=((-1.6, 1), (4.6, -1)), deco_x=(-4.6, -3.0, -0.4, 2.3, 4.9), clouds=None, skip=()):
        th = self.theme
        tint = th.get("tint")
        for i, x in enumerate(deco_x):
            if x is None or i in skip:
                continue
            kind, s, keep_tint = looks.deco(th.get("look"), th["deco"][i % len(th["deco"])])
            ov = {"#root/SpriteRenderer": {"color": tint}} if tint and keep_tint else None
            self.prefab("d%d" % i, "Prefabs/Deco/" + kind, x, -7.5, scale=[s, s], overrides=ov)
        taken = [x for i, x in enumerate(deco_x) if x is not None and i not in skip]
        for i, (kind, x, s) in enumerate(looks.edges(th.get("look"), taken)):
            self.prefab("e%d" % i, "Prefabs/Deco/" + kind, x, -7.5, scale=[s, s])
        for i, (x, y) in enumerate(clouds or [(-3.4, 6.2), (3.2, 7.4), (0.2, 8.2)][: th["clouds"]]):
            self.prefab("c%d" % i, "Prefabs/Deco/Cloud", x, y, scale=[0.7, 0.7])
        girls, npcs = [], []
        for i, (x, face) in enumerate(figures):
            if i == 0:
                self.prefab("fig0", "Prefabs/FigureGirl", x, -7.5, scale=[0.9 * face, 0.9])
                girls.append("#fig0/SkeletonAnimation")
            else:
                self.prefab("fig%d" % i, "Prefabs/FigureNpc", x, -7.5, scale=[0.8 * face, 0.8])
                npcs.append("#fig%d/SkeletonAnimation" % i)
        self.girls, self.npcs = girls, npcs

    def build(self):
        """The level resource and its side file."""
        n = self.n
        assert self.hands and self.pad_at, "level %d needs hands and a pad" % n
        if not hasattr(self, "girls"):
            self.dress()
        lh, rh = self.hands
        ground = {"id": "ground", "prefab": "Prefabs/Ground", "position": [0.0, -8.5], "scale": [3.0, 2.0],
                  "overrides": {"#root/SpriteRenderer": {"color": self.theme["ground"]}}}
        if looks.ground_sprite(self.theme.get("look")):
            ground["overrides"]["#root/SpriteRenderer"] = {"sprite": looks.ground_sprite(self.theme["look"])}
        kids = [ground] + self.children
        kids.append({"id": "player", "prefab": "Prefabs/Character",
                     "overrides": {"#leftHand/HandController": {"currentNode": "#" + lh},
                                   "#rightHand/HandController": {"currentNode": "#" + rh}}})
        for i, pts in enumerate(self.hints):
            kids.append({"id": "hint%d" % i, "prefab": "Prefabs/HintLine",
                         "overrides": {"#root/LineRenderer": {"positions": pts}}})
        kids.append({"id": "tutorial", "prefab": "Prefabs/HandTutorial"})
        num = "%02d" % n
        fields = {
            "player": "#player",
            "listNodes": ["#" + x for x in self.nodes],
            "items": self.items,
            "traps": self.traps,
            "endingFeatures": self.features,
            "finishPos": "#finish",
            "winPos": "#winPos",
            "losePos": "#losePos",
            "targetPos": "#finish",
            "listLineHint": ["#hint%d/LineRenderer" % i for i in range(len(self.hints))],
            "handTutorial": "#tutorial",
            "strTitle": self.title,
            "anim_Win": "z-%s-1-win" % num,
            "anim_Lose": "z-%s-1-lose" % num,
            "sound_Win": "sfx_win_lvl%d" % n,
            "sound_Lose": "sfx_lose_lvl%d" % n,
            "flip_Win": n in FLIP_WIN,
            "flip_Lose": n in FLIP_LOSE,
            "loop_Win": True,
            "loop_Lose": True,
            "animGirls": self.girls,
            "animNvps": self.npcs,
            "skeletons": self.girls + self.npcs + self.skeletons,
            "listHide": [],
        }
        fields.update(self.extra_fields)
        doc = {"format": 1, "comment": "Level %d: %s" % (n, self.comment),
               "root": {"id": "level", "name": "Level_%d" % n,
                        "components": [{"type": "Level", "fields": fields}], "children": kids}}
        lightning.mark(doc, n)
        side = {"wrongPaths": [{k: v for k, v in w.items() if not k.startswith("_")} for w in self.wrongs]}
        if getattr(self, "rest", False):
            side["rest"] = True  # held to the rest level's figure by the solver's gate
        return doc, side

    def write(self):
        write_level(self.n, *self.build())
        return self


# --- the builder of the early levels ------------------------------------------


def child(id_, prefab=None, pos=None, scale=None, overrides=None, name=None, **extra):
    c = {"id": id_}
    if prefab:
        c["prefab"] = prefab
    if name:
        c["name"] = name
    if pos is not None:
        c["position"] = [float(pos[0]), float(pos[1])]
    if scale is not None:
        c["scale"] = [float(scale[0]), float(scale[1])] if isinstance(scale, (list, tuple)) else float(scale)
    if overrides:
        c["overrides"] = overrides
    c.update(extra)
    return c


class EarlyLevel:
    """The builder of levels 13 to 24: pegs by name, scenery in drawing order, then
    `build` adds the pad, the pegs, the player and the hint lines after it."""

    def __init__(self, n, title, comment):
        self.n = n
        self.title = title
        self.comment = comment
        self.nodes = {}        # id -> (x, y, finish)
        self.order = []
        self.children = []     # scenery and objects, in drawing order
        self.hints = []        # (from point, to point, bulge)
        self.wrong = []
        self.fields = {}
        self.start = None
        self.finish = None
        self.win_at = None
        self.girls, self.npcs = [], []
        self.rest = False      # a rest level: the solver's gate allows the random player more wins

    # --- layout -------------------------------------------------------------------
    def peg(self, id_, x, y, finish=False):
        self.nodes[id_] = (x, y, finish)
        self.order.append(id_)
        return self

    def gold(self, id_, x, y):
        return self.peg(id_, x, y, True)

    def hands(self, left, right):
        self.start = (left, right)
        return self

    def ground(self, x, y=-8.5, width=12.0, id_=None):
        self.children.append(child(id_ or "ground%d" % len(self.children), "Prefabs/Ground", (x, y), (width / 4.0, 2.0)))
        return self

    def ledge(self, x, y, width=3.0, id_=None):
        self.children.append(child(id_ or "ledge%d" % len(self.children), "Prefabs/Platform", (x, y), (width / 3.0, 1.0)))
        return self

    def wall(self, x, y, height=4.0, width=1.0, id_=None):
        self.children.append(child(id_ or "wall%d" % len(self.children), "Prefabs/Wall", (x, y), (width, height / 4.0)))
        return self

    def pad(self, x, y):
        """The finish pad, standing on ground whose top is at y."""
        self.finish = (x, y)
        return self

    def deco(self, kind, x, y, s=1.0):
        self.children.append(child("deco%d" % len(self.children), "Prefabs/Deco/" + kind, (x, y), (s, abs(s))))
        return self

    def figure(self, kind, x, y, s=0.9):
        id_ = "fig%d" % len(self.girls + self.npcs)
        self.children.append(child(id_, "Prefabs/Figure" + kind, (x, y), (s, abs(s))))
        (self.girls if kind == "Girl" else self.npcs).append(id_)
        return self

    def add(self, c):
        self.children.append(c)
        return self

    def set(self, **fields):
        self.fields.update(fields)
        return self

    # --- moves ----------------------------------------------------------------------
    def at(self, p):
        if isinstance(p, str):
            x, y, _ = self.nodes[p]
            return (x, y)
        return tuple(p)

    def hint(self, a, b, bulge=0.4, via=None):
        """One move of the solution; `via` is a point the hand sweeps through on the way."""
        self.hints.append((self.at(a), self.at(b), bulge, tuple(via) if via else None))
        return self

    def wrong_path(self, name, moves, expect, trap=None, settle=0.5):
        steps = [{"wait": settle}]
        for m in moves:
            if isinstance(m, (int, float)):
                steps.append({"wait": m})
                continue
            a, b = self.at(m[0]), self.at(m[1])
            seconds = round(max(0.3, math.dist(a, b) / 10.0), 2)
            steps.append({"drag": {"from": list(a), "to": list(b), "seconds": seconds}})
            steps.append({"wait": 0.7})
        p = {"name": name, "steps": steps, "expect": expect}
        if trap:
            p["trap"] = trap
        self.wrong.append(p)
        return self

    # --- output ---------------------------------------------------------------------
    def build(self):
        n = self.n
        num = ("z-0%d" if n <= 9 else "z-%d") % n
        fx, fy = self.finish
        win = self.win_at or (fx, fy + 0.05)
        kids = list(self.children)
        kids.append(child("finish", "Prefabs/FinishArea", (fx, fy)))
        kids.append(child("winPos", None, win, name="WinPos"))
        kids.append(child("losePos", None, win, name="LosePos"))
        for id_ in self.order:
            x, y, fin = self.nodes[id_]
            o = {"#root/Node": {"hasHand": True}} if id_ in self.start else None
            kids.append(child(id_, "Prefabs/FinishNode" if fin else "Prefabs/Node", (x, y), overrides=o))
        kids.append(child("player", "Prefabs/Character", overrides={
            "#leftHand/HandController": {"currentNode": "#" + self.start[0]},
            "#rightHand/HandController": {"currentNode": "#" + self.start[1]}}))
        for i, (a, b, bulge, via) in enumerate(self.hints):
            pts = arc(a, b, bulge) if not via else arc(a, via, bulge, 18) + arc(via, b, bulge, 18)[1:]
            kids.append(child("hint%d" % i, "Prefabs/HintLine",
                              overrides={"#root/LineRenderer": {"positions": pts}}))
        kids.append(child("tutorial", "Prefabs/HandTutorial"))
        figs = ["#%s/SkeletonAnimation" % f for f in self.girls + self.npcs]
        fields = {
            "player": "#player",
            "listNodes": ["#" + i for i in self.order],
            "finishPos": "#finish", "winPos": "#winPos", "losePos": "#losePos", "targetPos": "#finish",
            "listLineHint": ["#hint%d/LineRenderer" % i for i in range(len(self.hints))],
            "handTutorial": "#tutorial",
            "strTitle": self.title,
            "anim_Win": num + "-1-win", "anim_Lose": num + "-1-lose",
            "sound_Win": "sfx_win_lvl%d" % n, "sound_Lose": "sfx_lose_lvl%d" % n,
            "loop_Win": n != 36, "loop_Lose": True,
            "flip_Win": n in FLIP_WIN, "flip_Lose": n in FLIP_LOSE,
            "animGirls": ["#%s/SkeletonAnimation" % f for f in self.girls],
            "animNvps": ["#%s/SkeletonAnimation" % f for f in self.npcs],
            "skeletons": figs,
            "listHide": [],
        }
        fields.update(self.fields)
        return lightning.mark({"format": 1, "comment": "Level %d: %s" % (n, self.comment),
                               "root": {"id": "level", "name": "Level_%d" % n,
                                        "components": [{"type": "Level", "fields": fields}], "children": kids}}, n)

    def side(self):
        """The side file, or None for a level without wrong paths."""
        if not self.wrong:
            return None
        side = {"wrongPaths": self.wrong}
        if self.rest:
            side["rest"] = True
        return side

    def write(self):
        write_level(self.n, self.build(), self.side())
        return self


# --- checking --------------------------------------------------------------


def run(args, timeout=240):
    p = subprocess.run([GAME, "--headless", "--quiet"] + args, capture_output=True, text=True, timeout=timeout)
    return p.returncode, p.stdout + p.stderr


def check_win(n):
    rc, out = run(["--check-levels", "%d-%d" % (n, n)])
    line = [l for l in out.splitlines() if l.startswith("level %d" % n)]
    return rc == 0, (line[0] if line else out[-400:])


def check_wrong(level, w, index):
    # as the level check starts a level: with the progress reaching it
    steps = [{"settings": {"BiggestPlayLevel": level.n}}, {"start": "level", "level": level.n}] + w["steps"]
    steps.append({"wait_until": 'Level.outcome == "%s"' % w["expect"], "timeout": 8})
    if w.get("trap"):
        idx = w.get("_index")
        if idx is not None:
            steps.append({"assert": ["Trap:%d.kind == \"%s\"" % (idx, w["trap"]), "Trap:%d.armed == false" % idx]})
    doc = {"name": "level %d wrong path %d: %s" % (level.n, index, w["name"]), "steps": steps}
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False, prefix="wrong%d_" % level.n) as f:
        json.dump(doc, f)
        path = f.name
    # the end drop lets a random hand go first: a wrong path must lose whichever it is
    rc, out = run(["--scenario", path])
    if rc == 0:
        rc, out = run(["--seed", "7", "--scenario", path])
    os.unlink(path)
    return rc == 0, out


def verify(level):
    ok, line = check_win(level.n)
    print(("  ok  " if ok else "  BAD ") + line)
    good = ok
    for i, w in enumerate(level.wrongs):
        wok, out = check_wrong(level, w, i)
        good = good and wok
        tail = "" if wok else "\n" + "\n".join(l for l in out.splitlines() if "FAIL" in l or "expected" in l or "timed" in l)[-900:]
        print(("  ok  " if wok else "  BAD ") + "wrong path '%s' -> %s%s" % (w["name"], w["expect"], tail))
    return good


def probe_hints(level, upto=None, extra=(), settle=0.6):
    """Plays the hint lines as a scenario (as the level check glides them) and prints probes at the end."""
    steps = [{"settings": {"BiggestPlayLevel": level.n}}, {"start": "level", "level": level.n}, {"wait": 0.6}]
    for pts in level.hints[:upto]:
        steps.append({"press": pts[0][:2]})
        for a, b in zip(pts, pts[1:]):
            steps.append({"move": b[:2], "seconds": max(math.dist(a[:2], b[:2]) / 10.0, 1 / 60)})
        steps.append({"release": True})
        steps.append({"wait": settle})
    names = ["Level.outcome", "Player.body.x", "Player.body.y", "Hand.left.x", "Hand.left.y", "Hand.right.x",
             "Hand.right.y"] + ["Trap:%d.armed" % i for i in range(len(level.traps))] + list(extra)
    steps.append({"assert": ["%s == 12345" % n for n in names]})
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        json.dump({"name": "probe", "steps": steps}, f)
    rc, out = run(["--scenario", f.name])
    os.unlink(f.name)
    print(" ".join(l.strip() for l in out.splitlines() if l.startswith("  ")))


def main(argv, first=None, last=None):
    """Writes the levels named on the command line ("N", "A B" for a range, or those from
    `first` to `last` when none is named) and, with --check, checks each; the exit code
    says whether all were right."""
    check = "--check" in argv
    nums = [int(a) for a in argv if a.isdigit()]
    if len(nums) == 2:
        nums = list(range(nums[0], nums[1] + 1))
    nums = nums or [n for n in sorted(LEVELS) if (first is None or n >= first) and (last is None or n <= last)]
    bad = []
    for n in nums:
        lv = LEVELS[n]().write()
        print("level %d: %s (%d moves, %d wrong paths)" % (n, lv.title, lv.moves, len(lv.wrongs)))
        if check and not verify(lv):
            bad.append(n)
    if bad:
        print("not right yet:", bad)
        return 1
    return 0
