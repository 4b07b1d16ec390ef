#pragma once
// Command-line modes that replace the normal run (--scenario, --lint-assets,
// --check-levels, --render-sound ...). Each subsystem registers its own:
//   GLOAM_RUN_MODE("--lint-assets", "", "validate every asset", [](const eng::CommandLine& c) { ... return 0; });
// The main scene (what a plain start shows) is registered the same way by the game.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/CommandLine.h"

namespace eng {

class Scene;

struct RunMode {
    std::string flag;
    std::string argsHelp;
    std::string help;
    std::function<int(const CommandLine&)> run;
};

class RunModeRegistry {
public:
    static bool Add(RunMode mode);
    static const RunMode* Find(const CommandLine& cmd);  // the first registered flag present
    static std::vector<RunMode> All();
    // Builds the scene of a normal start; the game sets it.
    static bool SetMainScene(std::function<void(Scene&, const CommandLine&)> build);
    static const std::function<void(Scene&, const CommandLine&)>& MainScene();
    // Options the game understands in a normal start (for --help and typo checks).
    static bool AddOption(std::string flag, std::string argsHelp, std::string help);
    static std::vector<RunMode> Options();
};

}  // namespace eng

#define GLOAM_RUN_CAT2(a, b) a##b
#define GLOAM_RUN_CAT(a, b) GLOAM_RUN_CAT2(a, b)
#define GLOAM_RUN_MODE(flag, args, help, ...)                                                   \
    namespace {                                                                                  \
    [[maybe_unused]] const bool GLOAM_RUN_CAT(gloam_run_mode_, __LINE__) =                       \
        ::eng::RunModeRegistry::Add(::eng::RunMode{flag, args, help, __VA_ARGS__});               \
    }
