#pragma once
// A single floating item: bobs 0.2 above and below where it was placed, is picked up
// by one touch of the body, a hand or an arm, and flies to the level's item icon.
#include "game/puzzle/Items.h"

class ItemNormal : public Items {
    GLOAM_COMPONENT_DERIVED(ItemNormal, Items)
public:
    bool isUp = true;
    eng::Vec2 up, down;
    float speed = 1;

    void OnCreated() override;
    void FixedUpdate() override;
    void Active() override;
};
