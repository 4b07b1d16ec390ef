/*
 * Drives a guard, his dog and his page through idle, caught and beaten, with ShowLook choosing the
 * visible nodes for each state. A catch turns the trap off at once but shows its result after a
 * short delay; being beaten shows at once.
 */
#include "game/objects/TrapSercurity.h"

#include "engine/core/TypeBuilder.h"

#include "game/objects/TrapLook.h"
#include "game/puzzle/PuzzleFx.h"

GLOAM_DEFINE_COMPONENT(TrapSercurity)

void TrapSercurity::Reflect(eng::TypeBuilder<TrapSercurity>& t) {
    t.Field("skeleton", &TrapSercurity::skeleton).Field("animBe", &TrapSercurity::animBe)
        .Field("animLose", &TrapSercurity::animLose).Field("animWin", &TrapSercurity::animWin)
        .Field("pagebe", &TrapSercurity::pagebe).Field("pagewin", &TrapSercurity::pagewin)
        .Field("dogbe", &TrapSercurity::dogbe).Field("doglose", &TrapSercurity::doglose).Field("dogwin", &TrapSercurity::dogwin);
}

void TrapSercurity::ShowLook(int look) {
    TrapLook::Show(pagebe.Get(), look == 0);
    // Caught and beaten share this page; only the dog tells the two apart.
    TrapLook::Show(pagewin.Get(), look != 0);
    TrapLook::Show(dogbe.Get(), look == 0);
    TrapLook::Show(doglose.Get(), look == 1);
    TrapLook::Show(dogwin.Get(), look == 2);
}

void TrapSercurity::Start() {
    TrapLook::Freeze(skeleton.Get(), false);
    TrapLook::Play(skeleton.Get(), animBe);
    ShowLook(0);
}

void TrapSercurity::ActiveTrap() {
    isActivated = false;
    // Undoes any earlier pause, so that animLose can run when it is set.
    TrapLook::Freeze(skeleton.Get(), false);
    eng::Ref<TrapSercurity> self(this);
    // The reference is checked again because the guard may be destroyed during the wait.
    Later(0.1f, [self] {
        TrapSercurity* t = self.Get();
        if (!t) return;
        TrapLook::Play(t->skeleton.Get(), t->animLose);
        eng::Vec2 at = t->node()->Position().xy();
        // Offset from the guard: at (1, 0) the scene plays at (3, 0.5).
        TrapLook::LoseAt({at.x + 2.0f, at.y + 0.5f}, "z-02-1-lose");
        PuzzleFx::PlaySound("sfx_lose_lvl9");
        t->ShowLook(1);
    });
}

void TrapSercurity::Deactivate() {
    isActivated = false;
    TrapLook::Freeze(skeleton.Get(), false);
    TrapLook::Play(skeleton.Get(), animWin);
    ShowLook(2);
}

void TrapSercurity::Pause(bool enable) { TrapLook::Freeze(skeleton.Get(), enable); }
