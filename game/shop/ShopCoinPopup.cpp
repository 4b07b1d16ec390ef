/*
 * Sells coins and shows them arriving. A pack button goes through BuyCoin, which remembers the
 * product id and asks Bridge for the purchase, and the success callback runs OnCompleteBuyCoin,
 * which reads the id back to find the button and the amount to fly. The free coins take a shorter
 * path, from a rewarded advert straight to CoinFly. CoinFly::IsFlying is the shared lock on new
 * taps, and both advert callbacks and purchases reach the popup through a Ref that may have gone
 * empty.
 */
#include "game/shop/ShopCoinPopup.h"

#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/meta/SoundManager.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/services/Bridge.h"
#include "game/services/Product_ID.h"
#include "game/services/StoreGrants.h"
#include "game/coins/CoinFly.h"
#include "game/shop/PopupPlaces.h"

GLOAM_DEFINE_COMPONENT(ShopCoinPopup)

void ShopCoinPopup::Reflect(eng::TypeBuilder<ShopCoinPopup>& t) {
    t.Field("_container", &ShopCoinPopup::_container)
        .Field("_coinAdsObj", &ShopCoinPopup::_coinAdsObj)
        .Field("_coin500Obj", &ShopCoinPopup::_coin500Obj)
        .Field("_coin1500Obj", &ShopCoinPopup::_coin1500Obj)
        .Field("_coin4000Obj", &ShopCoinPopup::_coin4000Obj)
        .Field("_coin8000Obj", &ShopCoinPopup::_coin8000Obj);
}

void ShopCoinPopup::OnOpen() {
    ShowPrices();
    PopupPlaces::FadeIn(_container.Get());
    node()->SetActive(true);
    if (auto* gc = GameController::Instance) gc->ChangeState(GameState::Normal);
    CoinFly::ShowCounter();
    if (auto* sm = SoundManager::Existing()) sm->PlayAudioClip(sm->shopPopup);
    if (Bridge* bridge = Bridge::Instance()) {
        // Hidden only over the title screen. OnClose makes the same test before it brings this
        // advert back.
        if (PopupPlaces::MenuActive()) bridge->HideMRecAd();
        bridge->ShowCollabsibleBannerAd();
    }
}

// Each pack's price as the store gives it, in the pack button's "Price" text.
void ShopCoinPopup::ShowPrices() {
    Bridge* bridge = Bridge::Instance();
    // With the store not ready the price texts keep what they had, and the next OnOpen tries
    // again.
    if (!bridge || !bridge->IsIAPReady()) return;
    // The fields and methods named 4000 and 8000 sell COIN_4050 and COIN_8500. The same pairing
    // stands in the Buy methods and in OnCompleteBuyCoin, so change all three together.
    const std::pair<eng::Node*, const char*> packs[] = {{_coin500Obj.Get(), Product_ID::COIN_500},
                                                        {_coin1500Obj.Get(), Product_ID::COIN_1500},
                                                        {_coin4000Obj.Get(), Product_ID::COIN_4050},
                                                        {_coin8000Obj.Get(), Product_ID::COIN_8500}};
    for (auto [obj, id] : packs) {
        eng::Node* n = obj ? obj->Find("Price") : nullptr;
        auto* text = n ? n->GetComponent<eng::Text>() : nullptr;
        if (!text) continue;
        if (auto price = bridge->GetProductPrice(id)) text->text = *price;
    }
}

void ShopCoinPopup::OnClickClose() {
    // Only the button is held back by flying coins. A direct call to OnClose closes at once.
    if (CoinFly::IsFlying()) return;
    OnClose();
}

void ShopCoinPopup::OnClose() {
    // Back to transparent, so the FadeIn of the next OnOpen has something to fade from.
    if (auto* g = _container.Get()) g->alpha = 0;
    node()->SetActive(false);
    if (PopupPlaces::HudActive()) CoinFly::HideCounter();
    if (Bridge* bridge = Bridge::Instance()) {
        bridge->ShowInterstitialAd(false);
        if (PopupPlaces::MenuActive() && !PopupPlaces::OtherMenuPopupActive()) bridge->ShowMRecAd();
    }
}

void ShopCoinPopup::BuyCoin(const std::string& productID) {
    if (CoinFly::IsFlying()) return;
    // Set before the purchase starts, because OnCompleteBuyCoin takes no argument and learns the
    // product from this field.
    currentProductCoinID = productID;
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    eng::Ref<ShopCoinPopup> self(this);
    bridge->PurchaseProduct(productID, [self] {
        if (auto* p = self.Get()) p->OnCompleteBuyCoin();
    });
}

void ShopCoinPopup::Buy500Coins() { BuyCoin(Product_ID::COIN_500); }
void ShopCoinPopup::Buy1500Coins() { BuyCoin(Product_ID::COIN_1500); }
void ShopCoinPopup::Buy4000Coins() { BuyCoin(Product_ID::COIN_4050); }
void ShopCoinPopup::Buy8000Coins() { BuyCoin(Product_ID::COIN_8500); }

// The coins are in the balance already (the store layer stored them with the
// transaction); this shows them arriving.
void ShopCoinPopup::OnCompleteBuyCoin() {
    PuzzleFx::PlaySound("sfx_coin_purchase");
    const std::string& id = currentProductCoinID;
    // An id outside these four gives no node, and the flight would then start from the zero
    // position.
    eng::Node* from = id == Product_ID::COIN_500    ? _coin500Obj.Get()
                      : id == Product_ID::COIN_1500 ? _coin1500Obj.Get()
                      : id == Product_ID::COIN_4050 ? _coin4000Obj.Get()
                      : id == Product_ID::COIN_8500 ? _coin8000Obj.Get()
                                                    : nullptr;
    const int coins = StoreGrants::CoinsOf(id);
    if (coins <= 0 || StoreGrants::IsPack(id)) return;  // not a coin pack: nothing to show
    // The last argument is true for bought coins, which the balance already holds, and false in
    // OnClickFreeAds, where the callback itself adds nothing to the balance.
    CoinFly::Fly(from ? from->Position() : eng::Vec3{}, coins, true);
}

void ShopCoinPopup::OnClickFreeAds() {
    // A second tap while the coins of the first still fly is ignored: it would pay
    // again over the running fly.
    if (CoinFly::IsFlying()) return;
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    eng::Ref<ShopCoinPopup> self(this);
    bridge->ShowRewardedAd([self] {
        ShopCoinPopup* p = self.Get();
        if (!p) return;
        PuzzleFx::PlaySound("sfx_coin_purchase");
        eng::Node* from = p->_coinAdsObj.Get();
        CoinFly::Fly(from ? from->Position() : eng::Vec3{}, kFreeCoins, false);
    });
}
