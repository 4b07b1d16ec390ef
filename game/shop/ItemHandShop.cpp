/*
 * Ties the shared shop cell to hand skins, reading state from SectionSettings and Wallet and
 * passing the choice to the callback.
 */
#include "game/shop/ItemHandShop.h"
#include "game/meta/Wallet.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"

GLOAM_DEFINE_COMPONENT(ItemHandShop)

void ItemHandShop::Reflect(eng::TypeBuilder<ItemHandShop>& t) { t.Field("handType", &ItemHandShop::handType); }

void ItemHandShop::SetData(HandType value, std::function<void(HandType)> selected) {
    // Must be set before SetHandType, which picks the look by comparing this value with the saved
    // state.
    handType = value;
    Selected = std::move(selected);
    SetHandType();
}

bool ItemHandShop::IsEquipped() const { return SectionSettings::CurrentHandActive() == handType; }

bool ItemHandShop::IsOwned() const {
    const auto l = Wallet::Hands();
    return std::find(l.begin(), l.end(), handType) != l.end();
}

void ItemHandShop::Select() {
    if (Selected) Selected(handType);
}
