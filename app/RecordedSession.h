#pragma once
// `gloamreach --record FILE` in a window: the session is played the way its replay
// (`--scenario FILE`) will play it, so the two go the same way: the virtual clock of
// headless runs (1/60 s a frame, the window still paced at its frame rate), the scene
// of a scenario run, and the opening the command line asks for played as a scenario
// step ({"start": "game"}, {"start": "menu"}, {"start": "level", "level": N}).
#include <nlohmann/json.hpp>

#include "engine/core/CommandLine.h"

namespace eng {
class Application;
class Scene;
}  // namespace eng

namespace app {

class RecordedSession {
public:
    // The opening step a command line asks for.
    static nlohmann::json OpeningStep(const eng::CommandLine& cmd);
    // Starts the recording and plays the opening. False after one log line.
    static bool Open(eng::Application& application, eng::Scene& scene, const eng::CommandLine& cmd);
    // Writes the file, while the scene still stands (its probes are read for the end).
    static bool Close();
};

}  // namespace app
