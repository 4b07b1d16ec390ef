#pragma once
// Starts a set of particle systems together (a burst made of several emitters).
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/render/ParticleSystem.h"

class EffectComplete : public eng::Component {
    GLOAM_COMPONENT(EffectComplete)
public:
    std::vector<eng::Ref<eng::ParticleSystem>> listParticles;

    static void Reflect(eng::TypeBuilder<EffectComplete>& t);

    void PlayEffect();
};
