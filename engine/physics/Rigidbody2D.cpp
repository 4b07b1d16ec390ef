/*
 * Keeps a Box2D body alive while the component is enabled and passes setting changes on to it. The
 * authored fields hold the settings with or without a body; rt_ holds the live body and what must
 * outlast it, such as the velocity carried over a disable. MovePosition and MoveRotation only
 * store a target: ApplyPendingMoves uses it before the step, and AfterStep must follow to give a
 * kinematic body its own velocity back. Angles are degrees in the public methods and radians in
 * Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(Rigidbody2D)

void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& t) {
    t.Field("bodyType", &Rigidbody2D::bodyType_)
        .Field("gravityScale", &Rigidbody2D::gravityScale_)
        .Field("mass", &Rigidbody2D::mass_)
        .Field("useAutoMass", &Rigidbody2D::useAutoMass_)
        .Field("linearDrag", &Rigidbody2D::linearDrag_)
        .Field("angularDrag", &Rigidbody2D::angularDrag_)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation_)
        .Field("simulated", &Rigidbody2D::simulated_);
}

namespace {

// Any value other than Kinematic or Static becomes dynamic.
b2BodyType ToB2Type(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

// A body with no collider still needs some resistance to turning, or a hinge would
// spin it without limit.
constexpr float kShapelessInertiaPerMass = 0.03125f;  // a disc of radius 0.25
// Keeps the mass above zero; Box2D would replace a mass of 0 with 1 on a dynamic body.
constexpr float kMinMass = 1e-4f;

}  // namespace

void Rigidbody2D::OnEnable() {
    PhysicsWorld& w = scene()->Module<PhysicsWorld>();
    rt_->world = &w;
    b2BodyDef def;
    def.type = ToB2Type(bodyType_);
    Vec2 p = node()->Position().xy();
    float r = node()->Rotation();
    // Box2D asserts on a non-finite position or angle, so a node with a broken transform gets its
    // body at the origin, unrotated.
    if (IsFinite(p) && std::isfinite(r)) {
        def.position = ToB2(p);
        def.angle = r * kDeg2Rad;
    }
    def.gravityScale = gravityScale_;
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.fixedRotation = freezeRotation_;
    def.enabled = simulated_;
    // Velocity set while there was no body, or saved by the last OnDisable.
    def.linearVelocity = ToB2(rt_->pendingVelocity);
    def.angularVelocity = rt_->pendingAngularVelocity * kDeg2Rad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    rt_->body = w.Handle().CreateBody(&def);
    rt_->seenVersion = node()->TransformVersion();
    w.AddBody(this);
    // Colliders below that were static (or on a farther body) now belong to us.
    for (Collider2D* c : node()->GetComponentsInChildren<Collider2D>())
        if (c->rt_->world && c->IsActiveAndEnabled()) c->Attach();
    // Has to follow the attaching of colliders: before it, the body would have no fixtures and get
    // the shapeless inertia.
    ApplyMass();
}

void Rigidbody2D::OnDisable() {
    b2Body* body = rt_->body;
    PhysicsWorld* w = rt_->world;
    if (!body || !w) return;
    // Read before the body is destroyed, so that enabling again resumes the same motion.
    rt_->pendingVelocity = ToVec(body->GetLinearVelocity());
    rt_->pendingAngularVelocity = body->GetAngularVelocity() * kRad2Deg;
    std::vector<Collider2D*> colliders;
    // The loops below walk this local list, which nothing they call can alter, and the runtime
    // list is left empty for the next enable.
    colliders.swap(rt_->colliders);
    w->RemoveBody(this);
    // Box2D takes the fixtures and joints with the body, reporting the ended contacts
    // and the lost joints through the world's listeners.
    w->Handle().DestroyBody(body);
    rt_->body = nullptr;
    // A move still waiting is dropped with the body. One requested while disabled is kept for the
    // first step after enabling.
    rt_->hasMovePosition = rt_->hasMoveRotation = rt_->movedThisStep = false;
    for (Collider2D* c : colliders) c->OnBodyLost();
    // Colliders that stay active fall back to a parent body or become static.
    for (Collider2D* c : colliders)
        if (c->IsActiveAndEnabled() && !c->IsDestroyPending() && c->rt_->world) c->Attach();
}

// Sets mass and inertia from the fixtures or from mass_. It must run again after whatever makes
// Box2D recompute mass, as the setters below do. Bodies that are not dynamic have no mass in Box2D
// and are skipped.
void Rigidbody2D::ApplyMass() {
    b2Body* b = rt_->body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Starts from the current fixtures and their densities, so the scaling below does not build on
    // stale inertia.
    b->ResetMassData();
    // Auto mass without fixtures has nothing to measure and falls through to mass_.
    if (useAutoMass_ && b->GetFixtureList()) return;
    b2MassData md;
    b->GetMassData(&md);
    float m = std::max(mass_, kMinMass);
    // If the fixtures give mass 2 and inertia 0.5, a chosen mass of 6 makes the inertia 1.5. The
    // test for md.mass > 0 guards the division.
    if (b->GetFixtureList() && md.mass > 0) {
        md.I *= m / md.mass;  // same shape of inertia, scaled to the chosen mass
    } else {
        md.center.SetZero();
        // Half the mass times the radius squared, as for a disc: mass 2 gives 0.0625.
        md.I = m * kShapelessInertiaPerMass;
    }
    md.mass = m;
    b->SetMassData(&md);
}

// --- settings ------------------------------------------------------------------------

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (b2Body* b = rt_->body) {
        // Box2D keeps the position and (except for static) the velocity.
        b->SetType(ToB2Type(type));
        // SetType recomputes mass from the fixtures, which would lose a chosen mass_.
        ApplyMass();
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (b2Body* b = rt_->body) {
        b->SetGravityScale(scale);
        // A sleeping body is not integrated, so without this it would hang still under its new
        // gravity.
        b->SetAwake(true);
    }
}

// Box2D reports 0 for static and kinematic bodies, so those return the authored value. A dynamic
// body returns its real mass, which auto mass may have set.
float Rigidbody2D::mass() const {
    b2Body* b = rt_->body;
    return b && b->GetType() == b2_dynamicBody ? b->GetMass() : mass_;
}

void Rigidbody2D::SetMass(float m) {
    // With auto mass on and fixtures present the value is only stored; it counts once auto mass is
    // turned off.
    mass_ = std::max(m, kMinMass);
    ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool on) {
    useAutoMass_ = on;
    ApplyMass();
}

void Rigidbody2D::SetLinearDrag(float drag) {
    // Negative damping would speed the body up.
    linearDrag_ = std::max(drag, 0.0f);
    if (rt_->body) rt_->body->SetLinearDamping(linearDrag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    if (rt_->body) rt_->body->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (rt_->body) {
        // Box2D resets the mass data here as well, hence the ApplyMass after it.
        rt_->body->SetFixedRotation(freeze);
        ApplyMass();
    }
}

void Rigidbody2D::SetSimulated(bool on) {
    simulated_ = on;
    // The body stays in the world with its velocity but takes no part in collision or motion.
    if (rt_->body) rt_->body->SetEnabled(on);
}

// --- state ------------------------------------------------------------------------------

Vec2 Rigidbody2D::velocity() const { return rt_->body ? ToVec(rt_->body->GetLinearVelocity()) : rt_->pendingVelocity; }

void Rigidbody2D::SetVelocity(Vec2 v) {
    // One NaN velocity would spread to the position in the next step and from there to whatever
    // the body touches.
    if (!IsFinite(v)) {
        Log::Once(LogLevel::Warn, "physics", "non-finite velocity ignored on '" + node()->Path() + "'");
        return;
    }
    if (rt_->body)
        rt_->body->SetLinearVelocity(ToB2(v));
    else
        rt_->pendingVelocity = v;
}

float Rigidbody2D::angularVelocity() const {
    return rt_->body ? rt_->body->GetAngularVelocity() * kRad2Deg : rt_->pendingAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    if (rt_->body)
        rt_->body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
    else
        rt_->pendingAngularVelocity = degreesPerSecond;
}

Vec2 Rigidbody2D::position() const { return rt_->body ? ToVec(rt_->body->GetPosition()) : node()->Position().xy(); }

float Rigidbody2D::rotation() const { return rt_->body ? rt_->body->GetAngle() * kRad2Deg : node()->Rotation(); }

// Without a body the push is lost, not stored as a velocity would be. An impulse acts at once, a
// force over the coming step: on mass 2, an impulse of 6 adds 3 to the speed, a force of 6 over
// 0.02 s adds 0.06.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    b2Body* b = rt_->body;
    if (!b || !IsFinite(force)) return;
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        b->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = rt_->body;
    if (!b || !std::isfinite(torque)) return;
    if (mode == ForceMode2D::Impulse)
        b->ApplyAngularImpulse(torque, true);
    else
        b->ApplyTorque(torque, true);
}

void Rigidbody2D::MovePosition(Vec2 target) {
    if (!IsFinite(target)) {
        Log::Once(LogLevel::Warn, "physics", "non-finite MovePosition ignored on '" + node()->Path() + "'");
        return;
    }
    // Only the last target before a step counts; earlier ones are overwritten.
    rt_->hasMovePosition = true;
    rt_->moveTarget = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    rt_->hasMoveRotation = true;
    rt_->moveAngle = degrees;
}

bool Rigidbody2D::IsAwake() const { return rt_->body && rt_->body->IsAwake(); }
void Rigidbody2D::WakeUp() {
    if (rt_->body) rt_->body->SetAwake(true);
}
void Rigidbody2D::Sleep() {
    if (rt_->body) rt_->body->SetAwake(false);
}

// --- stepping ------------------------------------------------------------------------------

void Rigidbody2D::ApplyPendingMoves(float dt) {
    if (!rt_->hasMovePosition && !rt_->hasMoveRotation) return;
    // Used without a null check, so this may only be called while the body exists.
    b2Body* b = rt_->body;
    if (b->GetType() == b2_kinematicBody && dt > 0) {
        // The velocity that lands exactly on the target this step; joints and contacts
        // see a moving body instead of a teleport. Restored after the step.
        rt_->savedVelocity = ToVec(b->GetLinearVelocity());
        // Both velocities are saved even if only one is replaced, since AfterStep restores both.
        // This one stays in radians.
        rt_->savedAngularVelocity = b->GetAngularVelocity();
        // From 1 to 1.5 in a step of 0.02 s takes a velocity of 25. A part with no target keeps
        // the body's own velocity.
        if (rt_->hasMovePosition) b->SetLinearVelocity(ToB2((rt_->moveTarget - ToVec(b->GetPosition())) / dt));
        if (rt_->hasMoveRotation) b->SetAngularVelocity((rt_->moveAngle * kDeg2Rad - b->GetAngle()) / dt);
        rt_->movedThisStep = true;
    } else {
        // Dynamic and static bodies, or a step of no length, are placed directly; a part with no
        // target keeps its present value.
        b2Vec2 p = rt_->hasMovePosition ? ToB2(rt_->moveTarget) : b->GetPosition();
        float a = rt_->hasMoveRotation ? rt_->moveAngle * kDeg2Rad : b->GetAngle();
        // SetTransform does not wake neighbours, so a sleeping body that rested on this one could
        // be left hanging in the air.
        Collider2D::WakeTouching(b);
        b->SetTransform(p, a);
        b->SetAwake(true);
    }
    rt_->hasMovePosition = rt_->hasMoveRotation = false;
}

void Rigidbody2D::AfterStep() {
    // Set only by the kinematic branch above; bodies that were placed keep the velocity the solver
    // gave them.
    if (!rt_->movedThisStep) return;
    rt_->movedThisStep = false;
    rt_->body->SetLinearVelocity(ToB2(rt_->savedVelocity));
    rt_->body->SetAngularVelocity(rt_->savedAngularVelocity);
}

}  // namespace eng
