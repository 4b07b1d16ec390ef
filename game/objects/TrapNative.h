#pragma once
// A native guard on patrol (driven by a mover): caught, the character is tied up;
// a stone dropped on the guard knocks him out for good and the level goes on.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "game/objects/MoveObject.h"
#include "game/objects/Trap.h"

class TrapNative : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapNative, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapNative() { trapType = TrapType::Native; }
    eng::Ref<eng::SkeletonAnimation> skeleton;
    eng::Ref<MoveObject> move;  // the mover that walks the guard (optional)
    eng::Ref<eng::Node> Be, Lose, Active;
    std::string animBe, animLose, animWin, playerAnimation;
    eng::Ref<eng::Node> posLose;

    static void Reflect(eng::TypeBuilder<TrapNative>& t);
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Native;
    }
    void Start() override;
    void ActiveTrap() override;
    void Pause(bool enable) override;
    void ActionStone() override;

private:
    // 0 on patrol, 1 caught the character, 2 knocked out.
    void ShowLook(int look);
};
