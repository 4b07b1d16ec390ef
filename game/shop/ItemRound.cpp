/*
 * Registers the component and exposes its number to the layout.
 */
#include "game/shop/ItemRound.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(ItemRound)

void ItemRound::Reflect(eng::TypeBuilder<ItemRound>& t) { t.Field("rate", &ItemRound::rate); }
