#pragma once
// World-space lines and circles drawn over the scene when --debug-physics is on.
// Anything may add shapes for the next picture; a source (the physics world, say)
// registers a callback that adds its shapes right before each picture is drawn:
//     DebugDraw::AddSource([&world] { for (...) DebugDraw::AddLine(a, b, colour); });
// The lists are cleared after every drawn frame (and at each frame end).
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class DebugDraw {
public:
    struct Line {
        Vec2 a, b;
        Color color;
    };
    struct Circle {
        Vec2 center;
        float radius;
        Color color;
    };

    static void AddLine(Vec2 a, Vec2 b, Color color = {0.2f, 1.0f, 0.3f, 1.0f});
    static void AddCircle(Vec2 center, float radius, Color color = {0.2f, 1.0f, 0.3f, 1.0f});
    // A closed outline through the points.
    static void AddPolygon(const std::vector<Vec2>& points, Color color = {0.2f, 1.0f, 0.3f, 1.0f});

    static int AddSource(std::function<void()> source);
    static void RemoveSource(int id);
    // Runs every source (the renderer does this before drawing the overlay).
    static void Collect();

    static void SetEnabled(bool on) { enabled_ = on; }
    static bool Enabled() { return enabled_; }
    static const std::vector<Line>& Lines();
    static const std::vector<Circle>& Circles();
    static void Clear();

    // A runaway source must not eat memory in a run that never draws.
    static constexpr size_t kMaxShapes = 200000;

private:
    static inline bool enabled_ = false;
};

}  // namespace eng
