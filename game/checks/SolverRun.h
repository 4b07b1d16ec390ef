#pragma once
// One play of a level for the level solver: a fresh headless game (its own data folder,
// clock and seed, so two plays of the same moves are the same play), the level loaded
// the way PLAY loads it, and moves made through the real pointer path, each chosen by a
// policy from what the player sees once the hands rest. The play stops when the level
// ends (how, and which trap caught), when the policy has no further move, or when a
// move does nothing a player would call a move.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/checks/SolverMove.h"
#include "game/checks/SolverWorld.h"

class SolverRun {
public:
    struct Options {
        int level = 1;
        std::optional<std::filesystem::path> levelsDir;  // --levels DIR
        // Samples the level for 3 s before the first move to tell whether anything in it
        // moves by itself (then waits before a move are worth trying).
        bool sampleMotion = false;
        // A mechanism (index into Result::mechanisms) taken out at the start: its trigger
        // is switched off, to see what the level would be without it.
        int without = -1;
    };
    struct Result {
        bool loaded = false;
        std::string error;   // the play could not be made (not a verdict on the level)
        int designed = 0;    // the level's hint paths
        std::vector<SolverMove> played;
        // worlds[i] is what the player saw before move i; one more after the last move
        // when the level had not ended.
        std::vector<SolverWorld> worlds;
        bool ended = false;
        std::string outcome;   // "win", "trap", "overstretch", "item-loss", "star-loss", "drop-loss"
        std::string trapKind;  // with "trap"
        int trapIndex = -1;    // into `traps`, -1 for a trap that was not there at the start
        bool stuck = false;    // the last move grabbed nothing or neither latched nor fell
        std::string stuckWhy;
        bool moving = false;   // with sampleMotion: something moves by itself
        std::vector<std::string> traps;       // the level's traps at the start: kind
        std::vector<bool> trapShown;          // ... and whether each was in play then (a
                                              // spawner's hidden template is not)
        std::vector<std::string> mechanisms;  // its switches, rays, levers, balloons: kind
        std::vector<bool> mechanismUsed;      // changed state during this play
        long frames = 0;
    };
    using Policy = std::function<std::optional<SolverMove>(const SolverWorld&, int moveIndex)>;

    static Result Play(const Options& options, const Policy& policy);
    // The moves of `moves`, then stop.
    static Result Replay(const Options& options, const std::vector<SolverMove>& moves);

    // Runs `body` inside one game: every Play and Replay in it loads the level again in
    // that game (its physics world, clocks, input, tweens and random source begun
    // afresh) instead of building a new game, which is most of a short play's cost.
    // False when the game did not start.
    static bool Session(const Options& options, const std::function<void()>& body);
    static bool InSession();
    // Every play of the session so far began in a fresh physics world.
    static bool SessionStayedFresh();

    // Every play of this run starts the level as a special level (the shop's id, from
    // SpecialLevels/): its camera follows the body and a drop away from the pad offers
    // a revive, which the play lets run out. Off by default: numbered levels.
    static void PlaySpecialLevels(bool on);

    // Registers the scenario steps the plays run through.
    static void Register();

    // A finger's pace, as the hint check drags: world units per second.
    static constexpr double kGlideSpeed = 10.0;
};
