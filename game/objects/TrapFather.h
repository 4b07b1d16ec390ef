#pragma once
// A father at the door: caught, he scolds over the character's loss animation
// and his newspaper (hide) is put away; beaten, he turns round and slumps.
#include "game/objects/TrapFigure.h"

class TrapFather : public TrapFigure {
    GLOAM_COMPONENT_DERIVED(TrapFather, TrapFigure)
public:
    // The kind reads right even on a template that was never activated.
    TrapFather() { trapType = TrapType::Father; }
    eng::Ref<eng::Node> hide;

    static void Reflect(eng::TypeBuilder<TrapFather>& t);
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Father;
    }
    void Start() override;

protected:
    void ShowCatch() override;
    void OnDisturbed() override;
};
