#pragma once
// Keeps a decoration's dot on its target every physics step.
#include "engine/core/Reflect.h"

class LineUpdate : public eng::Component {
    GLOAM_COMPONENT(LineUpdate)
public:
    eng::Ref<eng::Node> dot, target;
    static void Reflect(eng::TypeBuilder<LineUpdate>& t);
    void FixedUpdate() override {
        if (dot && target) dot->SetPosition(target->Position());
    }
};
