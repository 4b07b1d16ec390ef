/*
 * Shows an offer with two purchases and applies what the player sees after each one succeeds.
 * Opening fades the container in, hides the buttons for things already bought and swaps adverts;
 * closing resets the alpha and undoes the advert change. The purchase callbacks may arrive after
 * the popup is gone, so they hold a weak reference for its own buttons and reach everything else
 * through the global instances. UnlockItem is static because OptimalChoicePopup runs it too.
 */
#include "game/shop/BonusPopup.h"

#include "engine/core/TypeBuilder.h"
#include "game/meta/EventDispacher.h"
#include "game/meta/EventName.h"
#include "game/meta/SectionSettings.h"
#include "game/meta/SoundManager.h"
#include "game/puzzle/GameController.h"
#include "game/services/Bridge.h"
#include "game/services/Product_ID.h"
#include "game/coins/CoinFly.h"
#include "game/shop/PopupPlaces.h"
#include "game/shop/ShopPopup.h"
#include "game/screens/UIController.h"

GLOAM_DEFINE_COMPONENT(BonusPopup)

void BonusPopup::Reflect(eng::TypeBuilder<BonusPopup>& t) {
    t.Field("_container", &BonusPopup::_container)
        .Field("_btnNoAds", &BonusPopup::_btnNoAds)
        .Field("_btnBuyAllInOne", &BonusPopup::_btnBuyAllInOne);
}

void BonusPopup::OnOpen() {
    PopupPlaces::FadeIn(_container.Get());
    node()->SetActive(true);
    CoinFly::ShowCounter();
    if (auto* b = _btnNoAds.Get()) b->SetActive(!SectionSettings::RemoveAds());
    if (auto* b = _btnBuyAllInOne.Get()) b->SetActive(!SectionSettings::IsBonus());
    if (auto* sm = SoundManager::Existing()) sm->PlayAudioClip(sm->bonusPopup);
    if (Bridge* bridge = Bridge::Instance()) {
        // Hidden only over the main menu; OnClose tests the same condition before showing it
        // again, so the two must stay in step.
        if (PopupPlaces::MenuActive()) bridge->HideMRecAd();
        bridge->ShowCollabsibleBannerAd();
    }
}

void BonusPopup::OnClickClose() {
    // The close button is ignored while coins are still flying. Code that calls OnClose directly
    // skips this check.
    if (CoinFly::IsFlying()) return;
    OnClose();
}

void BonusPopup::OnClose() {
    // FadeIn starts from the current alpha, so it has to be back at 0 for the next opening to
    // fade.
    if (auto* g = _container.Get()) g->alpha = 0;
    node()->SetActive(false);
    if (Bridge* bridge = Bridge::Instance()) {
        bridge->ShowInterstitialAd(false);
        if (PopupPlaces::MenuActive()) bridge->ShowMRecAd();
    }
}

void BonusPopup::OnClickNoAds() {
    eng::Ref<BonusPopup> self(this);
    if (auto* ui = UIController::Instance) ui->PurchaseRemoveAds([self] {
            if (auto* p = self.Get())
                if (auto* b = p->_btnNoAds.Get()) b->SetActive(false);
        });
}

// The coins, the flags and the skins' ownership were stored with the transaction
// (StoreGrants); what is left is showing them.
void BonusPopup::OnClickBonusPack() {
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    eng::Ref<BonusPopup> self(this);
    bridge->PurchaseProduct(Product_ID::BONUS_PACK, [self] {
        if (auto* p = self.Get()) {
            if (auto* b = p->_btnNoAds.Get()) b->SetActive(false);
            if (auto* b = p->_btnBuyAllInOne.Get()) b->SetActive(false);
        }
        // Outside the check on the popup, so the flags and the refresh below happen even if it was
        // destroyed during the purchase. The flags come before UpdateUIRelatedIAP so that they are
        // already set when it runs.
        SectionSettings::SetRemoveAds(true);
        SectionSettings::SetIsBonus(true);
        if (auto* ui = UIController::Instance) {
            ui->OnCoinChanged(0, true);  // the counter shows the stored balance at once
            ui->UpdateUIRelatedIAP();
        }
        UnlockItem();
        EventDispacher::Dispatch(EventName::On_Special_Skin_Changed);
        if (auto* sm = SoundManager::Existing()) sm->PlayAudioClip(sm->bonusCollect);
        if (Bridge* b = Bridge::Instance()) b->SendEventToFirebase("Buy_Bonus_Pack");
    });
}

void BonusPopup::UnlockItem() {
    if (auto* gc = GameController::Instance) {
        // The order matters: the later call decides which skin stays equipped.
        gc->ChangeSkinType(SkinType::Arms7);
        gc->ChangeSkinType(SkinType::Arms10);
    }
    if (auto* ui = UIController::Instance)
        if (auto* shop = ui->shopPopup.Get()) shop->UpdateUIBonus();
}
