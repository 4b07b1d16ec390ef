#pragma once
// What of the loaded level lies under the HUD's buttons or an advert strip on the
// screen as it is now: every peg, collectible, trap and the finish pad the player must
// see or reach, against every button the HUD shows and the banner. The level check runs
// it at each phone shape, with and without the banner (gloamreach --check-levels), and
// the scenario step
//
//   {"check_cover": true}      fails naming each covered object and what covers it
//
// While the win popup is open it checks that instead: the cheer's card and the celebrating
// character against the medium rectangle, the native strip, the banner and the card of
// buttons (the character against the cheer's card too).
//
// On a special level, whose camera follows the character, only what the free band between
// the bars shows counts: the rest is scrolled out of view, not covered.
//
// It runs once on the screen a scenario has set ({"collect": "NAME"} notes what it found
// under that name instead of failing).
#include <string>
#include <vector>

class LevelCover {
public:
    struct Covered {
        std::string object;  // "golden peg 5", "trap Native", "the finish pad"
        std::string by;      // the button's name, or "banner"
        float fraction = 0;  // of the object's box on the screen
    };

    // An object counts as covered once this much of its box lies under one button or
    // strip: a sliver at a rounded corner hides nothing a player misses.
    static constexpr float kCoveredFraction = 0.08f;

    // Everything covered now; empty without a level, a camera or the HUD.
    static std::vector<Covered> Find();
    // "golden peg 5 under RandomItemButton (40%), ..." for a report line.
    static std::string Describe(const std::vector<Covered>& list);
    // The lines {"check_cover": true, "collect": "NAME"} noted since the last call.
    static std::vector<std::string> TakeCollected();
    // The phone shapes the level check frames every level in, as window sizes.
    struct Shape {
        const char* name;
        int width, height;
    };
    static constexpr Shape kShapes[] = {{"9:16", 540, 960}, {"9:19.5", 540, 1170}, {"9:21", 540, 1260}, {"3:4", 720, 960}};
};
