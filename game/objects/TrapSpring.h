#pragma once
// A spring that throws the character off its pegs; the base catch does the rest.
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

};
