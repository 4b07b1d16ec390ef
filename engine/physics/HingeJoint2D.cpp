/*
 * Pins two bodies at a shared anchor and drives the pin's angle range and motor. Fields hold
 * degrees and Box2D takes radians, so the conversion happens where values cross into or out of the
 * live joint. Setters store first and then push everything through ApplySettings, so they also
 * work before the joint exists.
 */
#include "engine/physics/HingeJoint2D.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/JointTie.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(HingeJoint2D)

void HingeJoint2D::Reflect(TypeBuilder<HingeJoint2D>& t) {
    t.Field("useLimits", &HingeJoint2D::useLimits_)
        .Field("lowerAngle", &HingeJoint2D::lowerAngle_)
        .Field("upperAngle", &HingeJoint2D::upperAngle_)
        .Field("useMotor", &HingeJoint2D::useMotor_)
        .Field("motorSpeed", &HingeJoint2D::motorSpeed_)
        .Field("maxMotorTorque", &HingeJoint2D::maxMotorTorque_);
}

void HingeJoint2D::SetUseLimits(bool on) {
    useLimits_ = on;
    ApplySettings();
}

void HingeJoint2D::SetLimits(float lowerDegrees, float upperDegrees) {
    lowerAngle_ = lowerDegrees;
    upperAngle_ = upperDegrees;
    ApplySettings();
}

void HingeJoint2D::SetUseMotor(bool on) {
    useMotor_ = on;
    ApplySettings();
}

void HingeJoint2D::SetMotor(float speed, float maxTorque) {
    motorSpeed_ = speed;
    maxMotorTorque_ = maxTorque;
    ApplySettings();
}

// Zero both at the creation pose and while there is no joint; IsCreated tells the two apart.
float HingeJoint2D::jointAngle() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    return j ? j->GetJointAngle() * kRad2Deg : 0;
}

float HingeJoint2D::jointSpeed() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    return j ? j->GetJointSpeed() * kRad2Deg : 0;
}

b2Joint* HingeJoint2D::Create(PhysicsWorld& world, const Frame& f) {
    b2RevoluteJointDef d;
    Tie(d, f);
    // With the own body at 30 degrees and the connected one at 10, the reference is 20 and the
    // joint starts at angle 0.
    d.referenceAngle = ReferenceAngle(f);
    return world.Handle().CreateJoint(&d);
}

void HingeJoint2D::ApplySettings() {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    if (!j) return;
    float lo = lowerAngle_, hi = upperAngle_;
    if (!(lo <= hi)) {
        // Box2D requires lower <= upper; a reversed pair is the same range.
        Log::Once(LogLevel::Warn, "physics", "hinge on '" + node()->Path() + "' has its angle limits reversed; they are swapped");
        // Only the local copies are swapped: limits of 90 and -45 reach Box2D as -45 to 90, while
        // lowerAngle() still returns 90.
        std::swap(lo, hi);
    }
    j->SetLimits(lo * kDeg2Rad, hi * kDeg2Rad);
    j->EnableLimit(useLimits_);
    j->SetMotorSpeed(motorSpeed_ * kDeg2Rad);
    j->SetMaxMotorTorque(maxMotorTorque_ > 0 ? maxMotorTorque_ : 0);
    j->EnableMotor(useMotor_);
}

}  // namespace eng
