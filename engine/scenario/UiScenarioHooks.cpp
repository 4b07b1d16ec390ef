// Lets scenario files tap UI elements by name or path ({"tap": "WinPopup/Panel/NextButton"}):
// the scenario's tap step asks here where the element is and presses there through
// the real input path, so a tap that a player could not make fails the step.
#include "engine/core/Scene.h"
#include "engine/scenario/StepRegistry.h"
#include "engine/ui/EventSystem.h"

namespace eng {

void RegisterUiScenarioHooks() {
    eng::StepRegistry::SetTapResolver([](const std::string& target, std::string& error) -> std::optional<eng::Vec2> {
        const eng::Scene* scene = eng::Scene::Current();
        if (!scene) {
            error = "no scene is running";
            return std::nullopt;
        }
        return eng::EventSystem::TapPoint(*scene, target, &error);
    });
}

}  // namespace eng
