#pragma once
// A chain of segments through `points` (the node's frame); arms, lasers and ropes.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

class EdgeCollider2D : public Collider2D {
    GLOAM_COMPONENT_DERIVED(EdgeCollider2D, Collider2D)
public:
    static void Reflect(TypeBuilder<EdgeCollider2D>& t);
    const std::vector<Vec2>& points() const { return points_; }
    // An open polyline, two-sided. Replacing it every frame is cheap: the fixtures are
    // updated in place, so contacts along unchanged segments carry on.
    void SetPoints(const std::vector<Vec2>& points);
    void SetPoints(const Vec2* points, size_t count);

protected:
    void Describe(std::vector<ColliderShape>& out, const Affine2& toBody, float radiusScale) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace eng
