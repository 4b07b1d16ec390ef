/*
 * Turns triangles, lines, circles and rectangles into draws on an SDL target, with a camera
 * position and a pixels-per-unit factor tying world units to pixels. Lines and circles are built
 * as quads and go through DrawGeometry, which checks them, then either records them in the texture
 * cache's active DrawList or draws them at once. Drawing at once prefers the software rasteriser
 * and falls back to SDL. Both paths look for axis-aligned quads to send as rectangle copies, and
 * both keep the order of the triangles, since later ones blend over earlier ones.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/SoftRasterizer.h"
#include "engine/render/TextureCache.h"

namespace eng {

RenderContext::RenderContext(SDL_Renderer* renderer, TextureCache& textures, int width, int height,
                             Vec2 cameraPosition, float orthographicSize)
    : renderer_(renderer), textures_(textures), width_(width), height_(height), camera_(cameraPosition) {
    // The size is half the view's height in world units: 1080 pixels at size 5 give 1080 / 10 =
    // 108 pixels per unit. The floor keeps a zero or negative size from dividing by zero or
    // mirroring the picture.
    float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    ppu_ = static_cast<float>(height) / (2.0f * size);
}

Rect RenderContext::ViewRect() const {
    float halfW = width_ * 0.5f / ppu_, halfH = height_ * 0.5f / ppu_;
    return {camera_.x - halfW, camera_.y - halfH, 2 * halfW, 2 * halfH};
}

SDL_Color RenderContext::ToSdl(Color c) {
    // Clamped before scaling, so a channel above 1 or below 0 saturates instead of wrapping in the
    // byte; 0.5 becomes 127.5 and rounds to 128.
    auto b = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Tests the box around the vertices, not the triangles, so a shape whose box only grazes the view
// can still count as visible.
bool RenderContext::VerticesVisible(const SDL_Vertex* v, size_t n) const {
    if (n == 0) return false;
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (size_t i = 1; i < n; ++i) {
        minX = std::min(minX, v[i].position.x);
        maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y);
        maxY = std::max(maxY, v[i].position.y);
    }
    return PixelBoxVisible(minX, minY, maxX, maxY);
}

namespace {

// A quad (four vertices, triangles 0-1-2 and 0-2-3) whose edges and texture
// coordinates are axis-aligned and whose colour is uniform can be a plain copy.
// Six indices b, b+1, b+2, b, b+2, b+3: the two triangles of one quad of four vertices.
bool IsQuad(const int* t, int vertexCount) {
    // The range test covers all four corners, so a caller may read vertices b to b + 3 once this
    // returns true. The caller must supply six indices.
    int b = t[0];
    return b >= 0 && b + 3 < vertexCount && t[1] == b + 1 && t[2] == b + 2 && t[3] == b && t[4] == b + 2 &&
           t[5] == b + 3;
}

// Expects the corners in order round the quad, with edge 0-1 horizontal and 1-2 vertical; anything
// else is left to the triangle path. The outputs hold meaning only when this returns true, as
// `dst` may be written before a later test fails.
bool AsCopy(const SDL_Vertex* q, int texW, int texH, SDL_Rect& src, SDL_FRect& dst, SDL_RendererFlip& flip) {
    constexpr float e = 1e-3f;
    auto same = [](float a, float b) { return std::fabs(a - b) < e; };
    if (!same(q[0].position.y, q[1].position.y) || !same(q[1].position.x, q[2].position.x) ||
        !same(q[2].position.y, q[3].position.y) || !same(q[3].position.x, q[0].position.x))
        return false;
    if (!same(q[0].tex_coord.y, q[1].tex_coord.y) || !same(q[1].tex_coord.x, q[2].tex_coord.x) ||
        !same(q[2].tex_coord.y, q[3].tex_coord.y) || !same(q[3].tex_coord.x, q[0].tex_coord.x))
        return false;
    for (int i = 1; i < 4; ++i) {
        const SDL_Color &a = q[0].color, &b = q[i].color;
        if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) return false;
    }
    float x0 = q[0].position.x, x1 = q[1].position.x, y0 = q[0].position.y, y1 = q[2].position.y;
    float u0 = q[0].tex_coord.x, u1 = q[1].tex_coord.x, v0 = q[0].tex_coord.y, v1 = q[2].tex_coord.y;
    if (same(x0, x1) || same(y0, y1) || same(u0, u1) || same(v0, v1)) return false;
    dst = {std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
    // Texture coordinates become whole texels: 0.25 to 0.5 of a 64 wide texture is texels 16 to
    // 32, a source 16 wide. A span that rounds to nothing is refused below.
    int sx0 = static_cast<int>(std::lround(std::min(u0, u1) * texW));
    int sx1 = static_cast<int>(std::lround(std::max(u0, u1) * texW));
    int sy0 = static_cast<int>(std::lround(std::min(v0, v1) * texH));
    int sy1 = static_cast<int>(std::lround(std::max(v0, v1) * texH));
    if (sx1 <= sx0 || sy1 <= sy0) return false;
    src = {sx0, sy0, sx1 - sx0, sy1 - sy0};
    int f = SDL_FLIP_NONE;
    // A flip is needed only when position and texture run opposite ways: x from 100 to 40 with u
    // from 0 to 1 flips, while both reversed cancel out.
    if ((x1 > x0) != (u1 > u0)) f |= SDL_FLIP_HORIZONTAL;
    if ((y1 > y0) != (v1 > v0)) f |= SDL_FLIP_VERTICAL;
    flip = static_cast<SDL_RendererFlip>(f);
    return true;
}

}  // namespace

void RenderContext::DrawGeometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                                 const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty() || !renderer_) return;
    // NaN or huge coordinates (a node flung to infinity) would stall the software
    // rasteriser; such shapes are simply not drawn.
    for (const SDL_Vertex& v : vertices)
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y) || std::fabs(v.position.x) > 1e6f ||
            std::fabs(v.position.y) > 1e6f)
            return;
    int n = static_cast<int>(vertices.size());
    // One index out of range drops the whole shape, because the drawing code below reads vertices
    // by index without checking again.
    for (int i : indices)
        if (i < 0 || i >= n) return;
    ++drawCalls_;
    const int ni = static_cast<int>(indices.size());
    if (DrawList* list = textures_.Recording()) list->AddGeometry(DrawList::Kind::World, texture, vertices.data(), n, indices.data(), ni);
    else DrawGeometryNow(renderer_, textures_, texture, vertices.data(), n, indices.data(), ni);
}

// Needs input already checked as in DrawGeometry. The rasteriser takes the draw if there is one
// and the texture, if any, has pixels it can read; otherwise SDL draws it.
void RenderContext::DrawGeometryNow(SDL_Renderer* renderer, TextureCache& textures, SDL_Texture* texture,
                                    const SDL_Vertex* vertices, int n, const int* indices, int ni) {
    if (SoftRasterizer* soft = textures.Soft()) {
        const SoftTexture* pixels = texture ? textures.SoftPixels(texture) : nullptr;
        if (!texture || pixels) {
            DrawSoft(renderer, *soft, pixels, vertices, n, indices, ni);
            return;
        }
    }
    if (!texture) {
        SDL_RenderGeometry(renderer, nullptr, vertices, n, indices, ni);
        return;
    }
    // SDL's software renderer fills textured triangles pixel by pixel, about ten
    // times slower than its rectangle copy; most of what we draw is unrotated
    // rectangles, so those go out as copies. Order is kept: pending triangles are
    // flushed before each copy.
    int texW = 0, texH = 0;
    // If the query fails the sizes stay 0, so AsCopy refuses every quad and all goes out as
    // triangles.
    SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    // An opaque picture drawn at full alpha looks the same unblended, and costs less.
    bool unblended = textures.IsOpaque(texture);
    // Blend mode belongs to the texture, not the vertex, so a single vertex below 255 keeps
    // blending on for the whole call.
    for (int i = 0; unblended && i < n; ++i) unblended = vertices[i].color.a == 255;
    if (unblended) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    static thread_local std::vector<int> pending;
    pending.clear();
    auto flush = [&] {
        if (pending.empty()) return;
        SDL_RenderGeometry(renderer, texture, vertices, n, pending.data(), static_cast<int>(pending.size()));
        pending.clear();
    };
    int k = 0;
    for (; k + 6 <= ni; k += 6) {
        const int* t = &indices[k];
        int b = t[0];
        bool quadShape = IsQuad(t, n);
        SDL_Rect src;
        SDL_FRect dst;
        SDL_RendererFlip flip;
        // The shape test must come first: it guards the four vertices AsCopy reads.
        if (quadShape && AsCopy(&vertices[b], texW, texH, src, dst, flip)) {
            flush();
            const SDL_Color& c = vertices[b].color;
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            if (flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer, texture, &src, &dst);
            else SDL_RenderCopyExF(renderer, texture, &src, &dst, 0.0, nullptr, flip);
            // The tint stays on the texture after the copy, so it is reset to white for the next
            // draw that uses it.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        } else {
            pending.insert(pending.end(), t, t + 6);
        }
    }
    // Indices short of a full group of six: with 9, the loop takes 0 to 5 and the last three join
    // the pending triangles here.
    pending.insert(pending.end(), indices + k, indices + ni);
    flush();
    // Has to follow the last flush, or the remaining triangles would be drawn blended.
    if (unblended) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void RenderContext::DrawSoft(SDL_Renderer* renderer, SoftRasterizer& soft, const SoftTexture* texture,
                             const SDL_Vertex* vertices, int n, const int* indices, int ni) {
    // Whatever SDL still has queued (the clear, overlay rectangles, the UI) lands first.
    SDL_RenderFlush(renderer);
    if (!texture) {
        soft.DrawTriangles(nullptr, vertices, n, indices, ni);
        return;
    }
    // Quads that land on whole pixels at the texture's own size are plain copies.
    int k = 0, runStart = 0;
    // Draws the indices from runStart up to `end` in one call; an empty run draws nothing.
    auto flushRun = [&](int end) {
        if (end > runStart) soft.DrawTriangles(texture, vertices, n, indices + runStart, end - runStart);
    };
    for (; k + 6 <= ni; k += 6) {
        const int* t = &indices[k];
        int b = t[0];
        bool quadShape = IsQuad(t, n);
        SDL_Rect src;
        SDL_FRect dst;
        SDL_RendererFlip flip;
        // Skipping leaves runStart alone, so this quad stays in the current run of triangles.
        if (!quadShape || !AsCopy(&vertices[b], texture->width, texture->height, src, dst, flip)) continue;
        // A copy cannot resample, so position and size must match whole pixels within 0.001: x at
        // 40.0004 is copied to 40, x at 40.3 goes to the triangles.
        float rx = std::round(dst.x), ry = std::round(dst.y);
        bool exact = std::fabs(dst.x - rx) < 1e-3f && std::fabs(dst.y - ry) < 1e-3f &&
                     std::fabs(dst.w - static_cast<float>(src.w)) < 1e-3f &&
                     std::fabs(dst.h - static_cast<float>(src.h)) < 1e-3f;
        if (!exact) continue;
        // With three quads and only the second exact, this draws indices 0 to 5, the copy follows,
        // and the final flush draws 12 to 17.
        flushRun(k);
        soft.Blit(*texture, src, static_cast<int>(rx), static_cast<int>(ry), flip, vertices[b].color);
        runStart = k + 6;
    }
    flushRun(ni);
}

void RenderContext::DrawWorldLine(Vec2 a, Vec2 b, float pixelWidth, Color color) {
    SDL_FPoint pa = ToPixel(a), pb = ToPixel(b);
    float dx = pb.x - pa.x, dy = pb.y - pa.y;
    float len = std::sqrt(dx * dx + dy * dy);
    // Too short to have a direction; dividing by the length would blow up.
    if (len < 1e-4f) return;
    // Half the width along the line's normal, in pixels, so zoom does not thicken it: a horizontal
    // line of width 2 gets an offset of (0, 1), one pixel to each side.
    float nx = -dy / len * pixelWidth * 0.5f, ny = dx / len * pixelWidth * 0.5f;
    SDL_Color c = ToSdl(color);
    scratch_ = {{{pa.x + nx, pa.y + ny}, c, {0, 0}},
                {{pb.x + nx, pb.y + ny}, c, {0, 0}},
                {{pb.x - nx, pb.y - ny}, c, {0, 0}},
                {{pa.x - nx, pa.y - ny}, c, {0, 0}}};
    scratchQuad_ = {0, 1, 2, 0, 2, 3};
    DrawGeometry(nullptr, scratch_, scratchQuad_);
}

// Joins 32 chords of 11.25 degrees, the last ending back at the start. A chord strays from the
// true circle by about 0.5% of the radius, half a pixel at 100 pixels. Each chord is its own draw
// and counts as one.
void RenderContext::DrawWorldCircle(Vec2 center, float radius, float pixelWidth, Color color) {
    constexpr int kSegments = 32;
    Vec2 prev = center + Vec2{radius, 0};
    for (int i = 1; i <= kSegments; ++i) {
        float t = 2 * kPi * i / kSegments;
        Vec2 p = center + Vec2{std::cos(t) * radius, std::sin(t) * radius};
        DrawWorldLine(prev, p, pixelWidth, color);
        prev = p;
    }
}

// Takes target pixels, not world units, and skips the coordinate checks of DrawGeometry. Recorded
// or drawn at once, it counts as one draw.
void RenderContext::FillPixelRect(float x, float y, float w, float h, Color color) {
    if (!renderer_) return;
    SDL_FRect r{x, y, w, h};
    if (DrawList* list = textures_.Recording()) list->AddFill(&r, ToSdl(color), SDL_BLENDMODE_BLEND);
    else DrawList::ExecuteFill(renderer_, &r, ToSdl(color), SDL_BLENDMODE_BLEND);
    ++drawCalls_;
}

}  // namespace eng
