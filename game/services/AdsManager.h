#pragma once
// Decides which network shows a full-screen advert, paces interstitials, switches
// between the two banner kinds, shows the medium rectangle and the app-open advert,
// and holds the no-ads state. Game code reaches it only through Bridge.
//
// Four adapters sit beside it on its node: MAX and IronSource compete for every
// interstitial and rewarded advert by the revenue of what each has loaded (their
// entries in InterstitialAdCollection and RewardedAdCollection); AdMob and the vendor
// network are the backups, tried in the BackupAdNetwork order. AdMob alone serves the
// collapsible banner and the app-open advert; MAX the normal banner, the medium
// rectangle and the dedicated first interstitial.
//
// Pacing runs on sdk::DeviceClock (unscaled, monotonic). While a full-screen advert is
// up, game time is held (eng::Time::SetHeld), so the level's clock does not run under
// it; the time scale a modal popup set is left alone and in force when the hold ends.
//
// Remote configuration tunes it through AdDuration, SetAdTimeOut, SetBackupNetwork,
// IsUseFullCollapsibleBanner and the AdMob adapter's SetBannerRefreshTime and
// SetLimitUserCloseBanner (`admob`).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "game/services/BackupAdNetworkType.h"
#include "game/services/Singleton.h"
#include "sdk/ActionQueue.h"
#include "sdk/TestModePanel.h"

namespace TALMIRO {

class AdNetworkAdapter;
class MAXMediation;
class IronSourceMediation;
class AdmobMediation;
class VendorAdsBackup;

struct LoadedAd {
    long long revenueMicros = 0;  // whole millionths of a US dollar: compared and summed exactly
    float loadTime = 0;
};

// One paid advert, as a network reported it.
struct AdRevenue {
    std::string source;     // "max", "ironSource", "admob", "immersive"
    std::string adFormat;   // "interstitial", "rewarded", "banner", "mrec", "app open", "native"
    std::string adNetwork;  // the network that served it
    std::string adUnit;
    std::string placement;
    long long micros = 0;
    std::string currency = "USD";
};

class AdsManager : public Singleton<AdsManager> {
    GLOAM_COMPONENT(AdsManager)
public:
    static void Reflect(eng::TypeBuilder<AdsManager>& t);

    eng::Ref<MAXMediation> max;
    eng::Ref<IronSourceMediation> ironSource;
    eng::Ref<AdmobMediation> admob;
    eng::Ref<VendorAdsBackup> vendorAds;
    std::string adImpressionKeyAdjust = "test_ad_impression";
    bool testMode = false;
    static constexpr const char* NoAdsKey = "IsNoAds";
    bool isNoAds = false;
    // What BannerRoomPixels keeps between two banners.
    float bannerRoom_ = 0;
    double bannerAskedAt_ = -1e9, bannerSeenAt_ = -1e9;
    int bannerRoomScreen_[2] = {0, 0};
    std::shared_ptr<sdk::ActionQueue> ExecuteOnMainThread = std::make_shared<sdk::ActionQueue>();
    // The gap between full-screen adverts before remote configuration has answered: the
    // value its "adduration" key defaults to, so a start without a fetch is paced too.
    float defaultAdDuration = 15;
    float AdDuration = 0;
    float LastTimeShowFullScreenAd = 0;
    // By network key ("max", "ironSource"), in the order keys were first added.
    std::vector<std::pair<std::string, LoadedAd>> InterstitialAdCollection;
    std::vector<std::pair<std::string, LoadedAd>> RewardedAdCollection;
    float adTimeOut = 30;
    BackupAdNetworkType BackupAdNetwork = BackupAdNetworkType::VendorAds;
    bool IsUseFullCollapsibleBanner = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void ShowInterstitialAd(bool ignoreAdDuration);
    void ShowRewardedAd(std::function<void()> OnCompleted);
    void ShowFirstInterstitialAd();
    void ShowBackupInterstitialAd();
    void ShowBackupRewardedAd(std::function<void()> OnCompleted);
    bool IsInterstitialAdReady() const;
    bool IsRewardedAdReady() const;
    void ShowAppOpenAd(bool ignoreAdDuration);
    void ShowCollabsibleBannerAd();
    void ShowNormalBannerAd();
    // How far up from the screen's bottom the banner on show reaches, in pixels (0: none).
    float BannerTopPixels() const;
    // The room at the screen's foot the banner takes while adverts are on: the banner on
    // show, or, between one banner and the next (a level asks for its own as it opens and
    // it comes a moment later), the room the last one took at this screen size, for at
    // most kBannerWaitSeconds after it went or the next was asked for. The HUD stands on
    // it, so the playfield is not reframed under the player's finger a second into a level.
    float BannerRoomPixels();
    static constexpr double kBannerWaitSeconds = 5.0;
    void ShowMRecAd();
    void HideMRecAd();
    // Where on screen (pixels, origin bottom-left) the screen keeps room for the medium
    // rectangle; nullptr: MAX's own place for it.
    void PlaceMRecAd(const eng::Rect* screenPixels);
    void SetNoAds();
    void SetExpireNoAds1Day();
    bool IsNoAds() const { return isNoAds; }
    void SetAdTimeOut(float time) { adTimeOut = time; }
    void SetBackupNetwork(int id);
    // The AdMob adapter's count of banners the player closed.
    void ResetCountUserCloseBanner();
    // Revenue of native adverts (their holders' paid events).
    void ImmersiveAdsHandleAdPaidEvent(long long micros, const std::string& currency);
    void OnOpenMAXTestMode();
    void OnOpenISTestMode();
    void OnOpenAdmobTestMode();
    // Test mode on (also from "testMode" under "adverts" in sdk.json): the test suite
    // enabled and the corner button that opens the networks' test tools.
    void EnableTestMode();
    // The networks' test tools as the test-mode panel lists them (those there are).
    std::vector<sdk::TestModePanel::Tool> TestTools() const;

    // For the adapters (main thread).
    void SetLoaded(std::vector<std::pair<std::string, LoadedAd>>& collection, const std::string& key,
                   long long revenueMicros);
    void TrackRevenue(const AdRevenue& revenue);
    // A full-screen advert of any network closed, or failed to show.
    void FullScreenEnded();
    // The pacing clock (sdk::DeviceClock), in seconds.
    static float Now();

    // What the player saw, for probes: full-screen adverts shown, rewards paid out,
    // revenue by source in millionths of a dollar.
    int interstitialsShown = 0;
    int rewardedShown = 0;
    int appOpenShown = 0;
    int rewardsPaid = 0;
    std::map<std::string, long long> revenueMicros;
    bool IsShowingFullScreenAd() const;
    // Every adapter, for loops (those that exist).
    std::vector<AdNetworkAdapter*> Adapters() const;

private:
    using Collection = std::vector<std::pair<std::string, LoadedAd>>;
    void Compete(const Collection& collection, bool rewarded, std::function<void()> OnCompleted);
    bool TryShow(AdNetworkAdapter* adapter, bool rewarded, std::function<void()>& OnCompleted);
    AdNetworkAdapter* Competitor(const std::string& key) const;
    void HoldGameTime();
    void ApplyExpiry();
    void OpenTestTool(const std::string& label);

    bool expiryWaitsForStore_ = false;
};

}  // namespace TALMIRO
