#pragma once
// Step kinds of scenario files, by the key that names them ({"wait": 0.5} is a
// "wait" step). The engine registers the basic ones (BuiltinSteps.cpp); the game
// adds its own the same way. A step may carry extra keys listed as its options
// ({"move": [1, 2], "seconds": 0.3}); any other key is a typo and fails the step.
//
// Two steps depend on layers that come later and plug in here:
//   tap         asks the tap resolver (the UI) where on screen an element is;
//   screenshot  hands the file to the screenshot handler (the renderer).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace eng {

class Scene;
class StepContext;

struct StepKind {
    std::string name;
    std::vector<std::string> options;
    // Returns false after StepContext::Fail(message).
    std::function<bool(StepContext&, const nlohmann::json& step)> run;
};

class StepRegistry {
public:
    // Adding a name again replaces the kind.
    static bool Add(std::string name, std::function<bool(StepContext&, const nlohmann::json&)> run,
                    std::vector<std::string> options = {});
    static std::optional<StepKind> Find(const std::string& name);
    static std::vector<std::string> Names();

    // Screen pixels of the element named (a name or a path), or nullopt with a reason.
    using TapResolver = std::function<std::optional<Vec2>(const std::string& target, std::string& error)>;
    static void SetTapResolver(TapResolver resolver);
    static TapResolver GetTapResolver();

    using ScreenshotHandler = std::function<bool(Scene&, const std::filesystem::path& file, std::string& error)>;
    static void SetScreenshotHandler(ScreenshotHandler handler);
    static ScreenshotHandler GetScreenshotHandler();
};

}  // namespace eng
