/*
 * Turns a sprite component into textured quads. Draw() asks for a texture that suits the on-screen
 * scale, gets the node-space rectangle from LocalRect(), fills a QuadBuilder according to the draw
 * mode and submits all quads in one DrawGeometry() call. DrawnSize() and Bounds() work from the
 * same LocalRect() corners. When the picture is missing or a size is zero, nothing is drawn and
 * the reported size is empty.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureCache.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(SpriteRenderer)

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size);
}

namespace {

// How many picture copies a tiled sprite may draw; a tiny sprite over a huge size
// would otherwise ask for millions of quads.
constexpr int kMaxTiles = 4096;

// Gathers quads into one vertex list and one index list, taking each corner through the flip, the
// world matrix and the pixel mapping in that order. The flip mirrors about the node's origin,
// where the pivot sits. The matrix and context are held by reference and must outlive the builder.
struct QuadBuilder {
    const Affine2& m;
    const RenderContext& ctx;
    SDL_Color color;
    float flipSx, flipSy;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;

    void Add(Vec2 lo, Vec2 hi, float u0, float v0, float u1, float v1) {
        // Node-space corners; v0 is the texture row at `lo.y` (the bottom edge).
        auto put = [&](Vec2 p, float u, float vv) {
            Vec2 w = m.Apply({p.x * flipSx, p.y * flipSy});
            SDL_FPoint px = ctx.ToPixel(w);
            v.push_back({px, color, {u, vv}});
        };
        // Indices are offset by the vertices already present, so the second quad uses 4, 5, 6, 4,
        // 6, 7.
        int base = static_cast<int>(v.size());
        put({lo.x, lo.y}, u0, v0);
        put({hi.x, lo.y}, u1, v0);
        put({hi.x, hi.y}, u1, v1);
        put({lo.x, hi.y}, u0, v1);
        for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(base + i);
    }
};

// An unrotated quad lands on whole pixels at exactly the texture's size, which the
// software renderer copies with its fast unscaled blit. Corners keep their texture
// coordinates, so flips survive.
void SnapToPixels(std::vector<SDL_Vertex>& v, int w, int h) {
    float minX = v[0].position.x, minY = v[0].position.y, maxX = minX, maxY = minY;
    for (const SDL_Vertex& p : v) {
        minX = std::min(minX, p.position.x);
        minY = std::min(minY, p.position.y);
        maxX = std::max(maxX, p.position.x);
        maxY = std::max(maxY, p.position.y);
    }
    float cx = (minX + maxX) * 0.5f, cy = (minY + maxY) * 0.5f;
    // Rounds around the centre, not each edge by itself, so the width stays exact: with w = 10, a
    // quad from 10.3 to 20.5 has its centre at 15.4 and lands on 10 to 20.
    float x0 = std::round(cx - w * 0.5f), y0 = std::round(cy - h * 0.5f);
    for (SDL_Vertex& p : v) {
        // The side is judged by position, since a flip or negative scale changes which corner is
        // on the left.
        p.position.x = p.position.x < cx ? x0 : x0 + w;
        p.position.y = p.position.y < cy ? y0 : y0 + h;
    }
}

}  // namespace

bool SpriteRenderer::LocalRect(Vec2& lo, Vec2& hi) const {
    const SvgSprite* s = SpriteLibrary::Find(sprite.path);
    if (!s) return false;
    Vec2 sz = drawMode == SpriteDrawMode::Simple ? s->WorldSize() : size;
    // Written as a negated comparison so that NaN is refused along with zero.
    if (!(std::fabs(sz.x) > 0) || !(std::fabs(sz.y) > 0)) return false;
    // The pivot is a fraction of the size and falls on the node's origin: pivot (0.5, 0) with size
    // 2 by 3 gives corners (-1, 0) and (1, 3).
    lo = {-s->Pivot().x * sz.x, -s->Pivot().y * sz.y};
    hi = lo + sz;
    return true;
}

Vec2 SpriteRenderer::DrawnSize() const {
    Vec2 lo, hi;
    return LocalRect(lo, hi) ? hi - lo : Vec2{};
}

Rect SpriteRenderer::Bounds() const {
    Vec2 lo, hi;
    if (!node() || !LocalRect(lo, hi)) return {};
    const Affine2& m = node()->WorldMatrix();
    // Under rotation any corner can be the outermost, so all four are transformed before taking
    // the extremes.
    Vec2 c[4] = {m.Apply(lo), m.Apply({hi.x, lo.y}), m.Apply(hi), m.Apply({lo.x, hi.y})};
    Vec2 mn = c[0], mx = c[0];
    for (Vec2 p : c) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (color.a <= 0.0f || sprite.empty()) return;
    const Affine2& m = node()->WorldMatrix();
    // Lengths of the transformed axes. They carry no sign, so a mirrored node still asks for a
    // positive raster size.
    float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
    if (!(sx > 1e-6f) || !(sy > 1e-6f) || !std::isfinite(sx) || !std::isfinite(sy)) return;
    const SvgSprite* svg = SpriteLibrary::Find(sprite.path);
    if (!svg) return;
    const SpriteTexture* tex = nullptr;
    int exactW = 0, exactH = 0;
    if (drawMode == SpriteDrawMode::Simple) {
        // Rasterise at the size the picture ends up on screen, so it stays crisp
        // when scaled up, small when scaled down, and copies without resampling.
        float w = svg->WorldSize().x * sx * ctx.PixelsPerUnit(), h = svg->WorldSize().y * sy * ctx.PixelsPerUnit();
        // Fails for NaN too, and bounds the values before they are cast to int.
        if (!(w < 1e5f && h < 1e5f)) return;
        exactW = std::max(1, static_cast<int>(std::lround(w)));
        exactH = std::max(1, static_cast<int>(std::lround(h)));
        tex = ctx.textures().SpriteSized(sprite.path, exactW, exactH);
    } else {
        // Under uneven scale the larger factor is used, so the axis that is stretched more still
        // has enough pixels.
        tex = ctx.textures().Sprite(sprite.path, ctx.PixelsPerUnit() * std::max(sx, sy));
    }
    if (!tex) return;
    Vec2 lo, hi;
    if (!LocalRect(lo, hi)) return;

    QuadBuilder q{m, ctx, RenderContext::ToSdl(color), flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, {}, {}};
    Vec2 pic = tex->worldSize;
    if (drawMode == SpriteDrawMode::Simple) {
        // Texture rows run downwards while node space runs upwards, so the bottom edge takes v =
        // 1.
        q.Add(lo, hi, 0, 1, 1, 0);
        // Only without rotation or shear; a turned quad would be flattened onto its upright centre
        // box.
        if (std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f) SnapToPixels(q.v, exactW, exactH);
    } else if (drawMode == SpriteDrawMode::Sliced) {
        Vec2 sz = hi - lo;
        // Borders in world units, shrunk evenly when the rect is smaller than both.
        float bl = tex->border[0] / SvgSprite::kUnitsPerWorldUnit, bt = tex->border[1] / SvgSprite::kUnitsPerWorldUnit;
        float br = tex->border[2] / SvgSprite::kUnitsPerWorldUnit, bb = tex->border[3] / SvgSprite::kUnitsPerWorldUnit;
        // Borders of 3 and 3 on a width of 4 give a factor of 4/6, so each becomes 2 and the
        // middle column vanishes.
        float fx = (bl + br) > sz.x ? sz.x / (bl + br) : 1.0f;
        float fy = (bt + bb) > sz.y ? sz.y / (bt + bb) : 1.0f;
        float xs[4] = {lo.x, lo.x + bl * fx, hi.x - br * fx, hi.x};
        float ys[4] = {lo.y, lo.y + bb * fy, hi.y - bt * fy, hi.y};
        // Texture cuts use the full borders, not the shrunk ones, so a squeezed corner still shows
        // its whole artwork.
        float us[4] = {0, bl / pic.x, 1 - br / pic.x, 1};
        float vs[4] = {1, 1 - bb / pic.y, bt / pic.y, 0};
        // Up to nine quads. A zero border or a vanished middle leaves a cell without area, which
        // is skipped.
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                    q.Add({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, us[i], vs[j], us[i + 1], vs[j + 1]);
    } else {
        Vec2 sz = hi - lo;
        // The small subtraction stops float error from adding a sliver tile when the size is a
        // whole number of pictures.
        int nx = static_cast<int>(std::ceil(sz.x / pic.x - 1e-4f));
        int ny = static_cast<int>(std::ceil(sz.y / pic.y - 1e-4f));
        if (nx < 1 || ny < 1 || static_cast<long long>(nx) * ny > kMaxTiles) {
            q.Add(lo, hi, 0, 1, 1, 0);  // too many tiles: stretch once instead
        } else {
            for (int j = 0; j < ny; ++j)
                for (int i = 0; i < nx; ++i) {
                    Vec2 a{lo.x + i * pic.x, lo.y + j * pic.y};
                    // The last column and row are cut at `hi` and sample only that share of the
                    // picture: a width of 2.5 over a picture of 1 makes three tiles, the third 0.5
                    // wide with u ending at 0.5. Rows start at the bottom, so a cut tile keeps the
                    // picture's lower part.
                    Vec2 b{std::min(hi.x, a.x + pic.x), std::min(hi.y, a.y + pic.y)};
                    q.Add(a, b, 0, 1, (b.x - a.x) / pic.x, 1 - (b.y - a.y) / pic.y);
                }
        }
    }
    if (!ctx.VerticesVisible(q.v.data(), q.v.size())) return;
    ctx.DrawGeometry(tex->texture, q.v, q.idx);
}

}  // namespace eng
