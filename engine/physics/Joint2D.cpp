/*
 * Carries a joint from enabled component to live Box2D joint and back. Enabling only queues it
 * with the PhysicsWorld; TryCreate later resolves both bodies and the world anchors, then calls
 * the derived Create and ApplySettings. When Box2D removes the joint along with a body,
 * OnJointLost drops the pointer and queues the joint again if it is still active.
 */
#include "engine/physics/Joint2D.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(Joint2D)

void Joint2D::Reflect(TypeBuilder<Joint2D>& t) {
    t.Field("connectedBody", &Joint2D::connectedBody)
        .Field("enableCollision", &Joint2D::enableCollision)
        .Field("anchor", &Joint2D::anchor)
        .Field("connectedAnchor", &Joint2D::connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor);
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return node()->GetComponent<Rigidbody2D>(); }

// A reference that was set but no longer resolves means the body was destroyed; one never set
// means the world, so it is not broken.
bool Joint2D::IsBroken() const { return connectedBody.RawUnchecked() != nullptr && !connectedBody.Get(); }

void Joint2D::OnEnable() {
    rt_->world = &scene()->Module<PhysicsWorld>();
    // Made at the next step, once the game has placed everything it enabled with us
    // (an instantiated rig is moved after it wakes).
    rt_->world->QueueJoint(this);
}

void Joint2D::OnDisable() {
    if (!rt_->world) return;
    rt_->world->UnqueueJoint(this);
    Destroy();
}

void Joint2D::Refresh() {
    Destroy();
    if (rt_->world && IsActiveAndEnabled()) rt_->world->QueueJoint(this);
}

void Joint2D::Destroy() {
    // Box2D reports only the joints it removes along with a body, so this explicit call does not
    // lead back to OnJointLost.
    if (rt_->joint && rt_->world) rt_->world->Handle().DestroyJoint(rt_->joint);
    rt_->joint = nullptr;
}

void Joint2D::OnJointLost() {
    rt_->joint = nullptr;
    // A body went away (destroyed or disabled). If it comes back the joint is made
    // again; a destroyed connected body leaves the joint broken for good.
    if (rt_->world && IsActiveAndEnabled() && !IsDestroyPending()) rt_->world->QueueJoint(this);
}

// True means there is nothing left to wait for, even if no joint was made; false means a body has
// no Box2D handle yet.
bool Joint2D::TryCreate() {
    if (rt_->joint) return true;
    if (IsBroken()) return true;  // nothing left to connect to
    PhysicsWorld& w = *rt_->world;
    Rigidbody2D* own = attachedRigidbody();
    if (!own || !own->Handle()) return false;
    Rigidbody2D* other = connectedBody.Get();
    if (other && !other->Handle()) return false;
    if (other == own) {
        Log::Once(LogLevel::Warn, "physics", "joint on '" + node()->Path() + "' is connected to its own body; it is left out");
        return true;
    }
    Frame f;
    f.bodyA = other ? other->Handle() : w.Ground();
    f.bodyB = own->Handle();
    f.anchorB = node()->TransformPoint(anchor);
    if (autoConfigureConnectedAnchor) {
        f.anchorA = f.anchorB;
        // Written back to the field: with the anchor at world (3, 2) and an unrotated, unscaled
        // connected node at (1, 2), it becomes (2, 0).
        connectedAnchor = other ? other->node()->InverseTransformPoint(f.anchorB) : f.anchorB;
    } else {
        f.anchorA = other ? other->node()->TransformPoint(connectedAnchor) : connectedAnchor;
    }
    if (!IsFinite(f.anchorA) || !IsFinite(f.anchorB)) {
        Log::Once(LogLevel::Warn, "physics", "joint on '" + node()->Path() + "' has a non-finite anchor; it is left out");
        return true;
    }
    rt_->joint = Create(w, f);
    if (rt_->joint) {
        rt_->joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
        // Must follow the assignment of rt_->joint, because overrides reach the joint through
        // joint() and return early on null.
        ApplySettings();
    }
    return true;
}

float Joint2D::ReferenceAngle(const Frame& frame) { return frame.bodyB->GetAngle() - frame.bodyA->GetAngle(); }

}  // namespace eng
