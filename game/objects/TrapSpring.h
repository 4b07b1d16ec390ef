#pragma once
// A spring that throws the character off its pegs; the base catch does the rest.
#include "game/objects/Trap.h"


class TrapSpring : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapSpring, Trap)
public:

    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Springs;
    }

};
