#pragma once
// A loose rock: dropped into an armed trap it disarms it (the trap's own stone
// reaction); once it lands on a platform it settles and stays put.
#include "engine/core/Reflect.h"

namespace eng {
class BoxCollider2D;
class Rigidbody2D;
}  // namespace eng

class Stone : public eng::Component {
    GLOAM_COMPONENT(Stone)
public:
    eng::Ref<eng::BoxCollider2D> boxCollider;
    eng::Ref<eng::Rigidbody2D> rigidbody;

    static void Reflect(eng::TypeBuilder<Stone>& t);
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};
