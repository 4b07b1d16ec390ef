#pragma once
// What `gloamreach` does with its command line: the shared set-up (assets, data
// folder, settings store, seed), then a tool mode, a sample or the game.
#include <filesystem>

#include "engine/core/CommandLine.h"
#include "engine/platform/Application.h"

namespace app {

class GameRuntime {
public:
    static int Main(const eng::CommandLine& cmd);
    // Everything the program is made of, library by library: engine, sdk, game, app,
    // then the tooling (the game's checks, the scenario fixtures). Main calls it
    // first; the unit tests and benchmarks call it in their main.
    static void Register();
    // Asset root, data folder, settings store, seed and log level from the options.
    // Returns false (after one log line) when an option is unusable.
    static bool Setup(const eng::CommandLine& cmd);
    static eng::AppConfig ConfigFrom(const eng::CommandLine& cmd);
    static std::filesystem::path FindAssets(const eng::CommandLine& cmd);
    static void PrintHelp();

private:
    static int Run(const eng::CommandLine& cmd);
};

}  // namespace app
