#pragma once
// The rival climber's body: touching it loses to the rival's taunt; turned off, the
// rival is gone.
#include "game/objects/Trap.h"
#include "game/puzzle/PuzzleFx.h"

class TrapEnemy : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapEnemy, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapEnemy() { trapType = TrapType::Enemy; }
    eng::Ref<eng::Node> enemy;

    static void Reflect(eng::TypeBuilder<TrapEnemy>& t);
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Enemy;
    }
    void ActiveTrap() override {
        isActivated = false;
        PuzzleFx::PlaySound("sfx_trap_rival");
    }
    void Deactivate() override {
        isActivated = false;
        if (auto* e = enemy.Get()) e->SetActive(false);
    }
};
