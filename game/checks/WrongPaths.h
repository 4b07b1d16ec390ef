#pragma once
// The tempting moves of a level that must lose, kept beside it in
// Levels/Checks/level_N.json:
//
//   {"wrongPaths": [ {"name": "the straight climb",
//                     "steps": [ {"drag": {"from": [-2.6, 4.6], "to": [0.4, 6.2], "seconds": 0.4}} ],
//                     "expect": "trap", "trap": "SawBlade"} ]}
//
// Each path is played from the level's opening state with scenario steps (press, move,
// release, drag, wait, in world coordinates); `expect` is how the level must end, as
// Level.outcome reads it, and `trap` the kind that must catch when it is "trap".
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class WrongPaths {
public:
    struct Path {
        std::string name;
        nlohmann::json steps;  // an array of scenario steps
        std::string expect;
        std::string trap;      // a TrapType name, with expect "trap" only
    };

    enum class Read { Missing, Ok, Damaged };

    // Reads the side file; Damaged with `error` saying what is wrong, in one line.
    static Read Load(const std::filesystem::path& file, std::vector<Path>& out, std::string& error);
    // Levels/Checks/level_N.json under a folder of levels.
    static std::filesystem::path FileFor(const std::filesystem::path& levelsDir, int level);

    static bool IsOutcome(const std::string& expect);
    // Outcomes the level ends in for good ("reached" only leads to one of these).
    static bool IsFinal(const std::string& outcome);
    // From this level on every level must carry wrong paths.
    static constexpr int kRequiredFrom = 13;
};
