#pragma once
// A one-shot effect: the break sound at once, the burst a moment later, and the whole
// effect object gone after its lifetime. A burst due after the lifetime never starts.
#include "engine/core/Reflect.h"
#include "engine/render/ParticleSystem.h"

class FxPlayer : public eng::Component {
    GLOAM_COMPONENT(FxPlayer)
public:
    eng::Ref<eng::ParticleSystem> particle;

    static void Reflect(eng::TypeBuilder<FxPlayer>& t);

    void Play(float timeDelay, float timeDetroy);

private:
    eng::RuntimeOnly<bool> played_;
};
