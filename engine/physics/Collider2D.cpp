/*
 * Keeps a collider's Box2D fixtures in step with its node and settings. OnEnable registers it with
 * the PhysicsWorld, and Attach picks a body: the nearest usable Rigidbody2D, or a static one made
 * for this collider. Rebuild then asks the subclass's Describe for pieces in body space and
 * matches fixtures to them by index. Setters store their value first, then call Rebuild for
 * geometry or ApplyFixtureFlags for the rest; without a body these change nothing, and the next
 * Attach uses the stored values.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <limits>

#include <box2d/b2_distance.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(Collider2D)

void Collider2D::Reflect(TypeBuilder<Collider2D>& t) {
    t.Field("isTrigger", &Collider2D::isTrigger_)
        .Field("offset", &Collider2D::offset_)
        .Field("friction", &Collider2D::friction_)
        .Field("bounciness", &Collider2D::bounciness_)
        .Field("density", &Collider2D::density_);
}

const std::string& Collider2D::tag() const { return node()->tag; }
int Collider2D::layer() const { return node()->layer; }
bool Collider2D::CompareTag(const std::string& t) const { return node()->tag == t; }

void Collider2D::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    ApplyFixtureFlags();
}
void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    Rebuild();
}
void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    ApplyFixtureFlags();
}
void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    ApplyFixtureFlags();
}
void Collider2D::SetDensity(float density) {
    density_ = std::max(density, 0.0f);
    ApplyFixtureFlags();
    // Box2D does not recompute a body's mass when a fixture's density changes, so the attached
    // body has to be told.
    if (rt_->attached) rt_->attached->ApplyMass();
}

// --- lifecycle ---------------------------------------------------------------------

void Collider2D::OnEnable() {
    rt_->world = &scene()->Module<PhysicsWorld>();
    // The world must be set before Attach, which returns at once without one.
    rt_->world->AddCollider(this);
    Attach();
}

void Collider2D::OnDisable() {
    if (rt_->world) Detach(true);
}

namespace {

// Searches the node itself first, then its parents. A body that has no Box2D handle or is about to
// be destroyed is passed over, so the search can go on to one further up.
Rigidbody2D* NearestBody(const Node* from) {
    for (const Node* n = from; n; n = n->Parent())
        for (auto& comp : n->Components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->Handle() && !rb->IsDestroyPending())
                return rb;
    return nullptr;
}

}  // namespace

void Collider2D::Attach() {
    PhysicsWorld* w = rt_->world;
    if (!w) return;
    Rigidbody2D* rb = NearestBody(node());
    // The body test matters on the first call: a collider with no rigidbody has null on both sides
    // of the comparison and would otherwise never get its static body.
    if (rt_->body && rb == rt_->attached) return;  // already where it belongs
    // Leaves the old body but stays registered with the world, as this is a move and not a
    // removal.
    Detach(false);
    if (rb) {
        rt_->attached = rb;
        rt_->body = rb->Handle();
        rb->rt_->colliders.push_back(this);
    } else {
        // A collider without a body is static; it owns a body of its own so the game
        // can still move it by moving its node.
        b2BodyDef def;
        def.type = b2_staticBody;
        Vec2 p = node()->Position().xy();
        float r = node()->Rotation();
        // Box2D needs a finite pose; otherwise the body starts at the definition's default, the
        // origin with no rotation.
        if (IsFinite(p) && std::isfinite(r)) {
            def.position = ToB2(p);
            def.angle = r * kDeg2Rad;
        }
        rt_->body = w->Handle().CreateBody(&def);
        rt_->ownsBody = true;
    }
    // Records the transform version this placement was built from.
    rt_->seenVersion = node()->TransformVersion();
    Rebuild();
}

// Undoes Attach and is harmless when nothing is attached. `final` decides only whether the
// collider also leaves the world's list and forgets the world.
void Collider2D::Detach(bool final) {
    PhysicsWorld* w = rt_->world;
    if (rt_->body) {
        // Must come first: destroying the fixtures removes the contacts through which the
        // neighbours are found.
        WakeTouching(rt_->body);
        // Destroying fixtures ends their contacts (Box2D reports each one to the world).
        for (b2Fixture* f : rt_->fixtures) rt_->body->DestroyFixture(f);
        rt_->fixtures.clear();
        if (rt_->ownsBody && w) w->Handle().DestroyBody(rt_->body);
    }
    if (Rigidbody2D* rb = rt_->attached) {
        auto& list = rb->rt_->colliders;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        // Runs after the fixtures are gone and this collider is off the list, so the mass no
        // longer counts it.
        rb->ApplyMass();
    }
    rt_->body = nullptr;
    rt_->attached = nullptr;
    rt_->ownsBody = false;
    if (final && w) {
        w->RemoveCollider(this);
        rt_->world = nullptr;
    }
}

// Only forgets the handles, since calling Box2D on the destroyed body or its fixtures would touch
// freed memory. The world pointer stays, so a later Attach can find another body.
void Collider2D::OnBodyLost() {
    rt_->fixtures.clear();
    rt_->body = nullptr;
    rt_->attached = nullptr;
    rt_->ownsBody = false;
}

// --- geometry -----------------------------------------------------------------------

Affine2 Collider2D::ComputeToBody() const {
    const Node* bodyNode = rt_->attached ? rt_->attached->node() : node();
    // Box2D bodies have no scale, so the body frame is built with scale 1 and the node's scale
    // ends up in the points. For a static collider at (5, 0) with scale 2, local (1, 0) is (7, 0)
    // in the world and (2, 0) in the body.
    Affine2 rigid = Affine2::TRS(bodyNode->Position().xy(), bodyNode->Rotation(), {1, 1});
    return rigid.Inverse() * node()->WorldMatrix();
}

namespace {

// A fixture's shape type is fixed once created, so only a piece of the same kind can reuse it.
bool SameKind(const b2Fixture* f, ColliderShape::Kind k) {
    switch (f->GetType()) {
        case b2Shape::e_circle: return k == ColliderShape::Kind::Circle;
        case b2Shape::e_polygon: return k == ColliderShape::Kind::Polygon;
        case b2Shape::e_edge: return k == ColliderShape::Kind::Edge;
        default: return false;
    }
}

// Writes `s` into `shape` (a Box2D shape of the matching kind).
void Fill(b2Shape* shape, const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Circle: {
            auto* c = static_cast<b2CircleShape*>(shape);
            c->m_p = ToB2(s.points[0]);
            c->m_radius = s.radius;
            break;
        }
        case ColliderShape::Kind::Polygon: {
            b2Vec2 pts[8];
            for (int i = 0; i < s.count; ++i) pts[i] = ToB2(s.points[i]);
            static_cast<b2PolygonShape*>(shape)->Set(pts, s.count);
            break;
        }
        case ColliderShape::Kind::Edge:
            static_cast<b2EdgeShape*>(shape)->SetTwoSided(ToB2(s.points[0]), ToB2(s.points[1]));
            break;
    }
}

}  // namespace

void Collider2D::Rebuild() {
    b2Body* body = rt_->body;
    if (!body) return;
    rt_->toBody = ComputeToBody();
    Vec3 ls = node()->LossyScale();
    // A circle cannot become an ellipse, so the larger axis wins, ignoring mirroring: scale (2,
    // -3) gives 3.
    float radiusScale = std::max(std::fabs(ls.x), std::fabs(ls.y));
    auto& pieces = rt_->scratch;
    pieces.clear();
    Describe(pieces, rt_->toBody, radiusScale);

    auto& fx = rt_->fixtures;
    bool reshaped = false;
    // Piece i belongs to fixture i. With three polygon fixtures and two polygon pieces, the first
    // two are refilled and the third is destroyed below.
    for (size_t i = 0; i < pieces.size(); ++i) {
        const ColliderShape& s = pieces[i];
        if (i < fx.size() && SameKind(fx[i], s.kind)) {
            // In place: the fixture and its contacts survive a moved or resized shape.
            Fill(fx[i]->GetShape(), s);
            reshaped = true;
            continue;
        }
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2EdgeShape edge;
        // CreateFixture clones the shape, so these locals may go out of scope afterwards.
        b2Shape* shape = s.kind == ColliderShape::Kind::Circle    ? static_cast<b2Shape*>(&circle)
                         : s.kind == ColliderShape::Kind::Polygon ? static_cast<b2Shape*>(&polygon)
                                                                  : static_cast<b2Shape*>(&edge);
        Fill(shape, s);
        b2FixtureDef def;
        def.shape = shape;
        def.density = density_;
        def.friction = friction_;
        def.restitution = bounciness_;
        def.isSensor = isTrigger_;
        // ColliderOf casts this back to a Collider2D, so it must hold exactly this base pointer.
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        b2Fixture* f = body->CreateFixture(&def);
        if (i < fx.size()) {
            body->DestroyFixture(fx[i]);
            // The replacement takes the same slot to keep pieces and fixtures aligned.
            fx[i] = f;
        } else {
            fx.push_back(f);
        }
    }
    while (fx.size() > pieces.size()) {
        body->DestroyFixture(fx.back());
        fx.pop_back();
    }
    // Box2D offers no way to refresh one fixture's bounds; re-placing the body where it
    // is recomputes them all and keeps the contacts.
    if (reshaped) body->SetTransform(body->GetPosition(), body->GetAngle());
    // Mass depends on the shapes, so this waits until the fixture list is final.
    if (rt_->attached) rt_->attached->ApplyMass();
    WakeTouching(body);
}

void Collider2D::WakeTouching(b2Body* body) {
    // Box2D leaves sleeping bodies alone when a static shape changes or moves under
    // them; they would rest on (or stay inside) something that is no longer there.
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

// Updates the existing fixtures without touching their shapes. Density alone does not change the
// mass; SetDensity follows up with ApplyMass.
void Collider2D::ApplyFixtureFlags() {
    for (b2Fixture* f : rt_->fixtures) {
        f->SetSensor(isTrigger_);
        f->SetFriction(friction_);
        f->SetRestitution(bounciness_);
        f->SetDensity(density_);
    }
}

// --- queries ---------------------------------------------------------------------------

bool Collider2D::OverlapPoint(Vec2 p) const {
    for (b2Fixture* f : rt_->fixtures)
        if (f->TestPoint(ToB2(p))) return true;
    return false;
}

// Measures from `p` to each fixture and keeps the nearest surface point. A point inside is
// returned unchanged; edges contain no point, so they always go through the distance search.
Vec2 Collider2D::ClosestPoint(Vec2 p) const {
    if (rt_->fixtures.empty() || !IsFinite(p)) return node()->Position().xy();
    if (OverlapPoint(p)) return p;
    float best = std::numeric_limits<float>::max();
    Vec2 result = p;
    b2Vec2 point = ToB2(p);
    for (b2Fixture* f : rt_->fixtures) {
        b2DistanceInput in;
        in.proxyA.Set(f->GetShape(), 0);
        // The point acts as a one-vertex shape of radius 0. It is already in world space, hence
        // the identity transform.
        in.proxyB.m_vertices = &point;
        in.proxyB.m_count = 1;
        in.proxyB.m_radius = 0;
        in.transformA = f->GetBody()->GetTransform();
        in.transformB.SetIdentity();
        // Counts the radius, so the result lies on a circle's rim and not at its centre: radius 1
        // at the origin and p = (3, 0) give (1, 0) at distance 2.
        in.useRadii = true;
        b2SimplexCache cache;
        // Zero marks the cache as empty, so each search starts afresh.
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &in);
        if (out.distance < best) {
            best = out.distance;
            result = ToVec(out.pointA);
        }
    }
    return result;
}

Rect Collider2D::bounds() const {
    if (rt_->fixtures.empty()) {
        Vec2 p = node()->Position().xy();
        return {p.x, p.y, 0, 0};
    }
    // Child 0 is enough because circles, polygons and edges have one child each. These are
    // broad-phase boxes and can be larger than the shape itself.
    b2AABB box = rt_->fixtures[0]->GetAABB(0);
    for (size_t i = 1; i < rt_->fixtures.size(); ++i) box.Combine(rt_->fixtures[i]->GetAABB(0));
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

}  // namespace eng
