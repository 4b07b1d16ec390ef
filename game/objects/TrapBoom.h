#pragma once
// A bomb: it goes off on the character (the head is blackened, never spared the
// reaction), and on a conveyor it drops off the end and bursts on its own.
#include "engine/anim/SkeletonAnimation.h"
#include "game/objects/Trap.h"

namespace eng {
class Collider2D;
}

class TrapBoom : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapBoom, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapBoom() { trapType = TrapType::Boom; }
    eng::Ref<eng::SkeletonAnimation> skeleton;
    eng::Ref<eng::Collider2D> collider;

    static void Reflect(eng::TypeBuilder<TrapBoom>& t);
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Boom;
        ignoreInpact = false;
    }
    void Start() override;
    void ActiveTrap() override;
    // Off the end of the conveyor: it falls, stops and bursts at `fallTime` (2 s unless the
    // level sets it), and is gone a second later unless it caught the character first.
    void StartFall();
    float fallTime = 2.0f;
};
