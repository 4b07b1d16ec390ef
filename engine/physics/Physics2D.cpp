/*
 * Static front door to the current scene's physics: ray and overlap queries, ignored collider
 * pairs and the layer collision table. Queries go through QueryWorld, which applies pending
 * transform moves before the PhysicsWorld answers. Ignored pairs are kept by the world that owns
 * the colliders, whereas the layer table is static and shared by all scenes. Without a world,
 * queries return a default or empty result instead of failing.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

PhysicsWorld* Physics2D::CurrentWorld() {
    Scene* s = Scene::Current();
    return s ? s->FindModule<PhysicsWorld>() : nullptr;
}

namespace {
// The world a query asks, with what the game moved since the last step applied first:
// a frame without a fixed step (one in six at 60 frames a second) would otherwise
// answer with where bodies were, such as a level's rig at its prefab pose for the
// first frame after a load, before it is put on its pegs.
PhysicsWorld* QueryWorld() {
    PhysicsWorld* w = Physics2D::CurrentWorld();
    // The sync makes a query more than a read: it can move bodies in the world before answering.
    if (w) w->SyncTransforms();
    return w;
}
}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    PhysicsWorld* w = QueryWorld();
    return w ? w->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> out;
    if (PhysicsWorld* w = QueryWorld()) w->RaycastAll(origin, direction, distance, layerMask, out);
    return out;
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, int layerMask) {
    // The direction is passed unnormalised with the length given separately: from (1, 1) to (4, 5)
    // it is (3, 4) and the distance is 5.
    return Raycast(start, end - start, Vec2::Distance(start, end), layerMask);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vec2 start, Vec2 end, int layerMask) {
    return RaycastAll(start, end - start, Vec2::Distance(start, end), layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    PhysicsWorld* w = QueryWorld();
    return w ? w->OverlapPoint(point, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    std::vector<Collider2D*> out;
    if (PhysicsWorld* w = QueryWorld()) w->OverlapPointAll(point, layerMask, out);
    return out;
}

Collider2D* Physics2D::OverlapCircle(Vec2 centre, float radius, int layerMask) {
    PhysicsWorld* w = QueryWorld();
    return w ? w->OverlapCircle(centre, radius, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 centre, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    if (PhysicsWorld* w = QueryWorld()) w->OverlapCircleAll(centre, radius, layerMask, out);
    return out;
}

std::vector<Collider2D*> Physics2D::OverlapCapsuleAll(Vec2 from, Vec2 to, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    if (PhysicsWorld* w = QueryWorld()) w->OverlapCapsuleAll(from, to, radius, layerMask, out);
    return out;
}

namespace {
// Looks the world up through the collider's own node, not the current scene, so pairs in another
// loaded scene work too. Null for a null collider or one without a node or scene.
PhysicsWorld* WorldOf(const Collider2D* c) {
    Scene* s = c && c->node() ? c->node()->GetScene() : nullptr;
    return s ? s->FindModule<PhysicsWorld>() : nullptr;
}
}  // namespace

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    PhysicsWorld* w = WorldOf(a);
    // The first test also covers two null colliders, whose worlds would otherwise compare equal.
    if (!w || w != WorldOf(b)) {
        return Log::Fail(LogLevel::Warn, "physics", "IgnoreCollision needs two colliders of one scene");
    }
    w->IgnoreCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
    // Only the world of `a` is looked up; without one the pair counts as not ignored.
    PhysicsWorld* w = WorldOf(a);
    return w && w->GetIgnoreCollision(a, b);
}

namespace {
// Each mask has 32 bits, one per layer; a shift by a number outside this range would be undefined.
bool ValidLayer(int l) { return l >= 0 && l < 32; }
}  // namespace

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        return Log::Fail(LogLevel::Warn, "physics", "IgnoreLayerCollision: layers run from 0 to 31, not " +
                                                         std::to_string(layerA) + " and " + std::to_string(layerB));
    }
    if (ignore) {
        // Both rows change together to keep the table symmetric: ignoring 3 and 5 clears bit 5 of
        // row 3 and bit 3 of row 5. A layer can also ignore itself, which clears one bit twice.
        layerMasks_[layerA] &= ~(1u << layerB);
        layerMasks_[layerB] &= ~(1u << layerA);
    } else {
        layerMasks_[layerA] |= 1u << layerB;
        layerMasks_[layerB] |= 1u << layerA;
    }
}

// An invalid layer collides with nothing, so it is reported here as ignored.
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return !LayersCollide(layerA, layerB); }

uint32_t Physics2D::GetLayerCollisionMask(int layer) { return ValidLayer(layer) ? layerMasks_[layer] : 0u; }

bool Physics2D::LayersCollide(int layerA, int layerB) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    // For layers 3 and 5, row 3 is shifted right by 5 and its lowest bit is the answer.
    return (layerMasks_[layerA] >> layerB) & 1u;
}

void Physics2D::ResetSettings() {
    // All bits set lets every layer collide with every other and with itself. Pairs ignored
    // through IgnoreCollision belong to a world and are not touched here.
    for (uint32_t& m : layerMasks_) m = ~0u;
    queriesHitTriggers = true;
    queriesStartInColliders = true;
}

// --- small helpers of the result types --------------------------------------------------

const std::string& Collision2D::tag() const {
    // Static because the function returns a reference, which must outlive the call when there is
    // no collider.
    static const std::string none;
    return collider ? collider->tag() : none;
}

// Layer 0 is also a valid layer, so check `collider` where the difference matters.
int Collision2D::layer() const { return collider ? collider->layer() : 0; }

Node* RaycastHit2D::node() const { return collider ? collider->node() : nullptr; }

}  // namespace eng
