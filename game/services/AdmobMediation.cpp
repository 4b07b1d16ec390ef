/*
 * Runs one network's app-open, interstitial and rewarded adverts and its banner, from the first
 * load through showing to the next load. Initialize builds the listener and starts the network;
 * the answers are posted to the main thread, where Loaded, LoadFailed, Closed and the banner
 * handlers update the state and ask for what comes next. Full-screen adverts are loaded again on
 * close, while the banner follows two deadlines, refreshAt_ and createAt_, that Tick checks.
 * LoadAdsSettings has to run before the first load, because a format whose unit id is empty is not
 * requested.
 */
#include "game/services/AdmobMediation.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Log.h"
#include "game/services/AdsManager.h"
#include "game/services/Bridge.h"
#include "game/services/MAXMediation.h"
#include "sdk/AppStateNotifier.h"

namespace TALMIRO {

GLOAM_DEFINE_COMPONENT(AdmobMediation)

using sdk::AdFormat;
using sdk::StripKind;

namespace {
// Seconds between a ShowBannerAd call and the load of a fresh banner.
constexpr double kShowThenReload = 0.25;
}

void AdmobMediation::Reflect(eng::TypeBuilder<AdmobMediation>& t) {
    t.Field("bannerRefreshTime", &AdmobMediation::bannerRefreshTime)
        .Field("limitUserCloseBanner", &AdmobMediation::limitUserCloseBanner);
}

void AdmobMediation::LoadAdsSettings() {
    admobSettings = AdsSettings::Load("AdmobSettings");
    appOpenAdUnitId = admobSettings.Id("androidAppOpenAdUnitID", "AdMob", "app-open");
    bannerAdUnitId = admobSettings.Id("androidBannerAdUnitID", "AdMob", "banner");
    interstitialAdUnitId = admobSettings.Id("androidInterstitialAdUnitID", "AdMob", "interstitial");
    rewardedAdUnitId = admobSettings.Id("androidRewardedAdUnitID", "AdMob", "rewarded");
    testDeviceId = admobSettings.Get("testDeviceId");
}

void AdmobMediation::Start() {
    // The subscription captures this, so the token must be kept for OnDestroy. Passing false makes
    // a return to the foreground respect the interval since the last full-screen advert.
    appStateToken_ = sdk::AppStateNotifier::Subscribe([this](sdk::AppState state) {
        eng::Log::Info("ads") << "App State is " << sdk::ToText(state);
        if (state == sdk::AppState::Foreground) ShowAppOpenAd(false);
    });
}

void AdmobMediation::OnDestroy() {
    // Unsubscribed first, so that no change of app state can reach this object while the base
    // class clears its queue and retries.
    sdk::AppStateNotifier::Unsubscribe(appStateToken_);
    AdNetworkAdapter::OnDestroy();
}

void AdmobMediation::Initialize() {
    // network_ is set as soon as Listen has run, so a second call made while the network is still
    // initialising does nothing, although isInitialized is still false.
    if (isInitialized || network_) return;
    eng::Log::Info("ads") << "Google Mobile Ads Initializing.";
    eng::Log::Debug("ads") << "test devices: SIMULATOR" << (testDeviceId.empty() ? "" : ", " + testDeviceId);
    // Listen creates network_, so it has to come before the call through that pointer.
    Listen();
    network_->Initialize();
}

void AdmobMediation::Listen() {
    // In each listener below, the outer lambda runs on the SDK thread and does nothing but post;
    // the inner one runs on the main thread in Tick. Members may be touched in the inner one
    // alone. What it needs is captured by value, since the references passed to the outer one may
    // not outlive the call.
    auto post = Poster();
    sdk::TestAdNetwork::Listener l;
    l.onInitialized = [this, post] {
        post([this] {
            eng::Log::Info("ads") << "Adapter " << NetworkName() << " test network is Ready";
            eng::Log::Info("ads") << "Google Mobile Ads initialization complete.";
            isInitialized = true;
            // The first loads are started once; a repeated initialisation report stops here.
            if (isLoadAdmobAds) return;
            InitializeAllAds();
            // Asked for apart from InitializeAllAds, which returns early with adverts off: the
            // rewarded advert is still loaded for a player who has no-ads.
            LoadRewardedAd();
            isLoadAdmobAds = true;
        });
    };
    l.onLoaded = [this, post](AdFormat f, const sdk::AdInfo& info) { post([this, f, info] { Loaded(f, info); }); };
    l.onLoadFailed = [this, post](AdFormat f, const std::string&, int code, const std::string& message) {
        post([this, f, code, message] { LoadFailed(f, code, message); });
    };
    l.onShown = [post](AdFormat f, const sdk::AdInfo&) {
        post([f] {
            if (f == AdFormat::AppOpen) eng::Log::Info("ads") << "AppOpen OnAdFullScreenContentOpened";
            else if (f == AdFormat::Rewarded) eng::Log::Info("ads") << "Rewarded ad full screen content opened.";
            else eng::Log::Info("ads") << "Interstitial ad full screen content opened.";
        });
    };
    l.onShowFailed = [this, post](AdFormat f, const std::string&, const std::string& error) {
        post([this, f, error] {
            // An advert that never opened earns nothing, so its callback must not stay behind for
            // a later one to pay.
            if (f == AdFormat::Rewarded) OnRewardEarned = nullptr;
            if (f == AdFormat::AppOpen) return LoadAppOpenAd();
            eng::Log::Error("ads") << (f == AdFormat::Rewarded ? "Rewarded" : "Interstitial")
                                   << " ad failed to open full screen content with error : " << error;
            if (f == AdFormat::Rewarded) LoadRewardedAd();
            else LoadInterstitialAd();
        });
    };
    l.onPaid = [this, post](AdFormat f, const sdk::AdInfo& info) { post([this, f, info] { TrackPaid(f, info); }); };
    l.onRewardEarned = [this, post](AdFormat, const sdk::AdInfo&) {
        // Used once: a second report of the same reward pays nothing.
        post([this] { PayReward(); });
    };
    l.onClosed = [this, post](AdFormat f, const sdk::AdInfo&) { post([this, f] { Closed(f); }); };
    l.onStripLoaded = [this, post](StripKind, const sdk::AdInfo& info) { post([this, info] { BannerLoaded(info); }); };
    l.onStripLoadFailed = [this, post](StripKind, int, const std::string& message) {
        post([this, message] { BannerFailed(message); });
    };
    l.onStripClosedByUser = [this, post](StripKind) { post([this] { BannerClosedByUser(); }); };
    CreateNetwork(eng::Color::FromBytes(66, 133, 244), std::move(l));
}

void AdmobMediation::InitializeAllAds() {
    if (AdsManager* m = Manager(); m && m->isNoAds) return;
    LoadAppOpenAd();
    CreateBannerView();
    LoadInterstitialAd();
}

void AdmobMediation::Loaded(AdFormat f, const sdk::AdInfo& info) {
    if (f == AdFormat::AppOpen) {
        eng::Log::Info("ads") << "App Open ad loaded. Please background the app and return.";
        // The lifetime is counted from the moment of loading; IsAppOpenAdAvailable refuses the
        // advert once this time has come.
        appOpenExpireTime = Now() + static_cast<double>(APPOPEN_TIMEOUT);
        return;
    }
    const bool rewarded = f == AdFormat::Rewarded;
    eng::Log::Info("ads") << (rewarded ? "Rewarded" : "Interstitial") << " ad loaded with response : " << info.network
                          << " " << info.unitId;
    (rewarded ? retryRewardedAttempt : retryInterstitialAttempt) = 0;
}

void AdmobMediation::LoadFailed(AdFormat f, int code, const std::string& message) {
    if (f == AdFormat::AppOpen) {
        // No retry: the next return to the foreground asks again.
        eng::Log::Info("ads") << "App open ad failed to load with error: " << message;
        return;
    }
    if (f == AdFormat::Rewarded) {
        eng::Log::Info("ads") << "Rewarded ad failed to load an ad with error : " << code << " " << message;
        // RetryLater raises the counter itself: the third rewarded failure in a row makes it 3 and
        // waits 8 seconds. The interstitial has its own counter, so one format's failures do not
        // slow the other.
        RetryLater(retryRewardedAttempt, [this] { LoadRewardedAd(); });
    } else {
        eng::Log::Info("ads") << "interstitial ad failed to load an ad with error : " << code << " " << message;
        RetryLater(retryInterstitialAttempt, [this] { LoadInterstitialAd(); });
    }
}

void AdmobMediation::Closed(AdFormat f) {
    // Only the rewarded advert owns the reward callback: the close of an interstitial
    // must not take the callback of a rewarded one asked for meanwhile.
    if (f == AdFormat::Rewarded) OnRewardEarned = nullptr;
    if (f == AdFormat::AppOpen) {
        // The app-open advert does not restart the interval between the others.
        LoadAppOpenAd();
        return;
    }
    eng::Log::Info("ads") << (f == AdFormat::Rewarded ? "Rewarded" : "Interstitial")
                          << " ad full screen content closed.";
    // AdsManager is told before the next load is asked for. The app-open case has already returned
    // above and does not reach this.
    if (AdsManager* m = Manager()) m->FullScreenEnded();
    if (f == AdFormat::Rewarded) LoadRewardedAd();
    else LoadInterstitialAd();
}

void AdmobMediation::TrackPaid(AdFormat f, const sdk::AdInfo& info) {
    if (f == AdFormat::Interstitial)
        eng::Log::Info("ads") << "Interstitial ad paid " << info.revenueMicros / 1e6 << " " << info.currency << ".";
    else if (f == AdFormat::Rewarded)
        eng::Log::Info("ads") << "Rewarded ad paid " << info.revenueMicros / 1e6 << " " << info.currency << ".";
    // Outside the branches above, so app-open revenue is passed on too, though no line is logged
    // for it. Amounts travel as whole micros; the division by 1e6 is for the log alone, where 2500
    // micros read as 0.0025.
    if (AdsManager* m = Manager())
        m->TrackRevenue({"admob", info.kind, info.network, info.unitId, "", info.revenueMicros, info.currency});
}

void AdmobMediation::LoadInterstitialAd() {
    if (!network_ || interstitialAdUnitId.empty()) return;
    // The advert held for this unit is given up before a new one is requested, so calling this
    // while one is ready costs that advert until the load is answered. The rewarded and app-open
    // loads work the same way.
    network_->Discard(AdFormat::Interstitial, interstitialAdUnitId);
    eng::Log::Info("ads") << "Loading the interstitial ad.";
    network_->Load(AdFormat::Interstitial, interstitialAdUnitId);
}

void AdmobMediation::LoadRewardedAd() {
    if (!network_ || rewardedAdUnitId.empty()) return;
    network_->Discard(AdFormat::Rewarded, rewardedAdUnitId);
    eng::Log::Info("ads") << "Loading the rewarded ad.";
    network_->Load(AdFormat::Rewarded, rewardedAdUnitId);
}

bool AdmobMediation::IsInterstitialAdReady() const {
    return network_ && !interstitialAdUnitId.empty() && network_->IsReady(AdFormat::Interstitial, interstitialAdUnitId);
}
bool AdmobMediation::IsRewardedAdReady() const {
    return network_ && !rewardedAdUnitId.empty() && network_->IsReady(AdFormat::Rewarded, rewardedAdUnitId);
}

void AdmobMediation::ShowInterstitialAd() {
    if (!IsInterstitialAdReady()) return;
    eng::Log::Info("ads") << "Showing interstitial ad.";
    network_->Show(AdFormat::Interstitial, interstitialAdUnitId);
}

void AdmobMediation::ShowRewardedAd(std::function<void()> OnCompleted) {
    // When nothing is ready, OnCompleted is dropped without being run, so a caller that needs an
    // answer has to ask IsRewardedAdReady first.
    if (!IsRewardedAdReady()) return;
    // Stored before Show, so the callback is in place whenever the reward report comes. It
    // replaces any callback still held.
    OnRewardEarned = std::move(OnCompleted);
    network_->Show(AdFormat::Rewarded, rewardedAdUnitId);
}

void AdmobMediation::LoadAppOpenAd() {
    if (!network_ || appOpenAdUnitId.empty()) return;
    network_->Discard(AdFormat::AppOpen, appOpenAdUnitId);
    eng::Log::Info("ads") << "Loading the app open ad.";
    network_->Load(AdFormat::AppOpen, appOpenAdUnitId);
}

bool AdmobMediation::IsAppOpenAdAvailable() const {
    return network_ && !appOpenAdUnitId.empty() && network_->IsReady(AdFormat::AppOpen, appOpenAdUnitId) &&
           Now() < appOpenExpireTime;
}

void AdmobMediation::ShowAppOpenAd(bool ignoreAdDuration) {
    AdsManager* m = Manager();
    if ((m && m->isNoAds) || appOpenAdUnitId.empty()) return;
    // With an AdDuration of 30 and the last full-screen advert 12 seconds ago, 30 > 12 and nothing
    // shows; from 30 seconds on it may. Without an AdsManager there is no interval to keep.
    if (m && !ignoreAdDuration && m->AdDuration > AdsManager::Now() - m->LastTimeShowFullScreenAd) return;
    // Coming back to the game while another advert is still up shows nothing over it.
    if (m && m->IsShowingFullScreenAd()) return;
    if (!IsAppOpenAdAvailable()) {
        eng::Log::Error("ads") << "AppOpen ad is not ready yet.";
        // The new advert is not shown when it arrives: it waits for the next call, as a rule the
        // next return to the foreground. An expired advert takes this path too and is replaced.
        LoadAppOpenAd();
        return;
    }
    eng::Log::Info("ads") << "Show AppOpen Ad";
    if (m) ++m->appOpenShown;
    network_->Show(AdFormat::AppOpen, appOpenAdUnitId);
}

void AdmobMediation::CreateBannerView() {
    if (AdsManager* m = Manager(); m && m->isNoAds) return;
    // The pending refresh is cancelled even when a load is already running and the next line
    // returns; that load's answer decides about the next refresh.
    StopRefreshBannerAd();
    if (isLoadingBannerAd || !network_ || bannerAdUnitId.empty()) return;
    // Allows one banner load at a time. BannerLoaded and BannerFailed both clear it; an answer
    // that left it set would block every later load.
    isLoadingBannerAd = true;
    bannerWanted_ = true;
    LoadBannerAd();
}

void AdmobMediation::LoadBannerAd() {
    eng::Log::Info("ads") << "Loading the banner ad.";
    network_->LoadStrip(StripKind::CollapsibleBanner, bannerAdUnitId);
}

void AdmobMediation::BannerLoaded(const sdk::AdInfo& info) {
    eng::Log::Info("ads") << "Banner was loaded.";
    isLoadingBannerAd = false;
    AdsManager* m = Manager();
    MAXMediation* max = m ? m->max.Get() : nullptr;
    if (m) m->TrackRevenue({"admob", info.kind, info.network, info.unitId, "", info.revenueMicros, info.currency});
    // No-ads came while it loaded: it stays off the screen.
    if (m && m->isNoAds) return;
    network_->HideStrip(StripKind::CollapsibleBanner);
    // bannerWanted_ is read now, not when the load began, so a HideBannerAd call made in between
    // keeps the new banner down.
    if (bannerWanted_) network_->ShowStrip(StripKind::CollapsibleBanner);
    ScheduleRefresh();
    if (m && m->IsUseFullCollapsibleBanner) {
        if (max) max->HideBannerAd();
    } else if (max && max->IsBannerInQueue()) {
        // Takes back the refresh scheduled a few lines above, so this check must stay after
        // ScheduleRefresh.
        StopRefreshBannerAd();
        HideBannerAd();
    }
}

void AdmobMediation::BannerFailed(const std::string& message) {
    eng::Log::Info("ads") << "Failed to load banner. Error: " << message;
    // Cleared before any of the returns below, because the retry made at the refresh time goes
    // through CreateBannerView, which refuses to start while this is set.
    isLoadingBannerAd = false;
    AdsManager* m = Manager();
    const bool noAds = m && m->isNoAds;
    if (m && m->IsUseFullCollapsibleBanner) {
        // The screens lay out for the collapsible banner alone: another try later,
        // never the other network's banner in its place.
        if (!noAds) ScheduleRefresh();
        return;
    }
    if (HasBannerView()) {
        if (bannerWanted_ && !noAds) network_->ShowStrip(StripKind::CollapsibleBanner);
        return;
    }
    // Nothing of its own to show: MAX's banner takes its place, only where a screen
    // asked for this banner, and never with adverts off.
    MAXMediation* max = m ? m->max.Get() : nullptr;
    if (max && max->IsBannerAdReady() && bannerWanted_ && !noAds) {
        HideBannerAd();
        max->ShowBannerAd();
        return;
    }
    // Nothing shows at all: another try at the refresh time, or the screen that asked
    // for it would never get one.
    if (bannerWanted_ && !noAds) ScheduleRefresh();
}

void AdmobMediation::BannerClosedByUser() {
    eng::Log::Info("ads") << "Banner OnAdFullScreenContentClosed";
    ++countUserCloseBanner;
    Bridge* bridge = Bridge::Existing();
    // The count is raised first and the limit is inclusive: with a limit of 2, the first and
    // second close bring the banner back and the third does not. Away from the menu and win
    // screens a close still counts but brings nothing back.
    if (countUserCloseBanner <= limitUserCloseBanner && bridge && bridge->IsMenuOrWinActive()) ShowBannerAd();
}

void AdmobMediation::ShowBannerAd() {
    if (AdsManager* m = Manager(); m && m->isNoAds) return;
    if (!network_) return;
    bannerWanted_ = true;
    if (!IsShowingBanner()) {
        if (HasBannerView()) {
            network_->ShowStrip(StripKind::CollapsibleBanner);
        } else if (AdsManager* m = Manager()) {
            if (MAXMediation* max = m->max.Get(); max && max->IsBannerAdReady()) max->ShowBannerAd();
        }
    }
    // A fresh collapsible banner shortly after, whatever showed now.
    createAt_ = Now() + kShowThenReload;
}

void AdmobMediation::HideBannerAd() {
    bannerWanted_ = false;
    if (IsShowingBanner()) network_->HideStrip(StripKind::CollapsibleBanner);
}

// A negative deadline means none is set; createAt_ follows the same rule. The deadline of
// ShowBannerAd is left alone here.
void AdmobMediation::StopRefreshBannerAd() { refreshAt_ = -1; }

void AdmobMediation::ScheduleRefresh() {
    if (AdsManager* m = Manager(); m && m->isNoAds) return;
    refreshAt_ = Now() + bannerRefreshTime;
}

bool AdmobMediation::IsShowingBanner() const { return network_ && network_->IsStripShowing(StripKind::Banner); }
bool AdmobMediation::HasBannerView() const { return network_ && network_->IsStripLoaded(StripKind::Banner); }

void AdmobMediation::Tick() {
    // Runs first, so a deadline set by an answer drained in this frame is already seen by the
    // checks below.
    AdNetworkAdapter::Tick();
    if (refreshAt_ < 0 && createAt_ < 0) return;
    const double now = Now();
    if (refreshAt_ >= 0 && now >= refreshAt_) {
        // Cleared before the call, so each deadline fires once.
        refreshAt_ = -1;
        CreateBannerView();
    }
    // Both deadlines may fall due in the same frame. The first call then sets isLoadingBannerAd
    // and the second returns on it, so one load is started. CreateBannerView does not touch
    // createAt_, which is why it is cleared here.
    if (createAt_ >= 0 && now >= createAt_) {
        createAt_ = -1;
        CreateBannerView();
    }
}

std::vector<std::string> AdmobMediation::StatusLines() const {
    std::vector<std::string> lines = AdNetworkAdapter::StatusLines();
    // An app-open advert past its expiry time is listed as not ready, even if the network still
    // holds it.
    lines.push_back("App open: " + std::string(IsAppOpenAdAvailable() ? "ready" : "not ready"));
    lines.push_back("Banner: " + std::string(HasBannerView() ? "loaded" : "not loaded") +
                    (IsShowingBanner() ? ", on screen" : "") + ", closed by the player " +
                    std::to_string(countUserCloseBanner) + " of " + std::to_string(limitUserCloseBanner));
    lines.push_back("Test device: " + std::string(testDeviceId.empty() ? "none" : testDeviceId));
    return lines;
}

void AdmobMediation::ShowAdInspector() {
    eng::Log::Info("ads") << "Opening ad Inspector.";
    eng::Log::Info("ads") << "Ad Inspector opened successfully.";
    eng::Log::Info("ads") << "AdMob inspector: app open " << (IsAppOpenAdAvailable() ? "ready" : "not ready")
                          << ", interstitial " << (IsInterstitialAdReady() ? "ready" : "not ready") << ", rewarded "
                          << (IsRewardedAdReady() ? "ready" : "not ready") << ", banner "
                          << (HasBannerView() ? "loaded" : "not loaded");
}

}  // namespace TALMIRO
