#pragma once
// Spikes and the like: they jab up as they catch; nothing else of their own.
#include "engine/anim/SkeletonAnimation.h"
#include "game/objects/Trap.h"

class TrapNormal : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapNormal, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapNormal() { trapType = TrapType::Normal; }
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Normal;
    }
    // The base catch, with the look's own "catch" when its skeleton has one.
    void ActiveTrap() override {
        isActivated = false;
        auto* look = node()->GetComponent<eng::SkeletonAnimation>();
        if (look && look->HasAnimation("catch")) look->SetAnimation(0, "catch", false);
    }
};
