#include "game/objects/EffectComplete.h"

GLOAM_REGISTER_COMPONENT(EffectComplete)

void EffectComplete::PlayEffect() {
    for (auto& r : listParticles)
        if (auto* p = r.Get()) p->Play();
}
