#pragma once
// A teacher on watch: caught, she freezes mid-scold over the character's own
// loss animation; beaten (a won level), she slumps half a second later.
#include "game/objects/TrapFigure.h"

class TrapTeacher : public TrapFigure {
    GLOAM_COMPONENT_DERIVED(TrapTeacher, TrapFigure)
public:
    // The kind reads right even on a template that was never activated.
    TrapTeacher() {
        trapType = TrapType::Teacher;
        freezesOnCatch_ = true;
        turnsWhenBeaten_ = false;
    }
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Teacher;
    }

protected:
    void ShowCatch() override;
};
