#pragma once
// A shop cell selling one hand skin; its place in the shop's list is the skin it sells.
#include <functional>

#include "game/shared/HandType.h"
#include "game/shop/ItemShop.h"

class ItemHandShop : public ItemShop {
    GLOAM_COMPONENT_DERIVED(ItemHandShop, ItemShop)
public:
    HandType handType = HandType::Normal;
    std::function<void(HandType)> Selected;

    static void Reflect(eng::TypeBuilder<ItemHandShop>& t);

    void SetData(HandType value, std::function<void(HandType)> selected);
    void SetHandType() { ApplyLook(); }

protected:
    bool IsEquipped() const override;
    bool IsOwned() const override;
    void Select() override;
};
