"""Levels 37 to 60: by now every trap, collectible and mechanism has had a level of its
own, so these combine them, two or three ideas a level, with a rest after each hard one.

    python3 tools/levels/levels_b.py                 write every level and its wrong paths
    python3 tools/levels/levels_b.py 37 41 --check   write and check some of them
"""
import sys

import levels_37_48  # noqa: F401  (each registers its levels)
import levels_49_60  # noqa: F401
from levelkit_b import LEVELS, verify


def main(argv):
    check = "--check" in argv
    nums = [int(a) for a in argv if a.isdigit()]
    if len(nums) == 2:
        nums = list(range(nums[0], nums[1] + 1))
    nums = nums or sorted(LEVELS)
    bad = []
    for n in nums:
        L = LEVELS[n]().write()
        print("level %d: %s (%d moves, %d wrong paths)" % (n, L.title, L.moves, len(L.wrongs)))
        if check and not verify(L):
            bad.append(n)
    if bad:
        print("not right yet:", bad)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
