#pragma once
// Starts a set of particle systems together (a burst made of several emitters). With
// onWin it fires by itself, once, when the level it stands in is won.
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/render/ParticleSystem.h"

class EffectComplete : public eng::Component {
    GLOAM_COMPONENT(EffectComplete)
public:
    std::vector<eng::Ref<eng::ParticleSystem>> listParticles;
    bool onWin = false;
    bool played = false;

    static void Reflect(eng::TypeBuilder<EffectComplete>& t);

    void Update() override;
    void PlayEffect();
};
