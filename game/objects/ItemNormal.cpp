/*
 * Bobs the node's local y between two limits taken from its position at creation, until Active
 * starts the pickup effect and ends the bobbing.
 */
#include "game/objects/ItemNormal.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"

GLOAM_DEFINE_COMPONENT(ItemNormal)

void ItemNormal::OnCreated() {
    Items::OnCreated();
    itemsType = ItemsType::Normal;
    isUp = true;
    speed = 1;
    eng::Vec2 p = node()->LocalPosition().xy();
    up = p + eng::Vec2{0, 0.2f};
    down = p - eng::Vec2{0, 0.2f};
}

void ItemNormal::FixedUpdate() {
    if (!isActivated) return;
    eng::Vec3 p = node()->LocalPosition();
    float step = speed * eng::Time::deltaTime();
    if (isUp) {
        // The flag flips before the step, which still goes the old way: with a step of 0.02, y at
        // the limit 0.2 moves on to 0.22 and comes down from there.
        if (p.y >= up.y) isUp = false;
        p.y += step;
    } else {
        if (p.y <= down.y) isUp = true;
        p.y -= step;
    }
    node()->SetLocalPosition(p);
}

void ItemNormal::Active() {
    EffectItem();
    // Stops FixedUpdate from writing the position any further.
    isActivated = false;
}
