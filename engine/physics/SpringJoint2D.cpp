/*
 * Ties two anchors with a Box2D distance joint that acts as a spring, a rigid rod or an elastic
 * cord. The fields hold the wanted settings, and ApplySettings copies them to the live joint
 * whenever a setter or a change of slack calls for it. For a cord, FixedUpdate compares the anchor
 * distance with the rest length and switches the spring off or on.
 */
#include "engine/physics/SpringJoint2D.h"

#include <algorithm>
#include <limits>

#include "engine/core/TypeBuilder.h"
#include "engine/physics/JointTie.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(SpringJoint2D)

void SpringJoint2D::Reflect(TypeBuilder<SpringJoint2D>& t) {
    t.Field("distance", &SpringJoint2D::distance_)
        .Field("autoConfigureDistance", &SpringJoint2D::autoConfigureDistance)
        .Field("frequency", &SpringJoint2D::frequency_)
        .Field("dampingRatio", &SpringJoint2D::dampingRatio_)
        .Field("pullOnly", &SpringJoint2D::pullOnly);
}

void SpringJoint2D::SetDistance(float d) {
    distance_ = d;
    ApplySettings();
}

void SpringJoint2D::SetSpring(float frequencyHz, float dampingRatio) {
    frequency_ = frequencyHz;
    dampingRatio_ = dampingRatio;
    ApplySettings();
}

b2Joint* SpringJoint2D::Create(PhysicsWorld& world, const Frame& f) {
    // Overwrites any distance set earlier: anchors at (0, 0) and (3, 4) give 5.
    if (autoConfigureDistance) distance_ = Vec2::Distance(f.anchorA, f.anchorB);
    b2DistanceJointDef d;
    Tie(d, f);
    d.length = std::max(distance_, b2_linearSlop);
    return world.Handle().CreateJoint(&d);
}

void SpringJoint2D::FixedUpdate() {
    auto* j = static_cast<b2DistanceJoint*>(joint());
    if (!j || !pullOnly || frequency_ <= 0) {
        slack_ = false;
        return;
    }
    // Judged on the positions the coming step starts from.
    bool slack = b2Distance(j->GetAnchorA(), j->GetAnchorB()) < std::max(distance_, b2_linearSlop);
    // Reapplying on each step would keep discarding the joint's stored impulse, so only a change
    // goes through.
    if (slack == slack_) return;
    slack_ = slack;
    ApplySettings();
}

void SpringJoint2D::ApplySettings() {
    auto* j = static_cast<b2DistanceJoint*>(joint());
    // Without a live joint the new values simply stay in the fields.
    if (!j) return;
    // Setting the length also drops the impulse carried over from the last step.
    float len = j->SetLength(std::max(distance_, b2_linearSlop));
    if (slack_ && frequency_ > 0) {
        j->SetMinLength(0);
        j->SetMaxLength(std::numeric_limits<float>::max());
        j->SetStiffness(0);
        j->SetDamping(0);
        return;
    }
    if (frequency_ > 0) {
        float stiffness = 0, damping = 0;
        // Stiffness depends on the bodies' masses as they are now; a later mass change has no
        // effect until this runs again.
        b2LinearStiffness(stiffness, damping, frequency_, std::max(dampingRatio_, 0.0f), j->GetBodyA(), j->GetBodyB());
        j->SetMinLength(0);
        j->SetMaxLength(std::numeric_limits<float>::max());
        j->SetStiffness(stiffness);
        j->SetDamping(damping);
    } else {
        // No spring: a rigid rod.
        j->SetMinLength(0);
        // Box2D keeps max at or above min, so min had to drop first: going from 5 to 3, max would
        // otherwise stay at 5.
        j->SetMaxLength(len);
        j->SetMinLength(len);
        j->SetStiffness(0);
        j->SetDamping(0);
    }
}

}  // namespace eng
