#pragma once
// A father at the door: caught, he scolds over the character's loss animation
// and his newspaper (hide) is put away; beaten, he turns round and slumps.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "game/objects/Trap.h"

class TrapFather : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapFather, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapFather() { trapType = TrapType::Father; }
    eng::Ref<eng::SkeletonAnimation> skeleton;
    std::string animBe, animLose, animWin;
    eng::Ref<eng::Node> hide;
    float delayTime = 0.5f;

    static void Reflect(eng::TypeBuilder<TrapFather>& t);
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Father;
    }
    void Start() override;
    void ActiveTrap() override;
    void Deactivate() override;
    void Pause(bool enable) override;
};
