/*
 * Computes the positions, texture coordinates and triangles for each way an image can show its
 * sprite. The routines keep no state and append to the caller's mesh, so the caller clears it
 * first. Simple and Sliced map parts of the sprite onto quads, while Filled keeps the sprite in
 * place and cuts the shape. Radial fills walk round a square's outline and join the points to a
 * centre as a triangle fan.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

namespace {

// The rect's y grows upwards while v grows downwards, hence the flip: a point on the bottom edge
// gets v = 1. A zero-sized axis skips the division.
Vec2 UvOf(Rect r, Vec2 p) {
    float u = r.width > 0 ? (p.x - r.x) / r.width : 0;
    float v = r.height > 0 ? (p.y - r.y) / r.height : 0;
    return {u, 1.0f - v};
}

// Where a ray from `c` at `degrees` leaves the square [-1, 1]^2.
Vec2 SquareExit(Vec2 c, float degrees) {
    float rad = degrees * kDeg2Rad;
    Vec2 d{std::cos(rad), std::sin(rad)};
    // In floats cos(90 degrees) is a tiny non-zero number. From a centre on x = -1 a tiny negative
    // d.x would give t = 0 and stop the ray where it starts.
    if (std::fabs(d.x) < 1e-6f) d.x = 0;
    if (std::fabs(d.y) < 1e-6f) d.y = 0;
    float t = 1e9f;
    if (d.x > 0) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < 0) t = std::min(t, (-1 - c.x) / d.x);
    if (d.y > 0) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < 0) t = std::min(t, (-1 - c.y) / d.y);
    if (t > 1e8f) t = 0;
    return {std::clamp(c.x + d.x * t, -1.0f, 1.0f), std::clamp(c.y + d.y * t, -1.0f, 1.0f)};
}

float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

}  // namespace

Rect ImageMesh::FitAspect(Rect r, Vec2 spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteAspect = spriteSize.x / spriteSize.y;
    float rectAspect = r.width / r.height;
    if (spriteAspect > rectAspect) {
        // A 200 x 100 sprite in a 100 x 100 rect gets height 50 and starts 25 up, centred.
        float h = r.width / spriteAspect;
        return Rect{r.x, r.y + (r.height - h) * 0.5f, r.width, h};
    }
    float w = r.height * spriteAspect;
    return Rect{r.x + (r.width - w) * 0.5f, r.y, w, r.height};
}

void ImageMesh::Simple(UiMesh& out, Rect r, Vec2 spriteSize, bool preserveAspect) {
    if (preserveAspect) r = FitAspect(r, spriteSize);
    out.AddQuad(r.Min(), r.Max(), {0, 1}, {1, 0});
}

void ImageMesh::Sliced(UiMesh& out, Rect r, Vec2 spriteSize, const std::array<float, 4>& border, float borderScale,
                       bool fillCenter) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0) {
        Simple(out, r, spriteSize, false);
        return;
    }
    float L = border[0] * borderScale, T = border[1] * borderScale, R = border[2] * borderScale,
          B = border[3] * borderScale;
    // A rect narrower than its two borders shows them both, shrunk alike.
    if (L + R > r.width && L + R > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so 15 and 5, with a middle column of
        // no width.
        float k = r.width / (L + R);
        L *= k;
        R *= k;
    }
    if (T + B > r.height && T + B > 0) {
        float k = r.height / (T + B);
        T *= k;
        B *= k;
    }
    float xs[4] = {r.x, r.x + L, r.x + r.width - R, r.x + r.width};
    float ys[4] = {r.y, r.y + B, r.y + r.height - T, r.y + r.height};
    // The cuts in the sprite ignore borderScale and the shrinking above: a left border of 10 on a
    // sprite 40 wide is cut at u = 0.25 however wide it is drawn.
    float us[4] = {0, border[0] / spriteSize.x, 1 - border[2] / spriteSize.x, 1};
    float vs[4] = {1, 1 - border[3] / spriteSize.y, border[1] / spriteSize.y, 0};
    for (int iy = 0; iy < 3; ++iy)
        for (int ix = 0; ix < 3; ++ix) {
            if (ix == 1 && iy == 1 && !fillCenter) continue;
            out.AddQuad({xs[ix], ys[iy]}, {xs[ix + 1], ys[iy + 1]}, {us[ix], vs[iy]}, {us[ix + 1], vs[iy + 1]});
        }
}

void ImageMesh::Filled(UiMesh& out, Rect r, FillMethod method, int origin, float amount, bool clockwise) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0 || r.width <= 0 || r.height <= 0) return;
    if (method == FillMethod::Horizontal) {
        float w = r.width * amount;
        float x0 = origin == static_cast<int>(OriginHorizontal::Right) ? r.x + r.width - w : r.x;
        Vec2 p0{x0, r.y}, p1{x0 + w, r.y + r.height};
        // Filled to half from the right, u runs from 0.5 to 1: the sprite is uncovered, not
        // squeezed.
        out.AddQuad(p0, p1, UvOf(r, p0), UvOf(r, p1));
        return;
    }
    if (method == FillMethod::Vertical) {
        float h = r.height * amount;
        float y0 = origin == static_cast<int>(OriginVertical::Top) ? r.y + r.height - h : r.y;
        Vec2 p0{r.x, y0}, p1{r.x + r.width, y0 + h};
        out.AddQuad(p0, p1, UvOf(r, p0), UvOf(r, p1));
        return;
    }

    // Radial fills are worked out in a [-1, 1] square mapped onto the rect, so a
    // quarter of the amount is a quarter of the sweep whatever the rect's aspect.
    Vec2 centre{0, 0};
    float lowAngle = 0, sweep = 360;  // counter-clockwise span [lowAngle, lowAngle + sweep]
    float startAngle = 0;
    if (method == FillMethod::Radial360) {
        static const float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
        startAngle = kStart[std::clamp(origin, 0, 3)];
    } else if (method == FillMethod::Radial180) {
        static const Vec2 kCentre[4] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};  // bottom, left, top, right
        static const float kLow[4] = {0, -90, 180, 90};
        int o = std::clamp(origin, 0, 3);
        centre = kCentre[o];
        lowAngle = kLow[o];
        sweep = 180;
        // A clockwise fill starts at the high end: from the bottom it runs from 180 (left) down to
        // 0 (right).
        startAngle = clockwise ? lowAngle + sweep : lowAngle;
    } else {
        static const Vec2 kCentre[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};  // BL, TL, TR, BR
        static const float kLow[4] = {0, -90, 180, 90};
        int o = std::clamp(origin, 0, 3);
        centre = kCentre[o];
        lowAngle = kLow[o];
        sweep = 90;
        startAngle = clockwise ? lowAngle + sweep : lowAngle;
    }
    float dir = clockwise ? -1.0f : 1.0f;
    float span = sweep * amount;

    std::vector<Vec2> ring;
    ring.push_back(SquareExit(centre, startAngle));
    struct Corner {
        float s;
        Vec2 p;
    };
    std::vector<Corner> corners;
    for (Vec2 k : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        // A Radial90 centre is itself a corner and has no direction from itself.
        if (k == centre) continue;
        float a = std::atan2(k.y - centre.y, k.x - centre.x) * kRad2Deg;
        // s is how many degrees of sweep pass before the corner is reached. Half of a clockwise
        // Radial360 from the bottom has start -90 and span 180: the bottom left corner gets 45 and
        // the top left 135, both kept, while the right ones get 225 and 315 and drop out.
        float s = Wrap360((a - startAngle) * dir);
        if (s > 1e-3f && s < span - 1e-3f) corners.push_back({s, k});
    }
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.s < b.s; });
    for (const Corner& c : corners) ring.push_back(c.p);
    ring.push_back(SquareExit(centre, startAngle + dir * span));

    auto toRect = [&](Vec2 q) { return Vec2{r.x + (q.x + 1) * 0.5f * r.width, r.y + (q.y + 1) * 0.5f * r.height}; };
    // Indices start after whatever vertices the mesh already holds.
    int base = static_cast<int>(out.vertices.size());
    Vec2 c = toRect(centre);
    out.vertices.push_back({c, UvOf(r, c)});
    for (Vec2 q : ring) {
        Vec2 p = toRect(q);
        out.vertices.push_back({p, UvOf(r, p)});
    }
    for (size_t i = 0; i + 1 < ring.size(); ++i) {
        out.indices.push_back(base);
        out.indices.push_back(base + 1 + static_cast<int>(i));
        out.indices.push_back(base + 2 + static_cast<int>(i));
    }
}

}  // namespace eng
