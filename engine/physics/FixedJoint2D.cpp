/*
 * Welds the own body to the connected one at the angle they have when the joint is made.
 */
#include "engine/physics/FixedJoint2D.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/JointTie.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(FixedJoint2D)

void FixedJoint2D::Reflect(TypeBuilder<FixedJoint2D>& t) {
    t.Field("frequency", &FixedJoint2D::frequency).Field("dampingRatio", &FixedJoint2D::dampingRatio);
}

b2Joint* FixedJoint2D::Create(PhysicsWorld& world, const Frame& f) {
    b2WeldJointDef d;
    Tie(d, f);
    d.referenceAngle = ReferenceAngle(f);
    // Without a positive frequency, stiffness and damping stay at the definition's zeros, which
    // Box2D solves as a rigid angle.
    if (frequency > 0) b2AngularStiffness(d.stiffness, d.damping, frequency, dampingRatio, f.bodyA, f.bodyB);
    return world.Handle().CreateJoint(&d);
}

}  // namespace eng
