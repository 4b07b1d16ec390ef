#pragma once
// The MAX network: interstitial and rewarded adverts that compete on revenue (what it
// loads goes into AdsManager's collections under "max"), the normal banner, the
// medium rectangle, and a dedicated first interstitial on a unit of its own (shown
// once when loading ends, never retried, reloaded or put in a collection).
#include <string>

#include "game/services/AdNetworkAdapter.h"
#include "game/services/AdsSettings.h"

namespace TALMIRO {

class MAXMediation : public AdNetworkAdapter {
    GLOAM_COMPONENT_DERIVED(MAXMediation, AdNetworkAdapter)
public:
    static void Reflect(eng::TypeBuilder<MAXMediation>& t);

    AdsSettings maxSettings;
    std::string bannerAdUnitId, interstitialAdUnitId, rewardedAdUnitId, mrecAdUnitId;
    // The first interstitial's own unit (a 16-hex-digit ad-unit id), a setting of this adapter.
    std::string firstInterstitialID = "5d0e8b3f27a9c614";
    bool isMRecAdInQueue = false;

    const char* NetworkName() const override { return "MAX"; }
    const char* NetworkKey() const override { return "max"; }

    void LoadAdsSettings() override;
    void Initialize() override;
    void InitializeAllAds() override;
    void LoadInterstitialAd() override;
    bool IsInterstitialAdReady() const override;
    void ShowInterstitialAd() override;
    void LoadRewardedAd() override;
    bool IsRewardedAdReady() const override;
    void ShowRewardedAd(std::function<void()> OnCompleted) override;

    void LoadFirstInterstitialAd();
    bool IsFirstInterstitialAdReady() const;
    void ShowFirstInterstitialAd();

    void ShowBannerAd();
    void HideBannerAd();
    bool IsShowingBannerAd() const;
    bool IsBannerAdReady() const;
    // A screen wants the banner.
    bool IsBannerInQueue() const { return bannerWanted_; }
    void ShowMRecAd();
    void HideMRecAd();
    // The room the screen keeps for the medium rectangle; nullptr: its default place.
    void PlaceMRec(const eng::Rect* screenPixels);
    void ShowMediationDebugger();
    std::vector<std::string> StatusLines() const override;

private:
    void Listen();
    void Loaded(sdk::AdFormat format, const sdk::AdInfo& info);
    void LoadFailed(sdk::AdFormat format, const std::string& unit, const std::string& message);
    void Closed(sdk::AdFormat format, const std::string& unit);
    bool bannerWanted_ = false;
    int retryBannerAttempt_ = 0, retryMRecAttempt_ = 0;
};

}  // namespace TALMIRO
