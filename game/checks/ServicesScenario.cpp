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
//   {"ads": {"adDuration": 0, "adTimeOut": 30, "backupNetwork": 1, "fullCollapsible": false,
//            "bannerRefreshTime": 5, "limitUserCloseBanner": 1}}   the values remote configuration sets
//   {"ads": {"expireNoAds": true}}                       the one-day no-ads runs out
//   {"ads": {"testMode": true}}                          test mode on: the Ads test button
//   {"ads": {"openTestTool": "max" | "ironSource" | "admob"}}   a network's test tool, as the game opens it
//
// Probes: Ads.collection.interstitial, Ads.collection.rewarded ("max:2000,ironSource:4000",
// revenues in millionths), Ads.appOpenShown, Ads.appOpenAvailable, Ads.revenueMicros.<source>,
// Ads.bannerCloses, Ads.pendingRetries, Ads.sinceLastFullScreen, Ads.firstInterstitialReady,
// Services.rewardedCompletions, Services.purchaseSuccesses, Services.restoreSuccesses,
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
#include "game/services/AdmobMediation.h"
#include "game/services/AdsManager.h"
#include "game/services/MAXMediation.h"
#include "game/services/Bridge.h"
#include "game/services/IAPManager.h"
#include "game/services/Product_ID.h"
#include "game/services/ServicesManager.h"
#include "game/services/ServicesScene.h"

namespace {

using json = nlohmann::json;
using TALMIRO::AdsManager;
using TALMIRO::IAPManager;

// These counts are globals because the callbacks that raise them may run after the step that
// passed them has returned.
int rewardedCompletions = 0;
int purchaseSuccesses = 0;
int restoreSuccesses = 0;
// The run the counts belong to; -1 until the first Touch.
int countedRun = -1;

// The counts belong to one game: a new one (the next scenario) starts them at zero.
void Touch() {
    // Both the bridge step and the count probes come through here, so a count read in a new game
    // before any bridge step is 0 and not the last game's figure.
    if (countedRun == ServicesScene::RunNumber()) return;
    countedRun = ServicesScene::RunNumber();
    rewardedCompletions = purchaseSuccesses = restoreSuccesses = 0;
}

// Applies the no-ads purchase by one of two routes. With a GameController the work is left to its
// callback; without one, the setting is stored here and the Bridge is told directly.
void GrantRemoveAds() {
    if (GameController* gc = GameController::Instance) gc->OnRemoveAdsCallback();
    else {
        // The setting is stored before the Bridge is told, and it is stored even when there is no
        // Bridge.
        SectionSettings::SetRemoveAds(true);
        if (Bridge* b = Bridge::Instance()) b->SetNoAds();
    }
}

// Picks the operation by its text. The other fields are read only by the operations that use them,
// an unknown name fails the step, and an operation that was carried out is followed by one frame.
bool BridgeStep(eng::StepContext& c, const json& step) {
    if (!step["bridge"].is_string()) return c.Fail("\"bridge\" must name a Bridge operation");
    // Must come before the operation. Otherwise a completion counted during the first step of a
    // new game would be wiped by the Touch in the first probe that reads it.
    Touch();
    const std::string op = step["bridge"].get<std::string>();
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return c.Fail("there is no Bridge (the game is quitting)");
    // Gives false when "level" is missing or not a whole number: 7 passes, while "7" and 7.5 do
    // not. The output is written only on success.
    auto level = [&](int& out) {
        if (!step.contains("level") || !step["level"].is_number_integer()) return false;
        out = step["level"].get<int>();
        return true;
    };
    int lv = 0;
    // Used by the hint and revive events alone; left out, it means false.
    bool special = step.value("special", false);
    if (op == "ShowRewardedAd") {
        // Counts only when the Bridge calls back, so a refused or unfinished advert leaves the
        // number as it was.
        bridge->ShowRewardedAd([] { ++rewardedCompletions; });
    } else if (op == "ShowInterstitialAd") {
        bridge->ShowInterstitialAd(step.value("ignoreAdDuration", false));
    } else if (op == "ShowFirstInterstitialAd") {
        bridge->ShowFirstInterstitialAd();
    } else if (op == "PurchaseProduct") {
        // The product is checked before the Bridge is called, so a step without one starts no
        // purchase.
        if (!step.contains("product") || !step["product"].is_string()) return c.Fail("PurchaseProduct needs \"product\"");
        std::string id = step["product"].get<std::string>();
        // The id is captured by copy, since the callback may run after this function's own string
        // is gone. Every success is counted, but only the no-ads product is granted here.
        bridge->PurchaseProduct(id, [id] {
            ++purchaseSuccesses;
            if (id == Product_ID::NO_ADS) GrantRemoveAds();
        });
    } else if (op == "RestorePurchase") {
        bridge->RestorePurchase([] {
            ++restoreSuccesses;
            // The callback is not told what was restored, so it asks whether no-ads is owned. It
            // fetches the Bridge again instead of keeping the pointer from above, which may no
            // longer hold by then.
            if (Bridge* b = Bridge::Instance(); b && b->IsPurchased(Product_ID::NO_ADS)) GrantRemoveAds();
        });
    } else if (op == "RestartStore") {
        // The restart goes to the store manager directly and not through the Bridge, so it has its
        // own null test.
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
        // One check serves all five events, so the initial 0 in lv is never sent as a level.
        if (!level(lv)) return c.Fail(op + " needs a whole \"level\"");
        // The last else stands for SendEventSpecialLevel and is right only because the outer
        // condition admits exactly these five names. A name added there needs its own branch here,
        // or it would be sent as a special-level event.
        if (op == "SendEventLoadLevel") bridge->SendEventLoadLevel(lv);
        else if (op == "SendEventShowHint") bridge->SendEventShowHint(special, lv);
        else if (op == "SendEventUnlockLevelByAd") bridge->SendEventUnlockLevelByAd(lv);
        else if (op == "SendEventReviveLevel") bridge->SendEventReviveLevel(special, lv);
        else bridge->SendEventSpecialLevel(lv);
    } else {
        return c.Fail("no Bridge operation \"" + op + "\" in the bridge step");
    }
    // Reached only when an operation was called; the failures above return without running a
    // frame.
    c.Frame();
    return true;
}

// Lets counts and times go into a probe as double without a cast at each use.
eng::ProbeValue Num(double v) { return eng::ProbeValue(v); }

// What remote configuration would set, set by hand.
bool AdsStep(eng::StepContext& c, const json& step) {
    const json& v = step["ads"];
    if (!v.is_object()) return c.Fail("\"ads\" must be an object, for example {\"backupNetwork\": 1}");
    AdsManager* ads = AdsManager::Existing();
    if (!ads) return c.Fail("there is no AdsManager");
    // May be null. The two banner keys need it and then end in the "bad key" failure, while the
    // other keys still work.
    TALMIRO::AdmobMediation* admob = ads->admob.Get();
    // Keys come in alphabetical order, not as written, and each takes effect at once. A bad key
    // therefore fails the step but leaves the changes made before it.
    for (auto& [key, value] : v.items()) {
        // True for whole and fractional numbers alike; keys that need a whole number test for that
        // themselves.
        const bool number = value.is_number();
        // Each branch tests the key together with the type of its value, so a known key with the
        // wrong type ends in the same failure as an unknown one: "backupNetwork": 1.5 fails, 1
        // passes. A new key should follow this pattern, because get would throw on a type it
        // cannot convert.
        if (key == "adDuration" && number) ads->AdDuration = value.get<float>();
        else if (key == "adTimeOut" && number) ads->SetAdTimeOut(value.get<float>());
        else if (key == "backupNetwork" && value.is_number_integer()) ads->SetBackupNetwork(value.get<int>());
        else if (key == "fullCollapsible" && value.is_boolean()) ads->IsUseFullCollapsibleBanner = value.get<bool>();
        else if (key == "bannerRefreshTime" && number && admob) admob->SetBannerRefreshTime(value.get<float>());
        else if (key == "limitUserCloseBanner" && value.is_number_integer() && admob)
            admob->SetLimitUserCloseBanner(value.get<int>());
        else if (key == "expireNoAds" && value.is_boolean()) {
            // false is accepted and does nothing, unlike "testMode", which takes only true.
            if (value.get<bool>()) ads->SetExpireNoAds1Day();
        } else if (key == "testMode" && value == true)
            ads->EnableTestMode();
        else if (key == "openTestTool" && value == "max")
            ads->OnOpenMAXTestMode();
        else if (key == "openTestTool" && value == "ironSource")
            ads->OnOpenISTestMode();
        else if (key == "openTestTool" && value == "admob")
            ads->OnOpenAdmobTestMode();
        else
            return c.Fail("bad \"" + key + "\" in an ads step (adDuration, adTimeOut, backupNetwork, fullCollapsible, "
                          "bannerRefreshTime, limitUserCloseBanner, expireNoAds, testMode, openTestTool)");
    }
    c.Frame();
    return true;
}

// Keeps the order of the list, so a scenario can check the ranking of the networks as well as
// their revenues. An empty collection gives "".
std::string CollectionText(const std::vector<std::pair<std::string, TALMIRO::LoadedAd>>& c) {
    std::string s;
    for (const auto& [key, ad] : c) s += (s.empty() ? "" : ",") + key + ":" + std::to_string(ad.revenueMicros);
    return s;
}

}  // namespace

void RegisterServicesScenario() {
    // The names in the list are the fields BridgeStep reads beside "bridge" itself; a new field
    // read there belongs here too. The "ads" step keeps all its values inside its own object and
    // lists none.
    eng::StepRegistry::Add("bridge", BridgeStep, {"product", "ignoreAdDuration", "level", "special"});
    eng::StepRegistry::Add("ads", AdsStep);
    // Touch comes first in each of these three probes, so the number belongs to the running game
    // even if no bridge step has run in it.
    eng::Probes::Register("Services.rewardedCompletions", [] { Touch(); return Num(rewardedCompletions); });
    eng::Probes::Register("Services.purchaseSuccesses", [] { Touch(); return Num(purchaseSuccesses); });
    eng::Probes::Register("Services.restoreSuccesses", [] { Touch(); return Num(restoreSuccesses); });
    // Wraps a getter into a probe that looks up the manager at each read. Without a manager the
    // value is empty, which a scenario can tell from 0 or false. The getter is copied in, since
    // the probe outlives this function.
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
    eng::Probes::Register("Ads.appOpenShown", ads([](AdsManager& a) { return Num(a.appOpenShown); }));
    // A missing AdMob adapter reads as false here, while Ads.bannerCloses below is empty in that
    // case.
    eng::Probes::Register("Ads.appOpenAvailable", ads([](AdsManager& a) {
        return eng::ProbeValue(a.admob.Get() && a.admob->IsAppOpenAdAvailable());
    }));
    // Asks the MAX adapter alone, whereas Ads.interstitialReady asks the manager.
    eng::Probes::Register("Ads.firstInterstitialReady", ads([](AdsManager& a) {
        return eng::ProbeValue(a.max.Get() && a.max->IsFirstInterstitialAdReady());
    }));
    eng::Probes::Register("Ads.collection.interstitial",
                          ads([](AdsManager& a) { return eng::ProbeValue(CollectionText(a.InterstitialAdCollection)); }));
    eng::Probes::Register("Ads.collection.rewarded",
                          ads([](AdsManager& a) { return eng::ProbeValue(CollectionText(a.RewardedAdCollection)); }));
    eng::Probes::Register("Ads.bannerCloses", ads([](AdsManager& a) {
        return a.admob.Get() ? Num(a.admob->countUserCloseBanner) : eng::ProbeValue();
    }));
    eng::Probes::Register("Ads.pendingRetries", ads([](AdsManager& a) {
        size_t n = 0;
        // Adds up all adapters: 2, 0 and 1 waiting retries read as 3, with no sign of which
        // network they belong to.
        for (TALMIRO::AdNetworkAdapter* x : a.Adapters()) n += x->PendingRetries();
        return Num(static_cast<double>(n));
    }));
    // The time passed since the last full-screen advert, worked out at each read, so it grows
    // between two reads with no advert in between.
    eng::Probes::Register("Ads.sinceLastFullScreen",
                          ads([](AdsManager& a) { return Num(AdsManager::Now() - a.LastTimeShowFullScreenAd); }));
    eng::Probes::RegisterPrefix(
        "Ads.revenueMicros.",
        [](const std::string& source) -> std::optional<eng::ProbeValue> {
            AdsManager* a = AdsManager::Existing();
            if (!a) return eng::ProbeValue();
            // Uses find because indexing a map would add an entry for each source asked about. A
            // source without revenue reads 0; only a missing manager gives an empty value.
            auto it = a->revenueMicros.find(source);
            return Num(it == a->revenueMicros.end() ? 0.0 : static_cast<double>(it->second));
        },
        [] { return std::vector<std::string>{"max", "ironSource", "admob", "immersive"}; });
    eng::Probes::Register("Ads.rewardedReady",
                          ads([](AdsManager& a) { return eng::ProbeValue(a.IsRewardedAdReady()); }));
    eng::Probes::Register("Ads.interstitialReady",
                          ads([](AdsManager& a) { return eng::ProbeValue(a.IsInterstitialAdReady()); }));
    eng::Probes::Register("IAP.initialized", [] {
        IAPManager* i = IAPManager::Existing();
        // False both when there is no manager and when the store has not started yet.
        return eng::ProbeValue(i && i->IsInitialized());
    });
    eng::Probes::Register("IAP.purchasesGranted", [] {
        IAPManager* i = IAPManager::Existing();
        return i ? Num(i->purchasesGranted) : eng::ProbeValue();
    });
    // Builds the list from the catalogue when called, so a product added there turns up under both
    // IAP prefixes without a change here.
    auto ids = [] {
        std::vector<std::string> out;
        for (const ProductPurchase& p : Bridge::Catalogue()) out.push_back(p.productID);
        return out;
    };
    eng::Probes::RegisterPrefix(
        "IAP.purchased.",
        [](const std::string& id) -> std::optional<eng::ProbeValue> {
            IAPManager* i = IAPManager::Existing();
            // A missing manager reads false, the same as a product that is not owned.
            return eng::ProbeValue(i && i->IsPurchased(id));
        },
        ids);
    eng::Probes::RegisterPrefix(
        "IAP.price.",
        [](const std::string& id) -> std::optional<eng::ProbeValue> {
            IAPManager* i = IAPManager::Existing();
            // Before the store is initialised the price is empty, so a scenario has to wait for
            // IAP.initialized before it compares prices.
            if (!i || !i->IsInitialized()) return eng::ProbeValue();
            auto price = i->GetProductPrice(id);
            // A product for which the store returns no price also reads empty.
            return price ? eng::ProbeValue(*price) : eng::ProbeValue();
        },
        ids);
    eng::Probes::Register("Analytics.queued", [] {
        auto* s = TALMIRO::ServicesManager::Existing();
        // The number of events waiting at this moment, not a total of those sent.
        return s ? Num(static_cast<double>(s->QueuedEvents())) : eng::ProbeValue();
    });
    // This probe and the next read static members and need no Bridge object. They do not go
    // through Touch; ScenarioFreshStart::Reset clears both values.
    eng::Probes::Register("Bridge.lastOpenedUrl", [] { return eng::ProbeValue(Bridge::lastOpenedUrl); });
    eng::Probes::Register("Bridge.loadLevelEvents", [] { return Num(Bridge::loadLevelEvents); });
}
