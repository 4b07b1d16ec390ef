#!/usr/bin/env python3
"""Render every art SVG with rsvg-convert, check palette / size rules and
build contact sheets (PNG) in /tmp/art_check.

Usage: python3 tools/art/check_art.py [OUTDIR]
Contact sheets need Pillow (Debian: python3-pil); the checks do not.
"""
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
FOLDERS = ["Art", "Shops", "Character", "Sprites", "Themes", "SpecialLevels", "IconLevels", "UI"]
OUT = sys.argv[1] if len(sys.argv) > 1 else "/tmp/art_check"


def main():
    palette = {v.lower() for v in json.load(open(os.path.join(ASSETS, "Art/palette.json"))).values()}
    files = []
    for fo in FOLDERS:
        for dp, _, fns in os.walk(os.path.join(ASSETS, fo)):
            files += [os.path.join(dp, fn) for fn in sorted(fns) if fn.endswith(".svg")]
    errors = []
    rendered = []
    for fp in sorted(files):
        rel = os.path.relpath(fp, ASSETS)
        text = open(fp).read()
        try:
            root = ET.fromstring(text)
        except ET.ParseError as e:
            errors.append(f"{rel}: xml {e}")
            continue
        w, h = root.get("width"), root.get("height")
        vb = root.get("viewBox", "").split()
        if len(vb) != 4 or vb[2] != w or vb[3] != h:
            errors.append(f"{rel}: width/height {w}x{h} differ from viewBox {vb}")
        for bad in ("<image", "<text", "href=\"http", "<filter", "font-"):
            if bad in text:
                errors.append(f"{rel}: contains {bad}")
        for hexc in re.findall(r"#[0-9a-fA-F]{6}\b", text):
            if hexc.lower() not in palette:
                errors.append(f"{rel}: colour {hexc} not in palette")
                break
        if rel.startswith("Themes/") and len(text) > 30 * 1024:
            errors.append(f"{rel}: {len(text)} bytes > 30 KB")
        png = os.path.join(OUT, rel[:-4] + ".png")
        os.makedirs(os.path.dirname(png), exist_ok=True)
        wpx = int(float(w))
        scale = 1.0
        if wpx > 600:
            scale = 0.25
        elif wpx < 100:
            scale = 2.0
        r = subprocess.run(["rsvg-convert", "-z", str(scale), "-o", png, fp], capture_output=True, text=True)
        if r.returncode != 0:
            errors.append(f"{rel}: rsvg-convert failed: {r.stderr.strip()}")
        else:
            rendered.append((rel, png))
    print(f"{len(files)} svg files, {len(rendered)} rendered, {len(errors)} problems")
    for e in errors:
        print("  " + e)
    edge_warnings(rendered)
    sheets(rendered)
    return 1 if errors else 0


# sprites that are meant to fill their box (tiles, backdrops, nine-slices, particles)
FULL_BLEED = ("Character/Arms/", "Themes/", "IconLevels/", "UI/white", "UI/confetti", "UI/button", "UI/panel", "UI/bar",
              "Sprites/Level/ground", "Sprites/Level/wall", "Sprites/Level/finish_area")


def edge_warnings(rendered):
    """Warn about drawings cut by their own viewBox (a bottom pivot may touch the bottom)."""
    try:
        from PIL import Image
    except ImportError:
        return
    for rel, png in rendered:
        if rel.startswith(FULL_BLEED):
            continue
        im = Image.open(png).convert("RGBA")
        a = im.split()[3]
        w, h = im.size
        bottom_ok = 'data-pivot="0.5 0"' in open(os.path.join(ASSETS, rel)).read()
        rows = [a.crop((0, 0, w, 1)), a.crop((0, 0, 1, h)), a.crop((w - 1, 0, w, h))]
        if not bottom_ok:
            rows.append(a.crop((0, h - 1, w, h)))
        if max(r.getextrema()[1] for r in rows) > 40:
            print(f"  warning: {rel} touches its edge")


def sheets(rendered):
    try:
        from PIL import Image, ImageDraw
    except ImportError:
        print("Pillow missing: no contact sheet")
        return
    groups = {}
    for rel, png in rendered:
        top = rel.split("/")[0]
        if top == "Shops":
            top = "Shops_" + rel.split("/")[1]
        if top in ("Shops_ItemHands", "Shops_ItemHandsNormal", "Shops_ItemHandsActive", "Shops_GifHand",
                   "Shops_ButtonHands"):
            top = "Hands"
        groups.setdefault(top, []).append((rel, png))
    all_sheets = []
    for name, items in groups.items():
        cell = 200 if name != "Themes" else 320
        ch = cell if name != "Themes" else 560
        cols = 8 if name != "Themes" else 5
        if name == "Hands":
            cols = 16
            cell = ch = 120
            # order: one row per pose
            order = ["ItemHands/", "ItemHandsNormal/", "ItemHandsActive/", "ButtonHands/", "GifHand/"]
            items = sorted(items, key=lambda it: (order.index(it[0].split("/")[1] + "/"), it[0]))
        rows = (len(items) + cols - 1) // cols
        sheet = Image.new("RGBA", (cols * cell, rows * (ch + 14)), (255, 255, 255, 255))
        d = ImageDraw.Draw(sheet)
        for i, (rel, png) in enumerate(items):
            x, y = (i % cols) * cell, (i // cols) * (ch + 14)
            # checkerboard to show transparency
            for cy in range(0, ch, 10):
                for cx in range(0, cell, 10):
                    if (cx // 10 + cy // 10) % 2:
                        d.rectangle([x + cx, y + cy, x + cx + 9, y + cy + 9], fill=(228, 228, 234, 255))
            im = Image.open(png).convert("RGBA")
            im.thumbnail((cell - 6, ch - 6))
            sheet.alpha_composite(im, (x + (cell - im.width) // 2, y + (ch - im.height) // 2))
            d.text((x + 3, y + ch), os.path.basename(rel)[:-4][:22], fill=(0, 0, 0, 255))
        out = os.path.join(OUT, f"sheet_{name}.png")
        sheet.save(out)
        all_sheets.append(out)
        print("sheet", out)


if __name__ == "__main__":
    sys.exit(main())
