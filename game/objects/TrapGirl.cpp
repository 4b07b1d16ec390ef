/*
 * Drives the girl's three animations. A catch plays the losing one 0.1 s later together with the
 * character's loss; Deactivate waits delayTime before it disarms the trap, turns the skeleton
 * round and plays the winning one.
 */
#include "game/objects/TrapGirl.h"

#include "engine/core/TypeBuilder.h"

#include "game/objects/TrapLook.h"
#include "game/puzzle/PuzzleFx.h"

GLOAM_DEFINE_COMPONENT(TrapGirl)

void TrapGirl::Reflect(eng::TypeBuilder<TrapGirl>& t) {
    t.Field("skeleton", &TrapGirl::skeleton).Field("animBe", &TrapGirl::animBe).Field("animLose", &TrapGirl::animLose)
        .Field("animWin", &TrapGirl::animWin).Field("losePos", &TrapGirl::losePos).Field("delayTime", &TrapGirl::delayTime);
}

void TrapGirl::Start() {
    TrapLook::Freeze(skeleton.Get(), false);
    TrapLook::Play(skeleton.Get(), animBe);
}

void TrapGirl::ActiveTrap() {
    isActivated = false;
    // Pause may have frozen the skeleton, so the freeze is lifted before the next animation is
    // started.
    TrapLook::Freeze(skeleton.Get(), false);
    eng::Ref<TrapGirl> self(this);
    Later(0.1f, [self] {
        TrapGirl* t = self.Get();
        if (!t) return;
        TrapLook::Play(t->skeleton.Get(), t->animLose);
        TrapLook::LoseAt(TrapLook::PointOf(t->losePos.Get(), t->node()->Position().xy()), "z-163-1-lose");
        PuzzleFx::PlaySound("sfx_lose_lvl8");
    });
}

void TrapGirl::Deactivate() {
    eng::Ref<TrapGirl> self(this);
    Later(delayTime, [self] {
        TrapGirl* t = self.Get();
        if (!t) return;
        t->isActivated = false;
        TrapLook::Freeze(t->skeleton.Get(), false);
        // Negating x mirrors whatever facing the skeleton had and keeps its size: 0.8 becomes
        // -0.8.
        if (auto* s = t->skeleton.Get()) {
            eng::Vec3 sc = s->node()->LocalScale();
            s->node()->SetLocalScale({-sc.x, sc.y, sc.z});
        }
        TrapLook::Play(t->skeleton.Get(), t->animWin);
    });
}

void TrapGirl::Pause(bool enable) { TrapLook::Freeze(skeleton.Get(), enable); }
