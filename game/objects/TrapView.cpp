/*
 * Turns a sprung trap into a loss after a short delay, and lets the trap be switched off by hiding
 * both looks and disabling its collider.
 */
#include "game/objects/TrapView.h"

#include "engine/core/TypeBuilder.h"

#include "engine/physics/Collider2D.h"
#include "game/objects/TrapLook.h"
#include "game/puzzle/PuzzleFx.h"

GLOAM_DEFINE_COMPONENT(TrapView)

void TrapView::Reflect(eng::TypeBuilder<TrapView>& t) {
    t.Field("posLose", &TrapView::posLose).Field("playerAnimation", &TrapView::playerAnimation)
        .Field("poseActive", &TrapView::poseActive).Field("view", &TrapView::view).Field("collider", &TrapView::collider);
}

void TrapView::ActiveTrap() {
    eng::Ref<TrapView> self(this);
    // The trap can be destroyed during the 0.1 second wait, so the callback keeps a Ref and looks
    // it up again.
    Later(0.1f, [self] {
        TrapView* t = self.Get();
        if (!t) return;
        TrapLook::Show(t->poseActive.Get(), true);
        PuzzleFx::PlaySound("sfx_lose_lvl126");
        TrapLook::LoseAt(TrapLook::PointOf(t->posLose.Get(), t->node()->Position().xy()), t->playerAnimation);
    });
    // Cleared at once, so the flag is already false while the delayed part is pending.
    isActivated = false;
}

void TrapView::Deactivate() {
    isActivated = false;
    TrapLook::Show(poseActive.Get(), false);
    TrapLook::Show(view.Get(), false);
    if (auto* c = collider.Get()) c->SetEnabled(false);
}
