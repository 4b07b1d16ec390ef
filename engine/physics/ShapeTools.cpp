/*
 * Turns points into convex collider polygons of three to eight corners and appends them to the
 * caller's list. AddPolygon takes an ordered outline: a small convex one goes to AddConvex whole,
 * and others are cut into triangles that pass through AddConvex one at a time. AddConvex is thus
 * the one place that writes a shape, and it applies the hull, corner count and area checks to
 * each. Cross and SignedArea share one sign, positive for counter-clockwise, on which the hull and
 * the ear test both rely.
 */
#include "engine/physics/ShapeTools.h"

#include <algorithm>
#include <cmath>

namespace eng::shape_tools {

namespace {
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

// Shoelace sum: the unit square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0, halved to 1; listed
// the other way round it gives -1.
float SignedArea(const std::vector<Vec2>& pts) {
    float a = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vec2& p = pts[i];
        const Vec2& q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

bool IsConvex(const std::vector<Vec2>& pts) {
    const size_t n = pts.size();
    if (n < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        float c = Cross(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]);
        // A nearly straight corner has no say, so extra points along an edge do no harm; if all
        // corners are flat, sign stays 0 and the answer is false.
        if (std::fabs(c) < 1e-9f) continue;
        int s = c > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return sign != 0;
}

bool AddConvex(std::vector<ColliderShape>& out, const Vec2* pts, int count) {
    std::vector<Vec2> unique;
    for (int i = 0; i < count; ++i) {
        if (!Finite(pts[i])) return false;
        bool dup = false;
        // The points come in any order, so each is compared with all kept ones, not just the last.
        for (const Vec2& u : unique)
            if ((u - pts[i]).SqrLength() < kWeldDistance * kWeldDistance) dup = true;
        if (!dup) unique.push_back(pts[i]);
    }
    if (unique.size() < 3) return false;
    // Monotone chain; collinear points are dropped.
    std::sort(unique.begin(), unique.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull(2 * unique.size());
    size_t k = 0;
    for (size_t i = 0; i < unique.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], unique[i]) <= 1e-7f) --k;
        hull[k++] = unique[i];
    }
    // t marks the end of the lower chain, so the upper pass can't pop points that belong to it.
    for (size_t i = unique.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], unique[i - 1]) <= 1e-7f) --k;
        hull[k++] = unique[i - 1];
    }
    // The upper chain ends on the point the lower one began with; that repeat is dropped.
    hull.resize(k > 0 ? k - 1 : 0);
    // Area is checked as well as spacing: a right triangle with legs of 0.004 survives the weld
    // but has an area of only 0.000008.
    if (hull.size() < 3 || hull.size() > 8 || std::fabs(SignedArea(hull)) < kMinArea) return false;
    ColliderShape s;
    s.kind = ColliderShape::Kind::Polygon;
    s.count = static_cast<int>(hull.size());
    for (int i = 0; i < s.count; ++i) s.points[i] = hull[i];
    out.push_back(s);
    return true;
}

bool AddPolygon(std::vector<ColliderShape>& out, const std::vector<Vec2>& input) {
    std::vector<Vec2> pts;
    for (const Vec2& p : input) {
        if (!Finite(p)) return false;
        if (pts.empty() || (pts.back() - p).SqrLength() >= kWeldDistance * kWeldDistance) pts.push_back(p);
    }
    while (pts.size() > 1 && (pts.front() - pts.back()).SqrLength() < kWeldDistance * kWeldDistance) pts.pop_back();
    if (pts.size() < 3) return false;
    if (pts.size() <= 8 && IsConvex(pts)) return AddConvex(out, pts.data(), static_cast<int>(pts.size()));
    // Ear clipping into triangles, counter-clockwise.
    if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    size_t before = out.size();
    std::vector<Vec2> poly = pts;
    size_t guard = poly.size() * poly.size() + 8;
    while (poly.size() > 3 && guard-- > 0) {
        const size_t n = poly.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            Vec2 a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n];
            if (Cross(a, b, c) <= 1e-9f) continue;  // reflex or flat corner
            bool contains = false;
            for (size_t j = 0; j < n && !contains; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                Vec2 p = poly[j];
                // A point exactly on the triangle's edge counts as inside, so such an ear is
                // passed over.
                contains = Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
            }
            if (contains) continue;
            Vec2 tri[3] = {a, b, c};
            AddConvex(out, tri, 3);  // a sliver is simply left out
            poly.erase(poly.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-intersecting: keep what was found
    }
    // A concave outline of four corners gives one ear in the loop and this last triangle.
    if (poly.size() == 3) AddConvex(out, poly.data(), 3);
    return out.size() > before;
}

}  // namespace eng::shape_tools
