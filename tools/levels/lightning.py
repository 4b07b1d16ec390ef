"""What the lightning power-up takes away in a level: its listBroken (things that smash)
and listLightning (traps a strike clears), filled from the level's children.

The level kits call mark() on every level they write, so a re-run keeps the marks;
`python3 tools/levels/lightning.py [N ...]` marks the shipped level files in place.
A level whose description sets either list itself keeps what it set.
"""
import json
import os
import sys

# Machines and objects: smashed.
SMASH = {"Spikes", "Fence", "Boxing", "SawBlade", "Spring", "Laser", "BombConveyor", "Bomb"}
# Creatures, people and fire: struck.
STRIKE = {"Teacher", "Spider", "Father", "Fire", "Hive", "Native", "Security", "Bat", "Girl", "Police",
          "Police2", "View", "Bird", "EggBird", "Egg", "Rival", "Thief", "SnowBoy", "SnowBall", "Meteorite"}
# the rooftops' rival climber and chimney fires: struck too
STRIKE |= {"RivalClimber", "ChimneyFire"}
# Walls that are only in the way (not ones that carry a pad or a trap's mechanism).
WALLS = {8: ["wall"], 11: ["pillar"], 12: ["wall"], 19: ["gardenwall"], 36: ["post"]}


def targets(n, children):
    broken, struck = [], []
    for c in children:
        prefab = c.get("prefab", "")
        if not prefab.startswith("Prefabs/Traps/"):
            continue
        kind = prefab[len("Prefabs/Traps/"):]
        if kind in SMASH:
            broken.append("#" + c["id"])
        elif kind in STRIKE:
            struck.append("#" + c["id"])
    ids = {c.get("id") for c in children}
    broken += ["#" + w for w in WALLS.get(n, []) if w in ids]
    return broken, struck


def mark(doc, n):
    """Fills the level's lists unless its description set them; returns the document."""
    root = doc["root"]
    fields = root["components"][0]["fields"]
    broken, struck = targets(n, root["children"])
    fields.setdefault("listBroken", broken)
    fields.setdefault("listLightning", struck)
    return doc


def describe(doc):
    """A short line for the levels' README: what the strike takes."""
    fields = doc["root"]["components"][0]["fields"]
    names = [r.lstrip("#") for r in fields.get("listBroken", []) + fields.get("listLightning", [])]
    return ", ".join(names) if names else "nothing"


def main(numbers):
    import levelkit  # the kit imports this module, so only here
    for n in numbers:
        path = os.path.join(levelkit.LEVEL_DIR, "level_%d.json" % n)
        with open(path) as f:
            doc = json.load(f)
        fields = doc["root"]["components"][0]["fields"]
        fields.pop("listBroken", None)
        fields.pop("listLightning", None)
        mark(doc, n)
        levelkit.write_json(path, doc)
        print("level %d: %s" % (n, describe(doc)))


if __name__ == "__main__":
    main([int(a) for a in sys.argv[1:]] or range(1, 61))
