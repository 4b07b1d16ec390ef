/*
 * Runs scripted scenarios against a headless game and reports which passed. RunAll takes the files
 * one by one through RunFile, which reads the JSON and hands it to Run, and Print writes each
 * result. Run checks the whole document first, then resets the shared engine state, switches to a
 * data folder of its own, builds the main scene and plays the steps until one fails. Two guard
 * objects put the data folder and settings back on every way out. The kept folder, the record file
 * and the fresh-start hooks are process-wide and must be set before a run.
 */
#include "engine/scenario/ScenarioRunner.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenMapping.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/RunMode.h"
#include "engine/scenario/SessionRecorder.h"
#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {

using json = nlohmann::json;

// An empty path means no folder was asked for and each scenario gets a temporary one.
std::filesystem::path& KeptRoot() {
    static std::filesystem::path root;
    return root;
}

// An empty path means nothing is recorded; Run tests for exactly that.
std::filesystem::path& RecordFile() {
    static std::filesystem::path file;
    return file;
}

// How a recording treats each step of the scenario it records: the pointer's steps are
// the player's input and are recorded as the input they make; waits are covered by
// the recording's frame numbers; a screenshot is left out; every other step (set-up,
// checks, the second finger) is copied as written, on the frame it starts.
enum class RecordAs { Input, Nothing, Copy };
// A kind in neither list is copied, which includes kinds registered elsewhere and "each". A new
// step that drives the first pointer must be added to the first list, or its input is muted and
// the step is copied instead.
RecordAs RecordingOf(const std::string& kind) {
    for (const char* k : {"press", "press_screen", "move", "release", "drag", "tap"})
        if (kind == k) return RecordAs::Input;
    for (const char* k : {"wait", "frames", "at_frame", "screenshot"})
        if (kind == k) return RecordAs::Nothing;
    return RecordAs::Copy;
}

// Only letters, digits, '-' and '_' from a scenario's name make its kept folder's name.
std::string FolderName(const std::string& label) {
    // For example "Boss fight #2" becomes "Boss_fight__2". The cast is needed because isalnum is
    // undefined for negative char values, which bytes of non-ASCII text can be. The cut at 80
    // keeps the folder name within usual limits.
    std::string out;
    for (char c : label) out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    return out.empty() ? std::string("scenario") : out.substr(0, 80);
}

// A data folder of its own for one scenario: a temporary one removed afterwards, or,
// when a kept root is set, <root>/<name> left for inspection. A kept folder is only
// reused when it is empty or carries the marker of an earlier run; anything else in
// its place belongs to someone else and a fresh name beside it is taken.
class TempDataDir {
public:
    static constexpr const char* kMarker = ".gloam-scenario-data";

    // `shared`: the --data-dir folder itself, as it is, for scenarios that run as one of
    // two copies of the game on one data folder.
    TempDataDir(const std::string& label, bool shared) {
        std::error_code ec;
        if (shared) {
            std::filesystem::create_directories(KeptRoot(), ec);
            // If the folder cannot be made, `path_` stays empty, which is how every branch of this
            // constructor reports failure to Run. keep_ stops the destructor from deleting the
            // user's own folder.
            if (!KeptRoot().empty() && std::filesystem::is_directory(KeptRoot(), ec)) path_ = KeptRoot();
            keep_ = true;
            return;
        }
        if (!KeptRoot().empty()) {
            const std::string name = FolderName(label);
            // Tries "intro", then "intro-2" up to "intro-99", and stops at the first one that can
            // be used. If none can, `path_` stays empty.
            for (int n = 1; n < 100 && path_.empty(); ++n) {
                std::filesystem::path dir = KeptRoot() / (n == 1 ? name : name + "-" + std::to_string(n));
                if (!Reusable(dir)) continue;
                // Only a folder that carries the marker is emptied. The marker goes with it and is
                // written again below, so that the next run recognises the folder as its own.
                if (std::filesystem::exists(dir / kMarker, ec)) std::filesystem::remove_all(dir, ec);
                std::filesystem::create_directories(dir, ec);
                if (!std::filesystem::is_directory(dir, ec)) continue;
                std::ofstream(dir / kMarker) << "made by a scenario run; the next run of it may empty this folder\n";
                if (n > 1)
                    Log::Warn("scenario") << (KeptRoot() / name).string()
                                          << " holds files no scenario run made; keeping this run's data in "
                                          << dir.string() << " instead";
                path_ = dir;
                keep_ = true;
            }
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "gloam-scenario-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and it
        // creates a folder with a unique name, so runs at the same time do not share one. It
        // returns null on failure and leaves `path_` empty.
        if (char* made = mkdtemp(pattern.data())) path_ = made;
    }
    ~TempDataDir() {
        // The settings store is closed before its folder is removed. The removal uses an error
        // code because a destructor must not throw.
        Prefs::Close();
        std::error_code ec;
        if (!path_.empty() && !keep_) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    static bool Reusable(const std::filesystem::path& dir) {
        std::error_code ec;
        // symlink_status does not follow links, so a link to a folder counts as neither missing
        // nor a directory and is refused. Otherwise a run could put its files in whatever folder
        // the link points to.
        auto status = std::filesystem::symlink_status(dir, ec);
        if (status.type() == std::filesystem::file_type::not_found) return true;
        if (status.type() != std::filesystem::file_type::directory) return false;
        return std::filesystem::is_empty(dir, ec) || std::filesystem::is_regular_file(dir / kMarker, ec);
    }

    std::filesystem::path path_;
    bool keep_ = false;
};

// Puts the data folder and settings store back as they were before the scenario.
class RestoreDataDir {
public:
    RestoreDataDir() : path_(Platform::persistentDataPath()), prefsWereOpen_(Prefs::IsOpen()) {
        // The store is opened by folder but reports its file, hence the parent path. The file is
        // only asked for while the store is open.
        if (prefsWereOpen_) prefsDir_ = Prefs::FilePath().parent_path();
    }
    ~RestoreDataDir() {
        Platform::SetPersistentDataPath(path_);
        if (prefsWereOpen_) Prefs::Open(prefsDir_);
    }

private:
    std::filesystem::path path_, prefsDir_;
    bool prefsWereOpen_;
};

// Takes the result by copy and keeps what is already filled in, such as the name and the failed
// step. `passed` is false even for a known-failure scenario, so a broken file does not count as
// the failure that was expected.
ScenarioResult FileProblem(ScenarioResult r, std::string message) {
    r.message = "scenario file: " + std::move(message);
    r.stepsPassed = r.passed = false;
    return r;
}

bool WritePrefs(const json& prefs, std::string& err) {
    if (!prefs.is_object()) {
        err = "\"prefs\" must be an object of key: value";
        return false;
    }
    for (auto& [key, v] : prefs.items()) {
        // The way a number is written decides its type: 100 is stored as an int, 100.0 as a float.
        // True and false become 1 and 0. Values are stored as they are met, so those before a bad
        // one have already been written to the scenario's folder.
        if (v.is_number_integer()) Prefs::SetInt(key, v.get<int>());
        else if (v.is_number_float()) Prefs::SetFloat(key, v.get<float>());
        else if (v.is_string()) Prefs::SetString(key, v.get<std::string>());
        else if (v.is_boolean()) Prefs::SetInt(key, v.get<bool>() ? 1 : 0);
        else {
            err = "prefs value of '" + key + "' must be a number or text";
            return false;
        }
    }
    return true;
}

// Finds the one registered kind a step names and checks its other keys.
std::optional<StepKind> KindOf(const json& step, std::string& err) {
    if (!step.is_object()) {
        err = "a step must be an object like {\"wait\": 0.5}";
        return std::nullopt;
    }
    // The kind must be known before the other keys can be judged, hence two passes. Keys come in
    // sorted order, not in the order of the file: in a "wait_until" step, "timeout" is met first.
    // Steps nested in an "each" are not looked at here; they are checked when that step runs.
    std::optional<StepKind> kind;
    for (auto& [key, v] : step.items()) {
        if (auto k = StepRegistry::Find(key)) {
            if (kind) {
                err = "one step names two kinds (\"" + kind->name + "\" and \"" + key + "\")";
                return std::nullopt;
            }
            kind = k;
        }
    }
    if (!kind) {
        std::string names;
        for (auto& n : StepRegistry::Names()) names += (names.empty() ? "" : ", ") + n;
        err = "unknown step kind (known: " + names + ")";
        return std::nullopt;
    }
    for (auto& [key, v] : step.items()) {
        if (key == kind->name || key == "comment") continue;
        bool known = false;
        for (auto& o : kind->options) known = known || o == key;
        if (!known) {
            err = "unknown key \"" + key + "\" in a " + kind->name + " step";
            return std::nullopt;
        }
    }
    return kind;
}

}  // namespace

namespace {
// The list is created on first use, so hooks can be added from static initialisers in other files
// whatever order those run in.
std::vector<std::function<void()>>& FreshStarts() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

void ScenarioRunner::AddFreshStart(std::function<void()> reset) {
    // An empty function is dropped here because calling it in ResetGlobals would throw.
    if (reset) FreshStarts().push_back(std::move(reset));
}

// The hooks run last, in the order they were added, so they find the engine's own state already
// reset and any random draw they make comes from the new seed.
void ScenarioRunner::ResetGlobals(unsigned long long seed) {
    Time::Reset();
    Input::Reset();
    TweenManager::Clear();
    ScreenMapping::Reset();
    Random::Seed(seed);
    for (const auto& reset : FreshStarts()) reset();
}

ScenarioResult ScenarioRunner::Run(const json& doc, const std::string& label, const std::filesystem::path& dir) {
    ScenarioResult r;
    r.name = label;
    if (!doc.is_object()) return FileProblem(r, "expected a JSON object with \"steps\"");
    if (auto n = doc.find("name"); n != doc.end()) {
        if (!n->is_string()) return FileProblem(r, "\"name\" must be text");
        r.name = n->get<std::string>();
    }
    for (auto& [key, v] : doc.items())
        if (key != "name" && key != "status" && key != "seed" && key != "prefs" && key != "steps" && key != "comment" &&
            key != "dataFolder")
            return FileProblem(r, "unknown key \"" + key + "\"");
    bool shared = false;
    if (auto f = doc.find("dataFolder"); f != doc.end()) {
        if (*f != "shared") return FileProblem(r, "\"dataFolder\" can only be \"shared\" (the --data-dir folder itself)");
        if (KeptRoot().empty()) return FileProblem(r, "\"dataFolder\": \"shared\" needs --data-dir DIR");
        shared = true;
    }
    std::string status = "active";
    if (auto s = doc.find("status"); s != doc.end()) {
        if (!s->is_string() || (*s != "active" && *s != "known-failure"))
            return FileProblem(r, "\"status\" must be \"active\" or \"known-failure\"");
        status = s->get<std::string>();
    }
    r.knownFailure = status == "known-failure";
    // Without "seed" the same value is used each time, so such a scenario draws the same numbers
    // on every run.
    unsigned long long seed = 1;
    if (auto s = doc.find("seed"); s != doc.end()) {
        if (!s->is_number_unsigned()) return FileProblem(r, "\"seed\" must be a whole number from 0");
        seed = s->get<unsigned long long>();
    }
    auto steps = doc.find("steps");
    if (steps == doc.end() || !steps->is_array() || steps->empty()) return FileProblem(r, "\"steps\" must be a list of steps");
    // Every step is checked before anything runs, so a typo at the end does not
    // cost a whole run to find.
    std::vector<StepKind> kinds;
    for (size_t i = 0; i < steps->size(); ++i) {
        std::string err;
        auto k = KindOf((*steps)[i], err);
        if (!k) {
            // Steps are counted from 1 in reports; Print takes a number above 0 to mean that the
            // problem belongs to a step.
            r.failedStep = static_cast<int>(i + 1);
            r.stepText = (*steps)[i].dump();
            return FileProblem(r, err);
        }
        kinds.push_back(*k);
    }

    ResetGlobals(seed);
    RestoreDataDir restore;  // declared first, so it runs after the temporary folder is gone
    // The kept folder is named after `label`, which RunFile sets to the file's name without its
    // extension, not after the scenario's "name".
    TempDataDir data(label, shared);
    if (data.Path().empty()) return FileProblem(r, "cannot make a temporary data folder");
    Platform::SetPersistentDataPath(data.Path());
    Prefs::Open(data.Path());
    // The settings are written before the application and the scene exist, so the game's start-up
    // code already reads them.
    if (auto p = doc.find("prefs"); p != doc.end()) {
        std::string err;
        if (!WritePrefs(*p, err)) return FileProblem(r, err);
    }
    const bool recording = !RecordFile().empty();
    if (recording) {
        std::string err;
        if (!SessionRecorder::Begin(RecordFile(), r.name, err)) return FileProblem(r, "--record: " + err);
    }

    {
        // This block ends the life of the application and the scene before the recording is
        // cancelled, the globals are reset and the data folder is removed.
        AppConfig config;
        config.headless = true;
        Application app(config);
        if (!app.Init()) {
            r.message = "the headless application did not start";
        } else {
            Scene scene;
            scene.MakeCurrent();
            if (const auto& build = RunModeRegistry::MainScene()) build(scene, CommandLine::Current());
            StepContext ctx(app, scene, dir);
            r.stepsPassed = true;
            for (size_t i = 0; i < kinds.size(); ++i) {
                bool ok = false;
                const RecordAs as = recording ? RecordingOf(kinds[i].name) : RecordAs::Nothing;
                if (as == RecordAs::Copy) {
                    // The step is added before it runs, so it is recorded on the frame it starts
                    // on, not on the one it ends on.
                    SessionRecorder::AddStep((*steps)[i]);
                    // Input a copied step makes itself (a hint that drags) is replayed by the step.
                    SessionRecorder::SetMuted(!kinds[i].name.starts_with("second_"));
                }
                try {
                    ok = kinds[i].run(ctx, (*steps)[i]);
                } catch (const std::exception& e) {
                    // An exception becomes an ordinary failure of this step, so the recording, the
                    // probe values and the clean-up below still get their turn.
                    ctx.Fail(std::string("the step threw: ") + e.what());
                }
                // Muting is lifted after each step, also after one that threw, so the input of the
                // next pointer step is recorded.
                SessionRecorder::SetMuted(false);
                if (!ok) {
                    r.stepsPassed = false;
                    r.failedStep = static_cast<int>(i + 1);
                    r.stepText = (*steps)[i].dump();
                    r.message = ctx.Error().empty() ? "the step failed" : ctx.Error();
                    break;
                }
            }
            if (recording) {
                std::string err;
                if (!SessionRecorder::Finish(err)) {
                    r.stepsPassed = false;
                    r.message = "--record: " + err;
                }
            }
            // The probes the steps used are read again while the scene still exists, so a failure
            // can be printed with the values at the moment the run stopped.
            for (const std::string& name : ctx.ProbesRead()) {
                auto v = Probes::Read(name);
                r.probes.emplace_back(name, v ? Probes::ToText(*v) : "(unknown probe)");
            }
            scene.Clear();
        }
    }
    SessionRecorder::Cancel();  // a recording the game never reached is not written
    // Clears what the finished scene left in the shared state. The guards above are still alive
    // here, so a hook that touches settings still works on the scenario's folder and not on the
    // restored one.
    ResetGlobals(seed);
    // A known failure is turned round: it passes when a step fails and fails when all steps pass,
    // so a repaired bug does not go unnoticed.
    r.passed = r.knownFailure ? !r.stepsPassed : r.stepsPassed;
    if (r.knownFailure && r.stepsPassed) r.message = "marked known-failure, but every step passed: the bug looks fixed, mark it active";
    return r;
}

void ScenarioRunner::KeepDataIn(const std::filesystem::path& root) { KeptRoot() = root; }

void ScenarioRunner::RecordTo(const std::filesystem::path& file) { RecordFile() = file; }

ScenarioResult ScenarioRunner::RunFile(const std::filesystem::path& file) {
    ScenarioResult r;
    r.name = file.stem().string();
    std::string why;
    std::optional<json> doc = JsonFile::Read(file, why);
    if (!doc) return FileProblem(r, JsonFile::Line(file.string(), "", why));
    // A step that throws is its own failure; anything else a reader lets out lands here.
    ScenarioResult out;
    // Run's result goes into a separate object, so that if it throws, `r` still holds just the
    // file's name for the report.
    if (!JsonFile::Guard([&] { out = Run(*doc, r.name, file.parent_path()); }, why))
        return FileProblem(r, JsonFile::Line(file.string(), "", why));
    return out;
}

void ScenarioRunner::Print(const ScenarioResult& r, std::FILE* out) {
    if (r.passed) {
        // For a known failure the failing step is shown even though the line says PASS, so a
        // reader can see whether it still fails at the expected place.
        if (r.knownFailure)
            std::fprintf(out, "PASS %s (known failure: step %d: %s)\n", r.name.c_str(), r.failedStep, r.message.c_str());
        else
            std::fprintf(out, "PASS %s\n", r.name.c_str());
        return;
    }
    if (r.failedStep > 0)
        std::fprintf(out, "FAIL %s: step %d %s: %s\n", r.name.c_str(), r.failedStep, r.stepText.c_str(), r.message.c_str());
    else
        std::fprintf(out, "FAIL %s: %s\n", r.name.c_str(), r.message.c_str());
    // Reached only for a failed scenario, since a pass has already returned.
    for (auto& [name, value] : r.probes) std::fprintf(out, "  %s = %s\n", name.c_str(), value.c_str());
}

int ScenarioRunner::RunAll(const std::vector<std::string>& files, std::FILE* out) {
    int passed = 0, failed = 0;
    for (const std::string& f : files) {
        ScenarioResult r = RunFile(f);
        Print(r, out);
        // Flushed after each scenario, so finished results are not lost if a later one crashes the
        // process.
        std::fflush(out);
        (r.passed ? passed : failed)++;
    }
    std::fprintf(out, "%d passed, %d failed\n", passed, failed);
    // A run in which nothing passed is a failure too, so an empty list of files returns 1 and not
    // 0.
    return failed == 0 && passed > 0 ? 0 : 1;
}

}  // namespace eng
