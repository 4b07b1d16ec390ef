/*
 * Supplies the base collider with one four-cornered polygon, recomputed through Rebuild whenever
 * the size changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/ShapeTools.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(BoxCollider2D)

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) { t.Field("size", &BoxCollider2D::size_); }

void BoxCollider2D::SetSize(Vec2 s) {
    size_ = s;
    Rebuild();
}

void BoxCollider2D::Describe(std::vector<ColliderShape>& out, const Affine2& toBody, float) const {
    Vec2 h = size_ * 0.5f, o = offset();
    Vec2 corners[4] = {toBody.Apply(o + Vec2{-h.x, -h.y}), toBody.Apply(o + Vec2{h.x, -h.y}),
                       toBody.Apply(o + Vec2{h.x, h.y}), toBody.Apply(o + Vec2{-h.x, h.y})};
    // The negated test also rejects NaN, and it runs before AddConvex, so a zero or negative size
    // adds no piece. Rebuild then destroys the fixture a previous size had.
    if (!(size_.x > 0 && size_.y > 0) || !shape_tools::AddConvex(out, corners, 4))
        Log::Once(LogLevel::Warn, "physics", "box collider on '" + node()->Path() + "' is too small to collide; it is left out");
}

}  // namespace eng
