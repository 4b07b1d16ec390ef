#include "game/objects/FxPlayer.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/puzzle/PuzzleFx.h"

GLOAM_DEFINE_COMPONENT(FxPlayer)

void FxPlayer::Reflect(eng::TypeBuilder<FxPlayer>& t) { t.Field("particle", &FxPlayer::particle); }

void FxPlayer::Play(float timeDelay, float timeDetroy) {
    // One effect, one life: a second Play must not schedule a second destroy.
    if (*played_) return;
    *played_ = true;
    PuzzleFx::PlaySound("sfx_TRAP_BREAK");
    if (!particle) particle = node()->GetComponentInChildren<eng::ParticleSystem>(true);
    eng::Ref<eng::ParticleSystem> ps = particle;
    // Both calls die with the effect's node, so a burst due after the destroy is dropped.
    eng::Tweens::DelayedCall(std::max(0.0f, timeDelay), [ps] {
        if (auto* p = ps.Get()) p->Play();
    }, true).SetTarget(node());
    eng::Ref<eng::Node> self(node());
    eng::Tweens::DelayedCall(std::max(0.0f, timeDetroy), [self] {
        if (eng::Node* n = self.Get())
            if (eng::Scene* s = n->GetScene()) s->Destroy(n);
    }, true).SetTarget(node());
}
