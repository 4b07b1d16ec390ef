#pragma once
// A night visitor: once the character first moves, it flies at the body, again and
// again, always aiming at where the body is now.
#include "engine/core/Reflect.h"

class TrapDracula : public eng::Component {
    GLOAM_COMPONENT(TrapDracula)
public:
    float speed = 1;
    bool active = false;

    static void Reflect(eng::TypeBuilder<TrapDracula>& t);
    void FixedUpdate() override;

private:
    void Chase();
};
