// Scenario support for the services: a "bridge" step that calls a Bridge operation
// the way a screen would, with callbacks that count what they were given, and probes
// of the managers.
//
//   {"bridge": "ShowRewardedAd"}                         completion counted in Services.rewardedCompletions
//   {"bridge": "ShowInterstitialAd", "ignoreAdDuration": true}
//   {"bridge": "PurchaseProduct", "product": "gloamreach_noads"}   success grants as the shop would
//   {"bridge": "RestorePurchase"}                        the restore callback applies owned no-ads
//   {"bridge": "RestartStore"}                           the store starts again on its receipts
//   {"bridge": "SendEventLoadLevel", "level": 7}         and the other level events
//   ShowFirstInterstitialAd, ShowNormalBannerAd, ShowCollabsibleBannerAd, ShowMRecAd,
//   HideMRecAd, SetNoAds, OpenRate, TermsOfService, PrivacyPolicy
//
// Probes: Services.rewardedCompletions, Services.purchaseSuccesses, Services.restoreSuccesses,
// Ads.isNoAds, Ads.interstitialsShown, Ads.rewardedShown, Ads.rewardsPaid, Ads.rewardedReady,
// Ads.interstitialReady, IAP.initialized, IAP.purchasesGranted, IAP.purchased.<product id>,
// IAP.price.<product id>, Analytics.queued, Bridge.lastOpenedUrl, Bridge.loadLevelEvents.
#include "game/checks/RegisterGameChecks.h"
#include <map>

#include <nlohmann/json.hpp>

#include "engine/scenario/Probes.h"
#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/services/AdsManager.h"
#include "game/services/Bridge.h"
#include "game/services/IAPManager.h"
#include "game/services/Product_ID.h"
#include "game/services/ServicesManager.h"
#include "game/services/ServicesScene.h"

namespace {

using json = nlohmann::json;
using TALMIRO::AdsManager;
using TALMIRO::IAPManager;

// Raised only inside the callback that BridgeStep hands to the Bridge, as are the two counts
// below, so an operation whose callback does not run leaves its count as it was.
int rewardedCompletions = 0;
int purchaseSuccesses = 0;
int restoreSuccesses = 0;
// The run the three counts belong to. With 2 completions counted under run 4, the first Touch() in
// run 5 sees 4 != 5, stores 5 and zeroes all three.
int countedRun = -1;

// The counts belong to one game: a new one (the next scenario) starts them at zero.
void Touch() {
    // The reset is lazy: nothing announces a new game here, so the bridge step and the three count
    // probes each call this before they use the counts. Within one run it returns at once and the
    // counts add up.
    if (countedRun == ServicesScene::RunNumber()) return;
    countedRun = ServicesScene::RunNumber();
    rewardedCompletions = purchaseSuccesses = restoreSuccesses = 0;
}

// Shared by the purchase and restore callbacks. With a GameController the grant goes through its
// own callback; in a scene without one the two effects are applied here by hand.
void GrantRemoveAds() {
    if (GameController* gc = GameController::Instance) gc->OnRemoveAdsCallback();
    else {
        // The setting is written first and without a condition, so the grant is kept even when
        // there is no Bridge to tell.
        SectionSettings::SetRemoveAds(true);
        if (Bridge* b = Bridge::Instance()) b->SetNoAds();
    }
}

// Runs one operation per step, chosen by name. Every missing or mistyped argument that is refused
// is refused before its operation is called, so such a step has touched no service.
bool BridgeStep(eng::StepContext& c, const json& step) {
    // The const operator[] needs the key to exist. It does, because the step is registered under
    // "bridge"; only the type of its value is left to check.
    if (!step["bridge"].is_string()) return c.Fail("\"bridge\" must name a Bridge operation");
    Touch();
    const std::string op = step["bridge"].get<std::string>();
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return c.Fail("there is no Bridge (the game is quitting)");
    // Hands over "level" only when it is a whole number: 7 gives true and out = 7, while 7.5, "7"
    // or no key gives false and leaves out alone.
    auto level = [&](int& out) {
        if (!step.contains("level") || !step["level"].is_number_integer()) return false;
        out = step["level"].get<int>();
        return true;
    };
    int lv = 0;
    bool special = step.value("special", false);
    if (op == "ShowRewardedAd") {
        // Calling the operation counts nothing by itself; the count moves when the Bridge runs
        // this callback, so a probe can tell a completed advert from one merely asked for.
        bridge->ShowRewardedAd([] { ++rewardedCompletions; });
    } else if (op == "ShowInterstitialAd") {
        bridge->ShowInterstitialAd(step.value("ignoreAdDuration", false));
    } else if (op == "ShowFirstInterstitialAd") {
        bridge->ShowFirstInterstitialAd();
    } else if (op == "PurchaseProduct") {
        if (!step.contains("product") || !step["product"].is_string()) return c.Fail("PurchaseProduct needs \"product\"");
        std::string id = step["product"].get<std::string>();
        // The id is captured by value because the local string ends with this branch, while the
        // callback may be kept for longer. Each success is counted, but only the no-ads product
        // has something to grant here.
        bridge->PurchaseProduct(id, [id] {
            ++purchaseSuccesses;
            if (id == Product_ID::NO_ADS) GrantRemoveAds();
        });
    } else if (op == "RestorePurchase") {
        // The restore callback is not told which products came back, so it asks the Bridge about
        // no-ads. It fetches the Bridge afresh and tests it, rather than holding on to the pointer
        // from the time of the step.
        bridge->RestorePurchase([] {
            ++restoreSuccesses;
            if (Bridge* b = Bridge::Instance(); b && b->IsPurchased(Product_ID::NO_ADS)) GrantRemoveAds();
        });
    } else if (op == "RestartStore") {
        // The one operation that goes past the Bridge to the store manager itself, hence its own
        // null check.
        IAPManager* iap = IAPManager::Instance();
        if (!iap) return c.Fail("there is no IAPManager");
        iap->RestartStore();
    } else if (op == "ShowNormalBannerAd") {
        bridge->ShowNormalBannerAd();
    } else if (op == "ShowCollabsibleBannerAd") {
        bridge->ShowCollabsibleBannerAd();
    } else if (op == "ShowMRecAd") {
        bridge->ShowMRecAd();
    } else if (op == "HideMRecAd") {
        bridge->HideMRecAd();
    } else if (op == "SetNoAds") {
        bridge->SetNoAds();
    } else if (op == "OpenRate") {
        bridge->OpenRate();
    } else if (op == "TermsOfService") {
        bridge->TermsOfService();
    } else if (op == "PrivacyPolicy") {
        bridge->PrivacyPolicy();
    } else if (op == "SendEventLoadLevel" || op == "SendEventShowHint" || op == "SendEventUnlockLevelByAd" ||
               op == "SendEventReviveLevel" || op == "SendEventSpecialLevel") {
        // The five level events share this check, and the message starts with the operation's
        // name. Only the hint and revive events also pass on "special", which is false when left
        // out.
        if (!level(lv)) return c.Fail(op + " needs a whole \"level\"");
        if (op == "SendEventLoadLevel") bridge->SendEventLoadLevel(lv);
        else if (op == "SendEventShowHint") bridge->SendEventShowHint(special, lv);
        else if (op == "SendEventUnlockLevelByAd") bridge->SendEventUnlockLevelByAd(lv);
        else if (op == "SendEventReviveLevel") bridge->SendEventReviveLevel(special, lv);
        else bridge->SendEventSpecialLevel(lv);
    } else {
        // An unknown name fails the step, so a misspelt operation cannot pass as one that did
        // nothing.
        return c.Fail("no Bridge operation \"" + op + "\" in the bridge step");
    }
    // Every refusal has returned by now, so this is reached only after an operation was called.
    c.Frame();
    return true;
}

eng::ProbeValue Num(double v) { return eng::ProbeValue(v); }

}  // namespace

void RegisterServicesScenario() {
    // The list names the keys BridgeStep reads beside "bridge". An argument added there belongs
    // here too.
    eng::StepRegistry::Add("bridge", BridgeStep, {"product", "ignoreAdDuration", "level", "special"});
    // Touch() comes before the read so that a scenario asking before its first bridge step sees 0,
    // not the count of the run before it.
    eng::Probes::Register("Services.rewardedCompletions", [] { Touch(); return Num(rewardedCompletions); });
    eng::Probes::Register("Services.purchaseSuccesses", [] { Touch(); return Num(purchaseSuccesses); });
    eng::Probes::Register("Services.restoreSuccesses", [] { Touch(); return Num(restoreSuccesses); });
    // Wraps a reader of AdsManager as a probe. The manager is looked up on each read, and the
    // value is empty while there is none. The reader is copied into the probe, which outlives this
    // function.
    auto ads = [](auto get) {
        return [get]() -> eng::ProbeValue {
            AdsManager* a = AdsManager::Existing();
            return a ? get(*a) : eng::ProbeValue();
        };
    };
    eng::Probes::Register("Ads.isNoAds", ads([](AdsManager& a) { return eng::ProbeValue(a.isNoAds); }));
    eng::Probes::Register("Ads.interstitialsShown", ads([](AdsManager& a) { return Num(a.interstitialsShown); }));
    eng::Probes::Register("Ads.rewardedShown", ads([](AdsManager& a) { return Num(a.rewardedShown); }));
    eng::Probes::Register("Ads.rewardsPaid", ads([](AdsManager& a) { return Num(a.rewardsPaid); }));
    eng::Probes::Register("Ads.rewardedReady",
                          ads([](AdsManager& a) { return eng::ProbeValue(a.IsRewardedAdReady()); }));
    eng::Probes::Register("Ads.interstitialReady",
                          ads([](AdsManager& a) { return eng::ProbeValue(a.IsInterstitialAdReady()); }));
    // With no manager this reads false, whereas the count of granted purchases below reads empty
    // in the same case.
    eng::Probes::Register("IAP.initialized", [] {
        IAPManager* i = IAPManager::Existing();
        return eng::ProbeValue(i && i->IsInitialized());
    });
    eng::Probes::Register("IAP.purchasesGranted", [] {
        IAPManager* i = IAPManager::Existing();
        return i ? Num(i->purchasesGranted) : eng::ProbeValue();
    });
    // Lists the product ids for both IAP families, taken from the Bridge's catalogue at the time
    // of the call, so a product added there needs no change here.
    auto ids = [] {
        std::vector<std::string> out;
        for (const ProductPurchase& p : Bridge::Catalogue()) out.push_back(p.productID);
        return out;
    };
    // The reader gets what follows the prefix: "IAP.purchased.gloamreach_noads" asks about
    // "gloamreach_noads". It does not check the id against the catalogue, and without a manager
    // the answer is false.
    eng::Probes::RegisterPrefix(
        "IAP.purchased.",
        [](const std::string& id) -> std::optional<eng::ProbeValue> {
            IAPManager* i = IAPManager::Existing();
            return eng::ProbeValue(i && i->IsPurchased(id));
        },
        ids);
    eng::Probes::RegisterPrefix(
        "IAP.price.",
        [](const std::string& id) -> std::optional<eng::ProbeValue> {
            IAPManager* i = IAPManager::Existing();
            // A price reads empty in three cases: no manager, a store that is not initialized yet,
            // or a product the store gives no price for.
            if (!i || !i->IsInitialized()) return eng::ProbeValue();
            auto price = i->GetProductPrice(id);
            return price ? eng::ProbeValue(*price) : eng::ProbeValue();
        },
        ids);
    eng::Probes::Register("Analytics.queued", [] {
        auto* s = TALMIRO::ServicesManager::Existing();
        return s ? Num(static_cast<double>(s->QueuedEvents())) : eng::ProbeValue();
    });
    // This and the next probe read static members of Bridge, so they need no live instance, and
    // Touch() does not reset them.
    eng::Probes::Register("Bridge.lastOpenedUrl", [] { return eng::ProbeValue(Bridge::lastOpenedUrl); });
    eng::Probes::Register("Bridge.loadLevelEvents", [] { return Num(Bridge::loadLevelEvents); });
}
