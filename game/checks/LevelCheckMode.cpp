// gloamreach --check-levels [A-B]: every level played by its own hint paths, each in
// a fresh headless game (its own data folder, clock and random seed), through the
// same pointer path a player's finger takes. Also the scenario step
//
//   {"replay_hints": true}                  the loaded level must be won by its hints
//   {"replay_hints": true, "expect": "loss"} ... must not be won (a level made to fail)
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/CommandLine.h"
#include "engine/platform/RunMode.h"
#include "engine/resources/Resources.h"
#include "engine/scenario/Probes.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"
#include "game/checks/LevelCheck.h"
#include "game/checks/RegisterGameChecks.h"

namespace {

using json = nlohmann::json;

// The verdict of the last replay, for the run mode that drove it.
LevelCheck::Result gLast;

bool ReplayStep(eng::StepContext& c, const json& step) {
    if (step["replay_hints"] != true) return c.Fail("write the step as {\"replay_hints\": true}");
    std::string expect = "win";
    if (auto e = step.find("expect"); e != step.end()) {
        if (!e->is_string() || (*e != "win" && *e != "loss" && *e != "any"))
            return c.Fail("\"expect\" must be \"win\", \"loss\" or \"any\"");
        expect = e->get<std::string>();
    }
    if (!LevelCheck::ReplayHints(c, gLast)) return false;
    if (expect == "win" && !gLast.won) return c.Fail("not won by its hint paths: " + gLast.what);
    if (expect == "loss" && gLast.won) return c.Fail("won by its hint paths, expected a loss");
    return true;
}

int CheckLevels(const eng::CommandLine& cmd) {
    std::vector<std::string> args = cmd.Values("--check-levels");
    std::vector<int> levels;
    if (args.empty()) {
        levels = LevelCheck::ShippedLevels();
        if (levels.empty()) {
            std::fprintf(stderr, "gloamreach: --check-levels found no Levels/level_N files under the resource root\n");
            return 1;
        }
    } else {
        int first = 0, last = 0;
        if (args.size() > 1 || !LevelCheck::ParseRange(args[0], first, last)) {
            std::fprintf(stderr, "gloamreach: --check-levels takes one level or a range like 3-12, got '%s'\n",
                         args[0].c_str());
            return 2;
        }
        for (int n = first; n <= last; ++n) levels.push_back(n);
    }
    int passed = 0, failed = 0;
    for (int n : levels) {
        json doc = {{"name", "level " + std::to_string(n)},
                    {"steps",
                     json::array({json{{"settings", {{"BiggestPlayLevel", n}}}},
                                  json{{"start", "level"}, {"level", n}, {"missing_ok", true}},
                                  json{{"replay_hints", true}, {"expect", "any"}}})}};
        gLast = LevelCheck::Result{};
        eng::ScenarioResult r = eng::ScenarioRunner::Run(doc, "level " + std::to_string(n), ".");
        if (r.stepsPassed && gLast.won) {
            std::printf("level %d: won in %.1f s\n", n, gLast.seconds);
            ++passed;
        } else {
            std::string what = r.stepsPassed ? gLast.what : r.message;
            std::printf("level %d: FAILED (%s)\n", n, what.c_str());
            ++failed;
        }
        std::fflush(stdout);
        eng::Resources::ReleaseUnused();
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    eng::Resources::Clear();
    return failed == 0 && passed > 0 ? 0 : 1;
}

}  // namespace

void RegisterLevelCheckMode() {
    eng::StepRegistry::Add("replay_hints", ReplayStep, {"expect"});
    // The verdict of the last replay_hints step, for scenarios about the check itself.
    eng::Probes::Register("LevelCheck.won", [] { return eng::ProbeValue(gLast.won); });
    eng::Probes::Register("LevelCheck.what", [] { return eng::ProbeValue(gLast.what); });
    eng::RunModeRegistry::Add({"--check-levels", "[A-B]",
                               "replay the hint paths of levels A..B (default: every shipped level) headlessly", CheckLevels});
}
