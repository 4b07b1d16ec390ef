#pragma once
// A boxing glove on a spring box: it lands with a thwack; the box fades away when
// turned off.
#include "game/objects/Trap.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/shared/Utils.h"

class TrapBoxing : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapBoxing, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapBoxing() { trapType = TrapType::Boxing; }
    eng::Ref<eng::Node> container;

    static void Reflect(eng::TypeBuilder<TrapBoxing>& t);
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Boxing;
    }
    void ActiveTrap() override {
        isActivated = false;
        PuzzleFx::PlaySound("sfx_trap_boxing");
    }
    void Deactivate() override {
        isActivated = false;
        Utils::FadeHide(container.Get(), 0.2f);
    }
};
