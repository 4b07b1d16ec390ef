#pragma once
// A snowball thrown by the snow boy: it bursts on the character; turning it off sends
// its thrower away too.
#include "engine/render/SpriteRenderer.h"
#include "game/objects/Trap.h"

namespace eng {
class Collider2D;
}
class TrapSnowBoy;

class TrapSnowBall : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapSnowBall, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapSnowBall() { trapType = TrapType::SnowBall; }
    eng::Ref<eng::SpriteRenderer> renderer;
    eng::Ref<eng::Collider2D> collider2D;
    eng::Ref<TrapSnowBoy> trapSnowBoy;  // set by the thrower; may be absent

    static void Reflect(eng::TypeBuilder<TrapSnowBall>& t);
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::SnowBall;
    }
    void ActiveTrap() override;
    void Deactivate() override;
};
