#pragma once
// Decides which network shows a full-screen advert, paces interstitials, switches
// between the two banner kinds, shows the medium rectangle and holds the no-ads
// state. Game code reaches it only through Bridge.
//
// Networks: the competing networks fill InterstitialAdCollection and
// RewardedAdCollection with what they have loaded, and the backup networks are tried
// in the BackupAdNetwork order when the competing ones have nothing. Only the local
// test network exists so far; it stands in the vendor network's place of the backup
// order (and serves the banners and the medium rectangle), so the collections stay
// empty and every full-screen advert goes through the backup order.
//
// Network answers arrive on the SDK thread and are put on ExecuteOnMainThread, which
// is drained at the start of every frame; a rewarded advert's completion therefore
// runs on the main thread, once, and only when the reward was earned.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/services/BackupAdNetworkType.h"
#include "game/services/Singleton.h"
#include "sdk/ActionQueue.h"

namespace sdk {
class TestAdNetwork;
enum class AdFormat;
}  // namespace sdk

namespace TALMIRO {

struct LoadedAd {
    double revenue = 0;
    float loadTime = 0;
};

class AdsManager : public Singleton<AdsManager> {
    GLOAM_COMPONENT(AdsManager)
public:
    static void Reflect(eng::TypeBuilder<AdsManager>& t);

    std::string adImpressionKeyAdjust = "test_ad_impression";
    bool testMode = false;
    static constexpr const char* NoAdsKey = "IsNoAds";
    bool isNoAds = false;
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
    void ShowMRecAd();
    void HideMRecAd();
    // Where on screen (pixels, origin bottom-left) the screen keeps room for the medium
    // rectangle; nullptr: the network's default place.
    void PlaceMRecAd(const eng::Rect* screenPixels);
    void SetNoAds();
    void SetExpireNoAds1Day();
    bool IsNoAds() const { return isNoAds; }
    void SetAdTimeOut(float time) { adTimeOut = time; }
    void SetBackupNetwork(int id);
    // The AdMob adapter's count of banners closed by the player; reset when the menu
    // or the win popup closes. Kept here until that adapter exists.
    void ResetCountUserCloseBanner() { countUserCloseBanner = 0; }
    int countUserCloseBanner = 0;

    // What the player saw, for probes: full-screen adverts shown, rewards paid out.
    int interstitialsShown = 0;
    int rewardedShown = 0;
    int rewardsPaid = 0;
    bool IsShowingFullScreenAd() const { return showing_; }
    sdk::TestAdNetwork* TestNetwork() const { return network_.get(); }

private:
    static float Now();
    void CreateNetwork();
    void InitializeAllAds();
    void LoadWithRetry(sdk::AdFormat format);
    bool VendorReady(sdk::AdFormat format) const;
    bool AdmobReady(sdk::AdFormat format) const;
    bool ShowOn(sdk::AdFormat format, std::function<void()> OnCompleted);
    void ApplyBanner();

    std::shared_ptr<sdk::TestAdNetwork> network_;
    std::function<void()> onRewardEarned_;
    bool showing_ = false;
    bool networkReady_ = false;
    int retryAttempt_[2] = {0, 0};
    float retryAt_[2] = {-1, -1};
    // The banner the screens asked for last: 0 none, 1 normal, 2 collapsible.
    int wantedBanner_ = 0;
    bool wantedMRec_ = false;
};

}  // namespace TALMIRO
