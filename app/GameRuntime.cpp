/*
 * Turns a parsed command line into one program run and an exit code. Main fills the registries,
 * hands over to Run, then clears tweens, cached resources and the settings store whichever way Run
 * ended. Run answers the purely informational options first, rejects unknown flags, and lets Setup
 * prepare the global state: log level, asset root, random seed, data folder and Prefs. After that
 * a tool mode may take over; otherwise an Application and a Scene are created, filled by a sample
 * or the main scene, and run. The registries must be filled before Run, because help, flag
 * checking and scene lookup all read them.
 */
#include "app/GameRuntime.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <iostream>
#include <system_error>

#include "app/RecordedSession.h"
#include "app/RegisterApp.h"
#include "engine/RegisterEngine.h"
#include "engine/audio/SongRenderer.h"
#include "engine/core/AssetRoot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SampleRegistry.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/RunMode.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "game/RegisterGame.h"
#include "game/checks/RegisterGameChecks.h"
#include "game/meta/SectionSettings.h"
#include "sdk/RegisterSdk.h"
#include "tests/fixtures/TestComponents.h"

namespace app {

namespace {

// One help line per core option. The table is also Run's list of accepted core flags, so an option
// missing from it is rejected as unknown. A flag without a value has "" in args, not null, because
// PrintHelp turns it into a std::string.
struct OptionHelp {
    const char* flag;
    const char* args;
    const char* help;
};

// The options every run understands. Tool modes and game options add their own
// lines through the run-mode registry.
const OptionHelp kCoreOptions[] = {
    {"--data-dir", "DIR", "where the settings store and logs live"},
    {"--assets", "DIR", "the resource root (default: the shipped assets)"},
    {"--headless", "", "no window, no audio device, virtual clock (exactly 1/60 s a frame)"},
    {"--frames", "N", "run N frames, then exit"},
    {"--screenshot", "FILE", "save the last frame as PNG (with --frames)"},
    {"--seed", "N", "seed the random source"},
    {"--sample", "NAME", "open a demo scene"},
    {"--list-samples", "", "list the demo scenes"},
    {"--debug-physics", "", "draw the physics shapes over the scene"},
    {"--out", "FILE", "where a tool mode writes its file"},
    {"--record", "FILE", "write the session (or the one --scenario run) as a scenario that replays it"},
    {"--verbose", "", "log debug lines too"},
    {"--quiet", "", "log warnings and errors only"},
    {"--help", "", "show this help"},
    {"--version", "", "print the version"},
};

// Modes of features not built yet answer honestly until they arrive (none at present).
const std::vector<const char*> kNotBuiltModes;

// Looks only at the environment and opens no connection. A variable that is set but empty counts
// as no display.
bool HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

}  // namespace

// Prints the core table first, then the registered options and modes, so it shows those only after
// Register has run.
void GameRuntime::PrintHelp() {
    std::printf("Gloamreach %s: a physics puzzle about a character who hangs by two stretchy hands.\n\n",
                eng::Platform::version().c_str());
    std::printf("usage: gloamreach [options]\n\n");
    auto line = [](const std::string& flag, const std::string& args, const std::string& help) {
        std::string left = flag + (args.empty() ? "" : " " + args);
        // Pads the flag and its argument to 28 columns: "--data-dir DIR" is 14 characters and gets
        // 14 spaces. A longer left part is not cut; it pushes its help text to the right.
        std::printf("  %-28s %s\n", left.c_str(), help.c_str());
    };
    for (const auto& o : kCoreOptions) line(o.flag, o.args, o.help);
    for (const auto& o : eng::RunModeRegistry::Options()) line(o.flag, o.argsHelp, o.help);
    for (const auto& m : eng::RunModeRegistry::All()) line(m.flag, m.argsHelp, m.help);
    std::printf("\nSaves and logs live in %s (or --data-dir).\n", eng::Platform::DefaultDataPath().string().c_str());
}

// Tries the places from most to least explicit, and the first match wins: the option, the
// environment, the working directory, the installed layout, the build tree, then a fallback. The
// option, the environment value and the fallback are returned without checking that they exist,
// which is why Setup tests the result. The error_code overloads make a failed lookup read as "not
// a directory" instead of throwing.
std::filesystem::path GameRuntime::FindAssets(const eng::CommandLine& cmd) {
    if (auto a = cmd.Value("--assets")) return *a;
    if (const char* env = std::getenv("GLOAM_ASSETS"); env && *env) return env;
    std::error_code ec;
    if (std::filesystem::is_directory("assets", ec)) return std::filesystem::absolute("assets", ec);
    char exe[4096];
    // readlink adds no terminator, so one byte is held back for the '\0' written below. On failure
    // it returns -1 and both executable-relative searches are skipped.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
        exe[n] = '\0';
        std::filesystem::path dir = std::filesystem::path(exe).parent_path();
        // Installed: PREFIX/bin/gloamreach reads PREFIX/share/gloamreach/assets.
        std::filesystem::path installed = dir.parent_path() / "share" / "gloamreach" / "assets";
        if (std::filesystem::is_directory(installed, ec)) return installed;
        // A build tree: the checkout's assets a few folders up.
        for (int up = 0; up < 4; ++up) {
            // Checks the executable's own folder and three parents. For /src/build/app/gloamreach
            // it tries /src/build/app/assets, then /src/build/assets, then finds /src/assets.
            if (std::filesystem::is_directory(dir / "assets", ec)) return dir / "assets";
            dir = dir.parent_path();
        }
    }
#ifdef GLOAM_SOURCE_DIR
    return std::filesystem::path(GLOAM_SOURCE_DIR) / "assets";
#else
    return "assets";
#endif
}

// Reads the options without reporting errors: a value that does not parse leaves the AppConfig
// default. Setup has to run first, since it is what refuses a bad --frames.
eng::AppConfig GameRuntime::ConfigFrom(const eng::CommandLine& cmd) {
    eng::AppConfig c;
    c.headless = cmd.Has("--headless");
    if (auto f = cmd.Int("--frames")) c.frames = *f;
    if (auto s = cmd.Value("--screenshot")) c.screenshot = *s;
    c.debugPhysics = cmd.Has("--debug-physics");
    // A recorded session keeps the headless clock, so its replay goes the same way.
    c.fixedStep = cmd.Has("--record");
    return c;
}

bool GameRuntime::Setup(const eng::CommandLine& cmd) {
    if (cmd.Has("--verbose")) eng::Log::SetMinLevel(eng::LogLevel::Debug);
    // Tested after --verbose, so --quiet wins when both are given.
    if (cmd.Has("--quiet")) eng::Log::SetMinLevel(eng::LogLevel::Warn);
    std::filesystem::path assets = FindAssets(cmd);
    std::error_code ec;
    // A missing folder only earns a warning and the set-up goes on.
    if (!std::filesystem::is_directory(assets, ec))
        eng::Log::Warn("app") << "resource folder " << assets.string() << " does not exist; resources will be missing";
    eng::AssetRoot::Set(assets);
    eng::Log::Debug("app") << "resources from " << assets.string();
    // An installed game ships a link to its soundfont beside the resources.
    if (std::filesystem::path font = assets.parent_path() / "soundfont.sf2"; std::filesystem::is_regular_file(font, ec))
        eng::SongRenderer::SetSoundFont(font);
    if (cmd.Has("--frames")) {
        auto n = cmd.Int("--frames");
        // An empty n covers both a missing value and one that is not a number. Zero is accepted,
        // and the upper bound is the largest 32-bit signed integer.
        if (!n || *n < 0 || *n > INT32_MAX) {
            eng::Log::Error("app") << "--frames needs a whole number of frames from 0, got '"
                                   << cmd.Value("--frames").value_or("") << "'";
            return false;
        }
    }
    if (cmd.Has("--level")) {
        auto n = cmd.Int("--level");
        if (!n || *n < 1 || *n > SectionSettings::TotalLevel()) {
            eng::Log::Error("app") << "--level needs a level number from 1 to " << SectionSettings::TotalLevel()
                                   << ", got '" << cmd.Value("--level").value_or("") << "'";
            return false;
        }
    }
    if (auto seed = cmd.Value("--seed")) {
        auto n = cmd.Int("--seed");
        if (!n) {
            eng::Log::Error("app") << "--seed needs a whole number, got '" << *seed << "'";
            return false;
        }
        // The cast wraps negative numbers, so -1 seeds with 18446744073709551615.
        eng::Random::Seed(static_cast<uint64_t>(*n));
    } else {
        // Without --seed, headless runs share the fixed seed 1 so that they can be repeated, while
        // windowed runs take the clock and differ.
        eng::Random::Seed(cmd.Has("--headless") ? 1 : static_cast<uint64_t>(std::time(nullptr)));
    }
    // A registered option's check runs only when its flag was given, and the first one to refuse
    // ends the set-up.
    for (const eng::RunMode& option : eng::RunModeRegistry::Options())
        if (option.check && cmd.Has(option.flag) && !option.check(cmd)) return false;
    // The folder has to be set before Prefs opens, as the next line reads the path back. Both come
    // after the option checks, so a refused option leaves the settings store unopened.
    if (auto d = cmd.Value("--data-dir")) eng::Platform::SetPersistentDataPath(*d);
    eng::Prefs::Open(eng::Platform::persistentDataPath());
    // The picture keeps a phone's proportions, from 9:21 to 3:4, in a window of any
    // shape: a wider window is pillarboxed, a taller one letterboxed.
    eng::Screen::SetAspectRange(9.0f / 21.0f, 3.0f / 4.0f);
    return true;
}

// Run reads what these calls register, so a mode, option or sample added later than this may be
// missing from the help and the flag check.
void GameRuntime::Register() {
    eng::RegisterEngine();
    sdk::RegisterSdk();
    RegisterGame();
    RegisterApp();
    RegisterGameChecks();
    eng::RegisterTestComponents();
}

// Run returns its code instead of exiting, so --help, a refused option and a finished game all
// pass through the clean-up here. Run's Scene and Application are locals and are already destroyed
// by then.
int GameRuntime::Main(const eng::CommandLine& cmd) {
    Register();
    int code = Run(cmd);
    // Tweens and cached resources hold objects; let them go while everything they
    // point into is still there, before the statics are torn down.
    eng::TweenManager::Clear();
    eng::Resources::Clear();
    // Closing the last connection folds the write-ahead log back in, so a clean
    // quit leaves settings.sqlite alone in the data folder (no -wal, no -shm).
    eng::Prefs::Close();
    return code;
}

// Returns 0 for success and 2 for an unusable command line or a recording that could not open. It
// returns 1 when there is no display, Init fails or the recording cannot be saved; otherwise the
// code comes from the tool mode or the application.
int GameRuntime::Run(const eng::CommandLine& cmd) {
    if (cmd.Has("--help") || cmd.Has("-h")) {
        PrintHelp();
        return 0;
    }
    if (cmd.Has("--version")) {
        std::printf("gloamreach %s\n", eng::Platform::version().c_str());
        return 0;
    }
    if (cmd.Has("--list-samples")) {
        for (const eng::SampleInfo* s : eng::SampleRegistry::All())
            std::printf("%-14s %s\n", s->name.c_str(), s->description.c_str());
        return 0;
    }
    std::vector<std::string> known;
    for (const auto& o : kCoreOptions) known.push_back(o.flag);
    for (const auto& o : eng::RunModeRegistry::Options()) known.push_back(o.flag);
    for (const auto& m : eng::RunModeRegistry::All()) known.push_back(m.flag);
    for (const char* p : kNotBuiltModes) known.push_back(p);
    // Returns inside the loop, so only the first unknown option is reported. This comes before
    // Setup, so a mistyped flag changes neither the settings nor the data folder.
    for (const std::string& u : cmd.Unknown(known)) {
        std::fprintf(stderr, "gloamreach: unknown option %s (see --help)\n", u.c_str());
        return 2;
    }
    if (!Setup(cmd)) return 2;

    // A tool mode gets the finished set-up but no Application or Scene from here, and it skips the
    // display check.
    if (const eng::RunMode* mode = eng::RunModeRegistry::Find(cmd)) return mode->run(cmd);
    for (const char* p : kNotBuiltModes) {
        if (cmd.Has(p)) {
            std::fprintf(stderr, "gloamreach: %s is not built yet\n", p);
            return 2;
        }
    }

    eng::AppConfig config = ConfigFrom(cmd);
    if (!config.headless && !HasDisplay()) {
        std::fprintf(stderr, "gloamreach: no display found; run with --headless (for example --headless --frames 120)\n");
        return 1;
    }
    // Declared before the scene, so on every return below the scene is destroyed first.
    eng::Application application(config);
    if (!application.Init()) return 1;
    eng::Scene scene;
    scene.MakeCurrent();
    if (auto name = cmd.Value("--sample")) {
        const eng::SampleInfo* sample = eng::SampleRegistry::Find(*name);
        if (!sample) {
            std::fprintf(stderr, "gloamreach: no sample named '%s' (see --list-samples)\n", name->c_str());
            return 2;
        }
        sample->build(scene);
    } else if (const auto& build = eng::RunModeRegistry::MainScene()) {
        build(scene, cmd);
    }
    // Comes after the scene is built, because the opening step plays in it. With --sample nothing
    // is recorded.
    if (cmd.Has("--record") && !cmd.Has("--sample") && !RecordedSession::Open(application, scene, cmd)) return 2;
    int code = application.Run(scene);
    // Close runs even when nothing was recorded, and then returns true. A failed save turns a 0
    // into 1 but does not hide an error code from the run itself. It must precede scene.Clear, as
    // finishing the file still reads the scene.
    if (!RecordedSession::Close() && code == 0) code = 1;
    scene.Clear();
    return code;
}

}  // namespace app
