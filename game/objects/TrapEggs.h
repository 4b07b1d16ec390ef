#pragma once
// An egg dropped by a bird: it breaks on the character; one that hits nothing stops
// after 2 s and is cleared away at 3 s.
#include "engine/render/SpriteRenderer.h"
#include "game/objects/Trap.h"

namespace eng {
class CircleCollider2D;
class Rigidbody2D;
}  // namespace eng

class TrapEggs : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapEggs, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapEggs() { trapType = TrapType::Eggs; }
    eng::Ref<eng::SpriteRenderer> renderer;
    eng::Ref<eng::CircleCollider2D> circleCollider;
    eng::Ref<eng::Rigidbody2D> body;

    static void Reflect(eng::TypeBuilder<TrapEggs>& t);
    void OnCreated() override;
    void ActiveTrap() override;
    void StartFall();
};
