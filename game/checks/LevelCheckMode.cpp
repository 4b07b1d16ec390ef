// gloamreach --check-levels [A-B]: every level played by its own hint paths, each in
// a fresh headless game (its own data folder, clock and random seed), through the
// same pointer path a player's finger takes; then each of the level's wrong paths
// (Levels/Checks/level_N.json), each in a fresh game of its own, which must end in
// the loss it names. `--levels DIR` reads the levels (and DIR/Checks) from another
// folder. Also the scenario steps
//
//   {"replay_hints": true}                  the loaded level must be won by its hints
//   {"replay_hints": true, "expect": "loss"} ... must not be won (a level made to fail)
//   {"await_outcome": true}                 waits until the level has ended for good
//
// and gloamreach --render-level N --screenshot F: the opening picture of level N (a range
// A-B: a contact sheet of their opening pictures, each labelled with number and title).
#include <chrono>
#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/AssetRoot.h"
#include "engine/core/CommandLine.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/platform/RunMode.h"
#include "engine/resources/ResourceKind.h"
#include "engine/resources/Resources.h"
#include "engine/scenario/Probes.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"
#include "game/meta/SectionSettings.h"
#include "game/checks/LevelCheck.h"
#include "game/checks/LevelContactSheet.h"
#include "game/checks/RegisterGameChecks.h"
#include "game/puzzle/SpecialLevels.h"
#include "game/checks/WrongPaths.h"
#include "game/objects/Trap.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Level.h"

namespace {

using json = nlohmann::json;

// The verdict of the last replay, for the run mode that drove it.
LevelCheck::Result gLast;

// How the last awaited level ended: its outcome and, for a trap, the kind that caught.
struct Ending {
    std::string outcome;
    std::string trap;
    bool ended = false;
};
Ending gEnding;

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

bool AwaitOutcomeStep(eng::StepContext& c, const json& step) {
    if (step["await_outcome"] != true) return c.Fail("write the step as {\"await_outcome\": true}");
    gEnding = Ending{};
    // A pointer a path left pressed is let go, as a finger would be lifted.
    if (c.PointerIsDown() && !c.PointerUp()) return false;
    const double end = eng::Time::timeAsDouble() + LevelCheck::kEndTimeout;
    const double realEnd = eng::Time::unscaledTime() + LevelCheck::kEndTimeout * 4 + 5;
    while (true) {
        GameController* gc = GameController::Instance;
        Level* lv = gc ? gc->currentLevel() : nullptr;
        const std::string outcome = lv ? lv->Outcome() : std::string();
        // A trap decides at the catch (a revive offer may hold the clock after it).
        if (outcome == "trap" || (WrongPaths::IsFinal(outcome) && gc && !gc->IsPlaying)) {
            gEnding.ended = true;
            gEnding.outcome = outcome;
            if (outcome == "trap") {
                const char* n = eng::EnumNames<TrapType>::ToName(static_cast<int>(Trap::Last().kind));
                gEnding.trap = n ? n : "?";
            }
            return true;
        }
        if (!lv) return true;  // the level went away without an outcome
        if (eng::Time::timeAsDouble() >= end || eng::Time::unscaledTime() >= realEnd) {
            gEnding.outcome = outcome;
            return true;
        }
        c.Frame();
    }
}

std::filesystem::path LevelsDir(const eng::CommandLine& cmd) {
    if (auto d = cmd.Value("--levels")) return std::filesystem::absolute(*d);
    return eng::AssetRoot::Get() / "Levels";
}

json StartSteps(int n, const eng::CommandLine& cmd) {
    json start = {{"start", "level"}, {"level", n}, {"missing_ok", true}};
    if (auto d = cmd.Value("--levels")) start["levels"] = std::filesystem::absolute(*d).string();
    return json::array({json{{"settings", {{"BiggestPlayLevel", n}}}}, start});
}

// Plays one wrong path in a fresh game; empty when it lost the way it should.
std::string PlayWrongPath(int n, const WrongPaths::Path& path, const eng::CommandLine& cmd) {
    json steps = StartSteps(n, cmd);
    for (const json& s : path.steps) steps.push_back(s);
    steps.push_back(json{{"await_outcome", true}});
    json doc = {{"name", "level " + std::to_string(n) + " wrong path " + path.name}, {"steps", steps}};
    gEnding = Ending{};
    eng::ScenarioResult r = eng::ScenarioRunner::Run(doc, doc["name"].get<std::string>(), ".");
    eng::Resources::ReleaseUnused();
    const std::string called = "wrong path '" + path.name + "'";
    if (!r.stepsPassed) {
        // The first two steps are the start; the path's own steps follow.
        int own = r.failedStep - 2;
        if (own >= 1 && own <= static_cast<int>(path.steps.size()))
            return called + ": its step " + std::to_string(own) + " failed: " + r.message;
        return called + ": " + r.message;
    }
    if (!gEnding.ended) {
        if (gEnding.outcome == "reached") return called + ": reached both finish pegs and did not end in time";
        return called + " did not end the level within " + std::to_string(int(LevelCheck::kEndTimeout)) +
               " s (expected " + path.expect + ")";
    }
    const std::string expected = path.expect == "trap" ? "a catch by " + path.trap : path.expect;
    if (gEnding.outcome == "win") return called + " won the level (expected " + expected + ")";
    if (gEnding.outcome != path.expect) {
        std::string got = gEnding.outcome == "trap" ? "a catch by " + gEnding.trap : gEnding.outcome;
        return called + " ended in " + got + " (expected " + expected + ")";
    }
    if (path.expect == "trap" && gEnding.trap != path.trap)
        return called + " was caught by " + gEnding.trap + " (expected " + path.trap + ")";
    return {};
}

// The levels there are: the game's 1 to 120, or, with --levels DIR, whatever numbers the
// folder's files carry (fixtures use their own), at most a few hundred at a time.
constexpr int kMostLevelsAtOnce = 200;
bool InRealRange(const char* option, int first, int last, const eng::CommandLine& cmd) {
    if (!cmd.Has("--levels")) {
        if (last <= SectionSettings::TotalLevel()) return true;
        std::fprintf(stderr, "gloamreach: %s: the levels are numbered 1 to %d, got %d-%d\n", option,
                     SectionSettings::TotalLevel(), first, last);
        return false;
    }
    if (last - first < kMostLevelsAtOnce) return true;
    std::fprintf(stderr, "gloamreach: %s: at most %d levels at once, got %d-%d\n", option, kMostLevelsAtOnce, first, last);
    return false;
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
        if (!InRealRange("--check-levels", first, last, cmd)) return 2;
        for (int n = first; n <= last; ++n) levels.push_back(n);
    }
    const std::filesystem::path dir = LevelsDir(cmd);
    int passed = 0, failed = 0;
    for (int n : levels) {
        json steps = StartSteps(n, cmd);
        steps.push_back(json{{"replay_hints", true}, {"expect", "any"}});
        json doc = {{"name", "level " + std::to_string(n)}, {"steps", steps}};
        gLast = LevelCheck::Result{};
        eng::ScenarioResult r = eng::ScenarioRunner::Run(doc, "level " + std::to_string(n), ".");
        eng::Resources::ReleaseUnused();
        std::vector<std::string> faults;
        if (!r.stepsPassed || !gLast.won) faults.push_back(r.stepsPassed ? gLast.what : r.message);

        std::vector<WrongPaths::Path> paths;
        std::string error;
        const std::filesystem::path side = WrongPaths::FileFor(dir, n);
        WrongPaths::Read read = WrongPaths::Load(side, paths, error);
        if (read == WrongPaths::Read::Damaged) {
            faults.push_back("Levels/Checks/" + side.filename().string() + " " + error);
        } else if (paths.empty() && n >= WrongPaths::kRequiredFrom) {
            faults.push_back(read == WrongPaths::Read::Missing ? "no wrong paths (Levels/Checks/" +
                                                                     side.filename().string() + " is missing)"
                                                               : "no wrong paths");
        }
        // A level that did not load has nothing for its wrong paths to play on.
        if (gLast.loaded)
            for (const WrongPaths::Path& p : paths)
                if (std::string f = PlayWrongPath(n, p, cmd); !f.empty()) faults.push_back(f);

        if (faults.empty()) {
            if (paths.empty())
                std::printf("level %d: won in %.1f s\n", n, gLast.seconds);
            else
                std::printf("level %d: won in %.1f s, %zu wrong path%s as %s should\n", n, gLast.seconds,
                            paths.size(), paths.size() == 1 ? " loses" : "s lose", paths.size() == 1 ? "it" : "they");
            ++passed;
        } else {
            std::string what;
            for (const std::string& f : faults) what += (what.empty() ? "" : "; ") + f;
            std::printf("level %d: FAILED (%s)\n", n, what.c_str());
            ++failed;
        }
        std::fflush(stdout);
    }
    // The whole check also wins every special level the shop lists by its hints.
    if (args.empty() && !cmd.Has("--levels"))
        for (int id : SpecialLevels::Listed()) {
            json steps = json::array({json{{"start", "menu"}}, json{{"play_special", id}},
                                      json{{"replay_hints", true}, {"expect", "any"}}});
            const std::string name = "special level " + std::to_string(id);
            json doc = {{"name", name}, {"steps", steps}};
            gLast = LevelCheck::Result{};
            eng::ScenarioResult r = eng::ScenarioRunner::Run(doc, name, ".");
            eng::Resources::ReleaseUnused();
            if (r.stepsPassed && gLast.won) {
                std::printf("%s: won in %.1f s\n", name.c_str(), gLast.seconds);
                ++passed;
            } else {
                std::printf("%s: FAILED (%s)\n", name.c_str(), r.stepsPassed ? gLast.what.c_str() : r.message.c_str());
                ++failed;
            }
            std::fflush(stdout);
        }
    std::printf("%d passed, %d failed\n", passed, failed);
    eng::Resources::Clear();
    return failed == 0 && passed > 0 ? 0 : 1;
}

// Draws level n's opening picture into `file`; false with `error` set when it could not.
bool DrawOpening(int n, const eng::CommandLine& cmd, const std::filesystem::path& file, std::string& error) {
    json steps = StartSteps(n, cmd);
    steps[1].erase("missing_ok");
    // Long enough for the HUD to settle and the character to hang still.
    steps.push_back(json{{"wait", 1.0}});
    steps.push_back(json{{"screenshot", std::filesystem::absolute(file).string()}});
    json doc = {{"name", "render level " + std::to_string(n)}, {"steps", steps}};
    eng::ScenarioResult r = eng::ScenarioRunner::Run(doc, doc["name"].get<std::string>(), ".");
    eng::Resources::Clear();
    if (!r.stepsPassed) error = r.message;
    return r.stepsPassed;
}

// Levels first..last on one sheet; a level that is missing or does not load gets an
// empty cell saying so, and the sheet is still written.
int RenderSheet(int first, int last, const eng::CommandLine& cmd, const std::filesystem::path& file) {
    const std::filesystem::path dir = LevelsDir(cmd);
    LevelContactSheet sheet(first, last);
    std::error_code ec;
    const std::filesystem::path tmp = std::filesystem::temp_directory_path(ec) /
                                      ("gloam-sheet-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(tmp, ec);
    int drawn = 0;
    for (int n = first; n <= last; ++n) {
        const std::filesystem::path level = dir / ("level_" + std::to_string(n) + ".json");
        if (!std::filesystem::exists(level)) {
            sheet.AddMissing(n, "not made yet");
            continue;
        }
        const std::filesystem::path shot = tmp / ("level_" + std::to_string(n) + ".png");
        std::string error;
        eng::RgbaImage picture;
        if (DrawOpening(n, cmd, shot, error)) picture = eng::RgbaImage::LoadPng(shot.string());
        if (picture.empty()) {
            std::fprintf(stderr, "gloamreach: level %d could not be drawn: %s\n", n,
                         error.empty() ? "no picture" : error.c_str());
            sheet.AddMissing(n, "does not load");
            continue;
        }
        sheet.Add(n, LevelContactSheet::TitleOf(level), picture);
        ++drawn;
    }
    std::filesystem::remove_all(tmp, ec);
    if (!sheet.Save(file)) return 1;
    std::printf("levels %d-%d: %d drawn, %d empty, on %s\n", first, last, drawn, last - first + 1 - drawn,
                file.string().c_str());
    return 0;
}

constexpr int kSheetMost = 200;

int RenderLevel(const eng::CommandLine& cmd) {
    std::vector<std::string> args = cmd.Values("--render-level");
    int n = 0, last = 0;
    if (args.size() != 1 || !LevelCheck::ParseRange(args[0], n, last)) {
        std::fprintf(stderr, "gloamreach: --render-level takes one level number or a range like 1-60\n");
        return 2;
    }
    std::optional<std::string> file = cmd.Value("--screenshot");
    if (!file || file->empty()) {
        std::fprintf(stderr, "gloamreach: --render-level needs --screenshot FILE\n");
        return 2;
    }
    if (last - n >= kSheetMost) {
        std::fprintf(stderr, "gloamreach: --render-level draws at most %d levels on one sheet\n", kSheetMost);
        return 2;
    }
    if (!InRealRange("--render-level", n, last, cmd)) return 2;
    if (n != last) return RenderSheet(n, last, cmd, std::filesystem::absolute(*file));
    std::string error;
    if (!DrawOpening(n, cmd, *file, error)) {
        std::fprintf(stderr, "gloamreach: level %d could not be drawn: %s\n", n, error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

void RegisterLevelCheckMode() {
    eng::StepRegistry::Add("replay_hints", ReplayStep, {"expect"});
    eng::StepRegistry::Add("await_outcome", AwaitOutcomeStep);
    // The verdict of the last replay_hints step, for scenarios about the check itself.
    eng::Probes::Register("LevelCheck.won", [] { return eng::ProbeValue(gLast.won); });
    eng::Probes::Register("LevelCheck.what", [] { return eng::ProbeValue(gLast.what); });
    eng::RunModeRegistry::Add({"--check-levels", "[A-B]",
                               "replay the hint paths and the wrong paths of levels A..B (default: every shipped "
                               "level) headlessly",
                               CheckLevels});
    eng::RunModeRegistry::Add(
        {"--render-level", "N|A-B",
         "draw the opening picture of level N into --screenshot FILE; a range A-B draws a contact sheet of them",
         RenderLevel});
    // --lint-assets reads the wrong-path side files the way the check does.
    eng::Resources::AddLintHook("wrong paths", {".json"}, {"Levels/Checks"}, [](eng::ResourceLoadContext& c) {
        std::vector<WrongPaths::Path> paths;
        std::string error;
        if (WrongPaths::Load(c.file, paths, error) == WrongPaths::Read::Damaged) c.Error("", "", error);
    });
    eng::RunModeRegistry::AddOption("--levels", "DIR", "with --check-levels or --render-level: read the levels from DIR");
}
