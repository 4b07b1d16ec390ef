/*
 * Connects the IronSource ad formats to AdsManager: it loads and shows interstitial and rewarded
 * ads and passes on revenue and rewards. LoadAdsSettings has to supply the key first, because with
 * an empty key nothing is loaded or shown. Initialize hooks up the network's events, whose
 * handlers do their work through post, and the initialized event starts the first loads. From then
 * on each format keeps itself supplied: a close or a failed show loads the next ad, and a failed
 * load is tried again later.
 */
#include "game/services/IronSourceMediation.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Log.h"
#include "game/services/AdsManager.h"

namespace TALMIRO {

GLOAM_DEFINE_COMPONENT(IronSourceMediation)

using sdk::AdFormat;

void IronSourceMediation::LoadAdsSettings() {
    ironSourceSettings = AdsSettings::Load("IronSourceSettings");
    appKey = ironSourceSettings.Id("androidAppKey", "IronSource", "interstitial and rewarded");
}

void IronSourceMediation::EnableTestSuite() {
    if (appKey.empty()) return;
    testSuiteEnabled = true;
    eng::Log::Info("ads") << "IronSource metadata is_test_suite = enable";
}

void IronSourceMediation::ShowTestSuite() {
    // The status goes to the log only, and not before EnableTestSuite has set its flag.
    if (appKey.empty() || !testSuiteEnabled) return;
    eng::Log::Info("ads") << "IronSource test suite: initialised " << (isInitialized ? "yes" : "no")
                          << ", interstitial " << (IsInterstitialAdReady() ? "ready" : "not ready") << ", rewarded "
                          << (IsRewardedAdReady() ? "ready" : "not ready");
}

void IronSourceMediation::Initialize() {
    if (appKey.empty()) {
        eng::Log::Info("ads") << "IronSource is not used.";
        return;
    }
    // network_ exists before the initialized event arrives, so testing it as well stops a second
    // call in between from creating another network.
    if (isInitialized || network_) return;
    auto post = Poster();
    sdk::TestAdNetwork::Listener l;
    l.onInitialized = [this, post] {
        post([this] {
            eng::Log::Info("ads") << "IronSource initialization complete.";
            isInitialized = true;
            InitializeAllAds();
            LoadRewardedAd();  // rewarded loading is manual
        });
    };
    l.onLoaded = [this, post](AdFormat f, const sdk::AdInfo& info) {
        post([this, f, info] {
            AdsManager* m = Manager();
            if (f == AdFormat::Rewarded) {
                eng::Log::Info("ads") << "OnRewardedAdLoaded";
                // A successful load zeroes this format's counter, so the next failure starts
                // counting afresh. The two formats count separately, and trouble with one does not
                // affect the retries of the other.
                retryRewardedAttempt = 0;
                if (m) m->SetLoaded(m->RewardedAdCollection, "ironSource", info.revenueMicros);
            } else {
                eng::Log::Info("ads") << "OnInterstitialAdLoaded";
                retryInterstitialAttempt = 0;
                if (m) m->SetLoaded(m->InterstitialAdCollection, "ironSource", info.revenueMicros);
            }
        });
    };
    l.onLoadFailed = [this, post](AdFormat f, const std::string&, int code, const std::string& message) {
        post([this, f, code, message] {
            const bool rewarded = f == AdFormat::Rewarded;
            eng::Log::Info("ads") << (rewarded ? "OnRewardedAdLoadFailed: " : "OnInterstitialAdLoadFailed: ") << code
                                  << " " << message;
            if (rewarded) RetryLater(retryRewardedAttempt, [this] { LoadRewardedAd(); });
            else RetryLater(retryInterstitialAttempt, [this] { LoadInterstitialAd(); });
        });
    };
    l.onShowFailed = [this, post](AdFormat f, const std::string&, const std::string& error) {
        post([this, f, error] {
            eng::Log::Info("ads") << "IronSource " << sdk::ToText(f) << " advert failed to show: " << error;
            // The ad was not shown, so its reward callback is dropped before the next load;
            // otherwise it would still be waiting when a later ad is watched.
            if (f == AdFormat::Rewarded) OnRewardEarned = nullptr;
            if (f == AdFormat::Rewarded) LoadRewardedAd();
            else LoadInterstitialAd();
        });
    };
    // Impression data: queued to the next frame; an impression without data is ignored.
    l.onPaid = [this, post](AdFormat f, const sdk::AdInfo& info) {
        post([this, f, info] {
            if (info.network.empty()) return;
            if (AdsManager* m = Manager())
                m->TrackRevenue({"ironSource", info.kind, info.network, info.unitId,
                                 f == AdFormat::Rewarded ? kRewardedPlacement : kInterstitialPlacement,
                                 info.revenueMicros, info.currency});
        });
    };
    l.onRewardEarned = [this, post](AdFormat, const sdk::AdInfo&) {
        post([this] {
            eng::Log::Info("ads") << "Rewarded ad received reward";
            PayReward();
        });
    };
    l.onClosed = [this, post](AdFormat f, const sdk::AdInfo&) {
        post([this, f] {
            // A callback still waiting at the close is dropped, so closing early pays nothing.
            // This relies on the reward event being handled before the close event.
            if (f == AdFormat::Rewarded) OnRewardEarned = nullptr;
            // Reported for both formats, and before the next ad is requested.
            if (AdsManager* m = Manager()) m->FullScreenEnded();
            if (f == AdFormat::Rewarded) LoadRewardedAd();
            else LoadInterstitialAd();
        });
    };
    // The network has to be created with its listener before it is started, as the listener
    // carries the event that begins the loading.
    CreateNetwork(eng::Color::FromBytes(120, 200, 255), std::move(l));
    network_->Initialize();
}

void IronSourceMediation::InitializeAllAds() {
    AdsManager* m = Manager();
    // With isNoAds set, no interstitial is requested here. The initialized handler requests the
    // rewarded ad separately, so that one is loaded either way.
    if (m && m->isNoAds) return;
    LoadInterstitialAd();
}

void IronSourceMediation::LoadInterstitialAd() {
    // Also covers a call made before Initialize has created the network.
    if (appKey.empty() || !network_) return;
    eng::Log::Debug("ads") << "Load Interstitial Ad";
    network_->Load(AdFormat::Interstitial, kInterstitialPlacement);
}

void IronSourceMediation::LoadRewardedAd() {
    if (appKey.empty() || !network_) return;
    eng::Log::Debug("ads") << "Load Rewarded Ad";
    network_->Load(AdFormat::Rewarded, kRewardedPlacement);
}

bool IronSourceMediation::IsInterstitialAdReady() const {
    return !appKey.empty() && network_ && network_->IsReady(AdFormat::Interstitial, kInterstitialPlacement);
}
bool IronSourceMediation::IsRewardedAdReady() const {
    return !appKey.empty() && network_ && network_->IsReady(AdFormat::Rewarded, kRewardedPlacement);
}

void IronSourceMediation::ShowInterstitialAd() {
    if (IsInterstitialAdReady()) network_->Show(AdFormat::Interstitial, kInterstitialPlacement);
}

void IronSourceMediation::ShowRewardedAd(std::function<void()> OnCompleted) {
    // Readiness is tested before the callback is stored: a refused call leaves an earlier callback
    // in place, and its own OnCompleted is dropped without being run.
    if (appKey.empty() || !IsRewardedAdReady()) return;
    // Stored before Show, so the callback is already there when the reward or failure event comes
    // in.
    OnRewardEarned = std::move(OnCompleted);
    network_->Show(AdFormat::Rewarded, kRewardedPlacement);
}

}  // namespace TALMIRO
