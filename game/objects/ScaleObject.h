#pragma once
// A uniform scale after a pause, both on real time (menus zoom while the game is paused).
#include <functional>

#include "engine/core/Reflect.h"

class ScaleObject : public eng::Component {
    GLOAM_COMPONENT(ScaleObject)
public:
    void DoScale(float delay, float duration, float endvalue, std::function<void()> callback = {});
};
