#pragma once
// Spins an object a full turn every 6 s for as long as its trap is armed; once the
// trap is disarmed the spin stops where it is.
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"

class Trap;

class MoveAround : public eng::Component {
    GLOAM_COMPONENT(MoveAround)
public:
    eng::Ref<Trap> trap;

    static void Reflect(eng::TypeBuilder<MoveAround>& t);

    void Start() override;
    void Update() override;
    bool IsSpinning() const;

private:
    void Turn();
    eng::RuntimeOnly<eng::Ref<eng::Tween>> rotation_;
};
