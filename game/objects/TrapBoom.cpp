/*
 * Gives a bomb two endings. On a catch ActiveTrap disarms it, turns its collider off and plays the
 * burst; dropped through StartFall, it falls as a physics body, bursts after a set time and is
 * removed a second later. Both fall steps check isActivated, so a catch on the way down cancels
 * them.
 */
#include "game/objects/TrapBoom.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/TrapLook.h"
#include "game/puzzle/PlayerController.h"
#include "game/puzzle/PuzzleFx.h"

GLOAM_DEFINE_COMPONENT(TrapBoom)

void TrapBoom::Reflect(eng::TypeBuilder<TrapBoom>& t) {
    t.Field("skeleton", &TrapBoom::skeleton).Field("collider", &TrapBoom::collider).Field("fallTime", &TrapBoom::fallTime);
}

void TrapBoom::Start() {
    ignoreInpact = false;
    TrapLook::Play(skeleton.Get(), "idle");
}

void TrapBoom::ActiveTrap() {
    isActivated = false;
    PuzzleFx::PlaySound("sfx_bomb");
    if (auto* c = collider.Get()) c->SetEnabled(false);
    TrapLook::Play(skeleton.Get(), "no", false);
    if (PlayerController* p = TrapLook::Player()) p->PlayHead("z-lose3", false);
}

void TrapBoom::StartFall() {
    auto* body = node()->GetComponent<eng::Rigidbody2D>();
    if (body) body->SetKinematic(false);
    eng::Ref<TrapBoom> self(this);
    // A fall of no time would burst on the lip; too long a one far below the screen.
    const float fall = fallTime > 0.1f && fallTime <= 5.0f ? fallTime : 2.0f;
    // A fallTime of 1.5 bursts at 1.5 s and removes at 2.5 s; 0 or 7 is out of range and gives 2
    // s. The burst leaves isActivated set, which the removal below depends on.
    Later(fall, [self] {
        TrapBoom* t = self.Get();
        if (!t || !t->isActivated) return;
        if (auto* b = t->node()->GetComponent<eng::Rigidbody2D>()) {
            b->SetVelocity({0, 0});
            b->SetFreezeRotation(true);
            b->SetKinematic(true);
        }
        TrapLook::Play(t->skeleton.Get(), "no", false);
    });
    Later(fall + 1.0f, [self] {
        TrapBoom* t = self.Get();
        if (t && t->isActivated)
            if (auto* s = t->node()->GetScene()) s->Destroy(t->node());
    });
}
