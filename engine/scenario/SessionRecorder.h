#pragma once
// Writes a play session as a scenario file, so that `--scenario FILE` plays it again:
// the seed and the settings store as the session began, the steps that opened it, then
// what the player did, frame by frame:
//   {"at_frame": 41}, {"press": [x, y]}, {"move": [x, y]}, ..., {"release": [x, y]}
// with points in world units, and a press and release on one button as
//   {"at_frame": 97}, {"tap": "Canvas/MainMenu/PlayButton"}
// timed so the click lands on the frame it did. The file ends at the session's last
// frame with an assert of the outcome probes (coins, progress ...) the game names, so
// a replay that goes another way fails at the end, and one that falls behind fails at
// the first "at_frame" it has already passed.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace eng {

class SessionRecorder {
public:
    // Starts a recording: the seed and the open store are taken now, and the first
    // finger's input from here on goes into it. False (with the reason) when one runs.
    static bool Begin(const std::filesystem::path& file, std::string name, std::string& error);
    static bool Active();
    // A step that is not the player's input (how the session opened, a scenario's own
    // set-up or checks), written at the frame it starts on. Input applied while
    // `Muted` is the step's own doing and is left out.
    static void AddStep(const nlohmann::json& step);
    static void SetMuted(bool muted);
    // Writes the file: the events so far, the last frame, the outcome assert.
    static bool Finish(std::string& error);
    // Drops a recording without writing it.
    static void Cancel();

    // Probes whose values at the end a recording asserts; missing ones are skipped.
    static void AddOutcomeProbe(std::string name);
    static const std::vector<std::string>& OutcomeProbes();

    // The input observer; public for tests that feed it directly.
    static void Observe(const AppliedInput& input);
};

}  // namespace eng
