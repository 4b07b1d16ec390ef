// gloamreach --check-levels [A-B]: every level played by its own hint paths, each in
// a fresh headless game (its own data folder, clock and random seed), through the
// same pointer path a player's finger takes; then each of the level's wrong paths
// (Levels/Checks/level_N.json), each in a fresh game of its own, which must end in
// the loss it names. `--levels DIR` reads the levels (and DIR/Checks) from another
// folder. `--check-levels S` checks the special levels (S8 one of them, S2-S20 those
// between), their wrong paths read from SpecialLevels/Checks/Special_level_N.json; with
// no range the check takes every numbered level and then every special level. Also the
// scenario steps
//
//   {"replay_hints": true}                  the loaded level must be won by its hints
//   {"replay_hints": true, "expect": "loss"} ... must not be won (a level made to fail)
//   {"await_outcome": true}                 waits until the level has ended for good
//
// and gloamreach --render-level N --screenshot F: the opening picture of level N (a range
// A-B: a contact sheet of their opening pictures, each labelled with number and title).
#include <algorithm>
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
#include "game/checks/LevelCover.h"
#include "game/checks/RegisterGameChecks.h"
#include "game/checks/SpecialLevelArgs.h"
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

// A level the check plays: numbered, or a special level (the shop's id).
struct Target {
    int n = 0;
    bool special = false;
    std::string Name() const { return (special ? "special level " : "level ") + std::to_string(n); }
};

json StartSteps(int n, const eng::CommandLine& cmd) {
    json start = {{"start", "level"}, {"level", n}, {"missing_ok", true}};
    if (auto d = cmd.Value("--levels")) start["levels"] = std::filesystem::absolute(*d).string();
    return json::array({json{{"settings", {{"BiggestPlayLevel", n}}}}, start});
}

json StartSteps(const Target& t, const eng::CommandLine& cmd) {
    if (!t.special) return StartSteps(t.n, cmd);
    // As the shop starts one: from the menu, whatever the progress.
    return json::array({json{{"start", "level"}, {"level", t.n}, {"special", true}, {"missing_ok", true}}});
}

// Plays one wrong path in a fresh game; empty when it lost the way it should.
std::string PlayWrongPath(const Target& t, const WrongPaths::Path& path, const eng::CommandLine& cmd) {
    json steps = StartSteps(t, cmd);
    const int starts = static_cast<int>(steps.size());
    for (const json& s : path.steps) steps.push_back(s);
    steps.push_back(json{{"await_outcome", true}});
    json doc = {{"name", t.Name() + " wrong path " + path.name}, {"steps", steps}};
    gEnding = Ending{};
    eng::ScenarioResult r = eng::ScenarioRunner::Run(doc, doc["name"].get<std::string>(), ".");
    eng::Resources::ReleaseUnused();
    const std::string called = "wrong path '" + path.name + "'";
    if (!r.stepsPassed) {
        // The start comes first; the path's own steps follow.
        int own = r.failedStep - starts;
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

// Frames the level that `start` opens at every phone shape, without the banner and then
// with it, and returns what lies under the HUD in each ("9:16 with the banner: peg 3 ...").
// `replay` also looks again after the level's own replay button (a special level's
// camera starts from where the character hangs).
std::vector<std::string> CoverFaults(const std::string& name, const json& start, bool replay) {
    json steps = start;
    auto shapes = [&](const std::string& banner) {
        for (const LevelCover::Shape& s : LevelCover::kShapes) {
            steps.push_back(json{{"screen", {s.width, s.height}}});
            steps.push_back(json{{"wait", 0.4}});
            steps.push_back(json{{"check_cover", true}, {"collect", std::string(s.name) + banner}});
        }
    };
    auto withReplay = [&](const std::string& banner) {
        shapes(banner);
        if (!replay) return;
        steps.push_back(json{{"tap", "ReplayButton"}});
        steps.push_back(json{{"wait", 1.5}});
        shapes(banner + " after a replay");
    };
    withReplay("");
    steps.push_back(json{{"sdk", {{"fill", true}, {"banners", true}, {"loadDelay", 0.1}}}});
    for (size_t i = 0; i < start.size(); ++i)
        if (start[i].contains("start") || start[i].contains("play_special")) steps.push_back(start[i]);
    steps.push_back(json{{"wait_until", "HUD.bottomLift > 0"}, {"timeout", 5}});
    withReplay(" with the banner");
    steps.push_back(json{{"screen", {540, 960}}});
    json doc = {{"name", name + " cover"}, {"steps", steps}};
    LevelCover::TakeCollected();
    eng::ScenarioResult r = eng::ScenarioRunner::Run(doc, doc["name"].get<std::string>(), ".");
    eng::Resources::ReleaseUnused();
    std::vector<std::string> out = LevelCover::TakeCollected();
    if (!r.stepsPassed) out.push_back("the cover check could not run: " + r.message);
    for (std::string& line : out) line = "covered at " + line;
    return out;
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

// Plays one level by its hints, then its wrong paths, then frames it at every phone
// shape; prints its line and says whether it passed.
bool CheckOne(const Target& t, const eng::CommandLine& cmd) {
    json steps = StartSteps(t, cmd);
    steps.push_back(json{{"replay_hints", true}, {"expect", "any"}});
    json doc = {{"name", t.Name()}, {"steps", steps}};
    gLast = LevelCheck::Result{};
    eng::ScenarioResult r = eng::ScenarioRunner::Run(doc, t.Name(), ".");
    eng::Resources::ReleaseUnused();
    std::vector<std::string> faults;
    if (!r.stepsPassed || !gLast.won) faults.push_back(r.stepsPassed ? gLast.what : r.message);

    std::vector<WrongPaths::Path> paths;
    std::string error;
    const std::filesystem::path side = t.special ? SpecialLevelArgs::ChecksFile(t.n) : WrongPaths::FileFor(LevelsDir(cmd), t.n);
    const std::string shown = (t.special ? "SpecialLevels/Checks/" : "Levels/Checks/") + side.filename().string();
    WrongPaths::Read read = WrongPaths::Load(side, paths, error);
    if (read == WrongPaths::Read::Damaged) {
        faults.push_back(shown + " " + error);
    } else if (paths.empty() && (t.special || t.n >= WrongPaths::kRequiredFrom)) {
        faults.push_back(read == WrongPaths::Read::Missing ? "no wrong paths (" + shown + " is missing)" : "no wrong paths");
    }
    // A level that did not load has nothing for its wrong paths to play on.
    if (gLast.loaded)
        for (const WrongPaths::Path& p : paths)
            if (std::string f = PlayWrongPath(t, p, cmd); !f.empty()) faults.push_back(f);
    // A special level's camera starts from where the character hangs: it is looked at
    // again after the level's own replay button.
    if (gLast.loaded)
        for (std::string& f : CoverFaults(t.Name(), StartSteps(t, cmd), t.special)) faults.push_back(std::move(f));

    if (faults.empty()) {
        if (paths.empty())
            std::printf("%s: won in %.1f s\n", t.Name().c_str(), gLast.seconds);
        else
            std::printf("%s: won in %.1f s, %zu wrong path%s as %s should\n", t.Name().c_str(), gLast.seconds,
                        paths.size(), paths.size() == 1 ? " loses" : "s lose", paths.size() == 1 ? "it" : "they");
    } else {
        std::string what;
        for (const std::string& f : faults) what += (what.empty() ? "" : "; ") + f;
        std::printf("%s: FAILED (%s)\n", t.Name().c_str(), what.c_str());
    }
    std::fflush(stdout);
    return faults.empty();
}

int CheckLevels(const eng::CommandLine& cmd) {
    std::vector<std::string> args = cmd.Values("--check-levels");
    std::vector<Target> targets;
    if (args.empty()) {
        for (int n : LevelCheck::ShippedLevels()) targets.push_back({n, false});
        if (targets.empty()) {
            std::fprintf(stderr, "gloamreach: --check-levels found no Levels/level_N files under the resource root\n");
            return 1;
        }
        // The whole check also plays every special level the shop lists.
        if (!cmd.Has("--levels"))
            for (int id : SpecialLevels::Listed()) targets.push_back({id, true});
    } else {
        std::vector<int> ids;
        std::string why;
        int first = 0, last = 0;
        const SpecialLevelArgs::Parsed special =
            args.size() == 1 ? SpecialLevelArgs::Parse(args[0], ids, why) : SpecialLevelArgs::Parsed::Bad;
        if (special == SpecialLevelArgs::Parsed::Ok && cmd.Has("--levels")) {
            std::fprintf(stderr, "gloamreach: --check-levels: the special levels are the shipped ones; --levels does not apply\n");
            return 2;
        }
        if (special == SpecialLevelArgs::Parsed::Bad && !why.empty()) {
            std::fprintf(stderr, "gloamreach: --check-levels: %s\n", why.c_str());
            return 2;
        }
        if (special == SpecialLevelArgs::Parsed::Ok) {
            for (int id : ids) targets.push_back({id, true});
        } else {
            if (args.size() > 1 || !LevelCheck::ParseRange(args[0], first, last)) {
                std::fprintf(stderr,
                             "gloamreach: --check-levels takes one level or a range like 3-12, or S (the special "
                             "levels), S8 or S2-S20, got '%s'\n",
                             args[0].c_str());
                return 2;
            }
            if (!InRealRange("--check-levels", first, last, cmd)) return 2;
            for (int n = first; n <= last; ++n) targets.push_back({n, false});
        }
    }
    int passed = 0, failed = 0;
    for (const Target& t : targets) (CheckOne(t, cmd) ? passed : failed)++;
    std::printf("%d passed, %d failed\n", passed, failed);
    eng::Resources::Clear();
    return failed == 0 && passed > 0 ? 0 : 1;
}

// Draws level n's opening picture into `file`; false with `error` set when it could not.
bool DrawOpening(const Target& t, const eng::CommandLine& cmd, const std::filesystem::path& file, std::string& error) {
    json steps = StartSteps(t, cmd);
    steps.back().erase("missing_ok");
    // Long enough for the HUD to settle and the character to hang still.
    steps.push_back(json{{"wait", 1.0}});
    steps.push_back(json{{"screenshot", std::filesystem::absolute(file).string()}});
    json doc = {{"name", "render " + t.Name()}, {"steps", steps}};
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
        if (DrawOpening({n, false}, cmd, shot, error)) picture = eng::RgbaImage::LoadPng(shot.string());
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

// The special levels' opening pictures on one sheet, in the shop's order, each cell
// numbered by its place there and titled with its id ("S8 Spring cleaning").
int RenderSpecialSheet(const std::vector<int>& ids, const eng::CommandLine& cmd, const std::filesystem::path& file) {
    LevelContactSheet sheet(1, static_cast<int>(ids.size()), std::min<int>(6, static_cast<int>(ids.size())));
    std::error_code ec;
    const std::filesystem::path tmp = std::filesystem::temp_directory_path(ec) /
                                      ("gloam-special-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(tmp, ec);
    int drawn = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        const int cell = static_cast<int>(i) + 1;
        const std::filesystem::path shot = tmp / ("special_" + std::to_string(ids[i]) + ".png");
        std::string error;
        eng::RgbaImage picture;
        if (DrawOpening({ids[i], true}, cmd, shot, error)) picture = eng::RgbaImage::LoadPng(shot.string());
        if (picture.empty()) {
            std::fprintf(stderr, "gloamreach: special level %d could not be drawn: %s\n", ids[i],
                         error.empty() ? "no picture" : error.c_str());
            sheet.AddMissing(cell, "S" + std::to_string(ids[i]) + " does not load");
            continue;
        }
        const std::filesystem::path level =
            SpecialLevelArgs::Folder() / ("Special_level_" + std::to_string(ids[i]) + ".json");
        sheet.Add(cell, "S" + std::to_string(ids[i]) + " " + LevelContactSheet::TitleOf(level), picture);
        ++drawn;
    }
    std::filesystem::remove_all(tmp, ec);
    if (!sheet.Save(file)) return 1;
    std::printf("special levels: %d drawn, %d empty, on %s\n", drawn, static_cast<int>(ids.size()) - drawn,
                file.string().c_str());
    return drawn == static_cast<int>(ids.size()) ? 0 : 1;
}

int RenderLevel(const eng::CommandLine& cmd) {
    std::vector<std::string> args = cmd.Values("--render-level");
    int n = 0, last = 0;
    std::vector<int> ids;
    std::string why;
    if (args.size() == 1)
        switch (SpecialLevelArgs::Parse(args[0], ids, why)) {
            case SpecialLevelArgs::Parsed::Bad:
                std::fprintf(stderr, "gloamreach: --render-level: %s\n", why.c_str());
                return 2;
            case SpecialLevelArgs::Parsed::Ok: {
                std::optional<std::string> file = cmd.Value("--screenshot");
                if (!file || file->empty()) {
                    std::fprintf(stderr, "gloamreach: --render-level needs --screenshot FILE\n");
                    return 2;
                }
                if (ids.size() > 1) return RenderSpecialSheet(ids, cmd, std::filesystem::absolute(*file));
                std::string error;
                if (!DrawOpening({ids[0], true}, cmd, *file, error)) {
                    std::fprintf(stderr, "gloamreach: special level %d could not be drawn: %s\n", ids[0], error.c_str());
                    return 1;
                }
                return 0;
            }
            case SpecialLevelArgs::Parsed::NotSpecial: break;
        }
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
    if (!DrawOpening({n, false}, cmd, *file, error)) {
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
    eng::RunModeRegistry::Add({"--check-levels", "[A-B|S|SN|SA-SB]",
                               "replay the hint paths and the wrong paths of levels A..B, or of the special levels "
                               "(S: all, S8: one) headlessly (default: every shipped level and special level)",
                               CheckLevels});
    eng::RunModeRegistry::Add(
        {"--render-level", "N|A-B|S|SN",
         "draw the opening picture of level N (SN: special level N) into --screenshot FILE; a range A-B (S: the "
         "special levels) draws a contact sheet of them",
         RenderLevel});
    // --lint-assets reads the wrong-path side files the way the check does.
    eng::Resources::AddLintHook("wrong paths", {".json"}, {"Levels/Checks", "SpecialLevels/Checks"},
                                [](eng::ResourceLoadContext& c) {
        std::vector<WrongPaths::Path> paths;
        std::string error;
        if (WrongPaths::Load(c.file, paths, error) == WrongPaths::Read::Damaged) c.Error("", "", error);
    });
    eng::RunModeRegistry::AddOption("--levels", "DIR", "with --check-levels or --render-level: read the levels from DIR");
}
