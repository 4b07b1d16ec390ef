#pragma once
// A fire: put out (its flames hidden) when the trap is turned off.
#include "game/objects/Trap.h"


class TrapFire : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapFire, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapFire() { trapType = TrapType::Fire; }
    eng::Ref<eng::Node> fire;

    static void Reflect(eng::TypeBuilder<TrapFire>& t);
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Fire;
    }
    void Deactivate() override {
        isActivated = false;
        if (auto* f = fire.Get()) f->SetActive(false);
    }
};
