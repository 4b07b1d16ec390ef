/*
 * Sells a pack that ends in the same state as the bonus pack, sharing BonusPopup::UnlockItem for
 * the skins. Opening and closing mirror each other: the container fades in or drops to alpha 0,
 * and the advert is hidden or shown while the win popup is active.
 */
#include "game/shop/OptimalChoicePopup.h"

#include "engine/core/TypeBuilder.h"
#include "game/meta/EventDispacher.h"
#include "game/meta/EventName.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/services/Bridge.h"
#include "game/services/Product_ID.h"
#include "game/shop/BonusPopup.h"
#include "game/shop/PopupPlaces.h"
#include "game/screens/UIController.h"

GLOAM_DEFINE_COMPONENT(OptimalChoicePopup)

void OptimalChoicePopup::Reflect(eng::TypeBuilder<OptimalChoicePopup>& t) {
    t.Field("_container", &OptimalChoicePopup::_container);
}

void OptimalChoicePopup::OnOpen() {
    node()->SetActive(true);
    PopupPlaces::FadeIn(_container.Get());
    // Puts the game state to Normal on opening; OnClose does not restore the earlier state.
    if (auto* gc = GameController::Instance) gc->ChangeState(GameState::Normal);
    if (PopupPlaces::WinActive())
        if (Bridge* bridge = Bridge::Instance()) bridge->HideMRecAd();
}

void OptimalChoicePopup::OnClose() {
    if (auto* g = _container.Get()) g->alpha = 0;
    node()->SetActive(false);
    if (PopupPlaces::WinActive())
        if (Bridge* bridge = Bridge::Instance()) bridge->ShowMRecAd();
}

void OptimalChoicePopup::OnClickBuyOptimalChoice() {
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    eng::Ref<OptimalChoicePopup> self(this);
    bridge->PurchaseProduct(Product_ID::OPTIMAL_CHOICE_PACK, [self] {
        SectionSettings::SetRemoveAds(true);
        SectionSettings::SetIsBonus(true);
        if (auto* ui = UIController::Instance) {
            ui->OnCoinChanged(0, true);
            ui->UpdateUIRelatedIAP();
        }
        // Runs before the event so that listeners find the skins already changed.
        BonusPopup::UnlockItem();
        EventDispacher::Dispatch(EventName::On_Special_Skin_Changed);
        if (Bridge* b = Bridge::Instance()) b->SendEventToFirebase("Buy_OptimalChoice_Pack");
        // Closing comes last and needs the popup to exist; the steps above do not.
        if (auto* p = self.Get()) p->OnClose();
    });
}
