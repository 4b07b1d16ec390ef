/*
 * Freezes the stone 0.1 s after it hits something tagged "Platform": the body stops and turns
 * kinematic, and its collider is switched off.
 */
#include "game/objects/Stone.h"

#include "engine/core/TypeBuilder.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"

GLOAM_DEFINE_COMPONENT(Stone)

void Stone::Reflect(eng::TypeBuilder<Stone>& t) {
    t.Field("boxCollider", &Stone::boxCollider).Field("rigidbody", &Stone::rigidbody);
}

void Stone::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (collision.tag() != "Platform") return;
    eng::Ref<Stone> self(this);
    eng::Tweens::DelayedCall(0.1f, [self] {
        Stone* s = self.Get();
        if (!s) return;
        if (auto* b = s->rigidbody.Get()) {
            // A kinematic body keeps moving at the velocity it has, so this must be zeroed for the
            // stone to stay put.
            b->SetVelocity({0, 0});
            b->SetKinematic(true);
        }
        if (auto* c = s->boxCollider.Get()) c->SetEnabled(false);
    }).SetTarget(node());
}
