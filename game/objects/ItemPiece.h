#pragma once
// One piece of a collectible group (a coin, a group piece, a star): its own trigger,
// collected once by the body, a hand or an arm, then it flies to the HUD and hides.
// Pieces are picked up whenever they are touched, also while the level is not live.
#include <functional>

#include "engine/core/Reflect.h"
#include "engine/render/ParticleSystem.h"

namespace eng {
class Collider2D;
}

class ItemPiece : public eng::Component {
    GLOAM_COMPONENT(ItemPiece)
public:
    int id = 0;
    bool isActive = true;
    eng::Ref<eng::ParticleSystem> particle;
    std::function<void(int)> callback;

    static void Reflect(eng::TypeBuilder<ItemPiece>& t);

    void Awake() override { isActive = true; }
    void OnTriggerEnter2D(eng::Collider2D* other) override;

protected:
    // Where the piece flies: a coin to the level's item icon, the others to their slot.
    virtual eng::Vec3 FlyTarget() const = 0;
    // Coins report at once, the others when their flight ends.
    virtual bool ReportsAtOnce() const { return false; }
    virtual bool TurnsUpright() const { return false; }
    void Effect();
    void Report();
};
