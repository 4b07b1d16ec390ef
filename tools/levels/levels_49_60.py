"""Levels 49 to 60 (dusk and snow): part of the set levels_37_60.py writes and checks."""
from levelkit import Level, level, r2



# The laser wall's box stands on a boulder, clear of the buttons at the foot of the screen (and of the advert
# banner under them); the bar the ray slides across its mouth sits the same height above it as before.
LASER_WALL_Y = -5.9
LASER_X_60 = 1.8  # the finale's laser stands between the middle peg and the golden pegs


def laser_wall(L):
    i = L.trap("laser", "Laser", 0.2, LASER_WALL_Y, "TrapLazer", rotation=90)
    L.prefab("laserRock0", "Prefabs/Deco/RockSnow", 0.2, -7.5, scale=[1.2, 1.3])
    L.prefab("laserRock1", "Prefabs/Deco/RockSnow", 0.25, -6.5, scale=[0.8, 0.9])
    return i

BAT_54 = (4.8, 1.0, 2.5)  # where the bat roosts, and how fast it flies


def roof_pad(L, x, y, width=2.0):
    """The pad on a ledge whose top is at y: only a body coming straight down onto it wins."""
    L.ledge("roof", x, r2(y - 0.25), r2(width / 3.0))
    L.pad(x, y)


def step(L, x, y=-2.4, width=1.6):
    """The pad on a small step, its top 5 units over the grass: only a body that lands on it wins."""
    L.ledge("step", x, r2(y - 0.25), r2(width / 3.0))
    L.pad(x, y)


@level
def L49():
    L = Level(49, "Shh, he's reading",
              "a climb from the lower right to the golden pegs up on the left; dad reads on his wall under the"
              " peg nearest them, so the way goes up the right first, and a coin hangs high above the middle.",
              theme="dusk")
    L.node("n0", 1.6, -3.0, hand=True)
    L.node("n1", 3.4, -3.0, hand=True)
    L.node("m", -1.2, 1.0)
    L.node("d", 3.0, 2.4)
    L.finish("f0", -4.0, 4.2)
    L.finish("f1", -2.2, 4.4)
    step(L, -3.1)
    L.coins("coins", [(-0.4, 6.0)])
    L.wall("dadwall", -0.6, -5.45, 0.5, 1.03)
    j = L.trap("dad", "Father", -0.6, -3.4, "TrapFather", scale=[-1, 1])
    L.start("n0", "n1")
    L.hint("n0", "d", -0.3)
    L.hint("n1", "f0", 0.2, via=[(-0.4, 6.0)])
    L.hint("d", "f1", 0.3)
    L.wrong("the peg nearest the golden pegs", [("n1", "m")], "trap", trap="Father", index=j)
    L.wrong("straight up the right, no coin", [("n0", "d"), ("n1", "f0"), ("d", "f1")], "item-loss")
    L.dress(figures=((-4.4, 1), (4.6, -1)), deco_x=(None, 1.0, None, None, None), clouds=[(3.4, 6.6)])
    return L


@level
def L50():
    L = Level(50, "Up the chimney",
              "a climb the long way round: the golden pegs hang high over the start, but the peg straight up"
              " towards them sits over an electric fence, so the way goes along the bottom, up the right and back"
              " across the top; camp fires burn under the start and two pieces float off the climb.",
              theme="dusk")
    L.node("n0", -4.6, -2.6, hand=True)
    L.node("n1", -3.0, -2.6, hand=True)
    L.node("u", -1.4, 2.6)
    L.node("a", 0.5, -1.9)
    L.node("b", 4.7, 2.6)
    L.node("c", 3.1, 7.0)
    L.finish("f0", -3.3, 7.0)
    L.finish("f1", -4.9, 6.8)
    roof_pad(L, -4.1, 3.6)
    i = L.trap("fence", "Fence", -1.4, 1.8, "TrapNormal2")
    j = L.trap("fire", "Fire", -3.4, -7.5, "TrapFire")
    L.trap("fire2", "Fire", -2.2, -7.5, "TrapFire")
    L.pieces("pieces", [(1.6, 1.6), (0.0, 3.6)], icon=(1.6, 7.6))
    L.start("n0", "n1")
    L.hint("n0", "a", -0.3)
    L.hint("n1", "b", 0.3, via=[(1.6, 1.6)])
    L.hint("a", "c", -0.3)
    L.hint("b", "f0", -0.3, via=[(0.0, 3.6)])
    L.hint("c", "f1", 0.3)
    L.wrong("straight up", [("n1", "u")], "trap", trap="Normal2", index=i)
    L.wrong("let go at once", [("n0", (-4.2, -4.8))], "trap", trap="Fire")
    L.wrong("the climb without the pieces", [("n0", "a"), ("n1", "b"), ("a", "c"), ("b", "f0"), ("c", "f1")],
            "item-loss")
    L.dress(figures=((-0.4, 1), (4.0, -1)), deco_x=(None, None, 0.8, None, None), clouds=[(1.0, 5.6)])
    return L


@level
def L51():
    L = Level(51, "Low bridge",
              "a rest: a climb to the right; the low peg nearest the golden pegs hangs just over an electric"
              " fence, and the arm reaching down to it would touch; the high peg on the left keeps clear, and a"
              " coin rides up there.",
              theme="dusk")
    L.rest = True
    L.node("n0", -4.2, -2.2, hand=True)
    L.node("n1", -2.6, -2.2, hand=True)
    L.node("lo", 1.4, 1.2)
    L.node("hi", -1.4, 4.0)
    L.finish("f0", 2.2, 5.0)
    L.finish("f1", 3.8, 5.2)
    step(L, 3.0, 0.8)
    i = L.trap("fence", "Fence", 1.4, 0.4, "TrapNormal2")
    L.coins("coins", [(-2.8, 4.4)])
    L.start("n0", "n1")
    L.hint("n0", "hi", -0.2, via=[(-2.8, 4.4)])
    L.hint("n1", "f0", 0.2)
    L.hint("hi", "f1", 0.2)
    L.wrong("the low peg", [("n0", "lo")], "trap", trap="Normal2", index=i)
    L.wrong("up the left, no coin", [("n0", "hi"), ("n1", "f0"), ("hi", "f1")], "item-loss", slow=True)
    L.dress(figures=((-4.0, 1), (4.6, -1)), deco_x=(None, -1.0, 0.8, None, None))
    return L

@level
def L52():
    L = Level(52, "Watch your step",
              "five steps round the room over a spiked floor: from the low right along to the left, up the left"
              " wall and across the top to the golden pegs over a high ledge; a piece floats off the way of the"
              " second and of the fourth step, and the quick peg up the right, nearest the golden pegs, hangs over"
              " an electric fence.",
              theme="dusk")
    L.node("n0", 2.9, -3.1, hand=True)
    L.node("n1", 4.5, -3.1, hand=True)
    L.node("a", 0.0, -2.9)
    L.node("b", -4.5, 1.7)
    L.node("c", -2.0, 6.4)
    L.node("lo", 2.2, 1.8)
    L.finish("f0", 3.1, 6.4)
    L.finish("f1", 4.7, 6.6)
    roof_pad(L, 3.9, 3.2)
    L.pieces("pieces", [(-1.0, 1.6), (0.2, 3.0)], icon=(1.6, 7.2))
    i = L.trap("fence", "Fence", 2.2, 1.0, "TrapNormal2")
    j = L.trap("sp0", "Spikes", -3.4, -7.25, "TrapNormal")
    L.trap("sp1", "Spikes", -0.6, -7.25, "TrapNormal")
    L.trap("sp2", "Spikes", 2.2, -7.25, "TrapNormal")
    L.start("n0", "n1")
    L.hint("n0", "a", -0.3)
    L.hint("n1", "b", 0.3, via=[(-1.0, 1.6)])
    L.hint("a", "c", -0.3)
    L.hint("b", "f0", -0.3, via=[(0.2, 3.0)])
    L.hint("c", "f1", 0.3)
    L.wrong("the quick peg up the right", [("n0", "lo")], "trap", trap="Normal2", index=i)
    L.wrong("stepping without the pieces", [("n0", "a"), ("n1", "b"), ("a", "c"), ("b", "f0"), ("c", "f1")],
            "item-loss")
    L.wrong("let go for a piece", [("n0", "a"), ("n1", (1.0, -1.0))], "trap", trap="Normal")
    L.dress(figures=((-4.4, 1), (5.0, -1)), deco_x=(None, None, None, None, None), clouds=[(-3.6, 7.4)])
    return L


@level
def L53():
    L = Level(53, "Night shift",
              "the night walk: the golden pegs are a reach from the start along the ceiling, but of the three stars"
              " one hangs low under the middle of the room, out of sweep of the ceiling: a hand goes down to the low"
              " peg first, and the other swoops under it on its way up to the golden pegs. A guard dozes on the"
              " grass below, and the lamp counts the stars.",
              theme="dusk")
    L.node("n0", -4.4, 6.6, hand=True)
    L.node("n1", -2.8, 6.6, hand=True)
    L.node("b", -1.0, 1.2)
    L.finish("f0", 3.0, 6.0)
    L.finish("f1", 4.6, 6.4)
    roof_pad(L, 3.8, 2.8)
    L.stars("stars", [(-0.4, 5.0), (0.2, -1.6), (1.6, 7.0)], slots_y=7.2)
    L.lamp(-3.0, -6.8, shown=[(-3.4, -6.0), (-3.0, -5.8), (-2.6, -6.0)])
    i = L.trap("guard", "Security", 0.8, -7.5, "TrapSercurity")
    L.trap("sp0", "Spikes", -4.4, -7.25, "TrapNormal")
    L.start("n0", "n1")
    L.hint("n0", "b", 0.2, via=[(-0.4, 5.0)])
    L.hint("n1", "f0", -0.3, via=[(0.2, -1.6)])
    L.hint("b", "f1", -0.3, via=[(1.6, 7.0)])
    L.wrong("straight along the ceiling", [("n1", "f0"), ("n0", "f1")], "star-loss")
    L.wrong("let go before the last reach", [("n0", [(-0.4, 5.0)], "b"), ("n1", [(0.2, -1.6)], "f0"),
                                             ("b", (-1.0, -0.8))], "trap", trap="Sercurity", index=i)
    L.dress(figures=((-1.6, 1), (5.0, -1)), deco_x=(-4.7, None, None, 2.3, None), clouds=[(-3.2, 4.4), (1.0, 4.8)])
    return L


@level
def L54():
    L = Level(54, "Keep moving, sir",
              "a rest: a climb from the low left to the golden pegs high on the right. The bat roosts low on the"
              " right and wakes at the first move: four brisk reaches up the left beat it, dawdling does not. The"
              " peg low on the right, nearer the golden pegs, hangs the body by the bat, and the officer in the"
              " middle catches a body flung at the golden pegs.",
              theme="dusk")
    L.rest = True
    L.node("n0", -3.0, -3.0, hand=True)
    L.node("n1", -1.4, -3.0, hand=True)
    L.node("a", -3.9, 0.2)
    L.node("b", -1.5, 6.7)
    L.node("lure", 3.5, -2.0)
    L.finish("f0", 2.5, 7.0)
    L.finish("f1", 4.1, 7.2)
    roof_pad(L, 3.3, 3.8)
    i = L.trap("bat", "Bat", BAT_54[0], BAT_54[1], "TrapNormal", overrides={"#root/TrapDracula": {"speed": BAT_54[2]}})
    j = L.trap("officer", "Police", 0.6, -7.5, "TrapPolice")
    L.start("n0", "n1")
    L.hint("n1", "a", 0.3)
    L.hint("n0", "b", -0.3)
    L.hint("a", "f0", 0.3)
    L.hint("b", "f1", -0.3)
    L.wrong("the low peg on the right", [("n0", "lure")], "trap", trap="Normal", index=i)
    L.wrong("straight up at the golden pegs, and let go", [("n0", (1.3, 4.0))], "trap", trap="Police", index=j,
            slow=True)
    L.wrong("dawdling", [("n1", "a"), "wait", ("n0", "b"), "wait", ("a", "f0"), ("b", "f1")], "trap",
            trap="Normal", index=i)
    L.wrong("let go on the way", [("n1", "a"), ("n0", "b"), ("a", (-2.0, 2.0))], "trap", trap="Normal", index=i)
    L.dress(figures=((-4.4, 1), (4.6, -1)), deco_x=(-4.7, None, 1.4, None, None), clouds=[(0.6, 6.8)])
    return L


@level
def L55():
    L = Level(55, "Snowed in",
              "a climb to the upper left; a lid of ice hangs under the golden pegs and catches their drop. The"
              " switch that melts it sits down by the grass, in reach only from the low peg over the spikes."
              " Touch it once: a second touch freezes the lid back.",
              theme="snow")
    L.node("n0", 3.2, 0.0, hand=True)
    L.node("n1", 4.8, 0.0, hand=True)
    L.node("b", -0.2, -2.2)
    L.node("c", 0.6, 3.0)
    L.finish("f0", -3.9, 6.4)
    L.finish("f1", -2.6, 6.2)
    step(L, -3.3, -2.4)
    L.prefab("lid", "Prefabs/Platform", -3.3, 2.4, scale=[1.1, 1.0], name="lid")
    L.prefab("toggle", "Prefabs/Objects/ToggleSwitch", -1.8, -5.8, name="toggle",
             overrides={"#root/FeatureOnOff": {"blocker": "#lid"}})
    # a post from the step up to the lid: a body flung in from the right meets it, not the step
    L.wall("post", -1.85, -0.4, 0.3, 1.25)
    i = L.trap("sp0", "Spikes", 1.8, -7.25, "TrapNormal")
    # the lid's underside stands clear of the band the pad measures its landing ground from
    L.start("n0", "n1")
    L.hint("n0", "b", 0.2)
    L.hint("n1", "c", -0.2, via=[(-1.8, -5.8)])
    L.hint("b", "f1", 0.2)
    L.hint("c", "f0", 0.2)
    L.wrong("the golden pegs, lid and all", [("n0", "c"), ("n1", "f1"), ("c", "f0")], "drop-loss")
    L.wrong("let go from the low peg", [("n0", "b"), ("n1", (3.4, -1.6))], "trap", trap="Normal", index=i)
    L.dress(figures=((0.4, 1), (4.4, -1)), deco_x=(-4.7, None, None, None, 5.0), clouds=[(0.4, 7.6)])
    return L


@level
def L56():
    L = Level(56, "Two for the price of one",
              "a camera watches the drop from the golden pegs and a native stands on the pad's small step under"
              " them. The camera's switch lies low behind the start and the lever that slides the shelf from under"
              " the rock over the native lies just past it: one drag back down through both and across to a"
              " golden peg takes the two; a coin waits on the other hand's reach.",
              theme="snow")
    L.node("n0", -4.2, 4.6, hand=True)
    L.node("n1", -2.6, 4.6, hand=True)
    L.finish("f0", 3.2, 2.8)
    L.finish("f1", 4.9, 2.8)
    # a step no wider than the native's reach: whatever lands on it lands in his arms
    step(L, 4.05, -2.4, width=1.2)
    # the camera's switch is its own root; the camera itself stands right of the step, looking left across
    # the drop (the root is turned round, so its children sit at minus their offsets)
    L.prefab("cam", "Prefabs/Objects/SecurityCamera", -4.6, 1.0, rotation=180, name="cam",
             overrides={"#view": {"position": [-10.4, 4.2]}, "#lose": {"position": [-9.0, 3.8]}})
    L.features.append("#cam/FeatureCamera")
    i = L.trap("native", "Native", 4.05, -2.4, "TrapNative")
    L.thing({"id": "stone", "prefab": "Prefabs/Traps/Stone", "position": [4.05, 6.4]})
    L.prefab("shelf", "Prefabs/Objects/Bar", 4.05, 6.0, rotation=90, name="shelf")
    L.point("shelf0", 4.05, 6.0)
    L.point("shelf1", 6.4, 6.0)
    L.prefab("lever", "Prefabs/Objects/LeverSwitch", -2.6, 0.6, name="lever",
             overrides={"#root/FeatureSwith": {"thanhChan": "#shelf", "point0": "#shelf0", "point1": "#shelf1",
                                               "isOneTurn": True}})
    L.coins("coins", [(1.0, 5.4)])
    L.start("n0", "n1")
    L.hint("n0", "f0", 0.0, via=[(-4.6, 2.6), (-4.6, 1.0), (-2.6, 0.6)])
    L.hint("n1", "f1", 0.3, via=[(1.0, 5.4)])
    L.wrong("the lever but not the camera", [("n0", [(-3.4, 1.6), (-2.6, 0.6)], "f0"), ("n1", [(1.0, 5.4)], "f1")],
            "trap", trap="View")
    L.wrong("the camera but not the lever", [("n0", [(-4.6, 2.6), (-4.6, 1.0), (-3.6, 2.6)], "f0"),
                                             ("n1", [(1.0, 5.4)], "f1")], "trap", trap="Native", index=i)
    L.wrong("straight across", [("n1", "f0"), ("n0", "f1")], "trap", trap="Native", index=i)
    L.dress(figures=((-1.6, 1), (0.6, -1)), deco_x=(-4.7, None, None, None, None))
    return L


@level
def L57():
    L = Level(57, "Easy does it",
              "a rest: a climb up the middle from the low pegs; the quick peg on the right hangs the body over a"
              " shelf of springs, the slow one up the left keeps clear, and one coin waits up there.",
              theme="snow")
    L.rest = True
    L.node("n0", -0.8, -3.0, hand=True)
    L.node("n1", 0.8, -3.0, hand=True)
    L.node("lo", 3.6, -0.6)
    L.node("hi", -3.0, 2.2)
    L.finish("f0", 2.2, 5.4)
    L.finish("f1", 3.8, 5.6)
    step(L, 3.0, 1.3)
    L.coins("coins", [(-1.4, 5.8)])
    L.ledge("springshelf", 3.2, -4.85, 0.7)
    i = L.trap("spr0", "Spring", 2.7, -4.35, "TrapSpring")
    L.trap("spr1", "Spring", 3.7, -4.35, "TrapSpring")
    L.start("n0", "n1")
    L.hint("n1", "hi", 0.3)
    L.hint("n0", "f0", -0.3, via=[(-1.4, 5.8)])
    L.hint("hi", "f1", -0.2)
    L.wrong("the quick peg", [("n0", "lo")], "trap", trap="Springs", index=i)
    L.wrong("up the left, no coin", [("n1", "hi"), ("n0", "f0"), ("hi", "f1")], "item-loss", slow=True)
    L.dress(figures=((-4.2, 1), (-2.2, 1)), deco_x=(None, None, 1.4, None, 4.6))
    return L


@level
def L58():
    L = Level(58, "Wall of light",
              "a laser stands up from the floor and splits the sky in two; the ray down on the left slides a bar"
              " over its mouth. The golden pegs hang low on the far side, more than a reach from the start: down"
              " to the low peg through the ray first, then across. Three stars, in that order: one by the ray,"
              " one high on the left on the way across, one high on the right.",
              theme="snow")
    L.node("n0", -4.4, 6.6, hand=True)
    L.node("n1", -2.8, 6.6, hand=True)
    L.node("b", -3.2, 0.6)
    L.finish("f0", 3.2, 0.4)
    L.finish("f1", 4.7, 0.8)
    step(L, 3.95, -3.4)
    i = laser_wall(L)
    L.prefab("ray", "Prefabs/Objects/Ray", -2.4, -0.6, name="ray",
             overrides={"#root/FeatureRay": {"thanhChan": "#rbar", "point0": "#rbar0", "point1": "#rbar1"}})
    L.prefab("rbar", "Prefabs/Objects/Bar", -1.8, LASER_WALL_Y + 1.8, rotation=90, name="rbar")
    L.point("rbar0", -1.8, LASER_WALL_Y + 1.8)
    L.point("rbar1", 0.2, LASER_WALL_Y + 1.8)
    L.stars("stars", [(-4.0, -0.2), (-1.4, 4.2), (3.4, 3.6)], slots_y=7.2)
    L.lamp(-3.6, -6.8, shown=[(-4.0, -6.0), (-3.6, -5.8), (-3.2, -6.0)])
    L.trap("sp0", "Spikes", -3.0, -7.25, "TrapNormal")
    L.start("n0", "n1")
    L.hint("n0", "b", 0.3, via=[(-4.0, -0.2), (-2.4, -0.6)])
    L.hint("n1", "f0", 0.3, via=[(-1.4, 4.2)])
    L.hint("b", "f1", -0.3, via=[(3.4, 3.6)])
    L.wrong("straight across", [("n0", "b"), ("n1", "f0")], "trap", trap="Lazer", index=i)
    L.wrong("the ray but not the low star", [("n0", [(-2.4, -0.6)], "b"), ("n1", [(-1.4, 4.2)], "f0"),
                                             ("b", [(3.4, 3.6)], "f1")], "star-loss")
    L.dress(figures=((-1.4, 1), (5.0, -1)), deco_x=(None, None, 1.4, 2.6, None), clouds=[(-3.0, 6.4)])
    return L


@level
def L59():
    L = Level(59, "Curtains, please",
              "a rest before the last one: a climb to the right; someone watches from a lit window just where the"
              " body hangs from the quick peg nearest the golden pegs; the slow peg up the left keeps out of"
              " sight, and both pieces ask for a swing out of the way.",
              theme="snow")
    L.rest = True
    L.node("n0", -4.4, -2.6, hand=True)
    L.node("n1", -2.8, -2.6, hand=True)
    L.node("lo", 1.0, 0.8)
    L.node("hi", -2.4, 3.2)
    L.finish("f0", 2.0, 5.2)
    L.finish("f1", 3.6, 5.4)
    step(L, 2.8, 1.0)
    i = L.trap("w1", "View", -0.4, -2.2, "TrapView")
    L.pieces("pieces", [(-4.4, 4.6), (4.5, 1.8)], icon=(1.6, 7.2))
    L.start("n0", "n1")
    L.hint("n0", "hi", -0.2, via=[(-4.4, 4.6)])
    L.hint("n1", "f0", 0.2)
    L.hint("hi", "f1", 0.2, via=[(4.5, 1.8)])
    L.wrong("the quick peg", [("n0", "lo")], "trap", trap="View", index=i)
    L.wrong("up the left, no pieces", [("n0", "hi"), ("n1", "f0"), ("hi", "f1")], "item-loss", slow=True)
    L.dress(figures=((-1.0, 1), (4.6, -1)), deco_x=(None, None, None, 3.2, None), clouds=[(-3.4, 6.6)])
    return L


@level
def L60():
    L = Level(60, "The grand finale",
              "everything at once, read right to left: the start hangs high on the right, the golden pegs low on the"
              " far left over the native's small step, beyond the laser wall. The middle peg first; then one long"
              " swoop with the other hand down through a star, the ray (its bar slides over the laser's mouth) and"
              " the lever (the shelf slides from under the rock over the native) and across to a golden peg; the"
              " last reach sweeps the two stars up on the left. Spikes on the floor.",
              theme="snow")
    L.node("n0", 2.6, 7.0, hand=True)
    L.node("n1", 4.2, 7.0, hand=True)
    L.node("mid", 3.0, 3.0)
    L.finish("f0", -4.8, 0.6)
    L.finish("f1", -2.8, 0.4)
    # a step no wider than the native's reach: whatever lands on it lands in his arms
    step(L, -3.8, -2.4, width=1.2)
    i = L.trap("laser", "Laser", LASER_X_60, LASER_WALL_Y, "TrapLazer", rotation=90)
    L.prefab("laserRock0", "Prefabs/Deco/RockSnow", LASER_X_60, -7.5, scale=[1.2, 1.3])
    L.prefab("laserRock1", "Prefabs/Deco/RockSnow", LASER_X_60 + 0.05, -6.5, scale=[0.8, 0.9])
    L.prefab("ray", "Prefabs/Objects/Ray", 4.0, 0.6, name="ray",
             overrides={"#root/FeatureRay": {"thanhChan": "#rbar", "point0": "#rbar0", "point1": "#rbar1"}})
    L.prefab("rbar", "Prefabs/Objects/Bar", LASER_X_60 + 1.6, LASER_WALL_Y + 1.8, rotation=90, name="rbar")
    L.point("rbar0", LASER_X_60 + 1.6, LASER_WALL_Y + 1.8)
    L.point("rbar1", LASER_X_60, LASER_WALL_Y + 1.8)
    j = L.trap("native", "Native", -3.8, -2.4, "TrapNative")
    L.thing({"id": "stone", "prefab": "Prefabs/Traps/Stone", "position": [-3.8, 4.6]})
    L.prefab("shelf", "Prefabs/Objects/Bar", -3.8, 4.2, rotation=90, name="shelf")
    L.point("shelf0", -3.8, 4.2)
    L.point("shelf1", -6.2, 4.2)
    L.prefab("lever", "Prefabs/Objects/LeverSwitch", 3.2, 1.0, name="lever",
             overrides={"#root/FeatureSwith": {"thanhChan": "#shelf", "point0": "#shelf0", "point1": "#shelf1",
                                               "isOneTurn": True}})
    L.stars("stars", [(5.0, 2.2), (-0.6, 5.2), (-2.2, 3.4)], slots_y=7.2)
    L.lamp(4.6, -6.8, shown=[(4.2, -6.0), (4.6, -5.8), (5.0, -6.0)])
    L.trap("sp0", "Spikes", 3.2, -7.25, "TrapNormal")
    L.trap("sp1", "Spikes", -0.6, -7.25, "TrapNormal")
    L.start("n0", "n1")
    L.hint("n0", "mid", 0.2)
    L.hint("n1", "f1", 0.2, via=[(5.0, 2.2), (4.0, 0.6), (3.2, 1.0)])
    L.hint("mid", "f0", -0.3, via=[(-0.6, 5.2), (-2.2, 3.4)])
    L.wrong("straight across", [("n0", "mid"), ("n1", "f1")], "trap", trap="Lazer", index=i)
    L.wrong("no rock for the guard", [("n0", "mid"), ("n1", [(5.0, 2.2), (4.0, 0.6), (3.4, -0.8)], "f1"),
                                      ("mid", [(-0.6, 5.2), (-2.2, 3.4)], "f0")], "trap", trap="Native", index=j)
    L.wrong("straight onto the far golden peg, stars left behind", [("n0", "mid"),
            ("n1", [(5.0, 2.2), (4.0, 0.6), (3.2, 1.0)], "f1"), ("mid", "f0")], "star-loss")
    L.dress(figures=((-2.6, 1), (-4.6, 1)), deco_x=(None, None, None, None, None), clouds=[(-3.0, 7.4)])
    return L
