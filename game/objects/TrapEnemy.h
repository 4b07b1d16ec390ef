#pragma once
// The rival climber's body: touching it loses; turned off, the rival is gone.
#include "game/objects/Trap.h"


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
    void Deactivate() override {
        isActivated = false;
        if (auto* e = enemy.Get()) e->SetActive(false);
    }
};
