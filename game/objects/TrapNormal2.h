#pragma once
// An electric fence: the body crackles while it holds the character, and the
// level's ending mechanisms are left as they are when it is lost.
#include "game/objects/Trap.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/PlayerController.h"
#include "game/puzzle/PuzzleFx.h"

class TrapNormal2 : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapNormal2, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapNormal2() { trapType = TrapType::Normal2; }

    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Normal2;
    }
    void ActiveTrap() override {
        BodyShock(true);
        PuzzleFx::PlaySound("sfx_trap_zap");
        isActivated = false;
    }
    void Deactivate() override {
        BodyShock(false);
        isActivated = false;
    }

private:
    static void BodyShock(bool on) {
        GameController* gc = GameController::Instance;
        Level* lv = gc ? gc->currentLevel() : nullptr;
        PlayerController* p = lv ? lv->player.Get() : nullptr;
        if (!p) return;
        if (on) p->BodyInPact();
        else p->UnBodyInPact();
    }
};
