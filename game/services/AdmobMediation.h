#pragma once
// The AdMob network: a backup for interstitial and rewarded adverts, and the only
// network of the collapsible banner (refreshed every bannerRefreshTime seconds, put
// back after the player closes it at most limitUserCloseBanner times while the main
// menu or the win popup is open) and of the app-open advert, which lives 4 hours
// after it loads and shows when the game comes back to the foreground.
#include <string>

#include "game/services/AdNetworkAdapter.h"
#include "game/services/AdsSettings.h"

namespace TALMIRO {

class AdmobMediation : public AdNetworkAdapter {
    GLOAM_COMPONENT_DERIVED(AdmobMediation, AdNetworkAdapter)
public:
    static void Reflect(eng::TypeBuilder<AdmobMediation>& t);

    AdsSettings admobSettings;
    std::string appOpenAdUnitId, bannerAdUnitId, interstitialAdUnitId, rewardedAdUnitId;
    static constexpr float APPOPEN_TIMEOUT = 4 * 60 * 60;
    // On the pacing clock (seconds).
    double appOpenExpireTime = 0;
    float bannerRefreshTime = 15;
    std::string testDeviceId;
    bool isLoadAdmobAds = false;
    int limitUserCloseBanner = 0;
    int countUserCloseBanner = 0;
    bool isLoadingBannerAd = false;

    const char* NetworkName() const override { return "AdMob"; }
    const char* NetworkKey() const override { return "admob"; }

    void LoadAdsSettings() override;
    void Initialize() override;
    bool IsInitialized() const { return isInitialized; }
    void InitializeAllAds() override;
    void LoadInterstitialAd() override;
    bool IsInterstitialAdReady() const override;
    void ShowInterstitialAd() override;
    void LoadRewardedAd() override;
    bool IsRewardedAdReady() const override;
    void ShowRewardedAd(std::function<void()> OnCompleted) override;

    void LoadAppOpenAd();
    bool IsAppOpenAdAvailable() const;
    void ShowAppOpenAd(bool ignoreAdDuration);

    void CreateBannerView();
    void LoadBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    void StopRefreshBannerAd();
    bool IsShowingBanner() const;
    bool HasBannerView() const;
    void SetBannerRefreshTime(float time) { bannerRefreshTime = time; }
    void SetLimitUserCloseBanner(int limit) { limitUserCloseBanner = limit; }
    void ResetCountUserCloseBanner() { countUserCloseBanner = 0; }
    void ShowAdInspector();
    std::vector<std::string> StatusLines() const override;

    void Start() override;
    void Tick() override;
    void OnDestroy() override;

private:
    void Listen();
    void Loaded(sdk::AdFormat format, const sdk::AdInfo& info);
    void LoadFailed(sdk::AdFormat format, int code, const std::string& message);
    void Closed(sdk::AdFormat format);
    void BannerLoaded(const sdk::AdInfo& info);
    void BannerFailed(const std::string& message);
    void BannerClosedByUser();
    void ScheduleRefresh();
    void TrackPaid(sdk::AdFormat format, const sdk::AdInfo& info);

    int appStateToken_ = 0;
    // The pending refresh and the pending fresh load after a show, on the pacing clock (<0: none).
    double refreshAt_ = -1;
    double createAt_ = -1;
    // A screen asked for this banner and has not asked for the other kind since.
    bool bannerWanted_ = false;
};

}  // namespace TALMIRO
