#pragma once
// Triangles of a UI element in its own rect space, with texture coordinates
// (u to the right, v downwards as textures are stored).
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct UiVertex {
    Vec2 position;
    Vec2 uv;
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<int> indices;

    void Clear() { vertices.clear(); indices.clear(); }
    bool empty() const { return indices.empty(); }
    void AddQuad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1);  // p0 lower-left, p1 upper-right
    // Area covered, in rect units (tests and culling).
    float Area() const;
    // True when the point lies inside one of the triangles.
    bool Contains(Vec2 p) const;
};

}  // namespace eng
