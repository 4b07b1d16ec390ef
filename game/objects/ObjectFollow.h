#pragma once
// Keeps an object at a fixed depth from another one, after that one has moved for
// the frame (draw order of props that travel with a mover). With followPosition it
// keeps its place beside the other one too, at the offset it had at the start: a
// thing carried by a mover that does not turn or flip with it.
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

class ObjectFollow : public eng::Component {
    GLOAM_COMPONENT(ObjectFollow)
public:
    eng::Ref<eng::Node> _target;
    bool followPosition = false;
    float distance = 0;
    eng::Vec2 offset{};

    static void Reflect(eng::TypeBuilder<ObjectFollow>& t);

    void Start() override;
    void LateUpdate() override;
};
