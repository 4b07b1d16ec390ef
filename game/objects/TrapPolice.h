#pragma once
// A police officer on the beat: caught, the character is arrested on the spot; beaten,
// the officer is dizzy and the cap falls back on.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "game/objects/Trap.h"
#include "engine/render/SpriteRenderer.h"

class TrapPolice : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapPolice, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapPolice() { trapType = TrapType::Police; }
    eng::Ref<eng::SkeletonAnimation> skeleton;
    std::string animBe, animLose, animWin;
    eng::Ref<eng::SpriteRenderer> hat;

    static void Reflect(eng::TypeBuilder<TrapPolice>& t);
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Police;
    }
    void Start() override;
    void ActiveTrap() override;
    void Deactivate() override;
    void Pause(bool enable) override;
};
