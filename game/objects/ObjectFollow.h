#pragma once
// Keeps an object at a fixed depth from another one, after that one has moved for
// the frame (draw order of props that travel with a mover).
#include "engine/core/Reflect.h"

class ObjectFollow : public eng::Component {
    GLOAM_COMPONENT(ObjectFollow)
public:
    eng::Ref<eng::Node> _target;
    float distance = 0;

    static void Reflect(eng::TypeBuilder<ObjectFollow>& t);

    void Start() override;
    void LateUpdate() override;
};
