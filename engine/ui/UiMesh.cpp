/*
 * Appends quads to an indexed triangle list, and measures or hit-tests that list three indices at
 * a time; neither result depends on which way the triangles wind.
 */
#include "engine/ui/UiMesh.h"

#include <cmath>

namespace eng {

void UiMesh::AddQuad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1) {
    // Empty or inverted quads add nothing, so callers need not test for zero sizes.
    if (p1.x <= p0.x || p1.y <= p0.y) return;
    int base = static_cast<int>(vertices.size());
    // uv0 belongs to the lower-left corner; texture v grows downwards.
    vertices.push_back({{p0.x, p0.y}, {uv0.x, uv0.y}});
    vertices.push_back({{p0.x, p1.y}, {uv0.x, uv1.y}});
    vertices.push_back({{p1.x, p1.y}, {uv1.x, uv1.y}});
    vertices.push_back({{p1.x, p0.y}, {uv1.x, uv0.y}});
    // Indices count from the vertices already present: a second quad gets 4, 5, 6 and 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

float UiMesh::Area() const {
    float a = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 p = vertices[static_cast<size_t>(indices[i])].position;
        Vec2 q = vertices[static_cast<size_t>(indices[i + 1])].position;
        Vec2 r = vertices[static_cast<size_t>(indices[i + 2])].position;
        // Triangles that overlap are each counted in full.
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

bool UiMesh::Contains(Vec2 pt) const {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 p = vertices[static_cast<size_t>(indices[i])].position;
        Vec2 q = vertices[static_cast<size_t>(indices[i + 1])].position;
        Vec2 r = vertices[static_cast<size_t>(indices[i + 2])].position;
        auto side = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y); };
        float d1 = side(p, q, pt), d2 = side(q, r, pt), d3 = side(r, p, pt);
        bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        // Inside, the three signs agree whichever way the triangle winds; a zero fits either sign,
        // so points on an edge count as inside.
        if (!(neg && pos)) return true;
    }
    return false;
}

}  // namespace eng
