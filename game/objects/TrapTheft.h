#pragma once
// A thief: once the character first moves, it runs its route point by point; it
// leaves as soon as the level ends.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

class TrapTheft : public eng::Component {
    GLOAM_COMPONENT(TrapTheft)
public:
    float speed = 1;
    std::vector<eng::Ref<eng::Node>> listTf;
    bool active = false;
    int index = 0;
    std::vector<eng::Vec2> lisPos;

    static void Reflect(eng::TypeBuilder<TrapTheft>& t);
    void FixedUpdate() override;
    void Update() override;

private:
    void Next();
};
