#pragma once
// A decoration of the shop's cards that carries one number set in the layout.
#include "engine/core/Reflect.h"

class ItemRound : public eng::Component {
    GLOAM_COMPONENT(ItemRound)
public:
    float rate = 0;
    static void Reflect(eng::TypeBuilder<ItemRound>& t);
};
