#pragma once
// Static physics settings and queries on the current scene's world. Layer masks are
// bit sets of node layers (bit n = layer n).
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace eng {

class Collider2D;
class PhysicsWorld;

class Physics2D {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kAllLayers = ~0;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                int layerMask = kDefaultRaycastLayers);
    // Sorted by distance.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                                int layerMask = kDefaultRaycastLayers);
    static RaycastHit2D Linecast(Vec2 start, Vec2 end, int layerMask = kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> LinecastAll(Vec2 start, Vec2 end, int layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vec2 centre, float radius, int layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius, int layerMask = kDefaultRaycastLayers);
    // The colliders a circle touches anywhere on its way along a segment: what a
    // shape moved by jumps passed through between two steps.
    static std::vector<Collider2D*> OverlapCapsuleAll(Vec2 from, Vec2 to, float radius,
                                                      int layerMask = kDefaultRaycastLayers);

    // A pair of colliders that pass through each other (both must be in one world).
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);

    // The layer collision matrix, shared by every world. Changes apply to contacts
    // that begin afterwards.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static uint32_t GetLayerCollisionMask(int layer);
    static bool LayersCollide(int layerA, int layerB);

    // Whether queries report trigger colliders, and colliders that contain the cast's
    // starting point (as a hit at distance 0).
    static inline bool queriesHitTriggers = true;
    static inline bool queriesStartInColliders = true;

    // Back to the defaults: every layer collides with every layer, queries as above.
    static void ResetSettings();
    static PhysicsWorld* CurrentWorld();  // null when the current scene has none

private:
    static inline uint32_t layerMasks_[32] = {
        ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
        ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
};

}  // namespace eng
