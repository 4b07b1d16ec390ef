/*
 * Changes a guard's look, animation and sound together as he goes from patrol to one of two ends.
 * A catch takes effect at once, while a stone works through delayed steps. Both clear isActivated
 * before anything else.
 */
#include "game/objects/TrapNative.h"

#include "engine/core/TypeBuilder.h"

#include "game/objects/TrapLook.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/shared/Utils.h"

GLOAM_DEFINE_COMPONENT(TrapNative)

void TrapNative::Reflect(eng::TypeBuilder<TrapNative>& t) {
    t.Field("skeleton", &TrapNative::skeleton).Field("move", &TrapNative::move).Field("Be", &TrapNative::Be)
        .Field("Lose", &TrapNative::Lose).Field("Active", &TrapNative::Active).Field("animBe", &TrapNative::animBe)
        .Field("animLose", &TrapNative::animLose).Field("animWin", &TrapNative::animWin)
        .Field("playerAnimation", &TrapNative::playerAnimation).Field("posLose", &TrapNative::posLose);
}

void TrapNative::ShowLook(int look) {
    TrapLook::Show(Be.Get(), look == 0);
    TrapLook::Show(Active.Get(), look == 1);
    TrapLook::Show(Lose.Get(), look == 2);
}

void TrapNative::Start() {
    TrapLook::Play(skeleton.Get(), animBe);
    ShowLook(0);
}

void TrapNative::ActiveTrap() {
    isActivated = false;
    PuzzleFx::PlaySound("sfx_lose_lvl136");
    TrapLook::Play(skeleton.Get(), animLose);
    // Without posLose the catch scene plays at the guard's own position.
    TrapLook::LoseAt(TrapLook::PointOf(posLose.Get(), node()->Position().xy()), playerAnimation);
    ShowLook(1);
}

void TrapNative::Pause(bool enable) { TrapLook::Freeze(skeleton.Get(), enable); }

void TrapNative::ActionStone() {
    isActivated = false;
    eng::Ref<TrapNative> self(this);
    // The reference is looked up again after the wait because the guard may be gone by then.
    Later(0.3f, [self] {
        TrapNative* t = self.Get();
        if (!t) return;
        if (MoveObject* m = t->move.Get()) m->StopMove();
        PuzzleFx::PlaySound("sfx_136_Native");
        TrapLook::Play(t->skeleton.Get(), t->animWin);
        t->ShowLook(2);
    });
    // Both delays count from the stone's hit, so the fade begins 1.2 s after the knocked-out look
    // appears.
    Later(1.5f, [self] {
        if (TrapNative* t = self.Get()) Utils::FadeHide(t->node(), 0.5f);
    });
}
