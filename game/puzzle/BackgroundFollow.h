#pragma once
// Keeps the background layer under the camera.
#include "engine/core/Reflect.h"

class BackgroundFollow : public eng::Component {
    GLOAM_COMPONENT(BackgroundFollow)
public:
    eng::Vec2 velocity;
    void Update() override;
};
