#pragma once
// One hit of a ray, line or point query. `collider` is valid until the next destroy.
#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class Node;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;  // from the origin, world units
    float fraction = 0;  // of the cast length; 0 when the cast starts inside the collider

    explicit operator bool() const { return collider != nullptr; }
    Node* node() const;
};

}  // namespace eng
