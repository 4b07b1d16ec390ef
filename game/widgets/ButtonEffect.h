#pragma once
// The lighter button of the in-level pieces: the same bounce as BaseButton, twice as
// quick and on game time, with the selection sound, and the pressed look kept as set.
#include "game/widgets/BaseButton.h"

class ButtonEffect : public BaseButton {
    GLOAM_COMPONENT_DERIVED(ButtonEffect, BaseButton)
public:
    static void Reflect(eng::TypeBuilder<ButtonEffect>& t);

protected:
    float BounceSeconds() const override { return 0.05f; }
    bool BounceOnRealTime() const override { return false; }
    const char* ClickSound() const override { return "sfx_ui_select"; }
    bool KeepsTransition() const override { return true; }
};
