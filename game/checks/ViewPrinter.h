#pragma once
// gloamreach --print-view: in a normal (window) run, prints on stdout what a driver
// outside the program needs to play the level with real mouse events, one "view:"
// line per fact, each with the game time t=SECONDS:
//
//   view: level N t=...                          a level was loaded
//   view: map AX BX AY BY window W H t=...       window pixel = (AX*x + BX, AY*y + BY) for
//                                                world point (x, y); printed again whenever
//                                                the camera's framing changes
//   view: hint K of M X,Y X,Y ... t=...          the level's hint path K, world points
//   view: ready left X,Y right X,Y t=...         both hands hang still and may be grabbed
//   view: grab t=... / view: release t=...       a press took a hand / let it go
//   view: popup NAME t=...                       a popup opened over the play
//   view: end OUTCOME losses=L t=...             the level stopped playing, and how
//   view: button NAME X,Y t=...                  a button to go on is shown and tappable at
//                                                window pixel X,Y: "next" (the win popup's
//                                                next level), "loseit" (the gift's no thanks),
//                                                "advertclose" (a full-screen advert's close),
//                                                "ok" (the coming-soon panel's), "ratex" (the
//                                                rating popup's close), "optimalx" (the
//                                                optimal-choice pack offer's close)
//
// The window driver tools/levels/window_play.py reads these from the game's log.
class ViewPrinter {
public:
    // Adds the option and wraps the main scene so that --print-view installs the printer.
    static void Register();
};
