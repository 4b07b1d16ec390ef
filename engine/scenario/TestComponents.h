#pragma once
// Test fixtures: small components that the engine's own scenarios and test
// prefabs (assets/Prefabs/Test/) use to show the runner and the prefab reader at
// work. The game never uses them.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace eng {

// Counts the frames it has been updated.
class ScenarioFrameCounter : public Component {
    GLOAM_COMPONENT(ScenarioFrameCounter)
public:
    std::string label;
    int frames = 0;
    static void Reflect(TypeBuilder<ScenarioFrameCounter>& t);
    void Update() override { ++frames; }
};

// Records the pointer as the game sees it, in world coordinates.
class ScenarioPointerRecorder : public Component {
    GLOAM_COMPONENT(ScenarioPointerRecorder)
public:
    int presses = 0, releases = 0, moves = 0;
    Vec2 down{}, up{}, last{};
    void Update() override;
};

// Holds references, so a scenario can show they survive nesting and instantiation.
class ScenarioLink : public Component {
    GLOAM_COMPONENT(ScenarioLink)
public:
    int value = 0;
    Ref<Node> target;
    std::vector<Ref<ScenarioFrameCounter>> counters;
    static void Reflect(TypeBuilder<ScenarioLink>& t);
};

}  // namespace eng
