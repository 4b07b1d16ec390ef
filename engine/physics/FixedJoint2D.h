#pragma once
// Welds two bodies in their relative pose at creation; a frequency above 0 softens it.
#include "engine/physics/Joint2D.h"

namespace eng {

class FixedJoint2D : public Joint2D {
    GLOAM_COMPONENT_DERIVED(FixedJoint2D, Joint2D)
public:
    static void Reflect(TypeBuilder<FixedJoint2D>& t);
    float frequency = 0;
    float dampingRatio = 0;

protected:
    b2Joint* Create(PhysicsWorld& world, const Frame& frame) override;
};

}  // namespace eng
