#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"

namespace eng {

// Box2D calls these inside its step (contacts, filtering) or while it destroys bodies
// (joints); they only record, never call game code.
struct PhysicsWorld::Callbacks : b2ContactListener, b2ContactFilter, b2DestructionListener {
    explicit Callbacks(PhysicsWorld& w) : world(w) {}
    PhysicsWorld& world;
    void BeginContact(b2Contact* c) override { world.OnBeginContact(c); }
    void EndContact(b2Contact* c) override { world.OnEndContact(c); }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        Collider2D* ca = ColliderOf(a);
        Collider2D* cb = ColliderOf(b);
        return !ca || !cb || world.ShouldCollide(ca, cb);
    }
    void SayGoodbye(b2Joint* j) override { world.OnJointDestroyed(reinterpret_cast<void*>(j->GetUserData().pointer)); }
    void SayGoodbye(b2Fixture*) override {}
};

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene) {
    callbacks_ = std::make_unique<Callbacks>(*this);
    MakeWorld({0, -9.81f});
}

void PhysicsWorld::MakeWorld(Vec2 g) {
    world_ = std::make_unique<b2World>(b2Vec2(g.x, g.y));
    world_->SetContactListener(callbacks_.get());
    world_->SetContactFilter(callbacks_.get());
    world_->SetDestructionListener(callbacks_.get());
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
}

bool PhysicsWorld::Renew() {
    if (stepping_ || !bodies_.empty() || !colliders_.empty() || !pendingJoints_.empty()) return false;
    const Vec2 g = gravity();
    pairs_.clear();
    dirtyPairs_.clear();
    ignoredPairs_.clear();
    manualCount_ = 0;
    stepCount_ = 0;
    bodiesUnsorted_ = false;
    MakeWorld(g);
    return true;
}

PhysicsWorld::~PhysicsWorld() {
    // Normally every component has left already (the scene clears before its modules
    // go); anything still registered must not keep handles into the freed world.
    for (Rigidbody2D* rb : bodies_) {
        rb->rt_->body = nullptr;
        rb->rt_->world = nullptr;
        rb->rt_->worldIndex = -1;
    }
    for (Collider2D* c : colliders_) {
        c->rt_->body = nullptr;
        c->rt_->fixtures.clear();
        c->rt_->world = nullptr;
        c->rt_->worldIndex = -1;
    }
    world_->SetDestructionListener(nullptr);
    world_->SetContactListener(nullptr);
}

Vec2 PhysicsWorld::gravity() const { return ToVec(world_->GetGravity()); }
void PhysicsWorld::SetGravity(Vec2 g) { world_->SetGravity(ToB2(g)); }

// --- registration ----------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D* rb) {
    rb->rt_->worldIndex = static_cast<int>(bodies_.size());
    int depth = 0;
    for (Node* n = rb->node()->Parent(); n; n = n->Parent()) ++depth;
    rb->rt_->depth = depth;
    if (!bodies_.empty() && bodies_.back()->rt_->depth > depth) bodiesUnsorted_ = true;
    bodies_.push_back(rb);
}

void PhysicsWorld::RemoveBody(Rigidbody2D* rb) {
    int i = rb->rt_->worldIndex;
    if (i < 0 || i >= static_cast<int>(bodies_.size()) || bodies_[i] != rb) return;
    // Keep the order (parents before children) rather than swapping the last one in.
    bodies_.erase(bodies_.begin() + i);
    for (size_t k = i; k < bodies_.size(); ++k) bodies_[k]->rt_->worldIndex = static_cast<int>(k);
    rb->rt_->worldIndex = -1;
}

void PhysicsWorld::AddCollider(Collider2D* c) {
    c->rt_->worldIndex = static_cast<int>(colliders_.size());
    colliders_.push_back(c);
}

void PhysicsWorld::RemoveCollider(Collider2D* c) {
    int i = c->rt_->worldIndex;
    if (i >= 0 && i < static_cast<int>(colliders_.size()) && colliders_[i] == c) {
        colliders_[i] = colliders_.back();
        colliders_[i]->rt_->worldIndex = i;
        colliders_.pop_back();
    }
    c->rt_->worldIndex = -1;

    // Its contacts end now, while both colliders are still alive to be named.
    const uint64_t key = KeyOf(c);
    std::vector<PairKey> gone;
    for (auto& [k, p] : pairs_)
        if (k.a == key || k.b == key) gone.push_back(k);
    for (const PairKey& k : gone) {
        auto it = pairs_.find(k);
        if (it == pairs_.end()) continue;
        Pair copy = it->second;
        if (copy.manual) --manualCount_;
        pairs_.erase(it);
        if (copy.reported) Deliver(copy, Event::Exit);
    }
    for (auto it = ignoredPairs_.begin(); it != ignoredPairs_.end();)
        it = (it->a == key || it->b == key) ? ignoredPairs_.erase(it) : std::next(it);
}

void PhysicsWorld::QueueJoint(Joint2D* j) {
    if (j->rt_->pending) return;
    j->rt_->pending = true;
    pendingJoints_.push_back(Ref<Joint2D>(j));
}

void PhysicsWorld::UnqueueJoint(Joint2D* j) {
    if (!j->rt_->pending) return;
    j->rt_->pending = false;
    for (auto it = pendingJoints_.begin(); it != pendingJoints_.end(); ++it)
        if (it->RawUnchecked() == j) {
            pendingJoints_.erase(it);
            break;
        }
}

void PhysicsWorld::OnJointDestroyed(void* userData) {
    if (auto* j = static_cast<Joint2D*>(userData)) j->OnJointLost();
}

// --- the step ----------------------------------------------------------------------

void PhysicsWorld::FixedStep(Scene&, float dt) {
    SyncTransforms();
    CreatePendingJoints();
    for (Rigidbody2D* rb : bodies_) rb->ApplyPendingMoves(dt);
    stepping_ = true;
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    stepping_ = false;
    ++stepCount_;
    SyncNodesFromBodies();
    UpdateManualTriggers();
    Dispatch(true);
}

void PhysicsWorld::SyncTransforms() {
    if (bodiesUnsorted_) {
        std::stable_sort(bodies_.begin(), bodies_.end(),
                         [](const Rigidbody2D* x, const Rigidbody2D* y) { return x->rt_->depth < y->rt_->depth; });
        for (size_t k = 0; k < bodies_.size(); ++k) bodies_[k]->rt_->worldIndex = static_cast<int>(k);
        bodiesUnsorted_ = false;
    }
    for (Rigidbody2D* rb : bodies_) {
        const Node* n = rb->node();
        uint32_t v = n->TransformVersion();
        if (v == rb->rt_->seenVersion) continue;
        rb->rt_->seenVersion = v;
        Vec2 p = n->Position().xy();
        float r = n->Rotation();
        if (!IsFinite(p) || !std::isfinite(r)) {
            Log::Once(LogLevel::Warn, "physics", "node '" + n->Path() + "' has a non-finite transform; its body stays put");
            continue;
        }
        // A body put somewhere new is awake there, and whatever slept against it at
        // the old place must wake too, or it would float where its support was.
        b2Body* body = rb->rt_->body;
        Collider2D::WakeTouching(body);
        body->SetTransform(ToB2(p), r * kDeg2Rad);
        body->SetAwake(true);
    }
    for (Collider2D* c : colliders_) {
        const Node* n = c->node();
        uint32_t v = n->TransformVersion();
        if (v == c->rt_->seenVersion) continue;
        c->rt_->seenVersion = v;
        if (c->rt_->ownsBody) {
            Vec2 p = n->Position().xy();
            float r = n->Rotation();
            if (IsFinite(p) && std::isfinite(r)) {
                c->rt_->body->SetTransform(ToB2(p), r * kDeg2Rad);
                Collider2D::WakeTouching(c->rt_->body);
            }
        }
        const Affine2 m = c->ComputeToBody();
        const Affine2& o = c->rt_->toBody;
        const float e = 1e-5f;
        if (std::fabs(m.a - o.a) > e || std::fabs(m.b - o.b) > e || std::fabs(m.c - o.c) > e ||
            std::fabs(m.d - o.d) > e || std::fabs(m.tx - o.tx) > e || std::fabs(m.ty - o.ty) > e)
            c->Rebuild();
    }
}

void PhysicsWorld::CreatePendingJoints() {
    if (pendingJoints_.empty()) return;
    for (size_t i = 0; i < pendingJoints_.size();) {
        Joint2D* j = pendingJoints_[i].Get();
        if (!j || j->TryCreate()) {
            if (j) j->rt_->pending = false;
            pendingJoints_.erase(pendingJoints_.begin() + i);
        } else {
            ++i;
        }
    }
}

void PhysicsWorld::SyncNodesFromBodies() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->rt_->body;
        rb->AfterStep();
        if (b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
        Node* n = rb->node();
        const b2Vec2& p = b->GetPosition();
        n->SetPosition({p.x, p.y, n->Position().z});
        n->SetRotation(b->GetAngle() * kRad2Deg);
        rb->rt_->seenVersion = n->TransformVersion();
        for (Collider2D* c : rb->rt_->colliders) c->rt_->seenVersion = c->node()->TransformVersion();
    }
}

// Box2D makes no contacts between two bodies when neither is dynamic, but a kinematic
// hand dragged into a static trap must still trigger it: those overlaps are found here.
void PhysicsWorld::UpdateManualTriggers() {
    if (manualCount_ > 0)
        for (auto& [k, p] : pairs_) p.manualSeen = false;

    struct Query : b2QueryCallback {
        PhysicsWorld* w;
        Collider2D* self;
        b2Fixture* fixture;
        bool ReportFixture(b2Fixture* g) override {
            b2Body* ob = g->GetBody();
            if (ob == fixture->GetBody() || ob->GetType() == b2_dynamicBody) return true;
            if (!fixture->IsSensor() && !g->IsSensor()) return true;
            Collider2D* other = ColliderOf(g);
            if (!other || other == self || !w->ShouldCollide(self, other)) return true;
            if (!b2TestOverlap(fixture->GetShape(), 0, g->GetShape(), 0, fixture->GetBody()->GetTransform(),
                               ob->GetTransform()))
                return true;
            const PairKey key = MakeKey(self, other);
            Pair& p = w->TouchPair(self, other);
            if (!p.manual) {
                p.manual = true;
                ++w->manualCount_;
                if (!p.reported) {
                    p.enterPointCount = 0;
                    p.enterRelativeVelocity = {};
                }
                w->MarkDirty(p, key);
            }
            p.manualSeen = true;
            return true;
        }
    } query;
    query.w = this;
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->rt_->body;
        if (b->GetType() != b2_kinematicBody || !b->IsEnabled()) continue;
        for (Collider2D* c : rb->rt_->colliders) {
            query.self = c;
            for (b2Fixture* f : c->rt_->fixtures) {
                query.fixture = f;
                world_->QueryAABB(&query, f->GetAABB(0));
            }
        }
    }

    if (manualCount_ > 0)
        for (auto& [k, p] : pairs_)
            if (p.manual && !p.manualSeen) {
                p.manual = false;
                --manualCount_;
                // Turned dynamic: Box2D takes over the overlap, but its contact only
                // begins next step.
                auto dynamic = [](const Ref<Collider2D>& c) {
                    Collider2D* x = c.Get();
                    return x && x->attachedRigidbody() && x->attachedRigidbody()->bodyType() == RigidbodyType2D::Dynamic;
                };
                if (dynamic(p.a) || dynamic(p.b)) p.graceUntil = stepCount_ + 1;
                MarkDirty(p, k);
            }
}

// --- contacts ----------------------------------------------------------------------

namespace {

// The physics components themselves have no contact handlers; skipping them saves a
// call per component and, for most pairs, building the collision at all. The match is
// on the exact type, so a game class derived from one of them is still called.
bool IsDeafToContacts(const Component* comp) {
    static const std::type_info* const kDeaf[] = {
        &typeid(Rigidbody2D),       &typeid(BoxCollider2D),  &typeid(CircleCollider2D),
        &typeid(PolygonCollider2D), &typeid(EdgeCollider2D), &typeid(HingeJoint2D),
        &typeid(DistanceJoint2D),   &typeid(SpringJoint2D),  &typeid(FixedJoint2D),
    };
    // Addresses, not names: a miss only costs the call we would have made anyway.
    const std::type_info* t = &typeid(*comp);
    for (const std::type_info* d : kDeaf)
        if (t == d) return true;
    return false;
}

// Whether a contact of `c` would reach any component (on its node or its body's).
bool MayHearContacts(const Collider2D* c) {
    if (!c) return false;
    const Node* own = c->node();
    const Node* body = c->attachedRigidbody() ? c->attachedRigidbody()->node() : nullptr;
    if (body == own) body = nullptr;
    for (const Node* n : {own, body}) {
        if (!n) continue;
        for (const auto& comp : n->Components())
            if (!IsDeafToContacts(comp.get())) return true;
    }
    return false;
}

}  // namespace

uint64_t PhysicsWorld::KeyOf(const Collider2D* c) {
    return (static_cast<uint64_t>(c->HandleGeneration()) << 32) | c->HandleIndex();
}

PhysicsWorld::PairKey PhysicsWorld::MakeKey(const Collider2D* a, const Collider2D* b) {
    uint64_t ka = KeyOf(a), kb = KeyOf(b);
    return ka < kb ? PairKey{ka, kb} : PairKey{kb, ka};
}

PhysicsWorld::Pair& PhysicsWorld::TouchPair(Collider2D* a, Collider2D* b) {
    auto [it, inserted] = pairs_.try_emplace(MakeKey(a, b));
    if (inserted) {
        bool aFirst = KeyOf(a) < KeyOf(b);
        it->second.a = Ref<Collider2D>(aFirst ? a : b);
        it->second.b = Ref<Collider2D>(aFirst ? b : a);
    }
    return it->second;
}

void PhysicsWorld::MarkDirty(Pair& p, const PairKey& key) {
    if (p.dirty) return;
    p.dirty = true;
    dirtyPairs_.push_back(key);
}

void PhysicsWorld::OnBeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* ca = ColliderOf(fa);
    Collider2D* cb = ColliderOf(fb);
    if (!ca || !cb || ca == cb) return;
    const PairKey key = MakeKey(ca, cb);
    Pair& p = TouchPair(ca, cb);
    ++p.contacts;
    p.contact = contact;
    if (!p.reported) {
        // What the Enter callback reports: the first touch, before the solver acts.
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        const bool aIsFixtureA = p.a.RawUnchecked() == ca;
        int n = contact->GetManifold()->pointCount;
        p.enterPointCount = n;
        for (int i = 0; i < n; ++i) p.enterPoints[i] = ToVec(wm.points[i]);
        Vec2 normal = ToVec(wm.normal);
        p.enterNormal = aIsFixtureA ? normal : -normal;
        b2Vec2 at = n > 0 ? wm.points[0] : fa->GetBody()->GetWorldCenter();
        Vec2 va = ToVec(fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
        Vec2 vb = ToVec(fb->GetBody()->GetLinearVelocityFromWorldPoint(at));
        p.enterRelativeVelocity = aIsFixtureA ? vb - va : va - vb;
    }
    MarkDirty(p, key);
}

void PhysicsWorld::OnEndContact(b2Contact* contact) {
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb || ca == cb) return;
    const PairKey key = MakeKey(ca, cb);
    auto it = pairs_.find(key);
    if (it == pairs_.end()) return;
    Pair& p = it->second;
    if (p.contacts > 0) --p.contacts;
    if (p.contact == contact) p.contact = nullptr;
    // Outside a step this is a body type change, a disabled body or a reshaped
    // collider. Box2D only looks for the contacts that replace it at the end of the
    // next step, so the pair gets one more step before it counts as a leave.
    if (!stepping_) p.graceUntil = stepCount_ + 2;
    // Judged at the next dispatch: a body type change drops contacts that the next
    // step makes again, which must not read as a leave and a new touch.
    MarkDirty(p, key);
}

void PhysicsWorld::Dispatch(bool withStays) {
    ++dispatchDepth_;
    std::vector<PairKey> nested;
    std::vector<PairKey>& work = dispatchDepth_ == 1 ? dispatchScratch_ : nested;
    work.clear();
    work.swap(dirtyPairs_);
    for (const PairKey& key : work) {
        auto it = pairs_.find(key);
        if (it == pairs_.end()) continue;
        Pair& p = it->second;
        p.dirty = false;
        const bool touching = p.contacts > 0 || p.manual;
        Collider2D* a = p.a.Get();
        Collider2D* b = p.b.Get();
        if (!a || !b) {
            if (p.manual) --manualCount_;
            pairs_.erase(it);
            continue;
        }
        if (touching && !p.reported) {
            if (a->IsDestroyPending() || b->IsDestroyPending() || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled())
                continue;
            p.reported = true;
            p.enteredStep = stepCount_;
            Pair copy = p;  // a handler may add pairs and move the map's nodes
            Deliver(copy, Event::Enter);
        } else if (!touching && p.reported && stepCount_ < p.graceUntil) {
            MarkDirty(p, key);  // judged again after the next step
        } else if (!touching) {
            Pair copy = p;
            if (copy.manual) --manualCount_;
            pairs_.erase(it);
            if (copy.reported) Deliver(copy, Event::Exit);
        }
    }
    if (dispatchDepth_ == 1) work.clear();
    if (withStays && dispatchDepth_ == 1) {
        stayScratch_.clear();
        // Stays go out every step for every touching pair, so pairs that nobody can
        // hear are left out here rather than delivered into silence.
        for (auto& [k, p] : pairs_)
            if (p.reported && p.enteredStep != stepCount_ && (p.contacts > 0 || p.manual) &&
                (MayHearContacts(p.a.Get()) || MayHearContacts(p.b.Get())))
                stayScratch_.push_back(k);
        for (const PairKey& key : stayScratch_) {
            auto it = pairs_.find(key);
            if (it == pairs_.end() || !it->second.reported) continue;
            Pair copy = it->second;
            Deliver(copy, Event::Stay);
        }
    }
    --dispatchDepth_;
}

void PhysicsWorld::Deliver(const Pair& p, Event ev) {
    Collider2D* a = p.a.Get();
    Collider2D* b = p.b.Get();
    if (!a || !b) return;
    const bool trigger = a->isTrigger() || b->isTrigger();
    DeliverTo(a, b, trigger, ev, p, true);
    a = p.a.Get();
    b = p.b.Get();
    if (!a || !b) return;
    DeliverTo(b, a, trigger, ev, p, false);
}

namespace {

b2Contact* FindTouchingContact(Collider2D* x, Collider2D* y) {
    for (b2Fixture* f : x->Fixtures())
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
            b2Contact* c = e->contact;
            if (!c->IsTouching()) continue;
            Collider2D* ca = ColliderOf(c->GetFixtureA());
            Collider2D* cb = ColliderOf(c->GetFixtureB());
            if ((ca == x && cb == y) || (ca == y && cb == x)) return c;
        }
    return nullptr;
}

}  // namespace

void PhysicsWorld::DeliverTo(Collider2D* self, Collider2D* other, bool trigger, Event ev, const Pair& p, bool selfIsA) {
    Ref<Collider2D> selfRef(self), otherRef(other);
    // Built on the first component that can hear it: most bodies carry nothing but
    // physics components, and the contact manifold is the dear part of a Stay.
    Collision2D col;
    bool colReady = trigger;
    // The collider's own node, then the node of the body it belongs to.
    Node* first = self->node();
    Node* second = self->attachedRigidbody() ? self->attachedRigidbody()->node() : nullptr;
    if (second == first) second = nullptr;
    for (Node* target : {first, second}) {
        if (!target) continue;
        if (ev != Event::Exit && !target->ActiveInHierarchy()) continue;
        Ref<Node> nodeRef(target);
        Node* n = target;
        for (size_t i = 0; i < n->Components().size(); ++i) {
            Component* comp = n->Components()[i].get();
            if (comp->IsDestroyPending() || IsDeafToContacts(comp)) continue;
            if (!colReady) {
                FillCollision(col, self, other, ev, p, selfIsA);
                colReady = true;
            }
            if (trigger) {
                switch (ev) {
                    case Event::Enter: comp->OnTriggerEnter2D(other); break;
                    case Event::Stay: comp->OnTriggerStay2D(other); break;
                    case Event::Exit: comp->OnTriggerExit2D(other); break;
                }
            } else {
                switch (ev) {
                    case Event::Enter: comp->OnCollisionEnter2D(col); break;
                    case Event::Stay: comp->OnCollisionStay2D(col); break;
                    case Event::Exit: comp->OnCollisionExit2D(col); break;
                }
            }
            // The handler may have destroyed the node, either collider or itself.
            if (!selfRef.Get() || !otherRef.Get()) return;
            n = nodeRef.Get();
            if (!n) break;
        }
    }
}

void PhysicsWorld::FillCollision(Collision2D& col, Collider2D* self, Collider2D* other, Event ev, const Pair& p,
                                 bool selfIsA) {
    col.collider = other;
    col.otherCollider = self;
    col.rigidbody = other->attachedRigidbody();
    col.node = other->node();
    if (ev == Event::Enter) {
        col.contactCount = p.enterPointCount;
        for (int i = 0; i < p.enterPointCount; ++i)
            col.contacts[i] = {p.enterPoints[i], selfIsA ? -p.enterNormal : p.enterNormal, 0};
        col.relativeVelocity = selfIsA ? p.enterRelativeVelocity : -p.enterRelativeVelocity;
    } else if (ev == Event::Stay) {
        b2Contact* c = p.contact && p.contact->IsTouching() ? p.contact : FindTouchingContact(self, other);
        if (!c) return;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // Box2D's normal points from fixture A to B; ours from the other into self.
        Vec2 n = ToVec(wm.normal);
        if (ColliderOf(c->GetFixtureA()) == self) n = -n;
        col.contactCount = c->GetManifold()->pointCount;
        for (int i = 0; i < col.contactCount; ++i) col.contacts[i] = {ToVec(wm.points[i]), n, wm.separations[i]};
        b2Vec2 at = col.contactCount > 0 ? wm.points[0] : c->GetFixtureA()->GetBody()->GetWorldCenter();
        b2Body* sb = ColliderOf(c->GetFixtureA()) == self ? c->GetFixtureA()->GetBody() : c->GetFixtureB()->GetBody();
        b2Body* ob = sb == c->GetFixtureA()->GetBody() ? c->GetFixtureB()->GetBody() : c->GetFixtureA()->GetBody();
        col.relativeVelocity = ToVec(ob->GetLinearVelocityFromWorldPoint(at) - sb->GetLinearVelocityFromWorldPoint(at));
    }
}

// --- filtering ---------------------------------------------------------------------

bool PhysicsWorld::ShouldCollide(const Collider2D* a, const Collider2D* b) const {
    if (!Physics2D::LayersCollide(a->layer(), b->layer())) return false;
    return ignoredPairs_.empty() || !ignoredPairs_.count(MakeKey(a, b));
}

void PhysicsWorld::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b) return;
    const PairKey key = MakeKey(a, b);
    if (ignore)
        ignoredPairs_.insert(key);
    else
        ignoredPairs_.erase(key);
    // Existing contacts are judged again at the next step (and end if now ignored).
    for (b2Fixture* f : a->Fixtures()) f->Refilter();
    for (b2Fixture* f : b->Fixtures()) f->Refilter();
}

bool PhysicsWorld::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const {
    return a && b && ignoredPairs_.count(MakeKey(a, b)) > 0;
}

}  // namespace eng
