#pragma once
// One link of the chain prototype: a body with a joint to the previous link.
#include "engine/core/Reflect.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"

class HandNode : public eng::Component {
    GLOAM_COMPONENT(HandNode)
public:
    eng::Ref<eng::Rigidbody2D> body;
    eng::Ref<eng::Joint2D> joint2D;

    static void Reflect(eng::TypeBuilder<HandNode>& t);
    void Connect(eng::Rigidbody2D* other);
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    bool touched_ = false;
};
