// PhysicsWorld: ray, line and point queries, and the debug overlay.
#include <algorithm>

#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {

// Box2D cannot take an infinite segment; this is far beyond any level.
constexpr float kMaxCastDistance = 1e5f;

// Shared filter for the ray, point and shape collectors. Null, disabled and dying colliders drop
// out, triggers count only while queriesHitTriggers is on, and then the collider's layer picks one
// bit of the mask: mask 5 (binary 101) lets layers 0 and 2 through.
bool Accept(const Collider2D* c, int layerMask) {
    if (!c || !c->IsActiveAndEnabled() || c->IsDestroyPending()) return false;
    if (c->isTrigger() && !Physics2D::queriesHitTriggers) return false;
    int layer = c->layer();
    // Shifting a 32-bit value by a negative amount or by 32 and more is undefined, so such layers
    // match nothing, even under a mask of -1.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<uint32_t>(layerMask) >> layer) & 1u;
}

RaycastHit2D MakeHit(Collider2D* c, Vec2 point, Vec2 normal, float distance, float fraction) {
    RaycastHit2D h;
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    h.fraction = fraction;
    return h;
}

// Steers Box2D's ray through the return value: -1 skips the fixture, 1 keeps the ray at full
// length, and a fraction shortens it. `all` must be set unless closestOnly is on, as the other
// path writes through it.
struct RayCollector : b2RayCastCallback {
    int mask = 0;
    bool closestOnly = false;
    std::vector<RaycastHit2D>* all = nullptr;
    RaycastHit2D best;
    float length = 0;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = ColliderOf(f);
        if (!Accept(c, mask)) return -1;  // pass through it
        // `fraction` is a share of the segment handed to Box2D, which may be shorter than the
        // distance the caller asked for, so only the world distance is kept: 0.25 of a 40-unit
        // segment is 10. The final fraction is filled in after the cast.
        RaycastHit2D h = MakeHit(c, ToVec(point), ToVec(normal), fraction * length, 0);
        if (closestOnly) {
            // Overwriting needs no comparison: the ray was already clipped to the previous hit, so
            // a later report is no farther away.
            best = h;
            return fraction;  // clip the ray: only closer hits from now on
        }
        all->push_back(h);
        return 1;
    }
};

struct PointCollector : b2QueryCallback {
    b2Vec2 point;
    int mask = 0;
    bool firstOnly = false;
    std::vector<Collider2D*>* out = nullptr;
    Collider2D* first = nullptr;
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = ColliderOf(f);
        // The tree compares bounding boxes only, so the fixture's exact shape has the last word.
        // Edge shapes contain no point in Box2D and so fail here.
        if (!Accept(c, mask) || !f->TestPoint(point)) return true;
        if (firstOnly) {
            first = c;
            return false;
        }
        // A collider made of several fixtures is reported once for each that matches, so it is
        // looked up before being added.
        if (std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
        return true;
    }
};

// Works like PointCollector, with an overlap test in place of the point test. `shape` is borrowed
// and must outlive the query; `out` must be set unless firstOnly is on.
struct ShapeCollector : b2QueryCallback {
    const b2Shape* shape = nullptr;
    int mask = 0;
    bool firstOnly = false;
    std::vector<Collider2D*>* out = nullptr;
    Collider2D* first = nullptr;
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = ColliderOf(f);
        if (!Accept(c, mask)) return true;
        // The query shapes are built in world coordinates, so their transform is the identity; the
        // fixture's shape is in body coordinates and needs its body's transform.
        b2Transform identity;
        identity.SetIdentity();
        if (!b2TestOverlap(shape, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) return true;
        if (firstOnly) {
            first = c;
            return false;
        }
        if (std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
        return true;
    }
};

b2AABB PointBox(Vec2 p, float r) {
    b2AABB box;
    box.lowerBound = {p.x - r, p.y - r};
    box.upperBound = {p.x + r, p.y + r};
    return box;
}

}  // namespace

// The direction need not be of unit length. An empty hit means nothing was found or the input was
// unusable; NaN has to be stopped here because the clamp below would pass it on to Box2D.
RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) const {
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance)) return {};
    Vec2 d = direction.Normalized();
    if (Physics2D::queriesStartInColliders) {
        // Box2D's ray ignores a circle or polygon it starts inside, hence this separate test. It
        // comes before the length checks, so a cast of zero length still finds a collider around
        // the origin. The normal points back along the ray.
        if (Collider2D* inside = OverlapPoint(origin, layerMask)) return MakeHit(inside, origin, -d, 0, 0);
    }
    // A distance of -3 becomes 0 and infinity becomes kMaxCastDistance.
    float length = std::min(std::max(distance, 0.0f), kMaxCastDistance);
    // Box2D asserts on a ray of zero length.
    if (d.SqrLength() == 0 || length <= 0) return {};
    RayCollector cb;
    cb.mask = layerMask;
    cb.closestOnly = true;
    cb.length = length;
    world_->RayCast(&cb, ToB2(origin), ToB2(origin + d * length));
    // The fraction is of the distance asked for, not of the clamped segment: a hit at 2.5 in a
    // cast of 10 gives 0.25. An infinite cast has no meaningful share and gets 0.
    if (cb.best) cb.best.fraction = std::isfinite(distance) ? cb.best.distance / distance : 0;
    return cb.best;
}

// Replaces the contents of `out`, which ends up empty on unusable input. Ray hits and colliders
// around the origin are gathered separately, then sorted and reduced to one hit per collider.
void PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask,
                              std::vector<RaycastHit2D>& out) const {
    out.clear();
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance)) return;
    Vec2 d = direction.Normalized();
    std::vector<Collider2D*> inside;
    // Needs its own list, because OverlapPointAll clears the one it is given and holds colliders
    // rather than hits.
    if (Physics2D::queriesStartInColliders) OverlapPointAll(origin, layerMask, inside);
    float length = std::min(std::max(distance, 0.0f), kMaxCastDistance);
    if (d.SqrLength() > 0 && length > 0) {
        RayCollector cb;
        cb.mask = layerMask;
        cb.all = &out;
        cb.length = length;
        world_->RayCast(&cb, ToB2(origin), ToB2(origin + d * length));
    }
    // These have distance 0, so the sort moves them to the front. A concave collider around the
    // origin may also be hit on another of its pieces; the pass below then keeps this entry.
    for (Collider2D* c : inside) out.push_back(MakeHit(c, origin, -d, 0, 0));
    // Box2D reports in tree order; callers want the nearest first, each collider once
    // (a concave polygon or an edge chain is several fixtures).
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.distance < y.distance; });
    std::vector<Collider2D*> seen;
    size_t w = 0;
    // Compacts in place: `r` reads, `w` writes and never overtakes it. Since the list is sorted,
    // the first entry of a collider is its nearest: A at 1, B at 2, A at 3 leaves A at 1 and B at
    // 2.
    for (size_t r = 0; r < out.size(); ++r) {
        if (std::find(seen.begin(), seen.end(), out[r].collider) != seen.end()) continue;
        seen.push_back(out[r].collider);
        out[w] = out[r];
        // Colliders around the origin are listed even for a zero or negative distance, so the
        // division needs the guard.
        out[w].fraction = std::isfinite(distance) && distance > 0 ? out[w].distance / distance : 0;
        ++w;
    }
    out.resize(w);
}

// Returns the first match in tree order, which says nothing about which collider is drawn on top.
Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, int layerMask) const {
    if (!IsFinite(point)) return nullptr;
    PointCollector cb;
    cb.point = ToB2(point);
    cb.mask = layerMask;
    cb.firstOnly = true;
    // The small margin only gives the tree a box with some area; TestPoint still decides on the
    // exact point.
    world_->QueryAABB(&cb, PointBox(point, 1e-4f));
    return cb.first;
}

void PhysicsWorld::OverlapPointAll(Vec2 point, int layerMask, std::vector<Collider2D*>& out) const {
    out.clear();
    if (!IsFinite(point)) return;
    PointCollector cb;
    cb.point = ToB2(point);
    cb.mask = layerMask;
    cb.out = &out;
    world_->QueryAABB(&cb, PointBox(point, 1e-4f));
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 centre, float radius, int layerMask) const {
    // Written as !(radius >= 0) so that NaN is refused along with negative values; a radius of 0
    // is allowed.
    if (!IsFinite(centre) || !(radius >= 0) || !std::isfinite(radius)) return nullptr;
    b2CircleShape circle;
    circle.m_p = ToB2(centre);
    circle.m_radius = radius;
    ShapeCollector cb;
    cb.shape = &circle;
    cb.mask = layerMask;
    cb.firstOnly = true;
    world_->QueryAABB(&cb, PointBox(centre, radius + 1e-4f));
    return cb.first;
}

void PhysicsWorld::OverlapCircleAll(Vec2 centre, float radius, int layerMask, std::vector<Collider2D*>& out) const {
    out.clear();
    if (!IsFinite(centre) || !(radius >= 0) || !std::isfinite(radius)) return;
    b2CircleShape circle;
    circle.m_p = ToB2(centre);
    circle.m_radius = radius;
    ShapeCollector cb;
    cb.shape = &circle;
    cb.mask = layerMask;
    cb.out = &out;
    world_->QueryAABB(&cb, PointBox(centre, radius + 1e-4f));
}

void PhysicsWorld::OverlapCapsuleAll(Vec2 from, Vec2 to, float radius, int layerMask,
                                     std::vector<Collider2D*>& out) const {
    out.clear();
    if (!IsFinite(from) || !IsFinite(to) || !(radius >= 0) || !std::isfinite(radius)) return;
    Vec2 d = to - from;
    float len = d.Length();
    // Too short to make a polygon of: the circle at the end is the whole path.
    if (len < 2.0f * b2_linearSlop) {
        OverlapCircleAll(to, radius, layerMask, out);
        return;
    }
    // A zero-width box along the segment, rounded by the radius, is exactly the
    // circle swept from one end to the other.
    Vec2 u = d * (1.0f / len);
    // Box2D merges polygon points that nearly coincide, so the box gets a half-width of
    // b2_linearSlop. From (0, 0) to (3, 0), n points up and the corners run counter-clockwise from
    // the lower left.
    Vec2 n{-u.y * b2_linearSlop, u.x * b2_linearSlop};
    b2Vec2 pts[4] = {ToB2(from - n), ToB2(to - n), ToB2(to + n), ToB2(from + n)};
    b2PolygonShape capsule;
    capsule.Set(pts, 4);
    // Replaces the thin default skin of a polygon. The overlap test counts this radius, which is
    // what rounds the ends.
    capsule.m_radius = radius;
    ShapeCollector cb;
    cb.shape = &capsule;
    cb.mask = layerMask;
    cb.out = &out;
    b2AABB box;
    // Either end may be the left or the lower one, so the sides are picked per axis before growing
    // by the radius.
    box.lowerBound = {std::min(from.x, to.x) - radius - 1e-3f, std::min(from.y, to.y) - radius - 1e-3f};
    box.upperBound = {std::max(from.x, to.x) + radius + 1e-3f, std::max(from.y, to.y) + radius + 1e-3f};
    world_->QueryAABB(&cb, box);
}

// --- debug overlay -------------------------------------------------------------------

void PhysicsWorld::DebugDraw(std::vector<DebugShape>& out) const {
    // Shapes are appended to `out`; unlike the queries above, nothing clears it first.
    const Color kDynamic{0.55f, 0.95f, 0.45f}, kSleeping{0.55f, 0.6f, 0.55f}, kKinematic{0.45f, 0.6f, 1.0f},
        kStatic{0.35f, 0.75f, 0.45f}, kTrigger{1.0f, 0.85f, 0.25f}, kJoint{0.9f, 0.4f, 0.4f},
        kContact{1.0f, 0.3f, 0.9f};
    auto line = [&](b2Vec2 a, b2Vec2 b, Color c) { out.push_back({DebugShape::Kind::Line, ToVec(a), ToVec(b), 0, c}); };
    for (const b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        if (!body->IsEnabled()) continue;
        const b2Transform& xf = body->GetTransform();
        // Static and kinematic are tested first, so the sleeping colour appears on dynamic bodies
        // alone.
        Color bodyColor = body->GetType() == b2_staticBody      ? kStatic
                          : body->GetType() == b2_kinematicBody ? kKinematic
                          : body->IsAwake()                     ? kDynamic
                                                                : kSleeping;
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Color c = f->IsSensor() ? kTrigger : bodyColor;
            const b2Shape* s = f->GetShape();
            switch (s->GetType()) {
                case b2Shape::e_circle: {
                    auto* circle = static_cast<const b2CircleShape*>(s);
                    b2Vec2 centre = b2Mul(xf, circle->m_p);
                    out.push_back({DebugShape::Kind::Circle, ToVec(centre), {}, circle->m_radius, c});
                    line(centre, centre + circle->m_radius * xf.q.GetXAxis(), c);  // shows the spin
                    break;
                }
                case b2Shape::e_polygon: {
                    auto* poly = static_cast<const b2PolygonShape*>(s);
                    // The modulo closes the outline: with 4 vertices, i = 3 joins vertex 3 to
                    // vertex 0.
                    for (int i = 0; i < poly->m_count; ++i)
                        line(b2Mul(xf, poly->m_vertices[i]), b2Mul(xf, poly->m_vertices[(i + 1) % poly->m_count]), c);
                    break;
                }
                case b2Shape::e_edge: {
                    auto* edge = static_cast<const b2EdgeShape*>(s);
                    line(b2Mul(xf, edge->m_vertex1), b2Mul(xf, edge->m_vertex2), c);
                    break;
                }
                default: break;
            }
        }
    }
    for (b2Joint* j = world_->GetJointList(); j; j = j->GetNext()) {
        b2Vec2 a = j->GetAnchorA(), b = j->GetAnchorB();
        // A joint to the world hangs from its anchor; the world's own body sits at the
        // origin, and a line there would point at nothing.
        if (j->GetBodyA() != ground_) line(j->GetBodyA()->GetPosition(), a, kJoint);
        line(a, b, kJoint);
        if (j->GetBodyB() != ground_) line(b, j->GetBodyB()->GetPosition(), kJoint);
    }
    for (const b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        // Box2D keeps a contact as soon as the bounding boxes overlap, before the shapes meet.
        if (!c->IsTouching()) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // The world manifold has room for two points, but only the first pointCount are filled in.
        for (int i = 0; i < c->GetManifold()->pointCount; ++i)
            out.push_back({DebugShape::Kind::Point, ToVec(wm.points[i]), {}, 0.05f, kContact});
    }
}

}  // namespace eng
