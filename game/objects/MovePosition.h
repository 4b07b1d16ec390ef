#pragma once
// The two-point walk for a physics body: steps go through the body's kinematic move,
// the start delay runs on real time, and facing turns the body towards its target
// (flipping it upright when it heads left).
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/MoveObject.h"

class MovePosition : public MoveObject {
    GLOAM_COMPONENT_DERIVED(MovePosition, MoveObject)
public:
    eng::Ref<eng::Rigidbody2D> rigidbody;

    void Awake() override;

protected:
    bool DelayOnRealTime() const override { return true; }
    eng::Vec2 Current() const override;
    void Face(eng::Vec2 target) override;
    void Place(eng::Vec2 p) override;
    void Step(eng::Vec2 p) override;
};
