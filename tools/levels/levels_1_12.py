"""Levels 1 to 12, the tutorial: the pegs, pads and ledges that make each one's choice a real one.
Each call moves what it names in the shipped level and rewrites the level and its wrong paths.

    python3 tools/levels/levels_1_12.py [level4 ...]   all of them, or the ones named
"""
import sys

from patch_level import patch


def ledge(id_, x, top, width):
    # A floating ledge (3 x 0.5 units at scale 1) whose top is at `top`.
    return {"id": id_, "prefab": "Prefabs/Platform", "position": [x, round(top - 0.25, 2)], "scale": [width / 3.0, 1.0]}


def level1():
    # The pad on a step under the golden pegs: letting go at once lands on the grass.
    patch(1, move={"finish": (2.15, -2.4)}, add=[ledge("step", 2.15, -2.4, 1.6)],
          comment="drag a hand to a golden peg, then the other; the character drops onto the pad on the step.")


def level2():
    # Down a slope of pegs: the golden pegs hang two reaches below the start, low over a step.
    patch(2, move={"n0": (-3.8, 5.8), "n1": (-2.0, 6.0), "n2": (0.4, 3.2), "f0": (3.4, -0.4), "f1": (5.0, -0.2),
                   "finish": (4.2, -2.4)},
          add=[ledge("step", 4.2, -2.4, 1.6)],
          hints=[("n1", "n2", 0.4), ("n0", "f0", -0.4), ("n2", "f1", 0.4)],
          comment="three moves down a slope of pegs; the golden pegs are out of reach from the start, and the hint "
                  "shows each move in turn.")


def level3():
    # A climb: the long reach from the low start to the high peg, then the golden pegs over a ledge
    # with the pad; they hang more than a reach from both start pegs, so no two drags win it.
    patch(3, move={"n0": (-4.4, -2.6), "n1": (-2.6, -2.4), "n2": (0.8, 2.2), "f0": (1.6, 5.2), "f1": (3.4, 5.0),
                   "finish": (2.5, 1.6)},
          add=[ledge("step", 2.5, 1.6, 1.6)],
          hints=[("n1", "n2", 0.4), ("n0", "f0", -0.4), ("n2", "f1", -0.4)],
          comment="a climb: the leading hand reaches far up to the high peg, the other follows to a golden peg, "
                  "and the first crosses to the other golden peg over the ledge with the pad.")


def level4():
    # Which way down: the golden pegs hang low on the right over the step, out of the start's reach. The high
    # peg is the nearest hold to them, but it is out of their reach and of the low peg's: a dead end over bare
    # grass. The way down is the low peg under the start, whose reach just takes in the near golden peg.
    patch(4, move={"n0": (-4.6, 5.6), "n1": (-3.0, 5.8), "n2": (-4.6, -1.4), "f0": (3.4, -0.4), "f1": (5.0, -0.2),
                   "d0": (-0.6, 7.0), "finish": (4.2, -2.4)},
          remove=("d1",), add=[ledge("step", 4.2, -2.4, 1.6)],
          hints=[("n1", "n2", 0.4), ("n0", "f0", -0.4), ("n2", "f1", -0.5)],
          comment="two ways from the start; the low peg leads down to the golden pegs over the step with the pad. "
                  "The high peg looks nearer them, but nothing reaches on from it, and letting go there lands on "
                  "bare grass.",
          wrong=[("the high peg, then let go", [("n0", "d0"), ("n1", (-3.0, 3.0))], "drop-loss"),
                 ("let go from the low peg", [("n1", "n2"), ("n0", (-4.6, 2.8))], "drop-loss")])


def step(x, width=1.6):
    # The pad's step: a ledge whose top stands 4.9 units above the grass.
    return ledge("step", x, -2.4, width)


def level5():
    patch(5, move={"finish": (3.9, -2.4), "n2": (0.0, 4.6), "n4": (3.8, 3.4)}, add=[step(3.9)],
          hints=[("n0", "n3", -0.4), ("n1", "n4", 0.4), ("n3", (1.2, 2.1), -0.2)],
          comment="no golden pegs here; the left hand dips to the low peg, the right swings across to the far peg, "
                  "and the low hand lets go over the step with the pad. "
                  "Letting go any earlier drops the character on the grass.",
          wrong=[("let go from the high peg", [("n1", "n2"), ("n0", "n3"), ("n2", (0.0, 2.0))], "drop-loss"),
                 ("let go at once", [("n1", (-2.6, 1.0))], "drop-loss")])


def level6():
    # Read right to left: the start on the right over the grass, the chasm, and the narrow rock with the pad on
    # the left under the golden pegs, out of the start's reach. The high peg on the left is the nearest hold to
    # them, but nothing reaches on from it; the low peg on the right brings the near golden peg into reach.
    patch(6, move={"groundL": (4.0, -8.5), "groundR": (-3.4, -6.5), "g0": (-2.9, -5.5), "fl0": (-3.9, -5.5),
                   "t0": (4.7, -7.5), "b0": (3.0, -7.5), "fig0": (2.5, -7.5),
                   "finish": (-3.4, -5.5), "n0": (4.6, 3.8), "n1": (3.0, 4.0), "n2": (5.2, -3.6), "n3": (-3.2, 5.8),
                   "f0": (-2.6, -2.8), "f1": (-4.2, -2.6)},
          scale={"groundR": (0.4, 2.0), "fig0": (0.8, 0.8)},
          hints=[("n1", "n2", -0.4), ("n0", "f0", 0.4), ("n2", "f1", 0.5)],
          comment="a chasm below; drop down to the low peg on the right, then across to the two golden pegs over "
                  "the narrow rock with the pad. The high peg over the chasm leads nowhere.",
          wrong=[("let go from the high peg", [("n0", "n3"), ("n1", (1.0, 2.0))], "drop-loss"),
                 ("one golden peg is not enough", [("n1", "n2"), ("n0", "f0"), ("n2", (3.4, -5.0))], "drop-loss")])


def level7():
    patch(7, move={"n2": (0.2, 3.0), "n3": (-1.6, 1.6), "f0": (2.2, 1.2), "f1": (4.2, 1.6), "finish": (3.2, -2.4)},
          add=[step(3.2)],
          hints=[("n1", "n2", 0.4), ("n0", "n3", -0.4), ("n2", "f1", 0.4), ("n3", "f0", -0.4)],
          comment="the swinging peg is a trap: it carries the hand away until the arms give. Take the low road "
                  "to the golden pegs over the step with the pad.",
          wrong=[("let go at once", [("n1", (-2.8, 0.2))], "drop-loss"),
                 ("let go from the low road", [("n1", "n2"), ("n0", "n3"), ("n2", (0.2, 0.4))], "drop-loss")])


def level8():
    # The wall stands close to the step and reaches 2.8 high, so a sideways fling from the first pegs hits it
    # and letting the right peg go early swings the body into it: only the climb's last hold is over the step.
    patch(8, move={"finish": (3.4, -2.4), "wall": (2.0, -2.35), "n3": (4.4, 4.2)}, scale={"wall": (0.8, 2.575)},
          add=[step(3.4)],
          hints=[("n1", "n2", 0.4), ("n0", "n4", -0.4), ("n2", "n3", 0.4), ("n4", "n5", -0.4), ("n3", (3.6, 2.0), -0.4)],
          comment="climb the high pegs over the wall, then let go on the far side, over the step with the pad.",
          wrong=[("let go before the wall", [("n1", "n2"), ("n0", (-4.4, -2.0))], "drop-loss"),
                 ("let go on the climb", [("n1", "n2"), ("n0", "n4"), ("n2", (-0.6, 1.2))], "drop-loss"),
                 ("a sideways fling from the first reach", [("n1", "n2"), ("n2", (2.0, 3.8))], "drop-loss"),
                 ("let go of the right peg before the top", [("n1", "n2"), ("n0", "n4"), ("n2", "n3"),
                                                             ("n3", (4.4, 1.6))], "drop-loss")])


def level9():
    patch(9, move={"f0": (-2.6, 1.2), "f1": (-4.6, 1.4), "n2": (-0.6, 4.6), "n3": (1.6, 3.0), "n4": (-1.2, 2.0),
                   "lone": (4.6, 1.0), "finish": (-3.6, -2.4), "fig0": (-1.6, -7.5), "g0": (-0.6, -7.5)},
          add=[step(-3.6)],
          hints=[("n0", "n2", 0.4), ("n1", "n3", -0.4), ("n2", "n4", 0.4), ("n3", "f0", -0.4), ("n4", "f1", 0.4)],
          comment="down the zig-zag to the two golden pegs over the step; the lone golden peg on the left is not "
                  "enough on its own.",
          wrong=[("the lone golden peg", [("n1", "lone"), ("n0", (3.4, 2.4))], "drop-loss"),
                 ("let go at once", [("n0", (3.4, 2.4))], "drop-loss")])


def level10():
    patch(10, move={"ledge": (3.6, -2.6), "finish": (3.6, -2.35), "n2": (0.0, 5.0), "n4": (3.4, 4.6)}, scale={"ledge": (0.53, 1.0)},
          hints=[("n0", "n3", -0.4), ("n1", "n4", 0.4), ("n3", (0.8, 2.7), -0.2)],
          comment="the pad waits on a small high ledge; let go right above it, not over the pit.",
          wrong=[("let go over the pit", [("n1", "n2"), ("n0", "n3"), ("n2", (0.0, 2.4))], "drop-loss"),
                 ("let go at once", [("n1", (-2.8, 1.8))], "drop-loss")])


def level11():
    # The top of the climb is higher, so the straight drops from it are checked with the body on the grass.
    patch(11, move={"finish": (3.6, -2.4), "pillar": (0.2, -2.7), "f0": (2.8, 1.2), "f1": (4.6, 1.4),
                    "n3": (-3.0, 3.6), "n4": (0.8, 5.4), "n5": (-1.0, 6.0)},
          scale={"pillar": (1.0, 2.4)}, add=[step(3.6)],
          hints=[("n1", "n2", 0.4), ("n0", "n3", -0.4), ("n2", "n4", 0.4), ("n3", "n5", -0.4), ("n4", "f1", 0.4),
                 ("n5", "f0", -0.4)],
          comment="climb over the pillar, then down to the two golden pegs over the step with the pad.",
          wrong=[("let go beside the pillar", [("n1", "n2"), ("n0", "n3"), ("n2", (-1.0, 0.4))], "drop-loss"),
                 ("let go halfway up", [("n1", "n2"), ("n0", (-4.6, -3.6))], "drop-loss")])


def level12():
    patch(12, move={"finish": (3.0, -2.4)}, add=[step(3.0)],
          hints=[("n1", "n2", 0.4), ("n0", "n3", -0.4), ("n2", "n4", 0.4), ("n3", "n5", -0.4), ("n4", (4.2, 1.2), -0.4)],
          comment="everything so far: long reaches, a swinging trap, a wall, and a drop onto the step with the pad.",
          wrong=[("let go over the wall", [("n1", "n2"), ("n0", "n3"), ("n2", "n4"), ("n3", (-4.6, 2.4))], "drop-loss"),
                 ("let go before the wall", [("n1", "n2"), ("n0", "n3"), ("n2", (-0.6, 0.4))], "drop-loss")])

if __name__ == "__main__":
    for name in sys.argv[1:] or [k for k in dict(globals()) if k.startswith("level")]:
        globals()[name]()
