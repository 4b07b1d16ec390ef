#include "engine/render/SoftRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RgbaImage.h"

namespace eng {

namespace {

// c * m / 255, rounded, for bytes.
inline uint32_t Mul255(uint32_t c, uint32_t m) {
    uint32_t t = c * m + 128;
    return (t + (t >> 8)) >> 8;
}

inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }

// Premultiplied `src` over `dst`. Two channels per multiply: red and blue in one
// 32-bit word, alpha and green in another.
// Branch-free: sprite edges mix every alpha, and a mispredicted branch costs more
// than the arithmetic (which is exact for alpha 0 and 255).
inline uint32_t Over(uint32_t src, uint32_t dst) {
    uint32_t inv = 255 - (src >> 24);
    uint32_t rb = (dst & 0x00FF00FFu) * inv + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((dst >> 8) & 0x00FF00FFu) * inv + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return src + (rb | ag);
}

// Linear blend of two premultiplied colours, w in 0..256.
inline uint32_t Lerp(uint32_t p, uint32_t q, uint32_t w) {
    uint32_t iw = 256 - w;
    uint32_t rb = (((p & 0x00FF00FFu) * iw + (q & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    uint32_t ag = (((p >> 8) & 0x00FF00FFu) * iw + ((q >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
}

// Nearest texel, clamped to the edge; fu and fv are in texels. Sprites are
// rasterised at the size they are drawn, so a texel is about a pixel.
inline uint32_t SampleNearest(const SoftTexture& t, float fu, float fv) {
    int x = static_cast<int>(std::clamp(fu, 0.0f, static_cast<float>(t.width - 1)));
    int y = static_cast<int>(std::clamp(fv, 0.0f, static_cast<float>(t.height - 1)));
    return t.argb[static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)];
}

// Bilinear, clamped to the edge: a turned sprite keeps its soft outline.
inline uint32_t SampleLinear(const SoftTexture& t, float fu, float fv) {
    // Shifted to be positive, so truncation is floor (std::floor is a library call
    // without SSE4.1).
    float fx = std::clamp(fu - 0.5f, -1.0f, static_cast<float>(t.width)) + 1.0f;
    float fy = std::clamp(fv - 0.5f, -1.0f, static_cast<float>(t.height)) + 1.0f;
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    uint32_t wx = static_cast<uint32_t>((fx - static_cast<float>(ix)) * 256.0f);
    uint32_t wy = static_cast<uint32_t>((fy - static_cast<float>(iy)) * 256.0f);
    int x0 = std::clamp(ix - 1, 0, t.width - 1), x1 = std::clamp(ix, 0, t.width - 1);
    int y0 = std::clamp(iy - 1, 0, t.height - 1), y1 = std::clamp(iy, 0, t.height - 1);
    const uint32_t* r0 = &t.argb[static_cast<size_t>(y0) * static_cast<size_t>(t.width)];
    const uint32_t* r1 = &t.argb[static_cast<size_t>(y1) * static_cast<size_t>(t.width)];
    return Lerp(Lerp(r0[x0], r0[x1], wx), Lerp(r1[x0], r1[x1], wx), wy);
}

// Textures at least this big (in pixels) are filtered; below it (particles, thin
// arm strips) the steps are too small to see and the time is better kept.
constexpr int kFilterFromPixels = 32 * 32;

// Tint factors of a straight colour, for premultiplied texels.
struct Tint {
    uint32_t r = 255, g = 255, b = 255, a = 255;
    bool identity = true;
    static Tint Of(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
        Tint t{Mul255(r, a), Mul255(g, a), Mul255(b, a), a, false};
        t.identity = r == 255 && g == 255 && b == 255 && a == 255;
        return t;
    }
    uint32_t Apply(uint32_t p) const {
        if (identity) return p;
        return Pack(Mul255(p >> 24, a), Mul255((p >> 16) & 255, r), Mul255((p >> 8) & 255, g), Mul255(p & 255, b));
    }
    // The tint itself as a premultiplied colour (untextured fills).
    uint32_t Solid() const { return Pack(a, r, g, b); }
};

struct Edge {
    double A, B, C;  // inside where A*x + B*y + C > 0 (ties: see Includes)
    static Edge Through(SDL_FPoint p, SDL_FPoint q) {
        double px = p.x, py = p.y, qx = q.x, qy = q.y;
        return {py - qy, qx - px, px * qy - py * qx};
    }
    double At(double x, double y) const { return A * x + B * y + C; }
    void Flip() { A = -A, B = -B, C = -C; }
};

// The pixels of one row of a triangle, specialised by what they need, since this
// is where the software renderer spends its time. Texture coordinates are linear
// along the row, so the stretch of it that samples well inside the texture can be
// found up front; it runs without clamping, in 16.16 fixed point, and only the few
// pixels at the sprite's rim take the careful path.

// The steps k in [0, n) with lo <= c + dc * k < hi, narrowed by one at each end so
// float rounding can never step outside.
inline void InsideSteps(float c, float dc, float lo, float hi, int n, int& first, int& last) {
    int a = 0, b = n;
    if (dc == 0) {
        if (!(c >= lo && c < hi)) b = 0;
    } else {
        double k1 = (lo - c) / static_cast<double>(dc), k2 = (hi - c) / static_cast<double>(dc);
        double ka = dc > 0 ? std::ceil(k1) + 1 : std::floor(k2) + 2;
        double kb = dc > 0 ? std::ceil(k2) - 1 : std::floor(k1);
        a = static_cast<int>(std::clamp(ka, 0.0, static_cast<double>(n)));
        b = static_cast<int>(std::clamp(kb, 0.0, static_cast<double>(n)));
    }
    first = std::max(first, a);
    last = std::min(last, b);
}

// The steps of a row whose (u, v) stay at least `margin` texels inside the texture:
// [first, last), possibly empty.
struct Stretch {
    int first, last;
};
inline Stretch InsideStretch(const SoftTexture& t, float u, float v, float du, float dv, int n, float margin) {
    Stretch s{0, n};
    InsideSteps(u, du, margin, static_cast<float>(t.width) - margin, n, s.first, s.last);
    InsideSteps(v, dv, margin, static_cast<float>(t.height) - margin, n, s.first, s.last);
    if (s.last < s.first) s.last = s.first;
    return s;
}

// The span functions below work out a row's steps as a whole row would, then write
// only steps [k0, k1): a clipped row has the pixels of the unclipped one.
template <bool kTint>
void FilteredSpan(uint32_t* row, int xs, int xe, int k0, int k1, const SoftTexture& t, float u, float v, float du,
                  float dv, const Tint& tint) {
    int n = xe - xs;
    if (n <= 0 || k0 >= k1) return;
    // Texel centres sit at +0.5; the fast stretch needs both neighbours of every sample.
    const auto [first, last] = InsideStretch(t, u, v, du, dv, n, 0.5f);
    auto careful = [&](int from, int to) {
        for (int k = std::max(from, k0); k < std::min(to, k1); ++k) {
            float fu = u + du * static_cast<float>(k), fv = v + dv * static_cast<float>(k);
            uint32_t p = SampleLinear(t, fu, fv);
            if (p == 0) continue;
            row[xs + k] = Over(kTint ? tint.Apply(p) : p, row[xs + k]);
        }
    };
    careful(0, first);
    {
        float u0 = u + du * static_cast<float>(first) - 0.5f, v0 = v + dv * static_cast<float>(first) - 0.5f;
        auto fu = static_cast<int32_t>(u0 * 65536.0f), fv = static_cast<int32_t>(v0 * 65536.0f);
        const auto dfu = static_cast<int32_t>(du * 65536.0f), dfv = static_cast<int32_t>(dv * 65536.0f);
        const size_t w = static_cast<size_t>(t.width);
        const uint32_t* tex = t.argb.data();
        const int maxX = t.width - 2, maxY = t.height - 2;
        // Stepped to the first step written as the additions would have stepped it.
        const int start = std::max(first, k0), end = std::min(last, k1);
        if (start > first) {
            fu = static_cast<int32_t>(static_cast<uint32_t>(fu) + static_cast<uint32_t>(dfu) * static_cast<uint32_t>(start - first));
            fv = static_cast<int32_t>(static_cast<uint32_t>(fv) + static_cast<uint32_t>(dfv) * static_cast<uint32_t>(start - first));
        }
        for (int k = start; k < end; ++k, fu += dfu, fv += dfv) {
            // The index is clamped anyway (cheap), in case the steps creep.
            int ix = std::clamp(fu >> 16, 0, maxX), iy = std::clamp(fv >> 16, 0, maxY);
            const uint32_t* r0 = tex + static_cast<size_t>(iy) * w + static_cast<size_t>(ix);
            const uint32_t* r1 = r0 + w;
            if ((r0[0] | r0[1] | r1[0] | r1[1]) == 0) continue;  // clear texels leave the pixel alone
            uint32_t wx = static_cast<uint32_t>(fu >> 8) & 255u, wy = static_cast<uint32_t>(fv >> 8) & 255u;
            uint32_t p = Lerp(Lerp(r0[0], r0[1], wx), Lerp(r1[0], r1[1], wx), wy);
            row[xs + k] = Over(kTint ? tint.Apply(p) : p, row[xs + k]);
        }
    }
    careful(last, n);
}

template <bool kTint>
void NearestSpan(uint32_t* row, int xs, int xe, int k0, int k1, const SoftTexture& t, float u, float v, float du,
                 float dv, const Tint& tint) {
    int n = xe - xs;
    if (n <= 0) return;
    const auto [first, last] = InsideStretch(t, u, v, du, dv, n, 0.0f);
    const size_t w = static_cast<size_t>(t.width);
    const uint32_t* tex = t.argb.data();
    const int maxX = t.width - 1, maxY = t.height - 1;
    for (int k = std::max(0, k0); k < std::min(n, k1); ++k) {
        float fu = u + du * static_cast<float>(k), fv = v + dv * static_cast<float>(k);
        uint32_t p = k >= first && k < last ? tex[static_cast<size_t>(std::min(static_cast<int>(fv), maxY)) * w +
                                                  static_cast<size_t>(std::min(static_cast<int>(fu), maxX))]
                                            : SampleNearest(t, fu, fv);
        if (p == 0) continue;
        row[xs + k] = Over(kTint ? tint.Apply(p) : p, row[xs + k]);
    }
}

// Colours that vary across the triangle (gradients, fades): rare, kept simple.
void VaryingSpan(uint32_t* row, int xs, int xe, int k0, int k1, const SoftTexture* tex, bool filter, float u,
                 float v, float du, float dv, float* col, const float* dcol) {
    auto byte = [](float f) { return static_cast<uint32_t>(std::clamp(f + 0.5f, 0.0f, 255.0f)); };
    for (int x = xs; x < xe; ++x) {
        Tint tint = Tint::Of(byte(col[0]), byte(col[1]), byte(col[2]), byte(col[3]));
        for (int i = 0; i < 4; ++i) col[i] += dcol[i];
        if (x - xs < k0 || x - xs >= k1) {  // outside the clip: stepped, not drawn
            u += du;
            v += dv;
            continue;
        }
        uint32_t src = !tex     ? tint.Solid()
                       : filter ? tint.Apply(SampleLinear(*tex, u, v))
                                : tint.Apply(SampleNearest(*tex, u, v));
        row[x] = Over(src, row[x]);
        u += du;
        v += dv;
    }
}

}  // namespace

SoftTexture SoftTexture::FromImage(const RgbaImage& img) {
    SoftTexture t;
    t.width = img.width;
    t.height = img.height;
    t.argb.resize(static_cast<size_t>(img.width) * img.height);
    t.opaqueRows.assign(static_cast<size_t>(std::max(0, img.height)), 1);
    for (size_t i = 0; i < t.argb.size(); ++i) {
        const uint8_t* p = &img.pixels[i * 4];
        uint32_t a = p[3];
        if (a != 255) t.opaqueRows[i / static_cast<size_t>(img.width)] = 0;
        t.argb[i] = Pack(a, Mul255(p[0], a), Mul255(p[1], a), Mul255(p[2], a));
    }
    return t;
}

SoftRasterizer::~SoftRasterizer() {
    if (view_) SDL_FreeSurface(view_);
}

void SoftRasterizer::SetViewport(const SDL_Rect* rect) {
    if (view_) SDL_FreeSurface(view_);
    view_ = nullptr;
    target_ = base_;
    if (!rect || !base_) return;
    SDL_Rect r = *rect;
    int x1 = std::min(base_->w, r.x + r.w), y1 = std::min(base_->h, r.y + r.h);
    r.x = std::max(0, r.x);
    r.y = std::max(0, r.y);
    if (x1 <= r.x || y1 <= r.y) return;
    if (r.x == 0 && r.y == 0 && x1 == base_->w && y1 == base_->h) return;
    auto* pixels = static_cast<uint8_t*>(base_->pixels) + static_cast<size_t>(r.y) * base_->pitch + static_cast<size_t>(r.x) * 4;
    view_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels, x1 - r.x, y1 - r.y, 32, base_->pitch, base_->format->format);
    if (view_) target_ = view_;
}

void SoftRasterizer::SetClip(const SDL_Rect* rect) {
    clipped_ = rect != nullptr;
    if (rect) clip_ = *rect;
}

void SoftRasterizer::DrawTriangles(const SoftTexture* texture, const SDL_Vertex* v, int n, const int* idx, int ni) {
    if (!target_ || !v || !idx) return;
    if (texture && (texture->width <= 0 || texture->height <= 0 || texture->argb.empty())) return;
    for (int k = 0; k + 3 <= ni; k += 3) {
        int a = idx[k], b = idx[k + 1], c = idx[k + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        Triangle(texture, v[a], v[b], v[c]);
    }
}

void SoftRasterizer::Triangle(const SoftTexture* tex, const SDL_Vertex& v0, const SDL_Vertex& v1,
                              const SDL_Vertex& v2) {
    // Edge i lies opposite vertex i; inside is where all three are positive.
    Edge e[3] = {Edge::Through(v1.position, v2.position), Edge::Through(v2.position, v0.position),
                 Edge::Through(v0.position, v1.position)};
    double area2 = e[0].At(v0.position.x, v0.position.y);
    if (!(std::fabs(area2) > 1e-9) || !std::isfinite(area2)) return;
    if (area2 < 0) {
        for (Edge& ed : e) ed.Flip();
        area2 = -area2;
    }
    const int W = target_->w, H = target_->h;
    double minY = std::min({v0.position.y, v1.position.y, v2.position.y});
    double maxY = std::max({v0.position.y, v1.position.y, v2.position.y});
    int yStart = std::max(0, static_cast<int>(std::floor(std::max(-1.0, minY) - 0.5)));
    int yEnd = std::min(H - 1, static_cast<int>(std::ceil(std::min(static_cast<double>(H) + 1, maxY) - 0.5)));
    // Rows stand alone, so the clip simply skips some.
    if (clipped_) {
        yStart = std::max(yStart, clip_.y);
        yEnd = std::min(yEnd, clip_.y + clip_.h - 1);
    }
    if (yStart > yEnd) return;

    // Attribute planes: value(x, y) = base + dx * (x - x0) + dy * (y - y0).
    const double x0 = v0.position.x, y0 = v0.position.y;
    auto plane = [&](float a0, float a1, float a2, double& dx, double& dy) {
        dx = (e[0].A * a0 + e[1].A * a1 + e[2].A * a2) / area2;
        dy = (e[0].B * a0 + e[1].B * a1 + e[2].B * a2) / area2;
    };
    double dux = 0, duy = 0, dvx = 0, dvy = 0;
    if (tex) {
        plane(v0.tex_coord.x, v1.tex_coord.x, v2.tex_coord.x, dux, duy);
        plane(v0.tex_coord.y, v1.tex_coord.y, v2.tex_coord.y, dvx, dvy);
    }
    auto sameColor = [](SDL_Color p, SDL_Color q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; };
    bool varying = !sameColor(v0.color, v1.color) || !sameColor(v0.color, v2.color);
    double dc[4][2] = {};
    if (varying) {
        plane(v0.color.r, v1.color.r, v2.color.r, dc[0][0], dc[0][1]);
        plane(v0.color.g, v1.color.g, v2.color.g, dc[1][0], dc[1][1]);
        plane(v0.color.b, v1.color.b, v2.color.b, dc[2][0], dc[2][1]);
        plane(v0.color.a, v1.color.a, v2.color.a, dc[3][0], dc[3][1]);
    }
    const Tint flat = Tint::Of(v0.color.r, v0.color.g, v0.color.b, v0.color.a);
    const bool filter = tex && tex->width * tex->height >= kFilterFromPixels;
    if (!varying && flat.a == 0) return;

    auto* pixels = static_cast<uint8_t*>(target_->pixels);
    for (int y = yStart; y <= yEnd; ++y) {
        double yc = y + 0.5;
        double lo = 0, hi = W;
        bool empty = false;
        for (const Edge& ed : e) {
            double k = ed.B * yc + ed.C;
            if (ed.A > 0) {
                // x centre >= bound; a pixel exactly on the edge belongs to this side ...
                double bound = std::clamp(-k / ed.A, -2.0, static_cast<double>(W) + 2);
                lo = std::max(lo, std::ceil(bound - 0.5));
            } else if (ed.A < 0) {
                // ... and not to the neighbour across it, whose edge is this one negated.
                double bound = std::clamp(-k / ed.A, -2.0, static_cast<double>(W) + 2);
                hi = std::min(hi, std::ceil(bound - 0.5));
            } else if (k < 0 || (k == 0 && !(ed.B > 0))) {
                empty = true;
            }
        }
        if (empty || lo >= hi) continue;
        int xs = static_cast<int>(lo), xe = static_cast<int>(hi);
        // Steps of the row inside the clip.
        int k0 = 0, k1 = xe - xs;
        if (clipped_) {
            k0 = std::max(k0, clip_.x - xs);
            k1 = std::min(k1, clip_.x + clip_.w - xs);
            if (k0 >= k1) continue;
        }
        uint32_t* row = reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(y) * target_->pitch);
        double relX = xs + 0.5 - x0, relY = yc - y0;
        if (!tex && !varying) {
            uint32_t src = flat.Solid();
            for (int x = xs + k0; x < xs + k1; ++x) row[x] = Over(src, row[x]);
            continue;
        }
        // Texture coordinates in texels.
        const double tw = tex ? tex->width : 1, th = tex ? tex->height : 1;
        float u = static_cast<float>((v0.tex_coord.x + dux * relX + duy * relY) * tw);
        float vv = static_cast<float>((v0.tex_coord.y + dvx * relX + dvy * relY) * th);
        const float du = static_cast<float>(dux * tw), dv = static_cast<float>(dvx * th);
        if (varying) {
            float col[4], dcol[4];
            const float base[4] = {static_cast<float>(v0.color.r), static_cast<float>(v0.color.g),
                                   static_cast<float>(v0.color.b), static_cast<float>(v0.color.a)};
            for (int i = 0; i < 4; ++i) {
                col[i] = static_cast<float>(base[i] + dc[i][0] * relX + dc[i][1] * relY);
                dcol[i] = static_cast<float>(dc[i][0]);
            }
            VaryingSpan(row, xs, xe, k0, k1, tex, filter, u, vv, du, dv, col, dcol);
        } else if (filter) {
            if (flat.identity) FilteredSpan<false>(row, xs, xe, k0, k1, *tex, u, vv, du, dv, flat);
            else FilteredSpan<true>(row, xs, xe, k0, k1, *tex, u, vv, du, dv, flat);
        } else {
            if (flat.identity) NearestSpan<false>(row, xs, xe, k0, k1, *tex, u, vv, du, dv, flat);
            else NearestSpan<true>(row, xs, xe, k0, k1, *tex, u, vv, du, dv, flat);
        }
    }
}

void SoftRasterizer::Blit(const SoftTexture& t, const SDL_Rect& src, int x, int y, SDL_RendererFlip flip,
                          SDL_Color color) {
    if (!target_ || t.argb.empty()) return;
    // Clip the source to the texture, then the placement to the target.
    int sx0 = std::max(0, src.x), sy0 = std::max(0, src.y);
    int sx1 = std::min(t.width, src.x + src.w), sy1 = std::min(t.height, src.y + src.h);
    if (sx1 <= sx0 || sy1 <= sy0) return;
    int w = sx1 - sx0, h = sy1 - sy0;
    int dx0 = std::max(0, x), dy0 = std::max(0, y);
    int dx1 = std::min(target_->w, x + w), dy1 = std::min(target_->h, y + h);
    if (clipped_) {
        dx0 = std::max(dx0, clip_.x), dy0 = std::max(dy0, clip_.y);
        dx1 = std::min(dx1, clip_.x + clip_.w), dy1 = std::min(dy1, clip_.y + clip_.h);
    }
    if (dx1 <= dx0 || dy1 <= dy0) return;
    const Tint tint = Tint::Of(color.r, color.g, color.b, color.a);
    if (tint.a == 0) return;
    const bool fx = flip & SDL_FLIP_HORIZONTAL, fy = flip & SDL_FLIP_VERTICAL;
    auto* pixels = static_cast<uint8_t*>(target_->pixels);
    for (int dy = dy0; dy < dy1; ++dy) {
        int row = dy - y;
        int sy = fy ? sy1 - 1 - row : sy0 + row;
        const uint32_t* s = &t.argb[static_cast<size_t>(sy) * t.width];
        uint32_t* d = reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(dy) * target_->pitch);
        if (!fx && tint.identity && t.opaqueRows[static_cast<size_t>(sy)]) {
            std::copy(s + sx0 + (dx0 - x), s + sx0 + (dx1 - x), d + dx0);
            continue;
        }
        for (int dx = dx0; dx < dx1; ++dx) {
            int col = dx - x;
            uint32_t p = s[fx ? sx1 - 1 - col : sx0 + col];
            if (p == 0) continue;
            d[dx] = Over(tint.Apply(p), d[dx]);
        }
    }
}

}  // namespace eng
