/*
 * Runs interstitial and rewarded adverts on one test network, from loading through showing to
 * loading the next. LoadAdsSettings has to run before Initialize, because an empty game id makes
 * Initialize, the loads and the shows return early. Initialize creates the network with a listener
 * whose callbacks pass their work to the Poster() function instead of changing state on the spot.
 * Those posted steps keep the two loaded flags, the retry counters and the pending reward callback
 * up to date, and the ready checks read the flags.
 */
#include "game/services/VendorAdsBackup.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Log.h"
#include "game/services/AdsManager.h"

namespace TALMIRO {

GLOAM_DEFINE_COMPONENT(VendorAdsBackup)

using sdk::AdFormat;

void VendorAdsBackup::LoadAdsSettings() {
    vendorAdsSettings = AdsSettings::Load("VendorAdsSettings");
    vendorAdsGameId = vendorAdsSettings.Id("androidGameID", "VendorAds", "interstitial and rewarded");
    vendorAdsInterstitialAdUnitId = vendorAdsSettings.Id("androidInterstitialAdUnitID", "VendorAds", "interstitial");
    vendorAdsRewardedAdUnitId = vendorAdsSettings.Id("androidRewardedAdUnitID", "VendorAds", "rewarded");
}

// Every format except Rewarded gets the interstitial placement, so callers should pass only those
// two.
const std::string& VendorAdsBackup::Placement(AdFormat f) const {
    return f == AdFormat::Rewarded ? vendorAdsRewardedAdUnitId : vendorAdsInterstitialAdUnitId;
}

void VendorAdsBackup::Initialize() {
    if (vendorAdsGameId.empty()) {
        eng::Log::Info("ads") << "VendorAds is not used.";
        return;
    }
    // network_ is set before isInitialized turns true, so this also stops a second call made while
    // the first is still waiting for its answer.
    if (isInitialized || network_) return;
    auto post = Poster();
    sdk::TestAdNetwork::Listener l;
    l.onInitialized = [this, post] {
        post([this] {
            eng::Log::Info("ads") << "VendorAds initialization complete.";
            isInitialized = true;
            InitializeAllAds();
            // Rewarded adverts load outside InitializeAllAds, so they stay available to a player
            // whose adverts are removed.
            LoadRewardedAd();
        });
    };
    l.onLoaded = [this, post](AdFormat f, const sdk::AdInfo& info) {
        // The unit id is copied because the info reference may be gone by the time the posted step
        // runs.
        post([this, f, unit = info.unitId] {
            eng::Log::Info("ads") << "Ad Loaded: " << unit;
            // Each format has its own attempt counter, so a rewarded load that succeeds leaves the
            // interstitial's count alone.
            if (f == AdFormat::Rewarded) isRewardedAdLoaded = true, retryRewardedAttempt = 0;
            else isInterstitialAdLoaded = true, retryInterstitialAttempt = 0;
        });
    };
    l.onLoadFailed = [this, post](AdFormat f, const std::string& unit, int code, const std::string& message) {
        post([this, f, unit, code, message] {
            eng::Log::Info("ads") << "Error loading Ad Unit " << unit << ": " << code << " - " << message;
            if (f == AdFormat::Rewarded) RetryLater(retryRewardedAttempt, [this] { LoadRewardedAd(); });
            else RetryLater(retryInterstitialAttempt, [this] { LoadInterstitialAd(); });
        });
    };
    l.onShowFailed = [this, post](AdFormat f, const std::string& unit, const std::string& error) {
        post([this, f, unit, error] {
            eng::Log::Info("ads") << "Error showing Ad Unit " << unit << ": 1 - " << error;
            // Dropping the callback keeps a failed show's reward from being paid by a later
            // advert.
            if (f == AdFormat::Rewarded) OnRewardEarned = nullptr;
            (f == AdFormat::Rewarded ? isRewardedAdLoaded : isInterstitialAdLoaded) = false;
            Load(f);
        });
    };
    l.onShown = [this, post](AdFormat, const sdk::AdInfo& info) {
        post([this, unit = info.unitId] {
            eng::Log::Info("ads") << "Start Show Ad Unit " << unit;
            // Show already stamped this time when it asked for the advert; stamping again moves it
            // to when the advert appeared.
            if (AdsManager* m = Manager()) m->LastTimeShowFullScreenAd = AdsManager::Now();
        });
    };
    // Payment hangs on the earned event, not on closing. It has to run before the closed step,
    // which drops the callback.
    l.onRewardEarned = [this, post](AdFormat, const sdk::AdInfo&) { post([this] { PayReward(); }); };
    l.onClosed = [this, post](AdFormat f, const sdk::AdInfo&) {
        post([this, f] {
            if (f == AdFormat::Rewarded) OnRewardEarned = nullptr;
            if (AdsManager* m = Manager()) m->FullScreenEnded();
            (f == AdFormat::Rewarded ? isRewardedAdLoaded : isInterstitialAdLoaded) = false;
            // Rewarded always reloads. An interstitial reloads unless isNoAds is set; with no
            // manager at all the test is still true and it loads.
            if (f == AdFormat::Rewarded) LoadRewardedAd();
            else if (AdsManager* m = Manager(); !(m && m->isNoAds)) LoadInterstitialAd();
        });
    };
    CreateNetwork(eng::Color::FromBytes(170, 140, 230), std::move(l));
    network_->Initialize();
}

// A missing manager counts as adverts allowed.
void VendorAdsBackup::InitializeAllAds() {
    if (AdsManager* m = Manager(); m && m->isNoAds) return;
    LoadInterstitialAd();
}

void VendorAdsBackup::Load(AdFormat f) {
    // Requests made before Initialize, or for a format without a placement id, are dropped without
    // a log line. With only a rewarded id set, interstitial loads end here.
    if (vendorAdsGameId.empty() || !network_ || Placement(f).empty()) return;
    eng::Log::Debug("ads") << "VendorAds: loading " << Placement(f);
    network_->Load(f, Placement(f));
}

void VendorAdsBackup::LoadInterstitialAd() { Load(AdFormat::Interstitial); }
void VendorAdsBackup::LoadRewardedAd() { Load(AdFormat::Rewarded); }

// Both tests are needed: the flag changes only when a posted step runs, while the network gives
// its own current answer.
bool VendorAdsBackup::IsInterstitialAdReady() const {
    return !vendorAdsGameId.empty() && isInterstitialAdLoaded && network_ &&
           network_->IsReady(AdFormat::Interstitial, vendorAdsInterstitialAdUnitId);
}
bool VendorAdsBackup::IsRewardedAdReady() const {
    return !vendorAdsGameId.empty() && isRewardedAdLoaded && network_ &&
           network_->IsReady(AdFormat::Rewarded, vendorAdsRewardedAdUnitId);
}

// Uses network_ unchecked, so callers must test it first, as both public show methods do.
void VendorAdsBackup::Show(AdFormat f) {
    eng::Log::Info("ads") << "VendorAds: showing " << Placement(f);
    if (AdsManager* m = Manager()) m->LastTimeShowFullScreenAd = AdsManager::Now();
    network_->Show(f, Placement(f));
}

void VendorAdsBackup::ShowInterstitialAd() {
    if (vendorAdsGameId.empty() || !network_) return;
    Show(AdFormat::Interstitial);
}

// The callback is stored before Show so it is in place when the reward event comes, and it
// replaces any earlier one. On the early return it is neither stored nor called.
void VendorAdsBackup::ShowRewardedAd(std::function<void()> OnCompleted) {
    if (vendorAdsGameId.empty() || !network_) return;
    OnRewardEarned = std::move(OnCompleted);
    Show(AdFormat::Rewarded);
}

}  // namespace TALMIRO
