#pragma once
// Keeps a body upright: turns it towards targetRotation by a fraction of the gap.
#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody2D.h"

class Balance : public eng::Component {
    GLOAM_COMPONENT(Balance)
public:
    float targetRotation = 0;
    eng::Ref<eng::Rigidbody2D> rb;
    float force = 5;

    static void Reflect(eng::TypeBuilder<Balance>& t);
    void Start() override { rb = GetComponent<eng::Rigidbody2D>(); }
    void Update() override;
    // The rotation one frame of balancing leads to.
    static float Step(float current, float target, float force, float dt);
};
