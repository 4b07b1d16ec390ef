"""Builds the special levels the shop lists (assets/SpecialLevels/Special_level_N.json).

Each starts from a numbered level whose route it shares, under a title of its own; on a
special level the camera follows the body up and down, and a drop away from the pad
offers a revive. Run from the worktree: python3 tools/levels/special_levels.py
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))

# special id: (numbered level it starts from, title, what it is about)
SPECIAL = {
    2: (8, "Up and over", "the high pegs over the wall, then a drop onto the step beyond it"),
    5: (11, "Pillar dance", "over the tall pillar and down to the two golden pegs"),
    8: (20, "Spring cleaning", "past the spring under the middle peg, letting go over the step"),
}


def main():
    for sid, (source, title, about) in SPECIAL.items():
        with open(os.path.join(ROOT, "assets", "Levels", "level_%d.json" % source)) as f:
            level = json.load(f)
        level["comment"] = "Special level %d: %s (the route of level %d)." % (sid, about, source)
        root = level["root"]
        root["name"] = "Special_level_%d" % sid
        for c in root.get("components", []):
            if c.get("type") == "Level":
                c["fields"]["strTitle"] = title
        out = os.path.join(ROOT, "assets", "SpecialLevels", "Special_level_%d.json" % sid)
        with open(out, "w") as f:
            json.dump(level, f, indent=1)
            f.write("\n")
        print("wrote", os.path.relpath(out, ROOT))


if __name__ == "__main__":
    main()
