#pragma once
// The coin shop: four coin packs for money and 50 free coins for a rewarded advert.
// The store layer has stored a pack's coins before the success callback runs; the
// popup then flies them from the pack's button. While coins fly, the pack buttons,
// the free-coins button and the close button ignore taps.
#include <string>

#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"

class ShopCoinPopup : public eng::Component {
    GLOAM_COMPONENT(ShopCoinPopup)
public:
    static constexpr int kFreeCoins = 50;

    eng::Ref<eng::CanvasGroup> _container;
    eng::Ref<eng::Node> _coinAdsObj, _coin500Obj, _coin1500Obj, _coin4000Obj, _coin8000Obj;
    std::string currentProductCoinID;

    static void Reflect(eng::TypeBuilder<ShopCoinPopup>& t);

    void OnOpen();
    void OnClose();
    void OnClickClose();
    void BuyCoin(const std::string& productID);
    void Buy500Coins();
    void Buy1500Coins();
    void Buy4000Coins();
    void Buy8000Coins();
    void OnClickFreeAds();
    void OnCompleteBuyCoin();
    bool IsShowing() const { return node()->ActiveInHierarchy(); }

private:
    void ShowPrices();
};
