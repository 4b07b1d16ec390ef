#pragma once
// The scene's 2D physics: one Box2D world per scene (scene.Module<PhysicsWorld>()),
// stepped in every fixed step. Around the step it mirrors transforms (node -> body for
// moves made by the game, body -> node after the step), and after it dispatches the
// contacts Box2D reported, so handlers may destroy, disable or move anything.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneModule.h"
#include "engine/physics/DebugShape.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Contact;

namespace eng {

class Scene;
class Collider2D;
class Rigidbody2D;
class Joint2D;
struct Collision2D;

class PhysicsWorld : public SceneModule {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    void FixedStep(Scene& scene, float dt) override;
    // The parts of a step, for tools and benchmarks that drive the world directly.
    void SyncTransforms();  // node -> body for everything the game moved
    // A fresh Box2D world in place of an emptied one, so what is built in it next steps
    // exactly as it would in a new scene. False (and nothing done) while anything is
    // still in the world.
    bool Renew();

    Vec2 gravity() const;
    void SetGravity(Vec2 g);
    b2World& Handle() { return *world_; }
    b2Body* Ground() const { return ground_; }
    uint64_t StepCount() const { return stepCount_; }

    // --- queries (masks are layer bit sets) -------------------------------------------
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) const;
    void RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask, std::vector<RaycastHit2D>& out) const;
    Collider2D* OverlapPoint(Vec2 point, int layerMask) const;
    void OverlapPointAll(Vec2 point, int layerMask, std::vector<Collider2D*>& out) const;
    Collider2D* OverlapCircle(Vec2 centre, float radius, int layerMask) const;
    void OverlapCircleAll(Vec2 centre, float radius, int layerMask, std::vector<Collider2D*>& out) const;
    // Everything a circle of `radius` touches on its way from `from` to `to`.
    void OverlapCapsuleAll(Vec2 from, Vec2 to, float radius, int layerMask, std::vector<Collider2D*>& out) const;

    // --- collision filtering --------------------------------------------------------
    void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore);
    bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const;
    bool ShouldCollide(const Collider2D* a, const Collider2D* b) const;

    // Shapes (by body type), joints and current contact points, in world space.
    void DebugDraw(std::vector<DebugShape>& out) const;

    // --- internal: the components register here -------------------------------------
    void AddBody(Rigidbody2D* rb);
    void RemoveBody(Rigidbody2D* rb);
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);  // after its fixtures are gone; sends pending exits
    void QueueJoint(Joint2D* j);
    void UnqueueJoint(Joint2D* j);

    // Collider pair bookkeeping, fed by the Box2D listener.
    struct PairKey {
        uint64_t a = 0, b = 0;
        bool operator==(const PairKey&) const = default;
    };
    struct PairKeyHash {
        size_t operator()(const PairKey& k) const { return std::hash<uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b); }
    };
    void OnBeginContact(b2Contact* contact);
    void OnEndContact(b2Contact* contact);
    void OnJointDestroyed(void* userData);

private:
    struct Pair {
        Ref<Collider2D> a, b;
        int contacts = 0;         // touching Box2D contacts between their fixtures
        bool manual = false;      // a trigger overlap Box2D does not report (no dynamic body)
        bool manualSeen = false;  // refreshed every step
        bool reported = false;    // Enter sent, Exit not yet
        bool dirty = false;
        uint64_t enteredStep = 0;
        uint64_t graceUntil = 0;  // a leave is not believed before this step
        b2Contact* contact = nullptr;  // one touching contact, for contact points
        Vec2 enterPoints[2];
        Vec2 enterNormal;
        int enterPointCount = 0;
        Vec2 enterRelativeVelocity;  // b's velocity minus a's
    };
    enum class Event { Enter, Stay, Exit };

    void MakeWorld(Vec2 gravity);
    static uint64_t KeyOf(const Collider2D* c);
    static PairKey MakeKey(const Collider2D* a, const Collider2D* b);
    Pair& TouchPair(Collider2D* a, Collider2D* b);
    void MarkDirty(Pair& p, const PairKey& key);
    void SyncNodesFromBodies();
    void CreatePendingJoints();
    void UpdateManualTriggers();
    void Dispatch(bool withStays);
    void Deliver(const Pair& p, Event ev);
    void DeliverTo(Collider2D* self, Collider2D* other, bool trigger, Event ev, const Pair& p, bool selfIsA);
    static void FillCollision(Collision2D& col, Collider2D* self, Collider2D* other, Event ev, const Pair& p,
                              bool selfIsA);

    Scene& scene_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    struct Callbacks;
    std::unique_ptr<Callbacks> callbacks_;

    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Ref<Joint2D>> pendingJoints_;
    std::unordered_map<PairKey, Pair, PairKeyHash> pairs_;
    std::vector<PairKey> dirtyPairs_;
    std::vector<PairKey> dispatchScratch_;
    std::vector<PairKey> stayScratch_;
    std::unordered_set<PairKey, PairKeyHash> ignoredPairs_;
    uint64_t stepCount_ = 0;
    int manualCount_ = 0;
    bool bodiesUnsorted_ = false;
    bool stepping_ = false;
    int dispatchDepth_ = 0;
};

}  // namespace eng
