#include "game/puzzle/Balance.h"

#include "engine/core/Time.h"

GLOAM_DEFINE_COMPONENT(Balance)

float Balance::Step(float current, float target, float force, float dt) {
    float t = eng::Mathf::Clamp01(force * dt);
    return current + eng::Mathf::DeltaAngle(current, target) * t;
}

void Balance::Update() {
    auto* body = rb.Get();
    if (!body) return;
    body->MoveRotation(Step(body->rotation(), targetRotation, force, eng::Time::deltaTime()));
}
