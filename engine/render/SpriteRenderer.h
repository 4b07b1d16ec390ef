#pragma once
// Draws one sprite with its node's world transform (position, rotation, scale,
// negative scale mirrors). Simple draws the picture at its own size; Sliced
// stretches the middle of a nine-slice picture (data-border) to `size`; Tiled
// repeats the picture over `size` (ground strips, walls).
#include "engine/core/EnumNames.h"
#include "engine/render/Renderer.h"

namespace eng {

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

class SpriteRenderer : public Renderer {
    GLOAM_COMPONENT_DERIVED(SpriteRenderer, Renderer)
public:
    SpritePath sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};  // world units, for Sliced and Tiled

    static void Reflect(TypeBuilder<SpriteRenderer>& t);

    void SetSprite(const std::string& path) { sprite.path = path; }
    // Size of the drawn picture in its node's units (before the node's scale):
    // the sprite's own size for Simple, `size` otherwise; zero without a sprite.
    Vec2 DrawnSize() const;
    // World-space bounds of what is drawn; empty without a sprite.
    Rect Bounds() const;

    void Draw(RenderContext& ctx) override;

private:
    // Corners of the drawn rectangle in node space, before flips: lower-left, upper-right.
    bool LocalRect(Vec2& lo, Vec2& hi) const;
};

}  // namespace eng

GLOAM_ENUM_NAMES(eng::SpriteDrawMode, {"Simple", 0}, {"Sliced", 1}, {"Tiled", 2})
