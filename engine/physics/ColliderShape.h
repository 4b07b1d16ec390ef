#pragma once
// One convex piece of a collider in its body's local frame, as the colliders describe
// themselves to the world. Polygons hold at most 8 points (Box2D's limit).
#include "engine/core/Math.h"

namespace eng {

struct ColliderShape {
    enum class Kind { Circle, Polygon, Edge };
    Kind kind = Kind::Circle;
    Vec2 points[8];
    int count = 0;     // polygon points; 2 for an edge; 1 (the centre) for a circle
    float radius = 0;  // circles only
};

}  // namespace eng
