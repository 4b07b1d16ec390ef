#pragma once
// Runs scenario files headlessly, each in a fresh game: a new temporary data
// folder with the scenario's settings written first, reset clocks, input, tweens
// and random source, the game's main scene (or an empty one), then the steps.
//
//   { "name": "buy a skin", "status": "active", "seed": 1, "prefs": { "CoinKey": 100 },
//     "steps": [ { "wait": 0.5 }, { "assert": "Prefs.CoinKey == 100" } ] }
//
// "dataFolder": "shared" runs it in the --data-dir folder itself, as it stands, for a
// scenario that is one of two copies of the game on one data folder.
//
// A "known-failure" scenario passes when it fails and fails when it passes, so a
// fixed bug is noticed; a file that cannot be read fails whatever its status.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

struct ScenarioResult {
    std::string name;
    bool knownFailure = false;
    bool stepsPassed = false;  // every step held
    bool passed = false;       // after the known-failure inversion
    int failedStep = 0;        // 1-based; 0 when none (or the file itself is bad)
    std::string stepText;      // the failing step as written
    std::string message;
    std::vector<std::pair<std::string, std::string>> probes;  // every probe the scenario read, with its value at the end
};

class ScenarioRunner {
public:
    static ScenarioResult RunFile(const std::filesystem::path& file);
    static ScenarioResult Run(const nlohmann::json& doc, const std::string& label, const std::filesystem::path& dir);
    static void Print(const ScenarioResult& result, std::FILE* out);
    // Runs every file, prints PASS/FAIL lines and "N passed, M failed"; 0 when none failed.
    static int RunAll(const std::vector<std::string>& files, std::FILE* out);
    // With a root set, each scenario's data folder is <root>/<scenario file name>,
    // emptied before the run and kept after it (for looking at the store); empty: temporary.
    static void KeepDataIn(const std::filesystem::path& root);
    // With a file set, the next scenario run is recorded into it as a scenario of its
    // own (SessionRecorder): its pointer steps become the input they made.
    static void RecordTo(const std::filesystem::path& file);
    // Global state a scenario must not inherit from the one before: the engine's own,
    // then what each library added with AddFreshStart.
    static void ResetGlobals(unsigned long long seed);
    // `reset` puts a library's process-wide state back as a new process has it; it runs
    // before and after every scenario. Added by the library's Register function.
    static void AddFreshStart(std::function<void()> reset);
};

}  // namespace eng
