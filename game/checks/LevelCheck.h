#pragma once
// Plays a level by its own hint paths, the way a player following the hint would:
// for each path, press where it starts (the touch picks the nearer hand), glide the
// pointer along it and release where it ends; then wait for the level to end. Every
// shipped level must be won this way (gloamreach --check-levels), so a level whose
// nodes move away from its hints, or whose hints lead into a fall, is caught.
#include <string>
#include <vector>

namespace eng {
class StepContext;
}

class LevelCheck {
public:
    struct Result {
        bool won = false;
        bool loaded = false;  // the level was there to play
        double seconds = 0;  // game time from the level's load to the win
        std::string what;    // why it was not won, for "level N: FAILED (what)"
    };

    // Replays the hint paths of the level that is loaded now. Returns false only when
    // the driving itself failed (the step context holds why); the verdict is in `out`.
    static bool ReplayHints(eng::StepContext& c, Result& out);

    // Numbers N of the shipped Levels/level_N files, ascending.
    static std::vector<int> ShippedLevels();
    // "7" or "3-12"; false for anything else or an empty range.
    static bool ParseRange(const std::string& text, int& first, int& last);

    // Pointer speed along a hint path, in world units per second: brisk, but well under
    // the 100 units per second a hand can follow.
    static constexpr double kGlideSpeed = 10.0;
    // How long a level may take to end after its last hint path.
    static constexpr double kEndTimeout = 20.0;
};
