#pragma once
// A teacher on watch: caught, she freezes mid-scold over the character's own
// loss animation; beaten (a won level), she slumps half a second later.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "game/objects/Trap.h"

class TrapTeacher : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapTeacher, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapTeacher() { trapType = TrapType::Teacher; }
    eng::Ref<eng::SkeletonAnimation> skeleton;
    std::string animBe, animLose, animWin;
    float delayTime = 0.5f;

    static void Reflect(eng::TypeBuilder<TrapTeacher>& t);
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Teacher;
    }
    void Start() override;
    void ActiveTrap() override;
    void Deactivate() override;
    void Pause(bool enable) override;
};
