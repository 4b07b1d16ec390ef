#pragma once
// A coin lying on the room's floor: the character (the collider of the object named
// "MC") walking over it picks it up, once.
#include "engine/core/Reflect.h"

class RoomCoinCollision : public eng::Component {
    GLOAM_COMPONENT(RoomCoinCollision)
public:
    static void Reflect(eng::TypeBuilder<RoomCoinCollision>&) {}
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    // Picks this coin up as the character's touch does (tools and tests).
    void PickUp();

private:
    eng::RuntimeOnly<bool> taken_;
};
