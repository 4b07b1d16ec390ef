#pragma once
// The IronSource network: interstitial and rewarded adverts that compete on revenue
// (what it loads goes into AdsManager's collections under "ironSource"); its revenue
// comes as impression data. An empty app key turns it off: it never loads and never
// reports ready.
#include <string>

#include "game/services/AdNetworkAdapter.h"
#include "game/services/AdsSettings.h"

namespace TALMIRO {

class IronSourceMediation : public AdNetworkAdapter {
    GLOAM_COMPONENT_DERIVED(IronSourceMediation, AdNetworkAdapter)
public:
    AdsSettings ironSourceSettings;
    std::string appKey;
    bool testSuiteEnabled = false;

    const char* NetworkName() const override { return "IronSource"; }
    const char* NetworkKey() const override { return "ironSource"; }

    void LoadAdsSettings() override;
    void Initialize() override;
    void InitializeAllAds() override;
    void LoadInterstitialAd() override;
    bool IsInterstitialAdReady() const override;
    void ShowInterstitialAd() override;
    void LoadRewardedAd() override;
    bool IsRewardedAdReady() const override;
    void ShowRewardedAd(std::function<void()> OnCompleted) override;
    // Test mode: the SDK's metadata "is_test_suite" = "enable" (only with a key).
    void EnableTestSuite();
    void ShowTestSuite();

private:
    // The placements its adverts are shown in.
    static constexpr const char* kInterstitialPlacement = "DefaultInterstitial";
    static constexpr const char* kRewardedPlacement = "DefaultRewardedVideo";
};

}  // namespace TALMIRO
