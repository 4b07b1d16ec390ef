#pragma once
// A security guard with his dog and his notepad: caught, the dog barks and the page
// shows the character written up; beaten, the guard and the dog give up.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "game/objects/Trap.h"

class TrapSercurity : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapSercurity, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapSercurity() { trapType = TrapType::Sercurity; }
    eng::Ref<eng::SkeletonAnimation> skeleton;
    std::string animBe, animLose, animWin;
    eng::Ref<eng::Node> pagebe, pagewin, dogbe, doglose, dogwin;

    static void Reflect(eng::TypeBuilder<TrapSercurity>& t);
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Sercurity;
    }
    void Start() override;
    void ActiveTrap() override;
    void Deactivate() override;
    void Pause(bool enable) override;

private:
    // Which page and which dog show: 0 idle, 1 caught, 2 beaten.
    void ShowLook(int look);
};
