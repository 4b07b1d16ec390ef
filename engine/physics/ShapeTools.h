#pragma once
// Geometry helpers for the colliders: turning point lists into pieces Box2D accepts
// (it asserts on degenerate polygons, so those are rejected here first).
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

namespace eng::shape_tools {

// Points closer than this are one point to Box2D.
constexpr float kWeldDistance = 0.0025f;
constexpr float kMinArea = 1e-5f;

// The convex hull of `pts` (any order) as one polygon piece; false when the points
// are too few, too close or in a line. At most 8 points.
bool AddConvex(std::vector<ColliderShape>& out, const Vec2* pts, int count);
// Splits a simple polygon (either winding) into convex pieces; false when nothing
// usable is left.
bool AddPolygon(std::vector<ColliderShape>& out, const std::vector<Vec2>& pts);
bool IsConvex(const std::vector<Vec2>& pts);
float SignedArea(const std::vector<Vec2>& pts);

}  // namespace eng::shape_tools
