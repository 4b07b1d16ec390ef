"""Levels 37 to 48 (orchard and quarry): part of the set levels_37_60.py writes and checks.

These are the combination levels: each puts two ideas met before into one puzzle, so that the
order of the moves, a lure or a moment matters, with a rest (a side file marked "rest") after
each hard one. Most pads stand on a ledge right under their golden pegs, high over the grass,
so only the drop from the golden pegs lands on them.
"""
from levelkit import Level, level, r2


def step_pad(L, x, width=1.6):
    """The pad on a small step whose top is 4.9 above the grass: only a body that lands on it wins."""
    L.ledge("step", x, -2.65, round(width / 3.0, 3))
    L.pad(x, -2.4)


def roof_pad(L, x, y, width=2.0):
    """The pad on a ledge whose top is at y: only a body coming straight down onto it wins."""
    L.ledge("roof", x, round(y - 0.25, 2), round(width / 3.0, 3))
    L.pad(x, y)

@level
def L37():
    L = Level(37, "Shopping on the way down",
              "the coin hangs low over the spikes, out of reach of the start and of the golden pegs: a hand goes down"
              " to the low peg first, and the other fetches the coin from there on its way up to the golden pegs.",
              theme="orchard")
    L.node("n0", -3.6, 4.6, hand=True)
    L.node("n1", -1.8, 4.8, hand=True)
    L.node("low", -2.4, -2.2)
    L.finish("f0", 2.0, 4.2)
    L.finish("f1", 3.8, 4.6)
    roof_pad(L, 2.9, 0.8)
    L.coins("coin", [(0.2, -5.0)])
    i = L.trap("sp0", "Spikes", -1.6, -6.9, "TrapNormal")
    L.trap("sp1", "Spikes", 0.4, -6.9, "TrapNormal")
    L.start("n0", "n1")
    L.hint("n0", "low", 0.2)
    L.hint("n1", "f0", -0.2, via=[(0.2, -5.0)])
    L.hint("low", "f1", -0.2)
    L.wrong("straight up to the golden pegs", [("n1", "f0"), ("n0", "f1")], "item-loss")
    L.wrong("let go under the coin", [("n0", "low"), ("n1", (0.0, 2.6))], "trap", trap="Normal", index=i)
    L.dress(figures=((-4.0, 1), (4.4, -1)), deco_x=(-4.9, None, None, 2.2, None))
    return L


@level
def L39():
    L = Level(39, "Pay as you float",
              "a rest, and the balloon again: it waits by the start until a hand takes its peg, then carries it up"
              " towards golden pegs no reach from below gets to. The coin hangs high on the left, out of reach of"
              " everything but a hand lifted by the balloon: sweep the free hand through it on its way to the golden"
              " pegs, and get off before the arms part.",
              theme="orchard")
    L.rest = True
    L.node("n0", -4.0, -0.6, hand=True)
    L.node("n1", -2.4, -0.8, hand=True)
    L.finish("f0", 2.0, 6.4)
    L.finish("f1", 3.8, 6.2)
    roof_pad(L, 2.9, 2.8)
    L.thing({"id": "balloon", "prefab": "Prefabs/Objects/Balloon", "position": [BALLOON_39[0], BALLOON_39[1]],
             "name": "balloon",
             "overrides": {"#root/BalloonHandle": {"pos0": "#bp0", "pos1": "#bp1", "node": "#b/Node"}},
             "children": [{"id": "b", "prefab": "Prefabs/Node", "position": [0, 0]}]})
    L.nodes.append("b")
    L.pos["b"] = BALLOON_39
    L.point("bp0", BALLOON_39[0], BALLOON_39[1])
    L.point("bp1", BALLOON_39[0], 7.6)
    L.coins("coins", [COIN_39])
    L.start("n0", "n1")
    L.hint("n1", "b", 0.3)
    L.hint("n0", "f0", 0.0, via=[COIN_39])
    L.hint(RIDE_39, "f1", -0.2)  # the balloon has carried the hand this far when the third move starts
    L.wrong("ride it to the top", [("n1", "b"), "wait", "wait"], "overstretch")
    L.wrong("let go at once", [("n1", (-2.4, -3.6))], "drop-loss")
    L.wrong("the balloon, then straight for the golden pegs", [("n1", "b"), ("n0", "f0"), (RIDE_39, "f1")],
            "item-loss")
    L.dress(figures=((-3.6, 1), (4.6, -1)), deco_x=(-4.6, None, 0.6, None, 4.9))
    return L


BALLOON_39 = (-0.8, -1.0)
COIN_39 = (-3.0, 7.2)
RIDE_39 = (-0.8, 0.5)


@level
def L38():
    L = Level(38, "Lights out, please",
              "a climb from the lower right to golden pegs at the top left, and a laser's beam across the whole room"
              " between: any hand or arm that crosses it is caught. A hand that touches the ray emitter low on the"
              " right slides a bar in front of the laser's mouth; touch it first, and the beam is gone by the time"
              " the hand rises through where it was.",
              theme="orchard")
    L.node("n0", 0.8, -2.2, hand=True)
    L.node("n1", 2.6, -2.4, hand=True)
    L.node("mid", 3.4, 3.8)
    L.finish("f0", -2.6, 5.6)
    L.finish("f1", -4.2, 5.4)
    roof_pad(L, -3.4, 1.6)
    i = L.trap("laser", "Laser", -5.0, 3.0, "TrapLazer")
    L.prefab("ray", "Prefabs/Objects/Ray", 4.6, -3.2, rotation=180, name="ray",
             overrides={"#root/FeatureRay": {"thanhChan": "#rbar", "point0": "#rbar0", "point1": "#rbar1"}})
    L.prefab("rbar", "Prefabs/Objects/Bar", -4.5, 4.3, name="rbar")
    L.point("rbar0", -4.5, 4.3)
    L.point("rbar1", -4.5, 3.0)
    L.start("n0", "n1")
    L.hint("n1", "mid", 0.0, via=[(4.6, -3.2)])
    L.hint("n0", "f0", 0.2)
    L.hint("mid", "f1", 0.2)
    L.wrong("straight up to the high peg", [("n1", "mid")], "trap", trap="Lazer", index=i)
    L.wrong("let go under the pad", [("n0", (-0.4, -4.0))], "drop-loss")
    L.dress(figures=((-1.6, 1), (4.6, -1)), deco_x=(-4.6, -3.0, -0.4, None, None))
    return L


@level
def L40():
    L = Level(40, "Mind his head",
              "right to left: the golden pegs are in plain reach, but a native guard stands on the pad's ledge under"
              " them and catches the drop. A loose rock sits on a shelf over his head; the lever that slides the"
              " shelf lies low by the spikes, and only a hand whose partner holds the low peg reaches it. Low peg,"
              " lever on the way to a golden peg, then the other golden peg: the rock is down before the drop.",
              theme="orchard")
    L.node("n0", 1.8, 4.6, hand=True)
    L.node("n1", 3.6, 4.4, hand=True)
    L.node("low", 0.0, -1.0)
    L.finish("f0", -4.2, 4.8)
    L.finish("f1", -2.0, 5.0)
    roof_pad(L, -3.1, -2.6)
    i = L.trap("native", "Native", -3.1, -2.6, "TrapNative")
    j = L.trap("sp0", "Spikes", -0.4, -7.25, "TrapNormal")
    L.trap("sp1", "Spikes", 1.4, -7.25, "TrapNormal")
    L.thing({"id": "stone", "prefab": "Prefabs/Traps/Stone", "position": [-3.1, 6.83]})
    L.prefab("shelf", "Prefabs/Objects/Bar", -3.1, 6.4, rotation=90, name="shelf")
    L.point("shelf0", -3.1, 6.4)
    L.point("shelf1", -5.2, 6.4)
    L.prefab("lever", "Prefabs/Objects/LeverSwitch", LEVER_40[0], LEVER_40[1], name="lever",
             overrides={"#root/FeatureSwith": {"thanhChan": "#shelf", "point0": "#shelf0", "point1": "#shelf1",
                                               "isOneTurn": True}})
    L.start("n0", "n1")
    L.hint("n0", "low", 0.2)
    L.hint("n1", "f1", 0.2, via=[LEVER_40])
    L.hint("low", "f0", -0.2)
    L.wrong("straight onto the golden pegs", [("n0", "f1"), ("n1", "f0")], "trap", trap="Native", index=i)
    L.wrong("let go from the low peg", [("n0", "low"), ("n1", (2.4, 1.6))], "trap", trap="Normal", index=j + 1)
    L.dress(figures=((3.8, -1), (-4.6, 1)), deco_x=(-4.9, None, None, None, 4.9))
    return L


LEVER_40 = (-0.2, -5.0)


@level
def L41():
    L = Level(41, "Knock, knock",
              "a rest: a lid sits right under the golden pegs, so their drop stops on it, high over the pad's step."
              " The switch that opens it hangs just over the reach across: knock on it on the way to the near"
              " golden peg, then take the far one. Knock twice and the lid is back.",
              theme="orchard")
    L.rest = True
    L.node("n0", -3.6, 4.4, hand=True)
    L.node("n1", -1.8, 4.6, hand=True)
    L.finish("f0", 1.8, 6.4)
    L.finish("f1", 3.6, 6.2)
    step_pad(L, 2.7)
    L.prefab("lid", "Prefabs/Platform", 2.7, 2.6, scale=[1.2, 1.0], name="lid")
    L.prefab("toggle", "Prefabs/Objects/ToggleSwitch", SWITCH_41[0], SWITCH_41[1], name="toggle",
             overrides={"#root/FeatureOnOff": {"blocker": "#lid"}})
    L.start("n0", "n1")
    L.hint("n1", "f0", 0.0, via=[SWITCH_41])
    L.hint("n0", "f1", -0.2)
    L.wrong("straight across", [("n1", "f0"), ("n0", "f1")], "drop-loss")
    L.wrong("let go at once", [("n0", (-3.6, 2.0))], "drop-loss")
    L.wrong("over the switch and back again", [("n1", [SWITCH_41], "f0"), ("n0", [SWITCH_41], "f1")],
            "drop-loss")
    L.dress(figures=((-2.6, 1), (4.6, -1)), deco_x=(-4.6, -3.8, None, None, 4.9))
    return L


SWITCH_41 = (0.0, 6.7)
PAD_41 = 1.3


@level
def L42():
    L = Level(42, "Three wishes",
              "a climb from the lower left to golden pegs at the top right, three stars on the way: one low on the"
              " right that only a hand still at the start reaches, one high on the left that only a hand on the"
              " middle peg reaches, one by the pad. Low star first: once both hands have climbed it is out of reach."
              " The lamp by the pad shows which came along.",
              theme="orchard")
    L.node("n0", -4.0, -1.6, hand=True)
    L.node("n1", -2.2, -1.8, hand=True)
    L.node("mid", -0.6, 4.0)
    L.finish("f0", 2.2, 6.2)
    L.finish("f1", 3.8, 6.4)
    roof_pad(L, 3.0, 2.8)
    L.stars("stars", [STARS_42[0], STARS_42[1], STARS_42[2]], slots_y=7.6)
    L.lamp(3.2, -6.8, shown=[(2.8, -6.0), (3.2, -5.8), (3.6, -6.0)])
    i = L.trap("sp0", "Spikes", 1.0, -7.25, "TrapNormal")
    L.trap("sp1", "Spikes", -1.4, -7.25, "TrapNormal")
    L.start("n0", "n1")
    L.hint("n1", "mid", -0.2, via=[STARS_42[0]])
    L.hint("n0", "f0", 0.2, via=[STARS_42[1]])
    L.hint("mid", "f1", 0.2, via=[STARS_42[2]])
    L.wrong("straight up", [("n1", "mid"), ("n0", [STARS_42[1]], "f0"), ("mid", [STARS_42[2]], "f1")],
            "star-loss")
    L.wrong("let go for the low star", [("n1", (0.4, -3.6))], "trap", trap="Normal", index=i + 1)
    L.dress(figures=((-3.6, 1), (4.7, -1)), deco_x=(-4.8, None, None, None, None))
    return L


STARS_42 = [(1.8, -4.4), (-3.0, 6.6), (4.6, 4.6)]


@level
def L43():
    L = Level(43, "Say cheese",
              "the golden pegs are in plain reach, but a security camera watches where the body hangs from them, and"
              " the coin floats high on the left, out of reach of the start and of the golden pegs alike. The"
              " camera's switch sits low behind the start: touch it on the way up to the high peg, take the coin"
              " from there on the way across, then the last golden peg.",
              theme="quarry")
    L.node("n0", -3.4, 0.2, hand=True)
    L.node("n1", -1.6, 0.4, hand=True)
    L.node("high", -3.0, 6.0)
    L.finish("f0", 2.2, 2.2)
    L.finish("f1", 3.8, 2.0)
    roof_pad(L, 3.0, -2.4)
    lx, ly = LEVER_43
    L.prefab("cam", "Prefabs/Objects/SecurityCamera", lx, ly, name="cam",
             overrides={"#view": {"position": [r2(0.5 - lx), r2(-0.6 - ly)]},
                        "#lose": {"position": [r2(1.9 - lx), r2(-1.0 - ly)]}})
    L.features.append("#cam/FeatureCamera")
    L.coins("coins", [COIN_43])
    L.start("n0", "n1")
    L.hint("n0", "high", 0.2, via=[LEVER_43])
    L.hint("n1", "f0", 0.2, via=[COIN_43])
    L.hint("high", "f1", -0.2)
    L.wrong("straight onto the golden pegs", [("n1", "f0"), ("n0", "f1")], "trap", trap="View")
    L.wrong("the coin but not the switch", [("n0", "high"), ("n1", [COIN_43], "f0"), ("high", "f1")],
            "trap", trap="View")
    L.dress(figures=((-1.6, 1), (-3.4, 1)), deco_x=(-4.7, None, 0.4, 1.6, None))
    return L


LEVER_43 = (-4.8, -2.0)
COIN_43 = (-3.0, 8.2)


@level
def L44():
    L = Level(44, "Don't touch that",
              "a climb from the lower left to golden pegs at the top right, and a switch hanging just left of the"
              " far one: it takes away the bar that keeps a laser short, and the beam then crosses right where the"
              " body hangs from the golden pegs. The high peg on the left looks the way up, but from there the"
              " last reach to the far golden peg runs straight through the switch; the low peg on the right comes"
              " at it from below.",
              theme="quarry")
    L.node("n0", -4.2, -2.6, hand=True)
    L.node("n1", -2.4, -2.8, hand=True)
    L.node("high", -4.3, 5.0)
    L.node("low", 3.0, -2.4)
    L.finish("f0", 2.4, 4.4)
    L.finish("f1", 4.4, 6.6)
    roof_pad(L, 3.0, 0.8)
    i = L.trap("laser", "Laser", -5.0, 1.9, "TrapLazer")
    L.prefab("shield", "Prefabs/Objects/Bar", -4.5, 1.9, name="shield")
    L.prefab("toggle", "Prefabs/Objects/ToggleSwitch", SWITCH_44[0], SWITCH_44[1], name="toggle",
             overrides={"#root/FeatureOnOff": {"blocker": "#shield"}})
    L.start("n0", "n1")
    L.hint("n1", "low", 0.2)
    L.hint("n0", "f0", -0.1)
    L.hint("low", "f1", 0.0)
    L.wrong("the high peg, and straight on", [("n0", "high"), ("n1", "f0"), ("high", "f1")], "trap",
            trap="Lazer", index=i)
    L.wrong("let go at once", [("n1", (-1.4, -4.6))], "drop-loss")
    L.dress(figures=((-1.0, 1), (0.8, -1)), deco_x=(-4.7, None, None, 1.8, None))
    return L


SWITCH_44 = (3.32, 6.4)


@level
def L45():
    L = Level(45, "No time to dawdle",
              "a rest: a bat hangs asleep on the straight way from the low hand to the golden pegs, and wakes at the"
              " first move to chase the body. The high hand's long reach to the far golden peg first, then the low"
              " hand up to the near one, and the drop is done before the bat gets there; the cosy peg on the way"
              " costs the time it does not have.",
              theme="quarry")
    L.rest = True
    L.node("n0", -4.0, 1.8, hand=True)
    L.node("n1", -2.2, 4.6, hand=True)
    L.node("cosy", 2.7, 5.1)
    L.finish("f0", 1.9, 4.2)
    L.finish("f1", 3.6, 4.4)
    roof_pad(L, 2.75, 0.7)
    i = L.trap("bat", "Bat", ROOST_45[0], ROOST_45[1], "TrapNormal",
               overrides={"#root/TrapDracula": {"speed": BAT_SPEED_45}})
    L.start("n0", "n1")
    L.hint("n1", "f1", 0.15)
    L.hint("n0", "f0", -0.25)
    L.wrong("the cosy peg first", [("n0", "cosy"), ("n1", "f1"), ("cosy", "f0")], "trap", trap="Normal",
            index=i)
    L.wrong("let go at once", [("n0", (-3.0, -0.6))], "drop-loss")
    L.dress(figures=((-1.6, 1), (4.8, -1)), deco_x=(-4.7, -3.0, 0.6, None, None))
    return L


ROOST_45 = (-3.0, 7.8)
BAT_SPEED_45 = 2.2


@level
def L46():
    L = Level(46, "First things first",
              "two pieces at opposite corners: the low one, bottom left, is reached only from the low peg and is out"
              " of reach once a hand holds a golden peg; the high one, top right, is reached only from a golden"
              " peg. Low peg, the low piece on the way to the near golden peg, the high piece on the way to the far"
              " one. Springs wait under a fall.",
              theme="quarry")
    L.node("n0", -4.2, 3.6, hand=True)
    L.node("n1", -2.4, 3.8, hand=True)
    L.node("low", -3.0, -0.6)
    L.finish("f0", 1.8, 3.0)
    L.finish("f1", 3.6, 3.2)
    roof_pad(L, 2.7, -0.4)
    L.pieces("pieces", [PIECES_46[0], PIECES_46[1]], icon=(1.6, 7.0))
    i = L.trap("spr0", "Spring", -4.0, -7.0, "TrapSpring")
    L.trap("spr1", "Spring", -2.2, -7.0, "TrapSpring")
    L.trap("spr2", "Spring", -0.4, -7.0, "TrapSpring")
    L.start("n0", "n1")
    L.hint("n0", "low", 0.2)
    L.hint("n1", "f0", -0.2, via=[PIECES_46[0]])
    L.hint("low", "f1", -0.2, via=[PIECES_46[1]])
    L.wrong("the golden pegs first", [("n1", "f0"), ("n0", [PIECES_46[1]], "f1")], "item-loss")
    L.wrong("let go from the low peg", [("n0", "low"), ("n1", (-1.2, 2.0))], "trap", trap="Springs", index=i + 1)
    L.dress(figures=((0.6, 1), (4.8, -1)), deco_x=(None, None, None, 2.2, 5.0))
    return L


PIECES_46 = [(-4.8, -4.4), (4.6, 7.6)]


@level
def L47():
    L = Level(47, "Excuse me, coming through",
              "right to left: the golden pegs hang in plain reach right over the teacher on his desk, and the girl"
              " stands below. The way down is past them both, onto the small step at the far left: the high peg, then the"
              " far left one with the coin swept up on the way, and a drop from the high one. Let go any earlier and the"
              " girl, the teacher or the spikes are in the way.",
              theme="quarry")
    L.node("n0", 2.2, 5.4, hand=True)
    L.node("n1", 4.0, 5.6, hand=True)
    L.node("high", -2.0, 6.6)
    L.node("far", -4.2, 3.2)
    L.finish("f0", 0.6, 3.0)
    L.finish("f1", 2.2, 2.8)
    step_pad(L, -3.6)
    L.coins("coins", [COIN_47])
    L.ledge("desk", 1.4, -3.25, 0.4)
    i = L.trap("teacher", "Teacher", 1.4, -3.0, "TrapTeacher")
    j = L.trap("girl", "Girl", -0.8, -7.5, "TrapGirl", scale=[-1, 1])
    L.trap("sp0", "Spikes", 3.4, -7.25, "TrapNormal")
    L.start("n0", "n1")
    L.hint("n0", "high", 0.2)
    L.hint("n1", "far", 0.2, via=[COIN_47])
    L.hint("high", LETGO_47, 0.0)
    L.wrong("onto the golden pegs", [("n1", "f0"), ("n0", "f1")], "trap", trap="Teacher", index=i)
    L.wrong("let go straight away", [("n1", (5.0, 4.0))], "trap", trap="Teacher", index=i)
    L.wrong("the drop without the coin", [("n0", "high"), ("n1", "far"), ("high", LETGO_47)], "item-loss")
    L.dress(figures=(), deco_x=(None, None, None, None, 4.9), clouds=[(3.4, 7.6)])
    return L


COIN_47 = (-3.0, 7.4)
LETGO_47 = (-4.0, 6.1)


@level
def L48():
    L = Level(48, "Domino",
              "a climb from the lower left to golden pegs at the top right; a native guard stands on the pad's"
              " ledge under them, and a loose rock sits on a shelf high over his head. The ray emitter low in the"
              " middle slides the shelf away and the rock drops on him, but only a hand still at the start reaches"
              " it: touch it on the first move, on the way up to the middle peg.",
              theme="quarry")
    L.node("n0", -4.0, -2.0, hand=True)
    L.node("n1", -2.2, -2.2, hand=True)
    L.node("mid", -1.6, 4.2)
    L.finish("f0", 2.0, 5.6)
    L.finish("f1", 3.8, 5.8)
    roof_pad(L, 2.9, 2.2)
    i = L.trap("native", "Native", 2.9, 2.2, "TrapNative", scale=[-1, 1])
    L.thing({"id": "stone", "prefab": "Prefabs/Traps/Stone", "position": [2.9, 7.63]})
    L.prefab("ray", "Prefabs/Objects/Ray", RAY_48[0], RAY_48[1], rotation=90, name="ray",
             overrides={"#root/FeatureRay": {"thanhChan": "#pusher", "point0": "#push0", "point1": "#push1"}})
    L.prefab("pusher", "Prefabs/Objects/Bar", 2.9, 7.2, rotation=90, name="pusher")
    L.point("push0", 2.9, 7.2)
    L.point("push1", 5.3, 7.2)
    j = L.trap("sp0", "Spikes", -3.2, -7.25, "TrapNormal")
    L.trap("sp1", "Spikes", -1.2, -7.25, "TrapNormal")
    L.start("n0", "n1")
    L.hint("n1", "mid", 0.0, via=[RAY_48])
    L.hint("n0", "f0", 0.2)
    L.hint("mid", "f1", 0.2)
    L.wrong("straight up", [("n1", "mid"), ("n0", "f0"), ("mid", "f1")], "trap", trap="Native", index=i)
    L.wrong("let go at once", [("n1", (-1.2, -4.2))], "trap", trap="Normal", index=j)
    L.dress(figures=((2.0, -1), (4.6, -1)), deco_x=(-4.8, None, None, None, None))
    return L


RAY_48 = (0.4, -4.6)
