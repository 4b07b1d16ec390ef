// The offscreen rasteriser on its own surface: which pixels a triangle covers,
// that neighbouring triangles never blend a shared edge twice, clipping, and copies.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/SoftRasterizer.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

struct Surface {
    SDL_Surface* s;
    Surface(int w, int h, uint32_t fill = kWhite) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) Px(x, y) = fill;
    }
    ~Surface() { SDL_FreeSurface(s); }
    uint32_t& Px(int x, int y) { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x]; }
};

SDL_Vertex V(float x, float y, SDL_Color c = {255, 0, 0, 255}, float u = 0, float v = 0) { return {{x, y}, c, {u, v}}; }

// Strictly inside, by an independent test at the pixel centre.
bool CentreInside(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, int x, int y, bool& onEdge) {
    double px = x + 0.5, py = y + 0.5;
    auto side = [&](const SDL_FPoint& p, const SDL_FPoint& q) {
        return (double(q.x) - p.x) * (py - p.y) - (double(q.y) - p.y) * (px - p.x);
    };
    double d0 = side(a, b), d1 = side(b, c), d2 = side(c, a);
    onEdge = std::fabs(d0) < 1e-3 || std::fabs(d1) < 1e-3 || std::fabs(d2) < 1e-3;
    return (d0 > 0 && d1 > 0 && d2 > 0) || (d0 < 0 && d1 < 0 && d2 < 0);
}

TEST(SoftRasterizer, CoversExactlyThePixelsWhoseCentresAreInside) {
    eng::Random::Seed(11);
    for (int trial = 0; trial < 40; ++trial) {
        Surface surf(40, 30);
        eng::SoftRasterizer r(surf.s);
        // Some corners off the surface, so clipping is part of every check.
        std::vector<SDL_Vertex> v = {V(eng::Random::Range(-10.0f, 50.0f), eng::Random::Range(-10.0f, 40.0f)),
                                     V(eng::Random::Range(-10.0f, 50.0f), eng::Random::Range(-10.0f, 40.0f)),
                                     V(eng::Random::Range(-10.0f, 50.0f), eng::Random::Range(-10.0f, 40.0f))};
        std::vector<int> idx = {0, 1, 2};
        r.DrawTriangles(nullptr, v.data(), 3, idx.data(), 3);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                bool onEdge = false;
                bool inside = CentreInside(v[0].position, v[1].position, v[2].position, x, y, onEdge);
                if (onEdge) continue;
                EXPECT_EQ(surf.Px(x, y) == 0xFFFF0000u, inside) << "trial " << trial << " pixel " << x << "," << y;
            }
    }
}

TEST(SoftRasterizer, TrianglesSharingAnEdgeBlendEachPixelOnce) {
    // Half-transparent black over white is 128 grey everywhere; a pixel on a shared
    // edge drawn twice would come out darker, one drawn by neither stays white.
    struct Case {
        const char* name;
        float angle, scale, dx, dy;
    } cases[] = {
        {"axis aligned on whole pixels", 0, 1, 0, 0},
        {"axis aligned on half pixels", 0, 1, 0.5f, 0.5f},
        {"turned 30 degrees", 30, 1, 0.25f, 0.1f},
        {"turned 45 degrees and scaled", 45, 1.3f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface surf(64, 64);
        eng::SoftRasterizer r(surf.s);
        // A 3x3 grid of quads, each two triangles, all meeting at shared edges.
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        float rad = c.angle * 3.14159265f / 180.0f, cs = std::cos(rad) * c.scale, sn = std::sin(rad) * c.scale;
        auto at = [&](float gx, float gy) {
            float x = (gx - 1.5f) * 10, y = (gy - 1.5f) * 10;
            return V(32 + c.dx + x * cs - y * sn, 32 + c.dy + x * sn + y * cs, SDL_Color{0, 0, 0, 128});
        };
        for (int gy = 0; gy < 3; ++gy)
            for (int gx = 0; gx < 3; ++gx) {
                int base = static_cast<int>(v.size());
                for (auto [px, py] : {std::pair{gx, gy}, {gx + 1, gy}, {gx + 1, gy + 1}, {gx, gy + 1}})
                    v.push_back(at(static_cast<float>(px), static_cast<float>(py)));
                for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
            }
        r.DrawTriangles(nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
        int grey = 0, other = 0;
        // Pixels well inside the grid (its outer border aside) must all be one grey.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                float px = x + 0.5f - 32 - c.dx, py = y + 0.5f - 32 - c.dy;
                float gx = (px * cs + py * sn) / (c.scale * c.scale), gy = (-px * sn + py * cs) / (c.scale * c.scale);
                if (std::fabs(gx) > 13 || std::fabs(gy) > 13) continue;
                uint32_t p = surf.Px(x, y);
                if ((p & 0xFF) == 127 || (p & 0xFF) == 128) ++grey;
                else ++other;
            }
        EXPECT_GT(grey, 300);
        EXPECT_EQ(other, 0);
    }
}

TEST(SoftRasterizer, TexturedTrianglesSampleTintAndInterpolate) {
    // A 2x1 texture: left texel opaque red, right texel half-transparent green.
    eng::RgbaImage img(2, 1);
    img.Set(0, 0, {255, 0, 0, 255});
    img.Set(1, 0, {0, 255, 0, 128});
    eng::SoftTexture tex = eng::SoftTexture::FromImage(img);
    Surface surf(20, 10);
    eng::SoftRasterizer r(surf.s);
    SDL_Color white{255, 255, 255, 255}, blueTint{0, 0, 255, 255};
    // Upper half: the texture as it is; lower half: tinted blue (red * blue = black).
    std::vector<SDL_Vertex> v = {V(0, 0, white, 0, 0),     V(20, 0, white, 1, 0),    V(20, 5, white, 1, 1),
                                 V(0, 5, white, 0, 1),     V(0, 5, blueTint, 0, 0),  V(20, 5, blueTint, 1, 0),
                                 V(20, 10, blueTint, 1, 1), V(0, 10, blueTint, 0, 1)};
    std::vector<int> idx = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    r.DrawTriangles(&tex, v.data(), 8, idx.data(), 12);
    EXPECT_EQ(surf.Px(2, 2), 0xFFFF0000u);
    // Half green over white: (127, 255, 127).
    uint32_t p = surf.Px(17, 2);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 255), 127, 2);
    EXPECT_EQ((p >> 8) & 255, 255u);
    EXPECT_EQ(surf.Px(2, 7), 0xFF000000u);

    // Vertex colours blend across the triangle: red at the left edge, blue at the right.
    Surface grad(40, 4);
    eng::SoftRasterizer g(grad.s);
    SDL_Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    std::vector<SDL_Vertex> gv = {V(0, 0, red), V(40, 0, blue), V(40, 4, blue), V(0, 4, red)};
    g.DrawTriangles(nullptr, gv.data(), 4, idx.data(), 6);
    EXPECT_GT((grad.Px(1, 2) >> 16) & 255, 240u);
    EXPECT_GT(grad.Px(38, 2) & 255, 240u);
    uint32_t mid = grad.Px(20, 2);
    EXPECT_NEAR(static_cast<int>((mid >> 16) & 255), 128, 12);
    EXPECT_NEAR(static_cast<int>(mid & 255), 128, 12);
}

TEST(SoftRasterizer, DamagedInputDrawsNothingAndNeverWritesOutside) {
    Surface surf(16, 16);
    eng::SoftRasterizer r(surf.s);
    float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<SDL_Vertex> v = {V(nan, 0), V(10, 10), V(0, 10), V(-inf, 0), V(inf, 5), V(3, inf),
                                 V(5, 5),   V(5, 5),   V(5, 5)};
    std::vector<int> idx = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 99, -1, 2, 3};
    r.DrawTriangles(nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_EQ(surf.Px(x, y), kWhite) << x << "," << y;

    // A huge triangle clips to the surface and fills all of it.
    std::vector<SDL_Vertex> big = {V(-1e6f, -1e6f), V(1e6f, -1e6f), V(0, 1e6f)};
    r.DrawTriangles(nullptr, big.data(), 3, idx.data() + 6, 3);  // indices 6,7,8 are out of range for 3 vertices
    EXPECT_EQ(surf.Px(8, 8), kWhite);
    std::vector<int> first = {0, 1, 2};
    r.DrawTriangles(nullptr, big.data(), 3, first.data(), 3);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(surf.Px(x, y), 0xFFFF0000u) << x << "," << y;
}

TEST(SoftRasterizer, BlitCopiesFlipsTintsAndClips) {
    // 3x2 texture, columns red, green, blue; bottom row half transparent.
    eng::RgbaImage img(3, 2);
    const eng::Rgba8 cols[3] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (int x = 0; x < 3; ++x) {
        img.Set(x, 0, cols[x]);
        img.Set(x, 1, {cols[x].r, cols[x].g, cols[x].b, 0});
    }
    eng::SoftTexture tex = eng::SoftTexture::FromImage(img);
    Surface surf(8, 4);
    eng::SoftRasterizer r(surf.s);
    r.Blit(tex, {0, 0, 3, 2}, 1, 1, SDL_FLIP_NONE, {255, 255, 255, 255});
    EXPECT_EQ(surf.Px(1, 1), 0xFFFF0000u);
    EXPECT_EQ(surf.Px(3, 1), 0xFF0000FFu);
    EXPECT_EQ(surf.Px(1, 2), kWhite) << "transparent texels leave the target alone";
    r.Blit(tex, {0, 0, 3, 1}, 4, 0, SDL_FLIP_HORIZONTAL, {255, 255, 255, 255});
    EXPECT_EQ(surf.Px(4, 0), 0xFF0000FFu);
    EXPECT_EQ(surf.Px(6, 0), 0xFFFF0000u);
    // Half alpha tint over white, and a placement mostly off the surface.
    r.Blit(tex, {0, 0, 3, 1}, -2, 3, SDL_FLIP_NONE, {255, 255, 255, 128});
    uint32_t p = surf.Px(0, 3);
    EXPECT_EQ(p & 255, 255u);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 255), 127, 2) << "blue column at half strength over white";
    EXPECT_EQ(surf.Px(1, 3), kWhite);
    r.Blit(tex, {0, 0, 3, 2}, 100, -100, SDL_FLIP_VERTICAL, {255, 255, 255, 255});
}

}  // namespace

// Turned sprites take a fast path inside the texture and a careful one at its rim;
// both must sample where the texture coordinates say, at any angle and in either
// direction along a row.
TEST(SoftRasterizer, TurnedTexturesSampleWhereTheirCoordinatesSayInsideAndAtTheRim) {
    // Red counts texels along u, green along v: 64 texels, 4 levels each.
    eng::RgbaImage img(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = &img.pixels[(static_cast<size_t>(y) * 64 + x) * 4];
            p[0] = static_cast<uint8_t>(x * 4 + 2), p[1] = static_cast<uint8_t>(y * 4 + 2), p[2] = 0, p[3] = 255;
        }
    eng::SoftTexture tex = eng::SoftTexture::FromImage(img);
    for (float angle : {0.3f, 1.2f, 2.5f, 4.0f, 5.6f}) {
        Surface surf(140, 140, 0xFF0000FFu);
        eng::SoftRasterizer r(surf.s);
        // A 90-pixel square turned about (70, 70); corner k carries texture corner k.
        const float c = std::cos(angle) * 45, s = std::sin(angle) * 45;
        SDL_Color white{255, 255, 255, 255};
        std::vector<SDL_Vertex> v = {V(70 - c + s, 70 - s - c, white, 0, 0), V(70 + c + s, 70 + s - c, white, 1, 0),
                                     V(70 + c - s, 70 + s + c, white, 1, 1), V(70 - c - s, 70 - s + c, white, 0, 1)};
        std::vector<int> idx = {0, 1, 2, 0, 2, 3};
        r.DrawTriangles(&tex, v.data(), 4, idx.data(), 6);
        int checked = 0;
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < 140; ++x) {
                // Texture coordinates of this pixel centre, by inverting the turn.
                double dx = x + 0.5 - 70, dy = y + 0.5 - 70;
                double lu = (dx * std::cos(angle) + dy * std::sin(angle)) / 90 + 0.5;
                double lv = (-dx * std::sin(angle) + dy * std::cos(angle)) / 90 + 0.5;
                if (lu < 0.01 || lu > 0.99 || lv < 0.01 || lv > 0.99) continue;
                // Bilinear between texel centres, clamped at the rim.
                double tu = std::clamp(lu * 64 - 0.5, 0.0, 63.0), tv = std::clamp(lv * 64 - 0.5, 0.0, 63.0);
                uint32_t px = surf.Px(x, y);
                double red = (px >> 16) & 255, green = (px >> 8) & 255;
                ASSERT_NEAR(red, tu * 4 + 2, 3.0) << "angle " << angle << " pixel " << x << "," << y;
                ASSERT_NEAR(green, tv * 4 + 2, 3.0) << "angle " << angle << " pixel " << x << "," << y;
                EXPECT_EQ(px & 255, 0u) << "background showing through at " << x << "," << y;
                ++checked;
            }
        EXPECT_GT(checked, 7000);
    }
}
