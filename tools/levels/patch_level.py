"""Moves pegs, pads and ground pieces of an existing level and redraws its hint lines.

    from patch_level import patch
    patch(4, move={"f0": (-1.2, 1.0)}, add=[...], hints=[("n1", "n2"), ("n0", "f0", -0.4)],
          wrong=[("the upper pegs", [("n1", "d0"), ("n0", "d1"), ("d0", (1.0, 7.6))], "drop-loss")])
"""
import json
import os

import lightning
from levelkit import LEVEL_DIR, EarlyLevel, arc, write_json


def patch(n, move=None, scale=None, add=None, remove=(), hints=None, wrong=None, comment=None, title=None):
    path = os.path.join(LEVEL_DIR, "level_%d.json" % n)
    with open(path) as f:
        d = json.load(f)
    kids = d["root"]["children"]
    by_id = {c.get("id"): c for c in kids}
    for id_, p in (move or {}).items():
        by_id[id_]["position"] = [float(p[0]), float(p[1])]
    for id_, s in (scale or {}).items():
        by_id[id_]["scale"] = [float(s[0]), float(s[1])]
    new_ids = {c["id"] for c in add or []}
    kids[:] = [c for c in kids if c.get("id") not in remove and c.get("id") not in new_ids]
    fields = d["root"]["components"][0]["fields"]
    for key, v in fields.items():  # a removed peg leaves the level's lists too
        if isinstance(v, list):
            fields[key] = [r for r in v if not (isinstance(r, str) and r.lstrip("#") in remove)]
    if add:
        at = next(i for i, c in enumerate(kids) if c.get("id") == "finish")
        kids[at:at] = add
    by_id = {c.get("id"): c for c in kids}
    pos = lambda p: tuple(by_id[p]["position"]) if isinstance(p, str) else tuple(p)
    if "winPos" in by_id:
        fx, fy = by_id["finish"]["position"]
        by_id["winPos"]["position"] = [fx, round(fy + 0.05, 2)]
        by_id["losePos"]["position"] = [fx, round(fy + 0.05, 2)]
    if hints is not None:
        kids[:] = [c for c in kids if not str(c.get("id")).startswith("hint")]
        at = next(i for i, c in enumerate(kids) if c.get("id") == "tutorial")
        for i, h in enumerate(hints):
            a, b = pos(h[0]), pos(h[1])
            bulge = h[2] if len(h) > 2 else 0.4
            kids.insert(at + i, {"id": "hint%d" % i, "prefab": "Prefabs/HintLine",
                                 "overrides": {"#root/LineRenderer": {"positions": arc(a, b, bulge)}}})
        d["root"]["components"][0]["fields"]["listLineHint"] = ["#hint%d/LineRenderer" % i for i in range(len(hints))]
    if comment:
        d["comment"] = "Level %d: %s" % (n, comment)
    if title:
        d["root"]["components"][0]["fields"]["strTitle"] = title
    lightning.mark(d, n)
    write_json(path, d)
    if wrong is not None:
        lv = EarlyLevel(n, "", "")
        lv.at = pos
        for w in wrong:
            lv.wrong_path(w[0], w[1], w[2], *(w[3:] or []))
        os.makedirs(os.path.join(LEVEL_DIR, "Checks"), exist_ok=True)
        write_json(os.path.join(LEVEL_DIR, "Checks", "level_%d.json" % n), {"wrongPaths": lv.wrong})
