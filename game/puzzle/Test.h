#pragma once
// The chain prototype: lenght links made from a template, each hung on the one before.
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody2D.h"

class HandNode;

class Test : public eng::Component {
    GLOAM_COMPONENT(Test)
public:
    eng::Ref<HandNode> temp;
    eng::Ref<eng::Rigidbody2D> start;
    int lenght = 0;
    std::vector<eng::Ref<HandNode>> listNodes;

    static void Reflect(eng::TypeBuilder<Test>& t);
    void SetupHintStep();
};
