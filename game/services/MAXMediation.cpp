/*
 * Serves five kinds of advert from one network object: banner, medium rectangle, interstitial,
 * first interstitial and rewarded. The unit ids have to be read before loading starts, because an
 * empty id makes its loader return without a request. Initialize installs the listener and starts
 * the network; from then on the SDK's events drive the flow. Each event is posted, so the state
 * here changes in the posted work and not inside the SDK's call. A load is reported to AdsManager,
 * a failure goes to RetryLater, and a close asks for the next advert.
 */
#include "game/services/MAXMediation.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Log.h"
#include "game/services/AdsManager.h"
#include "sdk/BannerStrip.h"

namespace TALMIRO {

GLOAM_DEFINE_COMPONENT(MAXMediation)

using sdk::AdFormat;
using sdk::StripKind;

void MAXMediation::Reflect(eng::TypeBuilder<MAXMediation>& t) {
    // The one unit id registered as a field; the other four are filled by LoadAdsSettings.
    t.Field("firstInterstitialID", &MAXMediation::firstInterstitialID);
}

void MAXMediation::LoadAdsSettings() {
    maxSettings = AdsSettings::Load("MAXSettings");
    bannerAdUnitId = maxSettings.Id("androidBannerAdUnitID", "MAX", "banner");
    interstitialAdUnitId = maxSettings.Id("androidInterstitialAdUnitID", "MAX", "interstitial");
    rewardedAdUnitId = maxSettings.Id("androidRewardedAdUnitID", "MAX", "rewarded");
    mrecAdUnitId = maxSettings.Id("androidMrecAdUnitID", "MAX", "medium rectangle");
}

void MAXMediation::Initialize() {
    // isInitialized turns true only in the posted callback, so network_ covers the time between
    // this call and that answer. Without it, a second call in that gap would build another
    // network.
    if (isInitialized || network_) return;
    // Builds network_ with its handlers, so it has to come before the call through network_ below.
    Listen();
    network_->Initialize();
}

// Fills in the handlers and hands them to CreateNetwork. Each handler copies what it needs into
// the posted closure, since the SDK's references need not outlive its call.
void MAXMediation::Listen() {
    auto post = Poster();
    sdk::TestAdNetwork::Listener l;
    l.onInitialized = [this, post] {
        post([this] {
            eng::Log::Info("ads") << "MAX SDK Initialized";
            isInitialized = true;
            InitializeAllAds();
            // Requested apart from InitializeAllAds, which returns early under isNoAds: rewarded
            // adverts are loaded even when the other formats are off.
            LoadRewardedAd();
        });
    };
    l.onLoaded = [this, post](AdFormat f, const sdk::AdInfo& info) { post([this, f, info] { Loaded(f, info); }); };
    // The numeric error code is dropped; the unit goes along because two units share the
    // interstitial format.
    l.onLoadFailed = [this, post](AdFormat f, const std::string& unit, int, const std::string& message) {
        post([this, f, unit, message] { LoadFailed(f, unit, message); });
    };
    l.onShowFailed = [this, post](AdFormat f, const std::string& unit, const std::string& error) {
        post([this, f, unit, error] {
            eng::Log::Info("ads") << "MAX " << sdk::ToText(f) << " advert failed to show: " << error;
            // A reward callback belongs to one showing. It is dropped before the reload, so the
            // next rewarded advert cannot pay for this failed one.
            if (f == AdFormat::Rewarded) OnRewardEarned = nullptr;
            if (f == AdFormat::Rewarded) LoadRewardedAd();
            else if (unit == interstitialAdUnitId) LoadInterstitialAd();
        });
    };
    // Revenue, the reward and the close come on the SDK's thread: all queued to the next frame.
    l.onPaid = [this, post](AdFormat, const sdk::AdInfo& info) {
        post([this, info] {
            if (AdsManager* m = Manager())
                m->TrackRevenue({"max", info.kind, info.network, info.unitId, "", info.revenueMicros, info.currency});
        });
    };
    l.onRewardEarned = [this, post](AdFormat, const sdk::AdInfo&) {
        // Has to run before the posted close of the same advert, because Closed clears
        // OnRewardEarned.
        post([this] {
            eng::Log::Info("ads") << "Rewarded ad received reward";
            PayReward();
        });
    };
    l.onClosed = [this, post](AdFormat f, const sdk::AdInfo& info) { post([this, f, unit = info.unitId] { Closed(f, unit); }); };
    l.onStripLoaded = [this, post](StripKind kind, const sdk::AdInfo& info) {
        post([this, kind, info] {
            AdsManager* m = Manager();
            if (kind == StripKind::MRec) {
                eng::Log::Info("ads") << "OnMRecAdLoadedEvent";
                // A load that succeeds ends the run of failures, so the next failure counts from
                // the start again.
                retryMRecAttempt_ = 0;
                // Wanted meanwhile, and adverts are still on: it shows now.
                if (isMRecAdInQueue && !(m && m->isNoAds)) network_->ShowStrip(StripKind::MRec);
            } else {
                eng::Log::Debug("ads") << "MAX banner loaded" << (bannerWanted_ ? ", wanted: showing it" : "");
                retryBannerAttempt_ = 0;
                // Completes a ShowBannerAd that came before the banner was loaded. isNoAds is
                // tested again because it may have changed since that request.
                if (bannerWanted_ && !(m && m->isNoAds)) network_->ShowStrip(StripKind::Banner);
            }
            if (m) m->TrackRevenue({"max", info.kind, info.network, info.unitId, "", info.revenueMicros, info.currency});
        });
    };
    l.onStripLoadFailed = [this, post](StripKind kind, int, const std::string& message) {
        post([this, kind, message] {
            // The SDK keeps trying on its own, on the same growing delays.
            if (kind == StripKind::MRec) {
                eng::Log::Info("ads") << "OnMRecAdLoadFailedEvent";
                // Each strip has its own counter, so failures of the medium rectangle do not
                // lengthen the banner's delays.
                RetryLater(retryMRecAttempt_, [this] { network_->LoadStrip(StripKind::MRec, mrecAdUnitId); });
            } else {
                eng::Log::Debug("ads") << "MAX banner failed to load: " << message;
                RetryLater(retryBannerAttempt_, [this] { network_->LoadStrip(StripKind::Banner, bannerAdUnitId); });
            }
        });
    };
    CreateNetwork(eng::Color::FromBytes(255, 196, 60), std::move(l));
}

// Requests everything except the rewarded advert. Under isNoAds nothing is requested; with no
// AdsManager present, adverts count as allowed.
void MAXMediation::InitializeAllAds() {
    AdsManager* m = Manager();
    if (!network_ || (m && m->isNoAds)) return;
    // The strips go straight to the network, so their ids are checked here; the interstitial
    // loaders check their own.
    if (!bannerAdUnitId.empty()) network_->LoadStrip(StripKind::Banner, bannerAdUnitId);
    LoadInterstitialAd();
    LoadFirstInterstitialAd();
    if (!mrecAdUnitId.empty()) network_->LoadStrip(StripKind::MRec, mrecAdUnitId);
}

void MAXMediation::Loaded(AdFormat f, const sdk::AdInfo& info) {
    AdsManager* m = Manager();
    if (f == AdFormat::Rewarded) {
        eng::Log::Info("ads") << "OnRewardedAdLoaded";
        retryRewardedAttempt = 0;
        // The key "max" is the one NetworkKey returns, and the revenue is what this advert
        // competes with.
        if (m) m->SetLoaded(m->RewardedAdCollection, "max", info.revenueMicros);
        return;
    }
    eng::Log::Info("ads") << "OnInterstitialAdLoaded";
    // The first interstitial's unit never enters the competition.
    if (info.unitId != interstitialAdUnitId) return;
    // Placed after the unit check, so a loaded first interstitial does not reset the retry count
    // of the normal one.
    retryInterstitialAttempt = 0;
    if (m) m->SetLoaded(m->InterstitialAdCollection, "max", info.revenueMicros);
}

// Retries the rewarded and the normal interstitial units, each with its own counter. A failed
// first interstitial is logged but matches no branch, so it is not asked for again.
void MAXMediation::LoadFailed(AdFormat f, const std::string& unit, const std::string& message) {
    if (f == AdFormat::Rewarded) {
        eng::Log::Info("ads") << "OnRewardedAdLoadFailed: " << message;
        RetryLater(retryRewardedAttempt, [this] { LoadRewardedAd(); });
        return;
    }
    eng::Log::Info("ads") << "OnInterstitialAdLoadFailed: " << message;
    if (unit == interstitialAdUnitId) RetryLater(retryInterstitialAttempt, [this] { LoadInterstitialAd(); });
}

void MAXMediation::Closed(AdFormat f, const std::string& unit) {
    // Only the rewarded advert owns the reward callback: the close of an interstitial
    // must not take the callback of a rewarded one asked for meanwhile.
    if (f == AdFormat::Rewarded) OnRewardEarned = nullptr;
    // Runs for each closed full-screen advert, the first interstitial included, although the
    // reload below leaves that unit out.
    if (AdsManager* m = Manager()) m->FullScreenEnded();
    if (f == AdFormat::Rewarded) LoadRewardedAd();
    else if (unit == interstitialAdUnitId) LoadInterstitialAd();
}

// Does nothing until Listen has created the network, so it may be called early, but such a request
// is not remembered.
void MAXMediation::LoadInterstitialAd() {
    if (!network_ || interstitialAdUnitId.empty()) return;
    eng::Log::Debug("ads") << "Load Interstitial Ad";
    network_->Load(AdFormat::Interstitial, interstitialAdUnitId);
}

void MAXMediation::LoadRewardedAd() {
    if (!network_ || rewardedAdUnitId.empty()) return;
    eng::Log::Debug("ads") << "Load Rewarded Ad";
    network_->Load(AdFormat::Rewarded, rewardedAdUnitId);
}

void MAXMediation::LoadFirstInterstitialAd() {
    if (!network_ || firstInterstitialID.empty()) return;
    eng::Log::Debug("ads") << "Load First Interstitial Ad";
    network_->Load(AdFormat::Interstitial, firstInterstitialID);
}

// The order of the tests matters: network_ is null until Initialize, and the last test goes
// through it.
bool MAXMediation::IsInterstitialAdReady() const {
    return network_ && !interstitialAdUnitId.empty() && network_->IsReady(AdFormat::Interstitial, interstitialAdUnitId);
}
bool MAXMediation::IsRewardedAdReady() const {
    return network_ && !rewardedAdUnitId.empty() && network_->IsReady(AdFormat::Rewarded, rewardedAdUnitId);
}
bool MAXMediation::IsFirstInterstitialAdReady() const {
    return network_ && !firstInterstitialID.empty() && network_->IsReady(AdFormat::Interstitial, firstInterstitialID);
}

// Shows nothing and reports nothing when no advert is ready; a caller that must know asks
// IsInterstitialAdReady first.
void MAXMediation::ShowInterstitialAd() {
    if (IsInterstitialAdReady()) network_->Show(AdFormat::Interstitial, interstitialAdUnitId);
}
void MAXMediation::ShowRewardedAd(std::function<void()> OnCompleted) {
    // When no advert is ready, OnCompleted is discarded without being called, and the callback
    // already stored stays.
    if (!IsRewardedAdReady()) return;
    // Stored before Show, so it is in place for any event the showing causes.
    OnRewardEarned = std::move(OnCompleted);
    network_->Show(AdFormat::Rewarded, rewardedAdUnitId);
}
void MAXMediation::ShowFirstInterstitialAd() {
    if (IsFirstInterstitialAdReady()) network_->Show(AdFormat::Interstitial, firstInterstitialID);
}

void MAXMediation::ShowBannerAd() {
    if (AdsManager* m = Manager(); m && m->isNoAds) return;
    // Recorded before the readiness test: if the banner is still loading, onStripLoaded finds this
    // flag and shows it. Under isNoAds the method has already returned, so no wish is left behind.
    bannerWanted_ = true;
    if (IsBannerAdReady() && !IsShowingBannerAd()) {
        eng::Log::Info("ads") << "Showing Max banner view.";
        network_->ShowStrip(StripKind::Banner);
    }
}

void MAXMediation::HideBannerAd() {
    // Cleared even when no banner is on screen, which cancels a waiting request; otherwise a load
    // finishing later would bring the banner up.
    bannerWanted_ = false;
    if (IsShowingBannerAd()) {
        eng::Log::Info("ads") << "Hiding Max banner view.";
        network_->HideStrip(StripKind::Banner);
    }
}

bool MAXMediation::IsShowingBannerAd() const { return network_ && network_->IsStripShowing(StripKind::Banner); }
bool MAXMediation::IsBannerAdReady() const { return network_ && network_->IsStripLoaded(StripKind::Banner); }

void MAXMediation::ShowMRecAd() {
    // Stays set until HideMRecAd, so a medium rectangle that loads later is shown from
    // onStripLoaded.
    isMRecAdInQueue = true;
    if (network_) network_->ShowStrip(StripKind::MRec);
}

void MAXMediation::HideMRecAd() {
    isMRecAdInQueue = false;
    if (network_) network_->HideStrip(StripKind::MRec);
}

// The place is held by BannerStrip and not by the network, so it can be set before Initialize.
void MAXMediation::PlaceMRec(const eng::Rect* screenPixels) {
    if (screenPixels) sdk::BannerStrip::SetMRecPlace(*screenPixels);
    else sdk::BannerStrip::ClearMRecPlace();
}

std::vector<std::string> MAXMediation::StatusLines() const {
    std::vector<std::string> lines = AdNetworkAdapter::StatusLines();
    lines.push_back("First interstitial: " + std::string(IsFirstInterstitialAdReady() ? "ready" : "not ready"));
    lines.push_back("Banner: " + std::string(IsBannerAdReady() ? "loaded" : "not loaded") +
                    (IsShowingBannerAd() ? ", on screen" : ""));
    lines.push_back("Medium rectangle: " + std::string(network_ && network_->IsStripLoaded(StripKind::MRec) ? "loaded" : "not loaded"));
    return lines;
}

// Only writes the present state to the log; it opens no screen and changes nothing.
void MAXMediation::ShowMediationDebugger() {
    eng::Log::Info("ads") << "MAX mediation debugger: initialised " << (isInitialized ? "yes" : "no")
                          << ", interstitial " << (IsInterstitialAdReady() ? "ready" : "not ready") << ", rewarded "
                          << (IsRewardedAdReady() ? "ready" : "not ready") << ", first interstitial "
                          << (IsFirstInterstitialAdReady() ? "ready" : "not ready") << ", banner "
                          << (IsBannerAdReady() ? "loaded" : "not loaded");
}

}  // namespace TALMIRO
