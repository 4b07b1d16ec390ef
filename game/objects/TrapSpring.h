#pragma once
// A spring that throws the character off its pegs: it springs up as it catches.
#include "engine/anim/SkeletonAnimation.h"
#include "game/objects/Trap.h"

class TrapSpring : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapSpring, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapSpring() { trapType = TrapType::Springs; }
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Springs;
    }
    // The base catch, with the look's own "catch" when its skeleton has one.
    void ActiveTrap() override {
        isActivated = false;
        auto* look = node()->GetComponent<eng::SkeletonAnimation>();
        if (look && look->HasAnimation("catch")) look->SetAnimation(0, "catch", false);
    }
};
