#pragma once
// Depth for the rooms' isometric look: lower on screen is drawn in front. Sorted once
// when enabled, and every frame for things that move (the character, the pet, coins).
#include "engine/core/Reflect.h"

namespace eng {
class Renderer;
}

class Isometric2D : public eng::Component {
    GLOAM_COMPONENT(Isometric2D)
public:
    eng::Ref<eng::Renderer> thisRenderer;
    float offset = 0;
    bool runOnUpdate = false;

    static void Reflect(eng::TypeBuilder<Isometric2D>& t);

    void OnEnable() override;
    void Update() override;
    void Sort();
};
