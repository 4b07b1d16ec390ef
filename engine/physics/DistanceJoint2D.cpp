/*
 * Makes a Box2D distance joint between two world anchors and passes later length changes to the
 * live joint. Create makes a rigid rod, and the ApplySettings call that follows in the base class
 * lowers the minimum for a rope.
 */
#include "engine/physics/DistanceJoint2D.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/physics/JointTie.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(DistanceJoint2D)

void DistanceJoint2D::Reflect(TypeBuilder<DistanceJoint2D>& t) {
    t.Field("distance", &DistanceJoint2D::distance_)
        .Field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance)
        .Field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly_);
}

void DistanceJoint2D::SetDistance(float d) {
    distance_ = d;
    ApplySettings();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool on) {
    maxDistanceOnly_ = on;
    ApplySettings();
}

b2Joint* DistanceJoint2D::Create(PhysicsWorld& world, const Frame& f) {
    // The measured length overwrites distance_, so an earlier SetDistance is lost when the joint
    // is made with this flag on.
    if (autoConfigureDistance) distance_ = Vec2::Distance(f.anchorA, f.anchorB);
    b2DistanceJointDef d;
    Tie(d, f);
    d.length = std::max(distance_, b2_linearSlop);
    d.minLength = d.length;
    d.maxLength = d.length;
    return world.Handle().CreateJoint(&d);
}

void DistanceJoint2D::ApplySettings() {
    auto* j = static_cast<b2DistanceJoint*>(joint());
    if (!j) return;
    float len = j->SetLength(std::max(distance_, b2_linearSlop));
    // Box2D clamps each bound against the other, so open the range before setting it.
    j->SetMinLength(0);
    // Going from 5 to 2 with the minimum still at 5, a maximum of 2 would be raised back to 5.
    j->SetMaxLength(len);
    j->SetMinLength(maxDistanceOnly_ ? 0 : len);  // Box2D keeps it at least its slop
}

}  // namespace eng
