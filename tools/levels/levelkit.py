"""Builds level resources (assets/Levels/level_N.json) and their wrong-path side files
(assets/Levels/Checks/level_N.json) from short descriptions.

A description names the pegs, the ground pieces, the pad, the objects, the hint moves
(peg to peg, or peg to a point where the hand lets go) and the wrong paths (the same
kind of moves, with the loss they must end in). Hint lines are drawn as gentle arcs.
"""
import json
import math
import os

import lightning

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
LEVELS = os.path.join(ROOT, "assets", "Levels")

FLIP_WIN = {7, 8, 11, 12, 16, 21, 25, 26, 38, 46, 47, 49}
FLIP_LOSE = {7, 11, 46}


def arc(a, b, bulge=0.25, count=36):
    """Points from a to b bowed to the left of the way (negative bulge: to the right)."""
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    length = math.hypot(dx, dy) or 1.0
    cx = (ax + bx) / 2 - dy / length * bulge * length
    cy = (ay + by) / 2 + dx / length * bulge * length
    out = []
    for i in range(count):
        t = i / (count - 1)
        x = (1 - t) ** 2 * ax + 2 * (1 - t) * t * cx + t * t * bx
        y = (1 - t) ** 2 * ay + 2 * (1 - t) * t * cy + t * t * by
        out.append([round(x, 2), round(y, 2), 0])
    return out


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


class Level:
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

    def hint(self, a, b, bulge=0.2, via=None):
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

    def write(self):
        with open(os.path.join(LEVELS, "level_%d.json" % self.n), "w") as f:
            json.dump(self.build(), f, indent=1)
            f.write("\n")
        if self.wrong:
            os.makedirs(os.path.join(LEVELS, "Checks"), exist_ok=True)
            side = {"wrongPaths": self.wrong}
            if self.rest:
                side["rest"] = True
            with open(os.path.join(LEVELS, "Checks", "level_%d.json" % self.n), "w") as f:
                json.dump(side, f, indent=1)
                f.write("\n")
        return self
