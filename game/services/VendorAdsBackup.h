#pragma once
// The engine vendor's own advert network: a backup for interstitial and rewarded
// adverts on two placements. It reports no revenue. An empty game id turns it off.
#include <string>

#include "game/services/AdNetworkAdapter.h"
#include "game/services/AdsSettings.h"

namespace TALMIRO {

class VendorAdsBackup : public AdNetworkAdapter {
    GLOAM_COMPONENT_DERIVED(VendorAdsBackup, AdNetworkAdapter)
public:
    AdsSettings vendorAdsSettings;
    std::string vendorAdsGameId, vendorAdsInterstitialAdUnitId, vendorAdsRewardedAdUnitId;
    bool isInterstitialAdLoaded = false;
    bool isRewardedAdLoaded = false;

    const char* NetworkName() const override { return "VendorAds"; }
    const char* NetworkKey() const override { return "vendor"; }

    void LoadAdsSettings() override;
    void Initialize() override;
    void InitializeAllAds() override;
    void LoadInterstitialAd() override;
    bool IsInterstitialAdReady() const override;
    void ShowInterstitialAd() override;
    void LoadRewardedAd() override;
    bool IsRewardedAdReady() const override;
    void ShowRewardedAd(std::function<void()> OnCompleted) override;

private:
    const std::string& Placement(sdk::AdFormat format) const;
    void Load(sdk::AdFormat format);
    void Show(sdk::AdFormat format);
};

}  // namespace TALMIRO
