#pragma once
// A hand-operated switch that slides a bar between two points over 1 s. The bar's
// collider is switched off once it has moved; unless isOneTurn, the switch can send
// it back after each move.
#include "engine/core/Reflect.h"
#include "game/puzzle/Feature.h"

namespace eng {
class Collider2D;
}

class FeatureSwith : public Feature {
    GLOAM_COMPONENT_DERIVED(FeatureSwith, Feature)
public:
    eng::Ref<eng::Node> render, renderOpen;
    eng::Ref<eng::Node> thanhChan;
    eng::Ref<eng::Node> point0, point1;
    bool isOneTurn = false;
    bool isMove = false;
    bool isOpen = false;

    static void Reflect(eng::TypeBuilder<FeatureSwith>& t);

    void OnCreated() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void Swith();
    void ActiveFeature() override;
};
