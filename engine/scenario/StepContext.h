#pragma once
// What a scenario step works with: the running app and scene, frame stepping,
// the pointer (through the real input queue) and probe reads. Steps run
// synchronously: a step that lasts (a wait, a drag) steps frames itself.
//
//   StepRegistry::Add("start", [](StepContext& c, const nlohmann::json& step) {
//       if (!step["level"].is_number_integer()) return c.Fail("\"level\" must be a number");
//       GameController::Instance->StartLevel(step["level"].get<int>());
//       c.Frame();
//       return true;
//   }, {"level"});
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scenario/Probes.h"

namespace eng {

class Application;
class Scene;

class StepContext {
public:
    StepContext(Application& app, Scene& scene, std::filesystem::path scenarioDir)
        : app_(app), scene_(scene), dir_(std::move(scenarioDir)) {}

    Application& app() { return app_; }
    Scene& scene() { return scene_; }
    // The scenario file's folder, for relative output paths.
    const std::filesystem::path& ScenarioDir() const { return dir_; }

    void Frame();
    // Game time (scaled). Fails when game time does not move (time scale 0).
    bool WaitSeconds(double seconds);
    // Frames for `seconds` of headless time (at least one).
    static int FramesFor(double seconds);

    // The pointer in screen pixels; each call queues one input event and steps a frame.
    bool PointerDown(Vec2 screen);
    bool PointerMove(Vec2 screen);
    // Lets go where the pointer is, or at `at` (screen pixels).
    bool PointerUp(std::optional<Vec2> at = std::nullopt);
    // Moves in a straight line over `seconds`, one event per frame.
    bool PointerGlide(Vec2 screen, double seconds);
    Vec2 Pointer() const { return pointer_; }
    bool PointerIsDown() const { return down_; }

    // Reads a probe and remembers its name for the failure report.
    std::optional<ProbeValue> ReadProbe(const std::string& name);
    // Parses and evaluates "probe op value"; false with a message when it does not
    // hold. `malformed` tells a condition that can never hold (bad text, unknown probe).
    bool Check(const std::string& condition, std::string& message, bool* malformed = nullptr);
    const std::vector<std::string>& ProbesRead() const { return probesRead_; }

    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }
    const std::string& Error() const { return error_; }

private:
    Application& app_;
    Scene& scene_;
    std::filesystem::path dir_;
    Vec2 pointer_{};
    bool down_ = false;
    std::vector<std::string> probesRead_;
    std::string error_;
};

}  // namespace eng
