"""Builds skeleton files in the game's own format (engine/anim/SKELETON_FORMAT.md).

Positions are given in SVG user units, like the art, and written in world units
(100 user units = 1 world unit). Angles are degrees, counter-clockwise.
"""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
U = 100.0


def r(v):
    return round(v, 4)


def key(t, curve, **fields):
    k = {"time": r(t)}
    k.update({n: (r(v) if isinstance(v, (int, float)) else v) for n, v in fields.items()})
    if curve and curve != "linear":
        k["curve"] = curve
    return k


class Anim:
    def __init__(self, name, duration=None):
        self.name = name
        self.duration = duration
        self.bones = {}
        self.slots = {}
        self.events = []

    def _bone(self, bone, channel):
        return self.bones.setdefault(bone, {}).setdefault(channel, [])

    def _slot(self, slot, channel):
        return self.slots.setdefault(slot, {}).setdefault(channel, [])

    def rotate(self, bone, keys, curve="InOutSine"):
        """keys: (time, degrees) or (time, degrees, curve)"""
        ch = self._bone(bone, "rotate")
        for k in keys:
            ch.append(key(k[0], k[2] if len(k) > 2 else curve, value=k[1]))
        return self

    def translate(self, bone, keys, curve="InOutSine"):
        """keys: (time, x, y[, curve]) in user units"""
        ch = self._bone(bone, "translate")
        for k in keys:
            ch.append(key(k[0], k[3] if len(k) > 3 else curve, x=k[1] / U, y=k[2] / U))
        return self

    def scale(self, bone, keys, curve="InOutSine"):
        """keys: (time, sx, sy[, curve])"""
        ch = self._bone(bone, "scale")
        for k in keys:
            ch.append(key(k[0], k[3] if len(k) > 3 else curve, x=k[1], y=k[2]))
        return self

    def color(self, slot, keys, curve="linear"):
        ch = self._slot(slot, "color")
        for k in keys:
            ch.append(key(k[0], k[2] if len(k) > 2 else curve, color=k[1]))
        return self

    def alpha(self, slot, keys, curve="linear"):
        ch = self._slot(slot, "alpha")
        for k in keys:
            ch.append(key(k[0], k[2] if len(k) > 2 else curve, value=k[1]))
        return self

    def attach(self, slot, keys):
        """keys: (time, attachment name or None)"""
        ch = self._slot(slot, "attachment")
        for t, n in keys:
            ch.append({"time": r(t), "name": n})
        return self

    def event(self, t, name, **values):
        e = {"time": r(t), "name": name}
        e.update(values)
        self.events.append(e)
        return self

    def to_json(self):
        out = {}
        if self.duration is not None:
            out["duration"] = r(self.duration)
        if self.bones:
            out["bones"] = self.bones
        if self.slots:
            out["slots"] = self.slots
        if self.events:
            out["events"] = sorted(self.events, key=lambda e: e["time"])
        return out


class Skel:
    def __init__(self, name):
        self.name = name
        self.bones = []
        self.slots = []
        self.skins = {"default": {"attachments": {}}}
        self.skin_order = ["default"]
        self.anims = {}
        self.aliases = {}
        self.events = []

    def bone(self, name, parent=None, x=0, y=0, rot=0, sx=1, sy=1):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        if x:
            b["x"] = r(x / U)
        if y:
            b["y"] = r(y / U)
        if rot:
            b["rotation"] = r(rot)
        if sx != 1:
            b["scaleX"] = r(sx)
        if sy != 1:
            b["scaleY"] = r(sy)
        self.bones.append(b)
        return self

    def slot(self, name, bone, attachment=None, color=None):
        s = {"name": name, "bone": bone}
        if attachment:
            s["attachment"] = attachment
        if color:
            s["color"] = color
        self.slots.append(s)
        return self

    def skin(self, name, base=None):
        if name not in self.skins:
            self.skins[name] = {"attachments": {}}
            self.skin_order.append(name)
        if base:
            self.skins[name]["base"] = base
        return self

    def att(self, slot, name, sprite, x=0, y=0, rot=0, sx=1, sy=1, skin="default"):
        self.skin(skin)
        a = {"sprite": sprite}
        if x:
            a["x"] = r(x / U)
        if y:
            a["y"] = r(y / U)
        if rot:
            a["rotation"] = r(rot)
        if sx != 1:
            a["scaleX"] = r(sx)
        if sy != 1:
            a["scaleY"] = r(sy)
        self.skins[skin]["attachments"].setdefault(slot, {})[name] = a
        return self

    def anim(self, name, duration=None):
        a = Anim(name, duration)
        self.anims[name] = a
        return a

    def alias(self, name, target):
        assert target in self.anims, (name, target)
        self.aliases[name] = target

    def to_json(self):
        skins = []
        for n in self.skin_order:
            s = {"name": n}
            if self.skins[n].get("base"):
                s["base"] = self.skins[n]["base"]
            s["attachments"] = self.skins[n]["attachments"]
            skins.append(s)
        doc = {"bones": self.bones, "slots": self.slots, "skins": skins}
        if self.events:
            doc["events"] = self.events
        doc["animations"] = {n: a.to_json() for n, a in self.anims.items()}
        if self.aliases:
            doc["aliases"] = dict(sorted(self.aliases.items()))
        return doc

    def write(self):
        path = os.path.join(ASSETS, "Skeletons", self.name + ".skel.json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as fh:
            json.dump(self.to_json(), fh, indent=1, separators=(",", ": "))
            fh.write("\n")
        return path
