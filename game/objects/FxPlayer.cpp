/*
 * Spawn clones a prefab, makes sure the clone carries a player and calls Play, which sounds at
 * once and schedules two delayed calls: the burst and the removal of the node. Negative delays
 * count as zero. Once the played flag is set, further Play calls do nothing.
 */
#include "game/objects/FxPlayer.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/resources/Prefab.h"
#include "engine/tween/Tweens.h"
#include "game/puzzle/PuzzleFx.h"

GLOAM_DEFINE_COMPONENT(FxPlayer)

void FxPlayer::Reflect(eng::TypeBuilder<FxPlayer>& t) { t.Field("particle", &FxPlayer::particle); }

void FxPlayer::Play(float timeDelay, float timeDetroy) {
    // One effect, one life: a second Play must not schedule a second destroy.
    if (*played_) return;
    *played_ = true;
    PuzzleFx::PlaySound("sfx_TRAP_BREAK");
    // Gathered now and captured by value as Refs, so a system that is gone when the burst is due
    // is skipped.
    std::vector<eng::Ref<eng::ParticleSystem>> bursts;
    if (particle) {
        bursts.push_back(particle);
    } else {
        for (auto* ps : node()->GetComponentsInChildren<eng::ParticleSystem>(true)) bursts.emplace_back(ps);
    }
    // Both calls die with the effect's node, so a burst due after the destroy is dropped.
    eng::Tweens::DelayedCall(std::max(0.0f, timeDelay), [bursts] {
        for (auto& r : bursts)
            if (auto* p = r.Get()) p->Play();
    }, true).SetTarget(node());
    eng::Ref<eng::Node> self(node());
    eng::Tweens::DelayedCall(std::max(0.0f, timeDetroy), [self] {
        if (eng::Node* n = self.Get())
            if (eng::Scene* s = n->GetScene()) s->Destroy(n);
    }, true).SetTarget(node());
}

FxPlayer* FxPlayer::Spawn(const eng::Prefab* prefab, eng::Node* parent, eng::Vec3 position, float timeDelay,
                          float timeDetroy) {
    // The scene comes from the parent, so a null parent gives null too, before anything is
    // created.
    eng::Scene* scene = parent ? parent->GetScene() : nullptr;
    if (!prefab || !scene) return nullptr;
    eng::Node* fx = scene->Instantiate(prefab->Root(), parent);
    fx->SetPosition(position);
    fx->SetActive(true);
    FxPlayer* player = fx->GetComponent<FxPlayer>();
    // A player added here has no `particle`, so Play falls back to the systems found under the
    // clone.
    if (!player) player = fx->AddComponent<FxPlayer>();
    player->Play(timeDelay, timeDetroy);
    return player;
}
