#pragma once
// What a collision callback receives, seen from the component's side: `collider` is
// the other collider, `otherCollider` our own. Pointers are only valid during the
// callback; keep an eng::Ref if a handler needs one later.
#include <array>
#include <string>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class Node;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;  // points from the other collider towards ours
    float separation = 0;
};

struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // ours
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body, null for a static collider
    Node* node = nullptr;                 // the other collider's node
    std::array<ContactPoint2D, 2> contacts{};
    int contactCount = 0;
    Vec2 relativeVelocity;  // other's velocity minus ours at the first contact point

    const std::string& tag() const;
    int layer() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }
};

}  // namespace eng
