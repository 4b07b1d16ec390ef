/*
 * Watches the current level when onWin is set, and starts the listed particle systems on the first
 * update that finds the outcome "win".
 */
#include "game/objects/EffectComplete.h"

#include "engine/core/TypeBuilder.h"

#include "game/objects/TrapLook.h"
#include "game/puzzle/Level.h"

GLOAM_DEFINE_COMPONENT(EffectComplete)

void EffectComplete::Reflect(eng::TypeBuilder<EffectComplete>& t) {
    t.Field("listParticles", &EffectComplete::listParticles).Field("onWin", &EffectComplete::onWin);
}

void EffectComplete::Update() {
    if (!onWin || played) return;
    Level* lv = TrapLook::CurrentLevel();
    if (!lv || lv->Outcome() != "win") return;
    played = true;
    PlayEffect();
}

// Leaves `played` alone, so a direct call does not use up the burst on winning.
void EffectComplete::PlayEffect() {
    for (auto& r : listParticles)
        if (auto* p = r.Get()) p->Play();
}
