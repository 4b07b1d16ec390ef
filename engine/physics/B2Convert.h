#pragma once
// Conversions between our value types and Box2D's, shared by the physics sources.
#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class Joint2D;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 ToVec(const b2Vec2& v) { return {v.x, v.y}; }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

}  // namespace eng
