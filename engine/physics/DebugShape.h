#pragma once
// Plain world-space primitives for a physics overlay; the renderer draws them.
#include "engine/core/Math.h"

namespace eng {

struct DebugShape {
    enum class Kind { Line, Circle, Point };
    Kind kind = Kind::Line;
    Vec2 a;  // line start, circle centre or point
    Vec2 b;  // line end
    float radius = 0;
    Color color;
};

}  // namespace eng
