/*
 * Stores a polygon's points in the node's frame and, when asked for shapes, moves them into the
 * body's frame for shape_tools to turn into collider shapes.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/ShapeTools.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(PolygonCollider2D)

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& t) { t.Field("points", &PolygonCollider2D::points_); }

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Rebuild();
}

void PolygonCollider2D::Describe(std::vector<ColliderShape>& out, const Affine2& toBody, float) const {
    std::vector<Vec2> pts;
    pts.reserve(points_.size());
    // The offset goes in before the transform, so it scales too: 0.5 with offset 1 under scale 2
    // gives 3.
    for (const Vec2& p : points_) pts.push_back(toBody.Apply(p + offset()));
    if (!shape_tools::AddPolygon(out, pts))
        Log::Once(LogLevel::Warn, "physics", "polygon collider on '" + node()->Path() + "' has no area; it collides with nothing");
}

}  // namespace eng
