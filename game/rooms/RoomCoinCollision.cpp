/*
 * Turns a touch by the node named "MC" into one claim on the enclosing Room, then destroys the
 * coin's node.
 */
#include "game/rooms/RoomCoinCollision.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "game/rooms/Room.h"

GLOAM_DEFINE_COMPONENT(RoomCoinCollision)

void RoomCoinCollision::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || other->node()->name != "MC") return;
    PickUp();
}

void RoomCoinCollision::PickUp() {
    // The flag is set before the claim, so a second touch or a direct call cannot claim the same
    // coin again.
    if (*taken_) return;
    *taken_ = true;
    if (Room* room = node()->GetComponentInParent<Room>()) room->ClaimCoin(node()->Position());
    node()->GetScene()->Destroy(node());
}
