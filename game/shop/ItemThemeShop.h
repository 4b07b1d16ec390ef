#pragma once
// A shop cell selling one background theme; cell 0 is the plain look (None).
#include <functional>

#include "game/shared/ThemeType.h"
#include "game/shop/ItemShop.h"

class ItemThemeShop : public ItemShop {
    GLOAM_COMPONENT_DERIVED(ItemThemeShop, ItemShop)
public:
    ::ThemeType themeType = ::ThemeType::None;
    std::function<void(::ThemeType)> Selected;

    static void Reflect(eng::TypeBuilder<ItemThemeShop>& t);

    ::ThemeType ThemeType() const { return themeType; }
    void SetData(::ThemeType value, std::function<void(::ThemeType)> selected);
    void SetThemeType() { ApplyLook(); }

protected:
    bool IsEquipped() const override;
    bool IsOwned() const override;
    void Select() override;
};
