#pragma once
// A polygon from a list of points in the node's frame.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

class PolygonCollider2D : public Collider2D {
    GLOAM_COMPONENT_DERIVED(PolygonCollider2D, Collider2D)
public:
    static void Reflect(TypeBuilder<PolygonCollider2D>& t);
    const std::vector<Vec2>& points() const { return points_; }
    // Any simple polygon; concave ones are split into convex pieces.
    void SetPoints(std::vector<Vec2> points);

protected:
    void Describe(std::vector<ColliderShape>& out, const Affine2& toBody, float radiusScale) const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace eng
