"""Levels 37 to 60: by now every trap, collectible and mechanism has had a level of its
own, so these combine them, two or three ideas a level, with a rest after each hard one.

    python3 tools/levels/levels_37_60.py                 write every level and its wrong paths
    python3 tools/levels/levels_37_60.py 37 41 --check   write and check some of them
"""
import sys

import levels_37_48  # noqa: F401  (each registers its levels)
import levels_49_60  # noqa: F401
from levelkit import main as kit_main


def main(argv):
    return kit_main(argv, 37, 60)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
