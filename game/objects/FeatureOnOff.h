#pragma once
// A toggle switch: every hand that comes in flips it, and the blocker it guards is
// there only while it is closed.
#include "engine/core/Reflect.h"
#include "game/puzzle/Feature.h"

class FeatureOnOff : public Feature {
    GLOAM_COMPONENT_DERIVED(FeatureOnOff, Feature)
public:
    eng::Ref<eng::Node> render, renderOpen;
    eng::Ref<eng::Node> blocker;
    bool isOpen = false;

    static void Reflect(eng::TypeBuilder<FeatureOnOff>& t);

    void OnCreated() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void Swith();
    void ActiveFeature() override;

private:
    void ShowState();
};
