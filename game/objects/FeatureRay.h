#pragma once
// A ray a hand switches on by touching it: from then on it pushes its bar towards
// point1 at 3 units per second while the level is live.
#include "engine/core/Reflect.h"

namespace eng {
class Collider2D;
}

class FeatureRay : public eng::Component {
    GLOAM_COMPONENT(FeatureRay)
public:
    eng::Ref<eng::Node> thanhChan;
    eng::Ref<eng::Node> point0, point1;
    bool isMove = false;
    bool isOpen = false;

    static void Reflect(eng::TypeBuilder<FeatureRay>& t);

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
};
