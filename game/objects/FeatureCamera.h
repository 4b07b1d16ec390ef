#pragma once
// A security camera that sweeps its view (a trap) between two angles and catches the
// character by the view's own contacts. A hand on its switch turns it off for good.
#include "engine/core/Reflect.h"
#include "game/puzzle/Feature.h"

class Trap;

class FeatureCamera : public Feature {
    GLOAM_COMPONENT_DERIVED(FeatureCamera, Feature)
public:
    eng::Ref<Trap> View;
    eng::Ref<eng::Node> hide;
    eng::Ref<eng::Node> render, renderOpen;
    float angle_min = 0;
    float angle_max = 0.2f;
    float delayStart = 0.2f;
    float speed = 5;
    bool isMove = false;
    bool isUp = true;

    static void Reflect(eng::TypeBuilder<FeatureCamera>& t);

    void OnCreated() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void Swith();
    void Deactivate() override;
    // The view's angle about z in (-180, 180].
    float ViewAngle() const;
};
