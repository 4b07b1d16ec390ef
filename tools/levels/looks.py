"""What each look of the curve puts on the level: its ground strip, and the decor that
stands in for the plain kinds (Tree, Bush, Rock, Grass, Flower) a level is dressed with.

The stand-in keeps the size class of the kind it replaces (a tree for a tree, something
small for grass), so a look never grows over the pegs, traps or pad the level placed.
The art is drawn by tools/art/looks.py.
"""

ART = "Sprites/Level/Looks/"

LOOKS = {
    "heath": {"ground": "ground_heath",
              "deco": {"Bush": "BushHeather", "Rock": "Rock", "Grass": "BushHeather", "Tree": "Tree", "Flower": "Flower"}},
    "meadow": {"ground": "ground_meadow",
               "deco": {"Bush": "HayBale", "Rock": "HayBale", "Grass": "Flower", "Tree": "Tree", "Flower": "Flower"}},
    "orchard": {"ground": "ground_orchard",
                "deco": {"Tree": "TreeOrchard", "Bush": "Basket", "Rock": "Basket", "Grass": "Basket", "Flower": "Flower"}},
    "quarry": {"ground": "ground_quarry",
               "deco": {"Tree": "StoneBlocks", "Bush": "QuarryCart", "Rock": "StoneBlocks", "Grass": "Dust", "Flower": "Dust"}},
    "dusk": {"ground": "ground_dusk", "keepTint": True,
             "deco": {"Tree": "TreeDusk", "Bush": "BushDusk", "Rock": "LanternPost", "Grass": "LanternPost", "Flower": "BushDusk"}},
    "snow": {"ground": "ground_snow",
             "deco": {"Tree": "TreeSnow", "Bush": "BushSnow", "Rock": "RockSnow", "Grass": "Snowman", "Flower": "RockSnow"}},
    "canyon": {"ground": "ground_canyon",
               "deco": {"Tree": "Butte", "Bush": "Cactus", "Rock": "BoulderRed", "Grass": "Tumbleweed", "Flower": "Cactus"}},
}

# what stands at the two edges of the frame, half out of it, where no decor of the level is
EDGES = {"heath": ("BushHeather", "BushHeather"), "meadow": ("HayBale", "HayBale"), "orchard": ("TreeOrchard", "TreeOrchard"), "quarry": ("QuarryFace", "QuarryFace"),
         "dusk": ("LanternPost", "TreeDusk"), "snow": ("TreeSnow", "TreeSnow"),
         "canyon": ("CanyonCliff", "CanyonCliff")}
EDGE_X = 5.6

# scale of each stand-in where it stands on the grass
SCALE = {"Tree": 1.0, "Grass": 1.0, "Flower": 1.0, "Bush": 0.8, "Rock": 0.8,
         "TreeOrchard": 1.0, "TreeDusk": 1.0, "TreeSnow": 1.0, "BushHeather": 0.8, "BushDusk": 0.7, "BushSnow": 0.8,
         "RockSnow": 0.8, "Snowman": 0.8, "HayBale": 0.8, "Basket": 0.9, "StoneBlocks": 0.8, "QuarryCart": 0.8,
         "Dust": 0.9, "LanternPost": 0.9, "QuarryFace": 1.0,
         "Butte": 0.9, "Cactus": 0.8, "BoulderRed": 0.8, "Tumbleweed": 0.8, "CanyonCliff": 1.0}


# night rooftops (91-105): slates under a ridge, chimney stacks, a lit dormer, vents, aerials, a cat
LOOKS["rooftops"] = {"ground": "ground_rooftops",
                     "deco": {"Tree": "ChimneyStack", "Bush": "Skylight", "Rock": "RoofVent", "Grass": "Aerial",
                              "Flower": "RoofCat"}}
EDGES["rooftops"] = ("ChimneyStack", "Aerial")
SCALE.update({"ChimneyStack": 1.0, "Skylight": 0.8, "RoofVent": 0.8, "Aerial": 0.9, "RoofCat": 0.8})

# the harbour at sunset: quay stones, crates, bollards and coiled rope, a crane and the
# lighthouse at the frame's edges, gulls in the sky and the sea behind the quay
LOOKS["harbour"] = {"ground": "ground_harbour",
                    "deco": {"Tree": "Crane", "Bush": "Crates", "Rock": "Bollard", "Grass": "RopeCoil", "Flower": "RopeCoil"}}
EDGES["harbour"] = ("Lighthouse", "Crane")
# the same harbour under snow: the snow's ground and decor, the harbour's sea and lighthouse
LOOKS["harbour_snow"] = {"ground": "ground_snow",
                         "deco": {"Tree": "TreeSnow", "Bush": "Crates", "Rock": "Bollard", "Grass": "Snowman", "Flower": "RopeCoil"}}
EDGES["harbour_snow"] = ("Lighthouse", "TreeSnow")
SCALE.update({"Crane": 1.0, "Crates": 0.8, "Bollard": 0.8, "RopeCoil": 0.9, "Lighthouse": 1.0, "Gull": 0.8})
# what a look puts behind the puzzle: (prefab, x, y, scale x, scale y)
_HARBOUR_BEHIND = [("HarbourSea", 0.0, -7.5, 1.0, 1.0), ("Gull", -3.8, 5.7, 0.8, 0.8), ("Gull", 3.4, 7.3, -0.7, 0.7),
                   ("Gull", -1.2, 8.3, 0.6, 0.6)]
BEHIND = {"harbour": _HARBOUR_BEHIND, "harbour_snow": _HARBOUR_BEHIND}


def behind(look):
    return BEHIND.get(look, [])


def deco(look, kind):
    """(prefab name, scale, keep the look's tint) for a plain decor kind in a look."""
    lk = LOOKS.get(look)
    name = lk["deco"].get(kind, kind) if lk else kind
    return name, SCALE.get(name, 1.0), bool(lk and lk.get("keepTint")) or not lk


def ground_sprite(look):
    lk = LOOKS.get(look)
    return ART + lk["ground"] if lk else None


def edges(look, taken):
    """(prefab, x, scale) for each edge of the frame with no decor right at it."""
    out = []
    for side, name in zip((-1, 1), EDGES.get(look, ())):
        x = side * EDGE_X
        if all(abs(x - t) > 0.6 for t in taken):
            out.append((name, x, SCALE.get(name, 1.0)))
    return out
