/*
 * Passes the game's calls on to the advert, purchase, analytics and cross-promotion managers,
 * looking the manager up on each call and skipping it when there is none; queries then answer
 * false, zero or no price. The registered object is held in an atomic pointer beside a quitting
 * flag. Awake sets the pointer, the end of that same object clears it and raises the flag, and
 * BeginRun has to lower the flag before another run in this process can get an instance. Level
 * events join a fixed prefix to a padded number, and the page openers record an address before
 * opening it.
 */
#include "game/services/Bridge.h"

#include "engine/core/TypeBuilder.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "game/services/AdsManager.h"
#include "game/services/CrossAdsManager.h"
#include "game/services/IAPManager.h"
#include "game/services/ServicesManager.h"

GLOAM_DEFINE_COMPONENT(Bridge)

using TALMIRO::AdsManager;
using TALMIRO::CrossAdsManager;
using TALMIRO::IAPManager;
using TALMIRO::ServicesManager;

namespace {

eng::Log::Line Say() { return eng::Log::Info("bridge"); }

// Percent-encodes everything but the unreserved characters, so an identifier can
// never change what the address means.
std::string QueryEncode(const std::string& text) {
    std::string out;
    // Read as unsigned, a byte above 127 keeps its value. As a signed char, 0xE9 would widen to a
    // negative int, print as FFFFFFE9 and be cut by the buffer to %FF.
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the closing zero: a space becomes %20,
            // a slash %2F.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

}  // namespace

void Bridge::Reflect(eng::TypeBuilder<Bridge>& t) {
    t.Field("storeDetailsPageUrl", &Bridge::storeDetailsPageUrl)
        .Field("termsOfServiceUrl", &Bridge::termsOfServiceUrl)
        .Field("privacyPolicyUrl", &Bridge::privacyPolicyUrl);
}

const std::vector<ProductPurchase>& Bridge::Catalogue() {
    // Built on the first call and shared by reference after that; each Bridge takes its own copy
    // through the initialiser of listProductPurchase.
    static const std::vector<ProductPurchase> catalogue = {
        {"gloamreach_noads", ProductPurchaseType::NonConsumable},
        {"gloamreach_bonuspack", ProductPurchaseType::NonConsumable},
        {"gloamreach_optimalchoicepack", ProductPurchaseType::NonConsumable},
        {"gloamreach_coin_500", ProductPurchaseType::Consumable},
        {"gloamreach_coin_1500", ProductPurchaseType::Consumable},
        {"gloamreach_coin_4050", ProductPurchaseType::Consumable},
        {"gloamreach_coin_8500", ProductPurchaseType::Consumable},
    };
    return catalogue;
}

Bridge* Bridge::Instance() {
    // Tested before anything else, so a late call during shutdown cannot put a new node into a
    // scene that is being torn down.
    if (applicationIsQuitting) {
        eng::Log::Error("bridge") << "[Singleton] Instance 'Bridge' already destroyed on application quit. Won't create "
                                     "again - returning null.";
        return nullptr;
    }
    // The usual case answers without the lock. The same test is repeated under the lock because
    // another thread may have registered an object in between.
    if (Bridge* b = instance.load()) return b;
    std::lock_guard lock(lockObject);
    if (Bridge* b = instance.load()) return b;
    eng::Scene* scene = eng::Scene::Current();
    // No scene yet is not treated as quitting: the flag stays down and a later call can still
    // succeed.
    if (!scene) return nullptr;
    // A Bridge already placed in the scene may not have had its Awake yet. It is adopted here;
    // making another would leave two, and the later one to wake would destroy its node.
    if (Bridge* found = scene->FindObjectOfType<Bridge>()) {
        instance = found;
        return found;
    }
    Bridge* made = scene->CreateNode("Bridge")->AddComponent<Bridge>();
    // If Awake has already run inside AddComponent, the pointer is set and stays as it is. Awake
    // takes the same lock on this thread, which is why the mutex has to be recursive.
    if (!instance.load()) instance = made;
    return instance.load();
}

void Bridge::BeginRun() {
    std::lock_guard lock(lockObject);
    // With the flag left up, Instance() would answer null for the whole new run; with the old
    // pointer left in place, it would hand out the object of the run before.
    applicationIsQuitting = false;
    instance = nullptr;
}

void Bridge::Awake() {
    std::lock_guard lock(lockObject);
    Bridge* registered = instance.load();
    // An object that Instance() adopted earlier finds itself registered here and passes, so only a
    // different object counts as a duplicate.
    if (registered && registered != this) {
        // Marked before the node is destroyed, because Unregister reads the mark and must return
        // without raising the quit flag.
        duplicate_ = true;
        if (eng::Scene* s = scene()) s->Destroy(node());
        return;
    }
    instance = this;
}

void Bridge::Unregister() {
    // A duplicate going away is no quit; only the registered Bridge's end is.
    if (duplicate_) return;
    std::lock_guard lock(lockObject);
    // OnDestroy and the destructor both come through here. The first call clears the pointer, so
    // the second stops at this test, as does an object left over from before BeginRun.
    if (instance.load() != this) return;
    instance = nullptr;
    applicationIsQuitting = true;
}

void Bridge::OnDestroy() { Unregister(); }
Bridge::~Bridge() { Unregister(); }

// Adverts.

void Bridge::ShowRewardedAd(std::function<void()> OnCompleted) {
    Say() << "Show Rewarded Ad";
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedAd(std::move(OnCompleted));
}

void Bridge::ShowInterstitialAd(bool ignoreAdDuration) {
    // Counts requests, not adverts shown: it goes up even when there is no manager.
    ++interstitialRequests;
    Say() << "Show Interstitial Ad";
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialAd(ignoreAdDuration);
}

void Bridge::ShowFirstInterstitialAd() {
    Say() << "Show First Interstitial Ad";
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowFirstInterstitialAd();
}

bool Bridge::IsInterstitialAdReady() {
    AdsManager* ads = AdsManager::Instance();
    return ads && ads->IsInterstitialAdReady();
}

bool Bridge::IsRewardedAdReady() {
    AdsManager* ads = AdsManager::Instance();
    return ads && ads->IsRewardedAdReady();
}

float Bridge::GetAdDuration() {
    AdsManager* ads = AdsManager::Instance();
    return ads ? ads->AdDuration : 0.0f;
}

void Bridge::ShowAppOpenAd() {
    Say() << "Show App Open Ad";
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowAppOpenAd(true);
}

void Bridge::ShowCollabsibleBannerAd() {
    Say() << "Show Collapsible Banner Ad";
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowCollabsibleBannerAd();
}

void Bridge::ShowNormalBannerAd() {
    Say() << "Show Normal Banner Ad";
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowNormalBannerAd();
}

void Bridge::ShowMRecAd() {
    Say() << "Show MRec Ad";
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowMRecAd();
}

void Bridge::HideMRecAd() {
    Say() << "Hide MRec Ad";
    if (AdsManager* ads = AdsManager::Instance()) ads->HideMRecAd();
}

void Bridge::SetNoAds() {
    eng::Log::Error("bridge") << "Set No Ads";
    if (AdsManager* ads = AdsManager::Instance()) ads->SetNoAds();
}

void Bridge::SetExpireNoAds1Day() {
    eng::Log::Error("bridge") << "Set No Ads 1 Day";
    if (AdsManager* ads = AdsManager::Instance()) ads->SetExpireNoAds1Day();
}

void Bridge::SetIsMenuOrWinActive(bool active) {
    _isMenuOrWinActive = active;
    // Only a false resets the manager's count. The old value is not compared, so a repeated false
    // resets it again.
    if (!active)
        if (AdsManager* ads = AdsManager::Instance()) ads->ResetCountUserCloseBanner();
}

// Purchases.

bool Bridge::IsIAPReady() {
    IAPManager* iap = IAPManager::Instance();
    return iap && iap->IsInitialized();
}

void Bridge::OnIAPInitializedEvent(std::function<void()> OnInitialized) {
    // The callback is not kept here when there is no manager; it is dropped, and the caller has to
    // ask again.
    if (IAPManager* iap = IAPManager::Instance()) iap->AddIAPInitializedListener(std::move(OnInitialized));
}

void Bridge::PurchaseProduct(const std::string& productID, std::function<void()> OnSuccessPurchase) {
    Say() << "Purchase Product " << productID;
    if (IAPManager* iap = IAPManager::Instance()) iap->PurchaseProduct(productID, std::move(OnSuccessPurchase));
}

void Bridge::RestorePurchase(std::function<void()> OnSuccessRestore, std::function<void()> onFailed) {
    Say() << "Restore Purchase";
    // With no manager a restore still reports failure, whereas PurchaseProduct drops its callback
    // silently.
    if (IAPManager* iap = IAPManager::Instance()) iap->Restore(std::move(OnSuccessRestore), std::move(onFailed));
    else if (onFailed) onFailed();
}

bool Bridge::IsPurchased(const std::string& productID) {
    IAPManager* iap = IAPManager::Instance();
    return iap && iap->IsPurchased(productID);
}

bool Bridge::IsSubscribed(const std::string& subscriptionID) {
    IAPManager* iap = IAPManager::Instance();
    return iap && iap->IsSubscribed(subscriptionID);
}

std::optional<std::string> Bridge::GetProductPrice(const std::string& productId) {
    IAPManager* iap = IAPManager::Instance();
    // An empty result also covers a missing manager, so it does not prove that the product is
    // unknown.
    return iap ? iap->GetProductPrice(productId) : std::nullopt;
}

// Analytics.

std::string Bridge::LevelNumber(int lv) { return (lv >= 0 && lv < 10 ? "0" : "") + std::to_string(lv); }

void Bridge::SendEventToFirebase(const std::string& eventName) {
    if (ServicesManager* s = ServicesManager::Instance()) s->SendEventToFirebase(eventName);
}

void Bridge::SendEventToAdjust(const std::string& eventToken) {
    if (ServicesManager* s = ServicesManager::Instance()) s->SendEventToAdjust(eventToken);
}

void Bridge::SendEventLoadLevel(int lv) {
    // Both statics change whether or not a manager takes the event.
    ++loadLevelEvents;
    lastLoadedLevelEvent = lv;
    // Level 7 sends LevelLoaded_07 and level 12 sends LevelLoaded_12. A negative number is not
    // padded: -3 gives LevelLoaded_-3.
    SendEventToFirebase("LevelLoaded_" + LevelNumber(lv));
    Say() << "Load Level " << LevelNumber(lv);
}

void Bridge::SendEventShowHint(bool isSpecial, int lv) {
    // For level 4 this gives HintSpecial_04 or Hint_04. Without the parentheses the number would
    // join only the second choice, and a special level would send the bare prefix.
    SendEventToFirebase((isSpecial ? "HintSpecial_" : "Hint_") + LevelNumber(lv));
    Say() << (isSpecial ? "Hint Special Level " : "Hint Level ") << LevelNumber(lv);
}

void Bridge::SendEventUnlockLevelByAd(int lv) {
    SendEventToFirebase("UnlockLevelAd_" + LevelNumber(lv));
    Say() << "Unlock Level Ad " << LevelNumber(lv);
}

void Bridge::SendEventReviveLevel(bool isSpecial, int lv) {
    SendEventToFirebase((isSpecial ? "ReviveSpecialLevel_" : "ReviveLevel_") + LevelNumber(lv));
    Say() << (isSpecial ? "Revive Special Level " : "Revive Level ") << LevelNumber(lv);
}

void Bridge::SendEventSpecialLevel(int lv) {
    SendEventToFirebase("SpecialLevel_" + LevelNumber(lv));
    Say() << "Special Level " << LevelNumber(lv);
}

// Pages and cross-promotion.

std::string Bridge::RatePageUrl() const {
    // The question mark is added here, so the setting has to be a page address without a query of
    // its own.
    return storeDetailsPageUrl + "?id=" + QueryEncode(eng::Platform::applicationIdentifier());
}

void Bridge::OpenRate() {
    lastOpenedUrl = RatePageUrl();
    eng::Platform::OpenURL(lastOpenedUrl);
}

void Bridge::TermsOfService() {
    lastOpenedUrl = termsOfServiceUrl;
    eng::Platform::OpenURL(termsOfServiceUrl);
}

void Bridge::PrivacyPolicy() {
    lastOpenedUrl = privacyPolicyUrl;
    eng::Platform::OpenURL(privacyPolicyUrl);
}

void Bridge::ShowCrossAds(eng::Node* container, float scale, float delayShow) {
    if (!container) return;
    // The promotion view becomes a child of the container and has its own scale reset to 1, so
    // this factor is what sizes it on screen.
    container->SetLocalScale({scale, scale, scale});
    // The promotion view replaces the container's placeholder picture.
    if (eng::Image* placeholder = container->GetComponent<eng::Image>())
        if (eng::Scene* s = container->GetScene()) s->Destroy(placeholder);
    if (CrossAdsManager* cross = CrossAdsManager::Instance()) cross->ShowCrossAds(container, delayShow);
}

// The argument is ignored because there is one view, which the manager hides whichever container
// holds it.
void Bridge::HideCrossAds(eng::Node* /*container*/) {
    if (CrossAdsManager* cross = CrossAdsManager::Instance()) cross->HideCrossAds();
}
