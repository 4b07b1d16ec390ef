#pragma once
// A polyline drawn as a triangle strip: width and colour blend from start to end,
// an optional texture runs along it (stretched once or tiled every 1/textureScale.x
// world units), and textureOffset.x scrolls it, which is how the arms' pattern
// slides as they stretch. numCapVertices > 0 rounds both ends.
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/render/Renderer.h"

namespace eng {

enum class LineTextureMode { Stretch = 0, Tile = 1 };

class LineRenderer : public Renderer {
    GLOAM_COMPONENT_DERIVED(LineRenderer, Renderer)
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    SpritePath texture;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};
    int numCapVertices = 0;

    static void Reflect(TypeBuilder<LineRenderer>& t);

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int n) { positions.resize(static_cast<size_t>(std::max(0, n))); }
    void SetPosition(int index, Vec3 p);
    Vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vec3>& points) { positions = points; }
    void SetWidth(float w) { startWidth = endWidth = w; }
    void SetColor(Color c) { startColor = endColor = c; }

    // The points in world space.
    std::vector<Vec2> WorldPoints() const;
    void Draw(RenderContext& ctx) override;

    // Upper bounds that keep a damaged point list from flooding the rasteriser.
    static constexpr int kMaxPieces = 20000;
    static constexpr int kMaxCapVertices = 32;
};

}  // namespace eng

GLOAM_ENUM_NAMES(eng::LineTextureMode, {"Stretch", 0}, {"Tile", 1})
