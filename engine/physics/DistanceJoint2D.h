#pragma once
// Keeps the anchors `distance` apart (or at most that far with maxDistanceOnly).
#include "engine/physics/Joint2D.h"

namespace eng {

class DistanceJoint2D : public Joint2D {
    GLOAM_COMPONENT_DERIVED(DistanceJoint2D, Joint2D)
public:
    static void Reflect(TypeBuilder<DistanceJoint2D>& t);
    // Measured from the connected body's origin unless told otherwise.
    DistanceJoint2D() { autoConfigureConnectedAnchor = false; }

    float distance() const { return distance_; }
    void SetDistance(float d);
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool on);
    bool autoConfigureDistance = true;

protected:
    b2Joint* Create(PhysicsWorld& world, const Frame& frame) override;
    void ApplySettings() override;

private:
    float distance_ = 1;
    bool maxDistanceOnly_ = false;
};

}  // namespace eng
