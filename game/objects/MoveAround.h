#pragma once
// Spins an object a full turn every `turnSeconds` (6 s unless the level says) for as
// long as its trap is armed; once the trap is disarmed the spin stops where it is.
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"

class Trap;

class MoveAround : public eng::Component {
    GLOAM_COMPONENT(MoveAround)
public:
    eng::Ref<Trap> trap;
    float turnSeconds = kTurnSeconds;

    static constexpr float kTurnSeconds = 6.0f;

    static void Reflect(eng::TypeBuilder<MoveAround>& t);

    void Start() override;
    void Update() override;
    bool IsSpinning() const;

private:
    void Turn();
    eng::RuntimeOnly<eng::Ref<eng::Tween>> rotation_;
};
