#pragma once
// A bird flying its round (driven by a mover): when it catches the character it
// stops and swoops at the body from whichever side it is on.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "game/objects/MoveObject.h"
#include "game/objects/Trap.h"

class TrapBird : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapBird, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapBird() { trapType = TrapType::Bird; }
    eng::Ref<eng::SkeletonAnimation> skeleton;
    eng::Ref<MoveObject> moveObject;  // the mover that flies its round (optional)
    std::string animBe, attack;
    eng::Ref<eng::Node> posLose;     // kept for level data; the swoop aims at the body

    static void Reflect(eng::TypeBuilder<TrapBird>& t);
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Bird;
    }
    void Start() override;
    void ActiveTrap() override;
    void Pause(bool enable) override;
};
