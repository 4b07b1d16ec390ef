/*
 * Joins a chain link's joint to another body, and on its first contact with a collider tagged Hand
 * tells the physics engine to ignore that pair of colliders from then on.
 */
#include "game/puzzle/HandNode.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"

GLOAM_DEFINE_COMPONENT(HandNode)

void HandNode::Reflect(eng::TypeBuilder<HandNode>& t) {
    t.Field("body", &HandNode::body).Field("joint2D", &HandNode::joint2D);
}

void HandNode::Connect(eng::Rigidbody2D* other) {
    if (auto* j = joint2D.Get()) {
        j->connectedBody = other;
        j->Refresh();
    }
}

void HandNode::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // The flag is set by the first hand only, so a second hand collider keeps colliding with this
    // link.
    if (touched_ || !collision.collider || !collision.CompareTag("Hand")) return;
    touched_ = true;
    eng::Physics2D::IgnoreCollision(collision.collider, collision.otherCollider, true);
}
