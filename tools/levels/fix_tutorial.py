"""Levels 4 to 12: the pegs, pads and ledges that make each one's choice a real one.
Run once from the worktree; each call rewrites the level and its wrong paths."""
import sys

from patch_level import patch


def ledge(id_, x, top, width):
    # A floating ledge (3 x 0.5 units at scale 1) whose top is at `top`.
    return {"id": id_, "prefab": "Prefabs/Platform", "position": [x, round(top - 0.25, 2)], "scale": [width / 3.0, 1.0]}


def level4():
    # The pad stands on a step under the golden pegs; the upper pegs lead over bare grass.
    patch(4, move={"n0": (-4.4, 5.2), "n1": (-2.6, 5.4), "n2": (-3.0, 3.2), "f0": (0.6, 1.2), "f1": (2.8, 1.2),
                   "d0": (1.4, 6.0), "d1": (4.8, 5.0), "finish": (1.7, -2.4)},
          add=[ledge("step", 1.7, -2.4, 1.6)],
          hints=[("n1", "n2", 0.2), ("n0", "f0", -0.2), ("n2", "f1", -0.25)],
          comment="two routes from the start; the lower one leads to the golden pegs over the step with the pad. "
                  "The upper pegs leave the character over bare grass.",
          wrong=[("the upper pegs, then let go", [("n1", "d0"), ("n0", "d1"), ("d1", (4.8, 2.2))], "drop-loss"),
                 ("let go from the first peg", [("n1", "n2"), ("n0", (-4.4, 2.4))], "drop-loss")])


for name in sys.argv[1:] or [k for k in dict(globals()) if k.startswith("level")]:
    globals()[name]()
