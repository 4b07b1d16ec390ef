/*
 * Turns a list of points into one textured triangle mesh in pixel coordinates. Draw takes the
 * points from WorldPoints, measures the running length along them, and derives width, colour and
 * texture position from that length. Segments become quads, optional caps become fans, and the
 * whole mesh goes out in a single draw call. Nothing is cached here between draws, so a changed
 * field shows the next time Draw runs.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureCache.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(LineRenderer)

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
    t.Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("texture", &LineRenderer::texture)
        .Field("textureMode", &LineRenderer::textureMode)
        .Field("textureScale", &LineRenderer::textureScale)
        .Field("textureOffset", &LineRenderer::textureOffset)
        .Field("numCapVertices", &LineRenderer::numCapVertices);
}

// An index out of range is ignored here, and GetPosition answers it with a zero vector; neither
// grows the list.
void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec3{};
}

std::vector<Vec2> LineRenderer::WorldPoints() const {
    std::vector<Vec2> out;
    out.reserve(positions.size());
    // z is dropped. Without a node the points are taken as world points, whatever useWorldSpace
    // says.
    for (const Vec3& p : positions) out.push_back(useWorldSpace || !node() ? p.xy() : node()->TransformPoint(p.xy()));
    return out;
}

void LineRenderer::Draw(RenderContext& ctx) {
    if (startColor.a <= 0 && endColor.a <= 0) return;
    std::vector<Vec2> pts;
    {
        // Repeated points have no direction; drop them.
        std::vector<Vec2> raw = WorldPoints();
        for (Vec2 p : raw)
            if (pts.empty() || (p - pts.back()).SqrLength() > 1e-12f) pts.push_back(p);
    }
    if (pts.size() < 2) return;
    size_t n = pts.size();
    std::vector<float> dist(n, 0.0f);
    for (size_t i = 1; i < n; ++i) dist[i] = dist[i - 1] + Vec2::Distance(pts[i], pts[i - 1]);
    float total = dist.back();
    // Written as a negation so that NaN is rejected too; the lambdas below divide by total.
    if (!(total > 0) || !std::isfinite(total)) return;

    auto widthAt = [&](float d) { return Mathf::LerpUnclamped(startWidth, endWidth, d / total); };
    auto colorAt = [&](float d) { return RenderContext::ToSdl(Color::Lerp(startColor, endColor, d / total)); };

    // Left and right edge of the strip at every point, mitred at the joints (the
    // mitre is capped so sharp turns do not spike).
    std::vector<Vec2> left(n), right(n);
    for (size_t i = 0; i < n; ++i) {
        // The first point has no incoming segment and the last no outgoing one; each uses its only
        // direction for both, so the ends are cut square.
        Vec2 dirIn = i > 0 ? (pts[i] - pts[i - 1]).Normalized() : (pts[1] - pts[0]).Normalized();
        Vec2 dirOut = i + 1 < n ? (pts[i + 1] - pts[i]).Normalized() : dirIn;
        Vec2 nIn{-dirIn.y, dirIn.x}, nOut{-dirOut.y, dirOut.x};
        Vec2 miter = (nIn + nOut).Normalized();
        // On a full reversal the two normals cancel out, so the incoming one is used.
        if (miter.SqrLength() < 1e-6f) miter = nIn;
        // Dividing by the cosine of half the turn keeps the strip's width constant through the
        // joint. A 90 degree turn gives 0.707, so a half width of 0.05 becomes about 0.071. The
        // floor of 0.25 caps the offset at four times the half width.
        float cosHalf = std::max(0.25f, Vec2::Dot(miter, nIn));
        Vec2 off = miter * (widthAt(dist[i]) * 0.5f / cosHalf);
        left[i] = pts[i] + off;
        right[i] = pts[i] - off;
    }

    const SpriteTexture* tex = nullptr;
    if (!texture.empty()) {
        // The picture's height spans the line's width, so rasterise it at that height.
        if (const SvgSprite* s = SpriteLibrary::Find(texture.path)) {
            float maxW = std::max(std::fabs(startWidth), std::fabs(endWidth));
            float ppu = ctx.PixelsPerUnit() * std::max(0.01f, maxW) / std::max(0.01f, s->WorldSize().y);
            tex = ctx.textures().Sprite(texture.path, ppu);
        }
    }
    SDL_Texture* sdlTex = tex ? tex->texture : ctx.textures().White();

    // u along the line: tiled per world unit, or once over the whole length; the
    // texture cannot wrap in SDL, so the strip is cut wherever u crosses a whole number.
    float scaleU = textureScale.x;
    auto uAt = [&](float d) {
        // With a scale of 2, Tile gives u = 6 at 3 units along; Stretch gives u = 1 halfway along
        // a line of any length.
        return (textureMode == LineTextureMode::Tile ? d * scaleU : d / total * scaleU) + textureOffset.x;
    };
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    int pieces = 0;
    auto emit = [&](Vec2 l0, Vec2 r0, Vec2 l1, Vec2 r1, float u0, float u1, SDL_Color c0, SDL_Color c1) {
        int base = static_cast<int>(v.size());
        v.push_back({ctx.ToPixel(l0), c0, {u0, 0}});
        v.push_back({ctx.ToPixel(r0), c0, {u0, 1}});
        v.push_back({ctx.ToPixel(r1), c1, {u1, 1}});
        v.push_back({ctx.ToPixel(l1), c1, {u1, 0}});
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
        ++pieces;
    };
    // With no pattern to repeat, each segment needs just one quad, and u stays at the middle
    // column.
    bool plain = sdlTex == ctx.textures().White() || !std::isfinite(scaleU) || scaleU == 0;
    for (size_t i = 0; i + 1 < n && pieces < kMaxPieces; ++i) {
        float d0 = dist[i], d1 = dist[i + 1];
        if (plain) {
            emit(left[i], right[i], left[i + 1], right[i + 1], 0.5f, 0.5f, colorAt(d0), colorAt(d1));
            continue;
        }
        float ua = uAt(d0), ub = uAt(d1);
        // Cut points (fractions along this segment) at every whole u in between.
        std::vector<float> ts{0.0f};
        float lo = std::min(ua, ub), hi = std::max(ua, ub);
        // A span too long for the piece limit, or one that is NaN, is left uncut.
        if (hi - lo > 1e-6f && hi - lo < static_cast<float>(kMaxPieces)) {
            // From ua = 0.4 to ub = 2.4 the cuts fall at 0.3 and 0.8 of the segment. When u runs
            // backwards the fractions come out in descending order, hence the sort.
            for (float k = std::floor(lo) + 1; k < hi; k += 1) ts.push_back((k - ua) / (ub - ua));
            std::sort(ts.begin(), ts.end());
        }
        ts.push_back(1.0f);
        for (size_t k = 0; k + 1 < ts.size() && pieces < kMaxPieces; ++k) {
            float tS = ts[k], tE = ts[k + 1];
            if (tE - tS < 1e-7f) continue;
            float uS = Mathf::LerpUnclamped(ua, ub, tS), uE = Mathf::LerpUnclamped(ua, ub, tE);
            // The whole part comes from the middle of the piece because its ends may lie on whole
            // numbers. A piece from 1 to 2 has cell 1 and maps to 0..1; flooring each end by
            // itself would turn the 2 into 0.
            float cell = std::floor((uS + uE) * 0.5f);
            float dS = Mathf::LerpUnclamped(d0, d1, tS), dE = Mathf::LerpUnclamped(d0, d1, tE);
            emit(Vec2::Lerp(left[i], left[i + 1], tS), Vec2::Lerp(right[i], right[i + 1], tS),
                 Vec2::Lerp(left[i], left[i + 1], tE), Vec2::Lerp(right[i], right[i + 1], tE),
                 Mathf::Clamp01(uS - cell), Mathf::Clamp01(uE - cell), colorAt(dS), colorAt(dE));
        }
    }

    // Round caps: a fan of triangles around each end, textured from the end's column.
    int caps = std::min(numCapVertices, kMaxCapVertices);
    // A count of n gives n + 2 rim points and n + 1 triangles; with n = 1 the rim is one edge, the
    // tip and the other edge. Zero or less leaves the ends square.
    if (caps > 0) {
        // `flip`: the start cap turns the other way, so its first vertex is on the right edge.
        auto cap = [&](Vec2 center, Vec2 dir, float w, float u, SDL_Color c, bool flip) {
            Vec2 nrm{-dir.y, dir.x};
            float r = std::fabs(w) * 0.5f;
            float uu = plain ? 0.5f : Mathf::Clamp01(u - std::floor(u));
            int base = static_cast<int>(v.size());
            v.push_back({ctx.ToPixel(center), c, {uu, 0.5f}});
            for (int k = 0; k <= caps + 1; ++k) {
                float a = kPi * k / (caps + 1);  // from the left edge round to the right edge
                Vec2 p = center + nrm * (std::cos(a) * r) + dir * (std::sin(a) * r);
                // Keeps the texture's v continuous with the strip, where the left edge is 0 and
                // the right edge 1. The end cap starts at 0.5 - 0.5 = 0 on the left, the start cap
                // at 0.5 + 0.5 = 1 on the right.
                v.push_back({ctx.ToPixel(p), c, {uu, 0.5f + (flip ? 0.5f : -0.5f) * std::cos(a)}});
            }
            for (int k = 0; k <= caps; ++k) {
                idx.push_back(base);
                idx.push_back(base + 1 + k);
                idx.push_back(base + 2 + k);
            }
        };
        cap(pts[0], (pts[0] - pts[1]).Normalized(), startWidth, uAt(0), colorAt(0), true);
        cap(pts[n - 1], (pts[n - 1] - pts[n - 2]).Normalized(), endWidth, uAt(total), colorAt(total), false);
    }
    if (!ctx.VerticesVisible(v.data(), v.size())) return;
    ctx.DrawGeometry(sdlTex, v, idx);
}

}  // namespace eng
