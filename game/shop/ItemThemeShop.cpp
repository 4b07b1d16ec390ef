/*
 * Ties the shared shop cell to background themes, reading state from SectionSettings and Wallet
 * and passing the choice to the callback.
 */
#include "game/shop/ItemThemeShop.h"
#include "game/meta/Wallet.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"

GLOAM_DEFINE_COMPONENT(ItemThemeShop)

void ItemThemeShop::Reflect(eng::TypeBuilder<ItemThemeShop>& t) { t.Field("themeType", &ItemThemeShop::themeType); }

// The leading :: is required: inside the class, ThemeType names the method, which hides the enum.
void ItemThemeShop::SetData(::ThemeType value, std::function<void(::ThemeType)> selected) {
    themeType = value;
    Selected = std::move(selected);
    SetThemeType();
}

bool ItemThemeShop::IsEquipped() const { return SectionSettings::CurrentThemeActive() == themeType; }

bool ItemThemeShop::IsOwned() const {
    const auto l = Wallet::Themes();
    return std::find(l.begin(), l.end(), themeType) != l.end();
}

void ItemThemeShop::Select() {
    if (Selected) Selected(themeType);
}
