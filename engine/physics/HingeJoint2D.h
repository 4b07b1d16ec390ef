#pragma once
// A pin between two bodies with an optional angle range and motor. The angle is the
// own body's rotation relative to the connected body, in degrees, zero at creation.
#include "engine/physics/Joint2D.h"

namespace eng {

class HingeJoint2D : public Joint2D {
    GLOAM_COMPONENT_DERIVED(HingeJoint2D, Joint2D)
public:
    static void Reflect(TypeBuilder<HingeJoint2D>& t);

    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool on);
    float lowerAngle() const { return lowerAngle_; }
    float upperAngle() const { return upperAngle_; }
    void SetLimits(float lowerDegrees, float upperDegrees);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    float motorSpeed() const { return motorSpeed_; }  // degrees per second
    float maxMotorTorque() const { return maxMotorTorque_; }
    void SetMotor(float speedDegreesPerSecond, float maxTorque);

    float jointAngle() const;  // degrees
    float jointSpeed() const;  // degrees per second

protected:
    b2Joint* Create(PhysicsWorld& world, const Frame& frame) override;
    void ApplySettings() override;

private:
    bool useLimits_ = false;
    float lowerAngle_ = 0;
    float upperAngle_ = 359;
    bool useMotor_ = false;
    float motorSpeed_ = 0;
    float maxMotorTorque_ = 10000;
};

}  // namespace eng
