/*
 * Plays each particle system in the list within one call, passing over references that resolve to
 * nothing.
 */
#include "game/objects/EffectComplete.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(EffectComplete)

void EffectComplete::Reflect(eng::TypeBuilder<EffectComplete>& t) { t.Field("listParticles", &EffectComplete::listParticles); }

void EffectComplete::PlayEffect() {
    for (auto& r : listParticles)
        if (auto* p = r.Get()) p->Play();
}
