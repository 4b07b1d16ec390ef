"""Small helpers shared by the Gloamreach art generators.

Everything the game draws comes out of these few functions so that the whole
set keeps one palette and one outline style: a flat fill, a darker rounded
outline of the same hue, and a soft white highlight.
"""
import json
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

# The one palette of the game. Each bright fill has its darker outline shade
# next to it; the sky_* entries are the level camera colours of the themes.
PALETTE = {
    "white": "#ffffff",
    "cream": "#fff3d6",
    "ink": "#262338",
    "charcoal": "#45405c",
    "grey": "#bac1d1",
    "grey_dark": "#6e7690",
    "skin": "#ffd2ad",
    "skin_dark": "#d98c64",
    "red": "#f0505a",
    "red_dark": "#a3303d",
    "orange": "#ff9a3c",
    "orange_dark": "#c0601e",
    "yellow": "#ffd23f",
    "gold_dark": "#c08a18",
    "green": "#6acb5c",
    "green_dark": "#2f8a45",
    "blue": "#4b9ff2",
    "blue_dark": "#2a5fb0",
    "purple": "#9d74f0",
    "purple_dark": "#5b3fa6",
    "pink": "#ff8fb8",
    "pink_dark": "#c5547e",
    "brown": "#b77a4b",
    "brown_dark": "#6d4428",
    "sky_none": "#e0e0e0",
    "sky_city": "#daf5fe",
    "sky_jungle": "#d7fef5",
    "sky_mountain": "#f7e3ca",
    "sky_snow": "#edf3fe",
    "sky_park": "#f4effa",
    "sky_horror": "#350d0d",
    "sky_purple": "#c6c7ff",
}

# darker outline shade for every fill
DARK = {
    "white": "grey_dark", "cream": "skin_dark", "skin": "skin_dark",
    "red": "red_dark", "orange": "orange_dark", "yellow": "gold_dark",
    "green": "green_dark", "blue": "blue_dark", "purple": "purple_dark",
    "pink": "pink_dark", "brown": "brown_dark", "grey": "grey_dark",
    "charcoal": "ink", "ink": "ink", "grey_dark": "charcoal",
    "red_dark": "ink", "blue_dark": "ink", "green_dark": "ink",
    "purple_dark": "ink", "brown_dark": "ink", "gold_dark": "brown_dark",
    "orange_dark": "brown_dark", "pink_dark": "red_dark", "skin_dark": "brown_dark",
}


def C(name):
    return PALETTE[name]


def D(name):
    return PALETTE[DARK[name]]


def f(v):
    """Compact number formatting."""
    if isinstance(v, int):
        return str(v)
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def svg(w, h, body, defs="", pivot=None, border=None):
    extra = ""
    if pivot is not None:
        extra += f' data-pivot="{f(pivot[0])} {f(pivot[1])}"'
    if border is not None:
        extra += ' data-border="%s"' % " ".join(f(b) for b in border)
    d = f"<defs>{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" '
            f'viewBox="0 0 {f(w)} {f(h)}"{extra}>\n{d}{body}</svg>\n')


def write(relpath, text):
    path = os.path.join(ASSETS, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        fh.write(text)
    return path


def write_palette():
    write("Art/palette.json", json.dumps(PALETTE, indent=2) + "\n")


# ---- primitive shapes -------------------------------------------------------

def col(c):
    return PALETTE.get(c, c)


def op(a):
    return "" if a is None or a >= 1 else f' opacity="{f(a)}"'


def circle(cx, cy, r, fill, stroke=None, sw=0, a=None, extra=""):
    s = f' stroke="{col(stroke)}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{col(fill)}"{s}{op(a)}{extra}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=0, a=None, extra=""):
    s = f' stroke="{col(stroke)}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{col(fill)}"{s}{op(a)}{extra}/>'


def rect(x, y, w, h, fill, rx=0, stroke=None, sw=0, a=None, extra=""):
    s = f' stroke="{col(stroke)}" stroke-width="{f(sw)}" stroke-linejoin="round"' if stroke else ""
    r = f' rx="{f(rx)}"' if rx else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r} fill="{col(fill)}"{s}{op(a)}{extra}/>'


def path(d, fill="none", stroke=None, sw=0, a=None, cap="round", extra=""):
    s = (f' stroke="{col(stroke)}" stroke-width="{f(sw)}" stroke-linejoin="round" '
         f'stroke-linecap="{cap}"') if stroke else ""
    return f'<path d="{d}" fill="{col(fill)}"{s}{op(a)}{extra}/>'


def line(x1, y1, x2, y2, stroke, sw, a=None, cap="round"):
    return (f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{col(stroke)}" '
            f'stroke-width="{f(sw)}" stroke-linecap="{cap}"{op(a)}/>')


def poly(pts, closed=True):
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts)
    return d + (" Z" if closed else "")


def outlined(shape_fn, fill, ow, dark=None, **kw):
    """A shape drawn as a thick dark copy under its flat fill."""
    dark = dark or DARK.get(fill, "ink")
    return shape_fn(fill=dark, stroke=dark, sw=2 * ow, **kw) + shape_fn(fill=fill, **kw)


def star_pts(cx, cy, r, ri=None, n=5, rot=-90):
    ri = ri if ri is not None else r * 0.45
    pts = []
    for i in range(2 * n):
        rr = r if i % 2 == 0 else ri
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def star(cx, cy, r, fill, ri=None, stroke=None, sw=0, a=None, n=5, rot=-90):
    return path(poly(star_pts(cx, cy, r, ri, n, rot)), fill=fill, stroke=stroke, sw=sw, a=a)


def sparkle(cx, cy, r, fill="white", a=None):
    """Four point twinkle."""
    k = r * 0.22
    d = (f"M{f(cx)} {f(cy-r)} Q{f(cx+k)} {f(cy-k)} {f(cx+r)} {f(cy)} Q{f(cx+k)} {f(cy+k)} "
         f"{f(cx)} {f(cy+r)} Q{f(cx-k)} {f(cy+k)} {f(cx-r)} {f(cy)} Q{f(cx-k)} {f(cy-k)} {f(cx)} {f(cy-r)} Z")
    return path(d, fill=fill, a=a)


def lingrad(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(
        f'<stop offset="{f(o)}" stop-color="{col(c)}"' + (f' stop-opacity="{f(a)}"' if a is not None and a < 1 else "") + "/>"
        for o, c, *rest in stops for a in [rest[0] if rest else None])
    return (f'<linearGradient id="{id_}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}">{s}</linearGradient>')


def radgrad(id_, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(
        f'<stop offset="{f(o)}" stop-color="{col(c)}"' + (f' stop-opacity="{f(a)}"' if a is not None and a < 1 else "") + "/>"
        for o, c, *rest in stops for a in [rest[0] if rest else None])
    return f'<radialGradient id="{id_}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}">{s}</radialGradient>'


def g(body, transform=None, a=None, extra=""):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}{op(a)}{extra}>{body}</g>"
