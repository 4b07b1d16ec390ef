/*
 * Supplies the base collider with one circle, or with nothing when the scaled radius is unusable.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(CircleCollider2D)

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) { t.Field("radius", &CircleCollider2D::radius_); }

void CircleCollider2D::SetRadius(float r) {
    radius_ = r;
    Rebuild();
}

void CircleCollider2D::Describe(std::vector<ColliderShape>& out, const Affine2& toBody, float radiusScale) const {
    float r = radius_ * radiusScale;
    // Written as a negation so that NaN fails too; infinity needs the second test. Returning
    // without a piece makes Rebuild remove an existing fixture.
    if (!(r > 0.0025f) || !std::isfinite(r)) {
        Log::Once(LogLevel::Warn, "physics", "circle collider on '" + node()->Path() + "' has no usable radius; it collides with nothing");
        return;
    }
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.count = 1;
    // Only the centre goes through the matrix; the radius was already scaled above.
    s.points[0] = toBody.Apply(offset());
    s.radius = r;
    out.push_back(s);
}

}  // namespace eng
