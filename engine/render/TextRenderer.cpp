/*
 * Draws a string as one textured quad placed by the node's world matrix. Draw works out how many
 * pixels high the text will appear, fetches a picture of that size from the texture cache, then
 * converts the picture's size back to local units to place the corners. Empty, fully transparent
 * or tiny text returns before a texture is asked for.
 */
#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/RenderContext.h"
#include "engine/render/TextureCache.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(TextRenderer)

void TextRenderer::Reflect(TypeBuilder<TextRenderer>& t) {
    t.Field("text", &TextRenderer::text)
        .Field("fontSize", &TextRenderer::fontSize)
        .Field("color", &TextRenderer::color)
        .Field("alignment", &TextRenderer::alignment)
        .Field("maxWidth", &TextRenderer::maxWidth)
        .Field("font", &TextRenderer::font);
}

void TextRenderer::Draw(RenderContext& ctx) {
    // Written as a negation so that a NaN fontSize is rejected too.
    if (text.empty() || color.a <= 0 || !(fontSize > 0)) return;
    const Affine2& m = node()->WorldMatrix();
    float scale = std::sqrt(m.c * m.c + m.d * m.d);
    // With fontSize 0.5, scale 2 and 100 pixels per unit this gives 100 pixels.
    int pixelSize = static_cast<int>(std::lround(fontSize * scale * ctx.PixelsPerUnit()));
    if (pixelSize < 3) return;  // unreadable; not worth a texture
    pixelSize = std::min(pixelSize, 256);
    const SpriteTexture* tex = ctx.textures().Text(text, pixelSize, font);
    if (!tex) return;
    // Text pictures are made at the pixel size they are drawn at: world size = pixels / ppu.
    float unitsPerPixel = fontSize / static_cast<float>(pixelSize);
    // Since the capped pixelSize is the divisor, text above 256 pixels keeps its world size and is
    // merely magnified.
    float w = tex->width * unitsPerPixel, h = tex->height * unitsPerPixel;
    if (maxWidth > 0 && w > maxWidth) {
        h *= maxWidth / w;
        w = maxWidth;
    }
    float x0 = alignment == TextAnchor::Center ? -w * 0.5f : alignment == TextAnchor::Left ? 0.0f : -w;
    float y0 = -h * 0.5f;
    SDL_Color c = RenderContext::ToSdl(color);
    // The low-y corners take v = 1, the picture's last row, because picture rows run downwards.
    std::vector<SDL_Vertex> v = {{ctx.ToPixel(m.Apply({x0, y0})), c, {0, 1}},
                                 {ctx.ToPixel(m.Apply({x0 + w, y0})), c, {1, 1}},
                                 {ctx.ToPixel(m.Apply({x0 + w, y0 + h})), c, {1, 0}},
                                 {ctx.ToPixel(m.Apply({x0, y0 + h})), c, {0, 0}}};
    if (!ctx.VerticesVisible(v.data(), v.size())) return;
    ctx.DrawGeometry(tex->texture, v, {0, 1, 2, 0, 2, 3});
}

}  // namespace eng
