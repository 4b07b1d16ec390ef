/*
 * Lets a dropped egg fall and ends it in one of two ways: a catch stops and hides it at once, or
 * two timers stop it and then destroy it.
 */
#include "game/objects/TrapEggs.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/puzzle/PuzzleFx.h"

GLOAM_DEFINE_COMPONENT(TrapEggs)

void TrapEggs::Reflect(eng::TypeBuilder<TrapEggs>& t) {
    t.Field("renderer", &TrapEggs::renderer).Field("circleCollider", &TrapEggs::circleCollider);
}

void TrapEggs::OnCreated() {
    isActivated = true;
    trapType = TrapType::Eggs;
    body = node()->GetComponent<eng::Rigidbody2D>();
}

namespace {
// Accepts null, so an egg without a body still goes through its catch and timers.
void Stop(eng::Rigidbody2D* b) {
    if (!b) return;
    b->SetVelocity({0, 0});
    b->SetFreezeRotation(true);
    b->SetKinematic(true);
}
}  // namespace

void TrapEggs::ActiveTrap() {
    isActivated = false;
    PuzzleFx::PlaySound("sfx_bomb");
    Stop(body.Get());
    if (auto* r = renderer.Get()) r->SetEnabled(false);
    if (auto* c = circleCollider.Get()) c->SetEnabled(false);
}

void TrapEggs::StartFall() {
    // Looks the body up again in case OnCreated has not run or found none.
    if (!body.Get()) body = node()->GetComponent<eng::Rigidbody2D>();
    if (auto* b = body.Get()) b->SetKinematic(false);
    eng::Ref<TrapEggs> self(this);
    Later(2.0f, [self] {
        TrapEggs* t = self.Get();
        if (t && t->isActivated) Stop(t->body.Get());
    });
    // Both timers start together, so this is one second after the stop. A catch clears isActivated
    // and turns both into no-ops.
    Later(3.0f, [self] {
        TrapEggs* t = self.Get();
        if (t && t->isActivated)
            if (auto* s = t->node()->GetScene()) s->Destroy(t->node());
    });
}
