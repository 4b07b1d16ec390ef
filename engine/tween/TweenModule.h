#pragma once
// Advances the tweens once a frame, after Update and the routines, as a module every
// scene has (added by the engine's Register function).
#include "engine/core/SceneModule.h"
#include "engine/tween/TweenManager.h"

namespace eng {

class TweenModule : public SceneModule {
public:
    explicit TweenModule(Scene&) {}
    void AfterUpdate(Scene&, float dt, float unscaledDt) override { TweenManager::Tick(dt, unscaledDt); }
};

}  // namespace eng
