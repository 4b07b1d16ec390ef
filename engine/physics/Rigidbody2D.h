#pragma once
// A 2D rigid body on a node. Colliders on the same node or below it (down to the next
// body) move with it. Dynamic bodies fall and are pushed; kinematic bodies go where the
// game puts them (MovePosition gives them the velocity to get there, so joints and
// contacts feel the move); static bodies never move by themselves.
//
// Values are authored through the fields listed in Reflect and changed at run time
// through the setters, which reach the simulation at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

class b2Body;

namespace eng {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Component {
    GLOAM_COMPONENT(Rigidbody2D)
public:
    static void Reflect(TypeBuilder<Rigidbody2D>& t);

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    // The usual shorthand: true = kinematic, false = dynamic.
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // With useAutoMass the mass comes from the colliders' areas and densities;
    // otherwise the body weighs `mass` whatever its shape.
    float mass() const;
    void SetMass(float mass);
    bool useAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool on);
    float linearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    bool simulated() const { return simulated_; }
    void SetSimulated(bool on);

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    Vec2 position() const;  // the body's, which may lead the node until the next sync
    float rotation() const;
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // Takes effect at the next physics step: a kinematic body gets the velocity that
    // reaches the target in one step; other types are placed there.
    void MovePosition(Vec2 target);
    void MoveRotation(float degrees);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();

    const std::vector<Collider2D*>& attachedColliders() const { return rt_->colliders; }
    b2Body* Handle() const { return rt_->body; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    void ApplyMass();
    void ApplyPendingMoves(float dt);  // world: before the step
    void AfterStep();                  // world: after the step

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool useAutoMass_ = false;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool simulated_ = true;

    struct Runtime {
        PhysicsWorld* world = nullptr;
        b2Body* body = nullptr;
        std::vector<Collider2D*> colliders;
        int worldIndex = -1;
        int depth = 0;  // of the node, so parents sync before children
        uint32_t seenVersion = 0;
        bool hasMovePosition = false, hasMoveRotation = false, movedThisStep = false;
        Vec2 moveTarget;
        float moveAngle = 0;  // degrees
        Vec2 savedVelocity;  // a kinematic body's own velocity during a MovePosition step
        float savedAngularVelocity = 0;
        Vec2 pendingVelocity;  // set before the body exists
        float pendingAngularVelocity = 0;
    };
    RuntimeOnly<Runtime> rt_;
};

}  // namespace eng

GLOAM_ENUM_NAMES(eng::RigidbodyType2D, {"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2})
