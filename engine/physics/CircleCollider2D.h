#pragma once
// A circle of `radius` around the offset; the radius follows the larger scale axis.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
    GLOAM_COMPONENT_DERIVED(CircleCollider2D, Collider2D)
public:
    static void Reflect(TypeBuilder<CircleCollider2D>& t);
    float radius() const { return radius_; }
    void SetRadius(float r);

protected:
    void Describe(std::vector<ColliderShape>& out, const Affine2& toBody, float radiusScale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng
