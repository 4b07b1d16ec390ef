#pragma once
// Someone watching through a window (view): seen, the window shows them catching
// the character; turned off, the window goes dark and sees nothing.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "game/objects/Trap.h"

namespace eng {
class Collider2D;
}

class TrapView : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapView, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapView() { trapType = TrapType::View; }
    eng::Ref<eng::Node> posLose;
    std::string playerAnimation;
    eng::Ref<eng::Node> poseActive, view;
    eng::Ref<eng::Collider2D> collider;

    static void Reflect(eng::TypeBuilder<TrapView>& t);
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::View;
    }
    void ActiveTrap() override;
    void Deactivate() override;
};
