#pragma once
// The one door from the game to the services: adverts, purchases, analytics, the
// store and legal pages, cross-promotion. Every operation logs a short line and hands
// over to the manager behind it (AdsManager, IAPManager, ServicesManager,
// CrossAdsManager). Bridge also holds the store catalogue and names the analytics
// events of level progress.
//
//   if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(false);
//
// Instance() follows the services' singleton rules (TALMIRO::Singleton) written out
// for this one class: once the registered Bridge is gone (the game is quitting) it
// answers nullptr with an error line, and callers skip the call.
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/services/ProductPurchase.h"

namespace eng {
class Node;
}

class Bridge : public eng::Component {
    GLOAM_COMPONENT(Bridge)
public:
    static void Reflect(eng::TypeBuilder<Bridge>& t);

    static Bridge* Instance();
    static Bridge* Existing() { return instance.load(); }
    static bool IsQuitting() { return applicationIsQuitting; }
    // A fresh game in this process (scenarios, tests): the quit guard is clear again.
    static void BeginRun();

    // The store catalogue, in the order the products are registered with the store.
    static const std::vector<ProductPurchase>& Catalogue();
    std::vector<ProductPurchase> listProductPurchase = Catalogue();

    // Addresses of the pages the game opens (settings).
    std::string storeDetailsPageUrl = "https://play.google.com/store/apps/details";
    std::string termsOfServiceUrl = "https://gloamreach.example/terms";
    std::string privacyPolicyUrl = "https://gloamreach.example/privacy";

    void Awake() override;
    void OnDestroy() override;
    ~Bridge() override;

    // Adverts.
    // OnCompleted runs on the main thread, once, only when the advert was watched to
    // the end; nothing comes back when no advert could be shown.
    void ShowRewardedAd(std::function<void()> OnCompleted);
    void ShowInterstitialAd(bool ignoreAdDuration);
    void ShowFirstInterstitialAd();
    bool IsInterstitialAdReady();
    bool IsRewardedAdReady();
    float GetAdDuration();
    void ShowAppOpenAd();
    void ShowCollabsibleBannerAd();
    void ShowNormalBannerAd();
    void ShowMRecAd();
    void HideMRecAd();
    void SetNoAds();
    void SetExpireNoAds1Day();
    // True while the main menu or the win popup is open.
    bool IsMenuOrWinActive() const { return _isMenuOrWinActive; }
    void SetIsMenuOrWinActive(bool active);

    // Purchases.
    bool IsIAPReady();
    void OnIAPInitializedEvent(std::function<void()> OnInitialized);
    void PurchaseProduct(const std::string& productID, std::function<void()> OnSuccessPurchase);
    // `onFailed` runs on the main thread when nothing could be restored (no store, an error).
    void RestorePurchase(std::function<void()> OnSuccessRestore, std::function<void()> onFailed = nullptr);
    bool IsPurchased(const std::string& productID);
    bool IsSubscribed(const std::string& subscriptionID);
    std::optional<std::string> GetProductPrice(const std::string& productId);

    // Analytics.
    void SendEventToFirebase(const std::string& eventName);
    void SendEventToAdjust(const std::string& eventToken);
    void SendEventLoadLevel(int lv);
    void SendEventShowHint(bool isSpecial, int lv);
    void SendEventUnlockLevelByAd(int lv);
    void SendEventReviveLevel(bool isSpecial, int lv);
    void SendEventSpecialLevel(int lv);
    // The level as event names write it: two digits at least ("07", "10", "120").
    static std::string LevelNumber(int lv);

    // Store page, legal pages, cross-promotion.
    void OpenRate();
    void TermsOfService();
    void PrivacyPolicy();
    void ShowCrossAds(eng::Node* container, float scale, float delayShow);
    void HideCrossAds(eng::Node* container);
    std::string RatePageUrl() const;

    // Calls made (tests and probes read these).
    static inline int interstitialRequests = 0;
    static inline int loadLevelEvents = 0;
    static inline int lastLoadedLevelEvent = 0;
    static inline std::string lastOpenedUrl;

private:
    static inline std::atomic<Bridge*> instance{nullptr};
    static inline std::recursive_mutex lockObject;
    static inline std::atomic<bool> applicationIsQuitting{false};
    bool _isMenuOrWinActive = false;
    bool duplicate_ = false;
    void Unregister();
};
