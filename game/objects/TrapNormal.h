#pragma once
// Spikes and the like: nothing of its own beyond the base catch.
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

};
