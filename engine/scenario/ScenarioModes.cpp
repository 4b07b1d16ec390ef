// gloamreach --scenario FILE... and --list-probes.
#include <cstdio>

#include "engine/core/CommandLine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/RunMode.h"
#include "engine/resources/Resources.h"
#include "engine/scenario/Probes.h"
#include "engine/scenario/ScenarioRunner.h"

// Exits with 2 when the command line itself is unusable, otherwise with the code RunAll returns.
// The data folder and the record file must be set before RunAll, because each run reads them as it
// starts.
const eng::RunMode kScenarioMode{"--scenario", "FILE...", "run scripted scenarios headlessly; exit 0 when all pass",
               [](const eng::CommandLine& cmd) -> int {
                   std::vector<std::string> files = cmd.Values("--scenario");
                   if (files.empty()) {
                       std::fprintf(stderr, "gloamreach: --scenario needs one or more scenario files\n");
                       return 2;
                   }
                   // An explicit data folder keeps each scenario's store there to look at afterwards.
                   if (auto dir = cmd.Value("--data-dir")) eng::ScenarioRunner::KeepDataIn(*dir);
                   if (auto record = cmd.Value("--record")) {
                       // The record file is one setting for the whole process, and each run would
                       // begin its recording at that same path, so more than one scenario is
                       // refused.
                       if (files.size() != 1) {
                           std::fprintf(stderr, "gloamreach: --record records one scenario, got %zu\n", files.size());
                           return 2;
                       }
                       eng::ScenarioRunner::RecordTo(*record);
                   }
                   int code = eng::ScenarioRunner::RunAll(files, stdout);
                   eng::Resources::Clear();
                   return code;
               }};

const eng::RunMode kListProbesMode{"--list-probes", "", "print every scenario probe with its value in a fresh game",
               [](const eng::CommandLine& cmd) -> int {
                   // A one-step scenario gives exactly the fresh game a scenario starts in.
                   eng::ScenarioRunner::ResetGlobals(1);
                   eng::AppConfig config;
                   config.headless = true;
                   eng::Application app(config);
                   if (!app.Init()) return 1;
                   eng::Scene scene;
                   scene.MakeCurrent();
                   if (const auto& build = eng::RunModeRegistry::MainScene()) build(scene, cmd);
                   // One frame is played before reading, so the probes show a game that has
                   // started and not a scene that was only built.
                   app.Step(scene);
                   for (const std::string& name : eng::Probes::Names()) {
                       // This ending marks a family that cannot list its members. There is no real
                       // name to read, so only the prefix is shown.
                       if (name.ends_with("<...>")) {
                           std::printf("%s  (a family: any name after the prefix)\n", name.c_str());
                           continue;
                       }
                       auto v = eng::Probes::Read(name);
                       std::printf("%s = %s\n", name.c_str(), v ? eng::Probes::ToText(*v).c_str() : "(unreadable)");
                   }
                   // The scene is emptied while the application still exists, and the resources go
                   // after the nodes that may use them.
                   scene.Clear();
                   eng::Resources::Clear();
                   return 0;
               }};

namespace eng {

// Both modes are constants built during this file's static initialisation, so call this from main
// or later, not from another file's static initialiser.
void RegisterScenarioModes() {
    RunModeRegistry::Add(kScenarioMode);
    RunModeRegistry::Add(kListProbesMode);
}

}  // namespace eng
