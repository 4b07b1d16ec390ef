#pragma once
// A shop cell selling one arm skin. A cell with a `bonus` marker sells a skin that
// only the optimal-choice pack gives: while locked it shows the marker instead of
// the advert badge, and a tap opens the pack offer.
#include <functional>

#include "game/shared/SkinType.h"
#include "game/shop/ItemShop.h"

class ItemArms : public ItemShop {
    GLOAM_COMPONENT_DERIVED(ItemArms, ItemShop)
public:
    SkinType skin = SkinType::Normal;
    eng::Ref<eng::Node> bonus;
    std::function<void(SkinType)> Selected;

    static void Reflect(eng::TypeBuilder<ItemArms>& t);

    void SetData(SkinType value, std::function<void(SkinType)> selected);
    void SetArmsType();

protected:
    bool IsEquipped() const override;
    bool IsOwned() const override;
    bool IsBonusItem() const override { return bonus.Get() != nullptr; }
    void Select() override;
};
