#pragma once
// What a player can do in a level, searched: every reach of either hand to a peg in
// range, optionally through one thing a sweep can touch on the way, every let-go, and
// (where something in the level moves) a wait before the move; breadth first, states
// merged by what matters (the pegs held, what was collected, the switches), every state
// reached by playing its moves again from the level's start. Beside the search, the two
// players a new player is at first: the greedy one, who always takes the peg nearest the
// goal, and the random one; and the obvious move, straight at the golden pegs.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/checks/SolverMove.h"
#include "game/checks/SolverRun.h"
#include "game/checks/SolverWorld.h"

class LevelSolver {
public:
    struct Options {
        int level = 1;
        std::optional<std::filesystem::path> levelsDir;
        double budgetSeconds = 30;  // CPU for the search; the players come on top
        int randomTries = 200;
        unsigned randomSeed = 1;
        int maxDepth = 9;           // never deeper than this, whatever the design
        bool fresh = false;         // a new game for every play (slow; to check the session)
    };
    // How a play ended, in the words of the report: "win", "trap: Spikes", "drop-loss" ...
    struct Ending {
        bool won = false;
        std::string how;
        std::vector<SolverMove> moves;
        std::vector<SolverWorld> worlds;
    };
    struct Report {
        bool loaded = false;
        std::string error;
        int designed = 0;
        bool rest = false;            // a rest level (Levels/Checks: "rest": true)
        int shortest = -1;            // moves of the shortest win; -1 none found
        std::vector<SolverMove> shortestMoves;
        std::vector<SolverWorld> shortestWorlds;
        long winningSequences = 0;    // of at most `designed` moves
        int depthSearched = 0;        // every sequence of this many moves was tried
        bool budgetHit = false;
        bool moving = false;          // waits were offered
        Ending greedy, direct;
        int randomWins = 0, randomTries = 0;
        std::vector<std::string> traps;        // kind of each trap
        std::vector<int> trapLosses;           // losing sequences each trap ended
        int spawnedTrapLosses = 0;             // ... ended by traps made during play
        std::vector<std::string> spawnedKinds; // the kinds of those
        std::vector<bool> trapShown;           // each trap was in play at the start
        std::vector<std::string> mechanisms;   // kind of each switch, ray, lever, balloon
        std::vector<std::string> mechanismRole;  // "on every win", "blocks a win", "" (neither)
        long states = 0, replays = 0, frames = 0;
        bool sessionFresh = true;     // every play began in a fresh physics world
        int rechecked = 0, recheckDiffered = 0;  // states played again, and those that ended elsewhere
        double seconds = 0;           // CPU of the whole solve

        double RandomRate() const { return randomTries ? 100.0 * randomWins / randomTries : 0; }
    };

    static Report Solve(const Options& options);
    // The gate every level from 13 passes (the tutorial a lighter one): what fails, one
    // sentence each; empty when it passes.
    static std::vector<std::string> Gate(int level, const Report& report);
    // One line a level, then the shortest win, the figures and the gate's verdict.
    static std::string Format(int level, const Report& report, const std::vector<std::string>& gate);
    // The shortest win as drags in world points, for tools/levels/window_play.py.
    static std::string SolutionJson(const Report& report);

    // Every move a player could make from `world` (waits only when `waits`).
    static std::vector<SolverMove> Candidates(const SolverWorld& world, bool waits, bool sweeps = true);

    static constexpr int kTutorialEnd = 12;

private:
    static Report SolveHere(const Options& options);

public:
    static constexpr double kHardRandomMost = 15.0;  // per cent
    static constexpr double kRestRandomMost = 35.0;
};
