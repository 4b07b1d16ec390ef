#pragma once
// Command-line modes that replace the normal run (--scenario, --lint-assets,
// --check-levels, --render-sound ...). Each library's Register function adds its own:
//   eng::RunModeRegistry::Add({"--lint-assets", "", "validate every asset", [](const eng::CommandLine& c) { ... return 0; }});
// The main scene (what a plain start shows) is set the same way by the game.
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
    // Options only: false (after one log line saying why) when the option's value is
    // unusable; the program then exits 2 before anything starts.
    std::function<bool(const CommandLine&)> check;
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
    static bool AddOption(std::string flag, std::string argsHelp, std::string help,
                          std::function<bool(const CommandLine&)> check = {});
    static std::vector<RunMode> Options();
};

}  // namespace eng
