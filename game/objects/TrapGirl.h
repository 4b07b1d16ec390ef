#pragma once
// A girl who does not want to be disturbed: caught, she shrieks over the
// character's faint; beaten, she turns away.
#include "game/objects/TrapFigure.h"

class TrapGirl : public TrapFigure {
    GLOAM_COMPONENT_DERIVED(TrapGirl, TrapFigure)
public:
    // The kind reads right even on a template that was never activated.
    TrapGirl() { trapType = TrapType::Girl; }
    eng::Ref<eng::Node> losePos;

    static void Reflect(eng::TypeBuilder<TrapGirl>& t);
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Girl;
    }

protected:
    void ShowCatch() override;
};
