#pragma once
// A girl who does not want to be disturbed: caught, she shrieks over the
// character's faint; beaten, she turns away.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "game/objects/Trap.h"

class TrapGirl : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapGirl, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapGirl() { trapType = TrapType::Girl; }
    eng::Ref<eng::SkeletonAnimation> skeleton;
    std::string animBe, animLose, animWin;
    eng::Ref<eng::Node> losePos;
    float delayTime = 0.5f;

    static void Reflect(eng::TypeBuilder<TrapGirl>& t);
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Girl;
    }
    void Start() override;
    void ActiveTrap() override;
    void Deactivate() override;
    void Pause(bool enable) override;
};
