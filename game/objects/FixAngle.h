#pragma once
// Keeps an object upright (or at any angle) whatever its parent does.
#include "engine/core/Reflect.h"

class FixAngle : public eng::Component {
    GLOAM_COMPONENT(FixAngle)
public:
    float angle = 0;

    static void Reflect(eng::TypeBuilder<FixAngle>& t);

    void Update() override;
};
