/*
 * Closes a share of the body's remaining angle each frame.
 */
#include "game/puzzle/Balance.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(Balance)

void Balance::Reflect(eng::TypeBuilder<Balance>& t) {
    t.Field("targetRotation", &Balance::targetRotation).Field("force", &Balance::force);
}

float Balance::Step(float current, float target, float force, float dt) {
    // Force 5 and dt 0.02 give a share of 0.1, so 350 turns to 351 on its way to 0. The clamp
    // prevents overshoot.
    float t = eng::Mathf::Clamp01(force * dt);
    return current + eng::Mathf::DeltaAngle(current, target) * t;
}

void Balance::Update() {
    auto* body = rb.Get();
    if (!body) return;
    body->MoveRotation(Step(body->rotation(), targetRotation, force, eng::Time::deltaTime()));
}
