#pragma once
// A spider on its thread: it freezes where it caught the character.
#include "game/objects/Trap.h"
#include "engine/anim/SkeletonAnimation.h"

class TrapSpider : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapSpider, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapSpider() { trapType = TrapType::Spider; }
    eng::Ref<eng::SkeletonAnimation> skeleton;

    static void Reflect(eng::TypeBuilder<TrapSpider>& t);
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Spider;
    }
    void Pause(bool enable) override {
        if (auto* s = skeleton.Get()) s->timeScale = enable ? 0.0f : 1.0f;
    }
};
