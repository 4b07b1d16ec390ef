/*
 * Holds the shapes waiting to be drawn and the registered sources in one static object, built on
 * first use. Collect runs the sources, which push shapes through the Add functions; Lines and
 * Circles then hand out the lists by reference until Clear empties them. Clear leaves the sources
 * registered.
 */
#include "engine/render/DebugDraw.h"

#include <utility>

namespace eng {

namespace {
struct Lists {
    std::vector<DebugDraw::Line> lines;
    std::vector<DebugDraw::Circle> circles;
    std::vector<std::pair<int, std::function<void()>>> sources;
    int nextId = 1;
};
Lists& L() {
    static Lists l;
    return l;
}
}  // namespace

void DebugDraw::AddLine(Vec2 a, Vec2 b, Color color) {
    // At the limit further lines are dropped silently; circles have their own count.
    if (L().lines.size() < kMaxShapes) L().lines.push_back({a, b, color});
}

void DebugDraw::AddCircle(Vec2 center, float radius, Color color) {
    if (L().circles.size() < kMaxShapes) L().circles.push_back({center, radius, color});
}

void DebugDraw::AddPolygon(const std::vector<Vec2>& points, Color color) {
    // The modulo closes the outline: three points give 0-1, 1-2 and 2-0. An empty list adds
    // nothing.
    for (size_t i = 0; i < points.size(); ++i) AddLine(points[i], points[(i + 1) % points.size()], color);
}

int DebugDraw::AddSource(std::function<void()> source) {
    int id = L().nextId++;
    L().sources.emplace_back(id, std::move(source));
    return id;
}

void DebugDraw::RemoveSource(int id) {
    auto& s = L().sources;
    for (auto it = s.begin(); it != s.end(); ++it)
        if (it->first == id) {
            s.erase(it);
            return;
        }
}

void DebugDraw::Collect() {
    // A source may remove itself while running; walk a copy.
    auto sources = L().sources;
    for (auto& [id, fn] : sources)
        if (fn) fn();
}

const std::vector<DebugDraw::Line>& DebugDraw::Lines() { return L().lines; }
const std::vector<DebugDraw::Circle>& DebugDraw::Circles() { return L().circles; }

void DebugDraw::Clear() {
    L().lines.clear();
    L().circles.clear();
}

}  // namespace eng
