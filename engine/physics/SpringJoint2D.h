#pragma once
// A spring towards `distance` between the anchors. frequency 0 makes it rigid.
// `pullOnly` makes it an elastic cord: it pulls when stretched past `distance` and goes
// slack when pushed closer, so it never holds a body up from below.
#include "engine/physics/Joint2D.h"

namespace eng {

class SpringJoint2D : public Joint2D {
    GLOAM_COMPONENT_DERIVED(SpringJoint2D, Joint2D)
public:
    static void Reflect(TypeBuilder<SpringJoint2D>& t);
    // Measured from the connected body's origin unless told otherwise.
    SpringJoint2D() { autoConfigureConnectedAnchor = false; }

    float distance() const { return distance_; }
    void SetDistance(float d);
    float frequency() const { return frequency_; }
    float dampingRatio() const { return dampingRatio_; }
    void SetSpring(float frequencyHz, float dampingRatio);
    bool autoConfigureDistance = true;
    bool pullOnly = false;
    bool IsSlack() const { return slack_; }

    void FixedUpdate() override;

protected:
    b2Joint* Create(PhysicsWorld& world, const Frame& frame) override;
    void ApplySettings() override;

private:
    float distance_ = 1;
    float frequency_ = 1;
    float dampingRatio_ = 0;
    bool slack_ = false;
};

}  // namespace eng
