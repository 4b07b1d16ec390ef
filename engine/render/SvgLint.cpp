// The asset lint's check for pictures: every SVG must parse with the renderer the
// game draws it with, have a size, and put at least one visible pixel down.
#include <algorithm>

#include "engine/render/SvgSprite.h"
#include "engine/resources/Resources.h"

namespace eng {

namespace {

void LintSvg(ResourceLoadContext& ctx) {
    std::string why;
    std::unique_ptr<SvgSprite> sprite = SvgSprite::Load(ctx.file, &why);
    if (!sprite) {
        ctx.Error("", "", why.empty() ? "not a readable SVG picture" : why);
        return;
    }
    Vec2 size = sprite->SizeInUnits();
    if (!(size.x > 0) || !(size.y > 0)) {
        ctx.Error("", "size", "the picture has no width or height");
        return;
    }
    // A small raster is enough to tell an empty or broken drawing from a real one.
    float longest = std::max(sprite->WorldSize().x, sprite->WorldSize().y);
    RgbaImage img = sprite->Rasterize(longest > 0 ? 64.0f / longest : 1.0f);
    bool visible = false;
    for (size_t i = 3; i < img.pixels.size() && !visible; i += 4) visible = img.pixels[i] > 0;
    if (!visible) ctx.Error("", "", "the picture draws nothing (every pixel is transparent)");
}

}  // namespace

void RegisterSvgLint() { Resources::AddLintHook("svg picture", {".svg"}, {}, LintSvg); }

}  // namespace eng
