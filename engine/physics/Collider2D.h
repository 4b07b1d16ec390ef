#pragma once
// Base of the 2D colliders. A collider joins the Rigidbody2D on its node or the nearest
// parent; with none it is static (it still follows its node when the game moves it).
// Geometry is given in the node's local space (offset included) and follows the
// node's lossy scale.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/physics/ColliderShape.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
    GLOAM_COMPONENT(Collider2D)
public:
    static void Reflect(TypeBuilder<Collider2D>& t);

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    float density() const { return density_; }
    void SetDensity(float density);

    Rigidbody2D* attachedRigidbody() const { return rt_->attached; }
    bool CompareTag(const std::string& t) const;
    const std::string& tag() const;
    int layer() const;

    // Point of this collider nearest to `p` (p itself when inside); the node's
    // position when the collider has no shape in the world.
    Vec2 ClosestPoint(Vec2 p) const;
    bool OverlapPoint(Vec2 p) const;
    Rect bounds() const;
    bool IsInWorld() const { return !rt_->fixtures.empty(); }
    const std::vector<b2Fixture*>& Fixtures() const { return rt_->fixtures; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The collider's pieces in body space: `toBody` maps the node's local space there,
    // `radiusScale` is the factor for radii.
    virtual void Describe(std::vector<ColliderShape>& out, const Affine2& toBody, float radiusScale) const = 0;
    // Geometry changed: update the fixtures in place (contacts survive).
    void Rebuild();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    void Attach();             // join the nearest body (or a static one of our own)
    void Detach(bool sendExits);
    void OnBodyLost();         // our body was destroyed under us (fixtures already gone)
    void ApplyFixtureFlags();
    Affine2 ComputeToBody() const;
    static void WakeTouching(b2Body* body);

    bool isTrigger_ = false;
    Vec2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    float density_ = 1;

    struct Runtime {
        PhysicsWorld* world = nullptr;
        Rigidbody2D* attached = nullptr;
        b2Body* body = nullptr;
        bool ownsBody = false;
        std::vector<b2Fixture*> fixtures;
        std::vector<ColliderShape> scratch;
        Affine2 toBody;
        int worldIndex = -1;
        uint32_t seenVersion = 0;
    };
    RuntimeOnly<Runtime> rt_;
};

}  // namespace eng
