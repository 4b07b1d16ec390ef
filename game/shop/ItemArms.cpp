/*
 * Ties the shared shop cell to arm skins: ownership comes from the Wallet list, the equipped state
 * from SectionSettings, and equipping is left to the callback passed to SetData.
 */
#include "game/shop/ItemArms.h"
#include "game/meta/Wallet.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/shop/OptimalChoicePopup.h"
#include "game/screens/UIController.h"

GLOAM_DEFINE_COMPONENT(ItemArms)

void ItemArms::Reflect(eng::TypeBuilder<ItemArms>& t) {
    t.Field("skin", &ItemArms::skin).Field("bonus", &ItemArms::bonus);
}

void ItemArms::SetData(SkinType value, std::function<void(SkinType)> selected) {
    // Stored before SetArmsType, which compares this skin with the saved state.
    skin = value;
    Selected = std::move(selected);
    SetArmsType();
}

void ItemArms::SetArmsType() {
    ApplyLook();
    if (auto* b = bonus.Get()) b->SetActive(CurrentLook() == Look::Locked);
}

bool ItemArms::IsEquipped() const { return SectionSettings::CurrentSkinActive() == skin; }

bool ItemArms::IsOwned() const {
    const auto l = Wallet::Skins();
    return std::find(l.begin(), l.end(), skin) != l.end();
}

void ItemArms::Select() {
    // A skin not owned and without a marker gets here once its advert has completed, so it goes on
    // to the callback; a marked one opens the offer instead.
    if (!IsOwned() && IsBonusItem()) {
        if (auto* ui = UIController::Instance)
            if (auto* offer = ui->optimalChoicePopup.Get()) offer->OnOpen();
        return;
    }
    if (Selected) Selected(skin);
}
