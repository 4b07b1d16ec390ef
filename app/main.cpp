// gloamreach: the game, its samples and its headless tools.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/GameRuntime.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/SampleRegistry.h"
#include "engine/platform/RunMode.h"

int main(int argc, char** argv) {
    eng::CommandLine cmd(argc, argv);
    eng::CommandLine::SetCurrent(cmd);
    return app::GameRuntime::Main(cmd);
}
