#pragma once
// A second police officer with a catch scene of the level's choosing; beaten, the
// whole post (the trap's parent) is taken down.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "game/objects/Trap.h"

class TrapPolice2 : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapPolice2, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapPolice2() { trapType = TrapType::Police2; }
    eng::Ref<eng::SkeletonAnimation> skeleton;
    std::string animBe, animLose, animWin;
    std::string playerAnimation;
    eng::Ref<eng::Node> posLose;

    static void Reflect(eng::TypeBuilder<TrapPolice2>& t);
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Police2;
    }
    void Start() override;
    void ActiveTrap() override;
    void Deactivate() override;
    void Pause(bool enable) override;
};
