#include "game/services/AdsManager.h"

#include "engine/core/TypeBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "game/services/IAPManager.h"
#include "game/services/Product_ID.h"
#include "game/services/ServicesManager.h"
#include "sdk/BannerStrip.h"
#include "sdk/TestAdNetwork.h"

namespace TALMIRO {

GLOAM_DEFINE_COMPONENT(AdsManager)

using sdk::AdFormat;

namespace {
int Slot(AdFormat f) { return f == AdFormat::Rewarded ? 1 : 0; }
constexpr int kMaxRetryExponent = 6;
}  // namespace

void AdsManager::Reflect(eng::TypeBuilder<AdsManager>& t) {
    t.Field("adImpressionKeyAdjust", &AdsManager::adImpressionKeyAdjust)
        .Field("testMode", &AdsManager::testMode)
        .Field("defaultAdDuration", &AdsManager::defaultAdDuration);
}

float AdsManager::Now() { return eng::Time::unscaledTime(); }

void AdsManager::Awake() {
    if (!RegisterSingleton()) return;
    isNoAds = eng::Prefs::GetInt(NoAdsKey, 0) == 1;
    AdDuration = defaultAdDuration;
    LastTimeShowFullScreenAd = Now();
    // The settings of each network are read here once their adapters exist.
    CreateNetwork();
}

void AdsManager::Start() {
    if (!IsRegisteredSingleton()) return;
    // The test panel (testMode) and the competing networks start here with their adapters.
    if (network_) network_->Initialize();
}

void AdsManager::Update() {
    if (!IsRegisteredSingleton()) return;
    ExecuteOnMainThread->Drain();
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        float& at = retryAt_[Slot(f)];
        if (at >= 0 && Now() >= at) {
            at = -1;
            LoadWithRetry(f);
        }
    }
}

void AdsManager::OnDestroy() {
    Singleton::OnDestroy();
    onRewardEarned_ = nullptr;
    ExecuteOnMainThread->Clear();
}

void AdsManager::CreateNetwork() {
    // Answers come on the SDK thread: each only queues work for the next frame. The
    // queue is held weakly, so an answer after this manager is gone goes nowhere.
    std::weak_ptr<sdk::ActionQueue> weak = ExecuteOnMainThread;
    auto post = [weak](std::function<void()> work) {
        if (auto q = weak.lock()) q->Enqueue(std::move(work));
    };
    sdk::TestAdNetwork::Listener l;
    l.onInitialized = [this, post] {
        post([this] {
            networkReady_ = true;
            eng::Log::Info("ads") << "Test advert network initialised";
            InitializeAllAds();
            LoadWithRetry(AdFormat::Rewarded);
            ApplyBanner();
        });
    };
    l.onLoaded = [this, post](AdFormat f, double revenue) {
        post([this, f, revenue] {
            retryAttempt_[Slot(f)] = 0;
            eng::Log::Debug("ads") << "test " << sdk::ToText(f) << " advert loaded (revenue " << revenue << ")";
        });
    };
    l.onLoadFailed = [this, post](AdFormat f, const std::string& error) {
        post([this, f, error] {
            int c = ++retryAttempt_[Slot(f)];
            float delay = static_cast<float>(std::pow(2.0, std::min(kMaxRetryExponent, c)));
            eng::Log::Debug("ads") << "test " << sdk::ToText(f) << " advert failed to load (" << error
                                  << "); trying again in " << delay << " s";
            retryAt_[Slot(f)] = Now() + delay;
        });
    };
    l.onShown = [this, post](AdFormat) { post([this] { LastTimeShowFullScreenAd = Now(); }); };
    l.onShowFailed = [this, post](AdFormat f, const std::string& error) {
        post([this, f, error] {
            eng::Log::Info("ads") << "test " << sdk::ToText(f) << " advert failed to show: " << error;
            showing_ = false;
            onRewardEarned_ = nullptr;
            LoadWithRetry(f);
        });
    };
    l.onPaid = [this, post](AdFormat f, double revenue) {
        post([this, f, revenue] {
            eng::Log::Info("ads") << "Track " << (f == AdFormat::Rewarded ? "Rewarded" : "Interstitial")
                                  << " Ad Revenue: " << revenue << " - test";
            if (ServicesManager* s = ServicesManager::Existing()) s->SendEventToAdjust(adImpressionKeyAdjust);
        });
    };
    l.onRewardEarned = [this, post](AdFormat) {
        post([this] {
            // Once: the callback is taken before it runs.
            if (auto reward = std::move(onRewardEarned_)) {
                onRewardEarned_ = nullptr;
                ++rewardsPaid;
                reward();
            }
        });
    };
    l.onClosed = [this, post](AdFormat f) {
        post([this, f] {
            showing_ = false;
            onRewardEarned_ = nullptr;
            LastTimeShowFullScreenAd = Now();
            if (f == AdFormat::Rewarded || !isNoAds) LoadWithRetry(f);
        });
    };
    network_ = sdk::TestAdNetwork::Create("test network", std::move(l));
}

void AdsManager::InitializeAllAds() {
    if (isNoAds) return;
    LoadWithRetry(AdFormat::Interstitial);
    ApplyBanner();
}

float AdsManager::BannerTopPixels() const { return sdk::BannerStrip::TopEdgePixels(sdk::StripKind::Banner); }

void AdsManager::LoadWithRetry(AdFormat format) {
    if (network_ && networkReady_) network_->Load(format);
}

bool AdsManager::VendorReady(AdFormat format) const { return network_ && network_->IsReady(format); }
bool AdsManager::AdmobReady(AdFormat) const { return false; }  // no AdMob adapter yet

bool AdsManager::ShowOn(AdFormat format, std::function<void()> OnCompleted) {
    if (showing_) {
        eng::Log::Info("ads") << "an advert is already showing";
        return true;
    }
    if (!VendorReady(format)) return false;
    showing_ = true;
    onRewardEarned_ = format == AdFormat::Rewarded ? std::move(OnCompleted) : nullptr;
    ++(format == AdFormat::Rewarded ? rewardedShown : interstitialsShown);
    network_->Show(format);
    return true;
}

void AdsManager::ShowInterstitialAd(bool ignoreAdDuration) {
    ExecuteOnMainThread->Enqueue([this, ignoreAdDuration] {
        if (isNoAds) return;
        if (!ignoreAdDuration && AdDuration > Now() - LastTimeShowFullScreenAd) return;  // too soon
        // The interval restarts even when no network can show one.
        LastTimeShowFullScreenAd = Now();
        // The competing networks are chosen by revenue here once they exist.
        ShowBackupInterstitialAd();
    });
}

void AdsManager::ShowRewardedAd(std::function<void()> OnCompleted) {
    ExecuteOnMainThread->Enqueue([this, OnCompleted = std::move(OnCompleted)]() mutable {
        // Offered even to no-ads players; always restarts the interstitial interval.
        LastTimeShowFullScreenAd = Now();
        ShowBackupRewardedAd(std::move(OnCompleted));
    });
}

void AdsManager::ShowFirstInterstitialAd() {
    ExecuteOnMainThread->Enqueue([this] {
        if (isNoAds) return;
        // The dedicated first-interstitial unit comes with its network; until then the backup order.
        ShowBackupInterstitialAd();
    });
}

void AdsManager::ShowBackupInterstitialAd() {
    // BackupAdNetwork orders the vendor network and AdMob; AdMob's place stays empty
    // until its adapter exists, so either order comes down to the test network.
    if (!ShowOn(AdFormat::Interstitial, nullptr)) eng::Log::Info("ads") << "Interstitial Ad is not ready";
}

void AdsManager::ShowBackupRewardedAd(std::function<void()> OnCompleted) {
    if (!ShowOn(AdFormat::Rewarded, std::move(OnCompleted))) eng::Log::Info("ads") << "Rewarded Ad is not ready";
}

bool AdsManager::IsInterstitialAdReady() const {
    bool any = VendorReady(AdFormat::Interstitial) || AdmobReady(AdFormat::Interstitial);
    return any && AdDuration <= Now() - LastTimeShowFullScreenAd;
}

bool AdsManager::IsRewardedAdReady() const { return VendorReady(AdFormat::Rewarded) || AdmobReady(AdFormat::Rewarded); }

void AdsManager::ShowAppOpenAd(bool ignoreAdDuration) {
    if (isNoAds) return;
    if (!ignoreAdDuration && AdDuration > Now() - LastTimeShowFullScreenAd) return;
    // Served by the AdMob adapter, which has no app-open unit yet.
    eng::Log::Debug("ads") << "no app-open advert unit is set";
}

void AdsManager::ShowCollabsibleBannerAd() {
    if (isNoAds) return;
    wantedBanner_ = 2;
    ApplyBanner();
}

void AdsManager::ShowNormalBannerAd() {
    if (isNoAds || IsUseFullCollapsibleBanner) return;  // the collapsible banner stays
    wantedBanner_ = 1;
    ApplyBanner();
}

void AdsManager::ShowMRecAd() {
    if (isNoAds) return;
    ExecuteOnMainThread->Enqueue([this] {
        if (isNoAds) return;
        wantedMRec_ = true;
        ApplyBanner();
    });
}

void AdsManager::PlaceMRecAd(const eng::Rect* screenPixels) {
    if (screenPixels) sdk::BannerStrip::SetMRecPlace(*screenPixels);
    else sdk::BannerStrip::ClearMRecPlace();
}

void AdsManager::HideMRecAd() {
    ExecuteOnMainThread->Enqueue([this] {
        wantedMRec_ = false;
        ApplyBanner();
    });
}

// Shows what the screens asked for once the network can; a request made before
// that is remembered and shown when it is ready.
void AdsManager::ApplyBanner() {
    if (!network_ || !networkReady_) return;
    if (isNoAds) wantedBanner_ = 0, wantedMRec_ = false;
    if (wantedBanner_ == 0) network_->HideBanner();
    else network_->ShowBanner(wantedBanner_ == 2);
    if (wantedMRec_) network_->ShowMRec();
    else network_->HideMRec();
}

void AdsManager::SetNoAds() {
    isNoAds = true;
    eng::Prefs::SetInt(NoAdsKey, 1);
    ApplyBanner();
}

void AdsManager::SetExpireNoAds1Day() {
    if (IAPManager* iap = IAPManager::Existing())
        if (iap->IsPurchased(Product_ID::NO_ADS) || iap->IsPurchased(Product_ID::BONUS_PACK) ||
            iap->IsPurchased(Product_ID::OPTIMAL_CHOICE_PACK))
            return;
    isNoAds = false;
    eng::Prefs::SetInt(NoAdsKey, 0);
    InitializeAllAds();
}

void AdsManager::SetBackupNetwork(int id) {
    if (id == 0 || id == 1) BackupAdNetwork = static_cast<BackupAdNetworkType>(id);
}

}  // namespace TALMIRO
