#!/usr/bin/env python3
"""Writes the whole Gloamreach 2D art set (SVG) into assets/.

Usage: python3 tools/art/gen_art.py   then   python3 tools/art/check_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import svgkit  # noqa: E402
import hands  # noqa: E402

MODULES = [hands]
for name in ("character", "level", "looks", "objects", "themes", "ui", "cards", "rewards", "rooms", "rival"):
    try:
        MODULES.append(__import__(name))
    except ModuleNotFoundError as e:
        if e.name != name:
            raise

if __name__ == "__main__":
    svgkit.write_palette()
    for m in MODULES:
        m.generate()
    print("art written to", svgkit.ASSETS)
