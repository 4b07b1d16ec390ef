#pragma once
// Circles a point in the horizontal and depth axes (a prop going round in front of
// and behind something), `speed` radians per second at `radius`.
#include "engine/core/Reflect.h"

class CircularPath : public eng::Component {
    GLOAM_COMPONENT(CircularPath)
public:
    eng::Ref<eng::Node> target;
    float speed = 2;
    float radius = 1;
    float angle = 0;

    static void Reflect(eng::TypeBuilder<CircularPath>& t);

    void Start() override;
    void Update() override;
};
