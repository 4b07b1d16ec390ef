#pragma once
// Base of the 2D joints. A joint sits on a node with a Rigidbody2D and ties that body
// to `connectedBody` (null: a fixed point of the world). It is made once both bodies
// exist and goes away cleanly when either body is destroyed; a destroyed connected
// body is not replaced by the world.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

class b2Joint;
class b2Body;

namespace eng {

class PhysicsWorld;

class Joint2D : public Component {
    GLOAM_COMPONENT(Joint2D)
public:
    static void Reflect(TypeBuilder<Joint2D>& t);

    Ref<Rigidbody2D> connectedBody;
    bool enableCollision = false;
    // Local to this node; scaled with it.
    Vec2 anchor;
    // Local to the connected body's node, or a world point with no connected body.
    Vec2 connectedAnchor;
    // When set, connectedAnchor is computed at creation so the joint starts satisfied.
    bool autoConfigureConnectedAnchor = true;

    Rigidbody2D* attachedRigidbody() const;
    bool IsCreated() const { return rt_->joint != nullptr; }
    // True when the connected body was destroyed and the joint went away with it.
    bool IsBroken() const;
    b2Joint* Handle() const { return rt_->joint; }
    // Re-creates the joint from its fields (after changing connectedBody or anchors).
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

protected:
    struct Frame {
        b2Body* bodyA = nullptr;  // connected body or the world's ground
        b2Body* bodyB = nullptr;  // own body
        Vec2 anchorA;              // world points
        Vec2 anchorB;
    };
    virtual b2Joint* Create(PhysicsWorld& world, const Frame& frame) = 0;
    // Fills what every joint definition shares: the two bodies, the anchors as each
    // body's own points, whether they collide (engine/physics/JointTie.h).
    template <class Def> void Tie(Def& def, const Frame& frame) const;
    // The angle of the own body against the connected one, for joints that hold it.
    static float ReferenceAngle(const Frame& frame);
    // Settings that can change on a live joint.
    virtual void ApplySettings() {}
    b2Joint* joint() const { return rt_->joint; }

private:
    friend class PhysicsWorld;
    bool TryCreate();     // world: false while a body is missing
    void Destroy();
    void OnJointLost();   // Box2D destroyed it with a body

    struct Runtime {
        PhysicsWorld* world = nullptr;
        b2Joint* joint = nullptr;
        bool pending = false;
    };
    RuntimeOnly<Runtime> rt_;
};

}  // namespace eng
