#include "engine/physics/EdgeCollider2D.h"

#include <cmath>

#include "engine/core/TypeBuilder.h"
#include "engine/physics/ShapeTools.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(EdgeCollider2D)

void EdgeCollider2D::Reflect(TypeBuilder<EdgeCollider2D>& t) { t.Field("points", &EdgeCollider2D::points_); }

void EdgeCollider2D::SetPoints(const std::vector<Vec2>& points) { SetPoints(points.data(), points.size()); }

void EdgeCollider2D::SetPoints(const Vec2* points, size_t count) {
    points_.assign(points, points + count);  // keeps its capacity when called every frame
    Rebuild();
}

void EdgeCollider2D::Describe(std::vector<ColliderShape>& out, const Affine2& toBody, float) const {
    // Segments too short for Box2D (or not finite) are skipped; an arm folded onto its
    // body simply has no collider until it opens again.
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        Vec2 a = toBody.Apply(points_[i] + offset());
        Vec2 b = toBody.Apply(points_[i + 1] + offset());
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) continue;
        if ((b - a).SqrLength() < 4 * shape_tools::kWeldDistance * shape_tools::kWeldDistance) continue;
        ColliderShape s;
        s.kind = ColliderShape::Kind::Edge;
        s.count = 2;
        s.points[0] = a;
        s.points[1] = b;
        out.push_back(s);
    }
}

}  // namespace eng
