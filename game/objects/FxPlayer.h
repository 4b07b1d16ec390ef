#pragma once
// A one-shot effect: the break sound at once, the burst a moment later, and the whole
// effect object gone after its lifetime. A burst due after the lifetime never starts.
// Without a particle system of its own it bursts every one under the effect, so an
// effect made of several parts (chunks and dust) goes off as one.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/render/ParticleSystem.h"

namespace eng {
class Prefab;
}

class FxPlayer : public eng::Component {
    GLOAM_COMPONENT(FxPlayer)
public:
    eng::Ref<eng::ParticleSystem> particle;

    static void Reflect(eng::TypeBuilder<FxPlayer>& t);

    void Play(float timeDelay, float timeDetroy);

    // Places a copy of the effect `prefab` under `parent` at `position` and plays it;
    // an effect without an FxPlayer gets one. Returns the player, or null when there
    // is no prefab or no scene to put it in.
    static FxPlayer* Spawn(const eng::Prefab* prefab, eng::Node* parent, eng::Vec3 position, float timeDelay,
                           float timeDetroy);

private:
    eng::RuntimeOnly<bool> played_;
};
