/*
 * Takes the game's requests for adverts and turns each into a call on one of the network adapters.
 * Interstitial, rewarded and medium-rectangle requests wait in ExecuteOnMainThread until Update
 * drains it, after the adapters have ticked; banner and app-open requests act at once. A queued
 * full-screen request goes through the no-ads and pacing checks that apply to it, then Compete
 * picks a network by recorded revenue and falls back to the backups. Adapters report back through
 * SetLoaded, FullScreenEnded and TrackRevenue. Awake must load every adapter's settings before
 * Start initialises the first one.
 */
#include "game/services/AdsManager.h"

#include "engine/core/TypeBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "game/services/AdmobMediation.h"
#include "game/services/IAPManager.h"
#include "game/services/IronSourceMediation.h"
#include "game/services/MAXMediation.h"
#include "game/services/Product_ID.h"
#include "game/services/ServicesManager.h"
#include "game/services/VendorAdsBackup.h"
#include "sdk/AdCard.h"
#include "sdk/BannerStrip.h"
#include "sdk/DeviceClock.h"
#include "sdk/SdkConfig.h"

namespace TALMIRO {

GLOAM_DEFINE_COMPONENT(AdsManager)

void AdsManager::Reflect(eng::TypeBuilder<AdsManager>& t) {
    // AdDuration and the no-ads state are left out because Awake sets them itself, from
    // defaultAdDuration and the stored preference.
    t.Field("max", &AdsManager::max)
        .Field("ironSource", &AdsManager::ironSource)
        .Field("admob", &AdsManager::admob)
        .Field("vendorAds", &AdsManager::vendorAds)
        .Field("adImpressionKeyAdjust", &AdsManager::adImpressionKeyAdjust)
        .Field("testMode", &AdsManager::testMode)
        .Field("defaultAdDuration", &AdsManager::defaultAdDuration);
}

// Pacing code uses only differences between two of these values, so where the clock starts does
// not matter.
float AdsManager::Now() { return static_cast<float>(sdk::DeviceClock::Now()); }

// The order here is the one Start initialises in. The casts give the pointers one common type,
// which the braced list needs, and absent adapters are dropped so that callers need no null check.
std::vector<AdNetworkAdapter*> AdsManager::Adapters() const {
    std::vector<AdNetworkAdapter*> out;
    for (AdNetworkAdapter* a : {static_cast<AdNetworkAdapter*>(max.Get()), static_cast<AdNetworkAdapter*>(ironSource.Get()),
                                static_cast<AdNetworkAdapter*>(vendorAds.Get()), static_cast<AdNetworkAdapter*>(admob.Get())})
        if (a) out.push_back(a);
    return out;
}

void AdsManager::Awake() {
    // An instance that fails to register stops here, and the same check in Start, Update and
    // LateUpdate keeps it idle.
    if (!RegisterSingleton()) return;
    isNoAds = eng::Prefs::GetInt(NoAdsKey, 0) == 1;
    AdDuration = defaultAdDuration;
    // Counting from start-up makes the first paced interstitial wait as well: with a gap of 15, a
    // request 10 seconds in is dropped and one at 15 seconds passes.
    LastTimeShowFullScreenAd = Now();
    // The adapters sit beside the manager unless they were given.
    if (!max.Get()) max = node()->GetComponent<MAXMediation>();
    if (!ironSource.Get()) ironSource = node()->GetComponent<IronSourceMediation>();
    if (!admob.Get()) admob = node()->GetComponent<AdmobMediation>();
    if (!vendorAds.Get()) vendorAds = node()->GetComponent<VendorAdsBackup>();
    // The configuration can switch test mode on but never off, so a value set on the component
    // stands.
    if (sdk::SdkConfig::Current().testMode) testMode = true;
    for (AdNetworkAdapter* a : {static_cast<AdNetworkAdapter*>(max.Get()), static_cast<AdNetworkAdapter*>(ironSource.Get()),
                                static_cast<AdNetworkAdapter*>(admob.Get()), static_cast<AdNetworkAdapter*>(vendorAds.Get())})
        if (a) a->LoadAdsSettings();
}

void AdsManager::Start() {
    if (!IsRegisteredSingleton()) return;
    // Comes before the loop so that the IronSource test suite is enabled before that adapter
    // initialises.
    if (testMode) EnableTestMode();
    // MAX, IronSource, the vendor network, then AdMob; each loads once its SDK is ready.
    for (AdNetworkAdapter* a : Adapters()) a->Initialize();
}

void AdsManager::Update() {
    if (!IsRegisteredSingleton()) return;
    // Each adapter's own queue and retries first, in start-up order, so what the
    // networks answered lands before the requests of this frame are decided.
    if (MAXMediation* a = max.Get()) a->Tick();
    if (IronSourceMediation* a = ironSource.Get()) a->Tick();
    if (VendorAdsBackup* a = vendorAds.Get()) a->Tick();
    if (AdmobMediation* a = admob.Get()) a->Tick();
    // Runs the queued show and hide requests. They read the no-ads flag, the clock and the loaded
    // adverts now, not as they were when the request was made.
    ExecuteOnMainThread->Drain();
    // Retried every frame until the store is initialised; ApplyExpiry clears the flag itself.
    if (expiryWaitsForStore_) ApplyExpiry();
    HoldGameTime();
    BannerRoomPixels();  // keeps the room of whatever banner shows, the menus' too
}

// A card closed during this frame lets game time run from the next one.
void AdsManager::LateUpdate() {
    if (IsRegisteredSingleton()) HoldGameTime();
}

// Queued closures hold a bare this pointer, so they must go with the object. Releasing the hold
// keeps game time from staying stopped when the manager goes while an advert is up.
void AdsManager::OnDestroy() {
    Singleton::OnDestroy();
    ExecuteOnMainThread->Clear();
    eng::Time::SetHeld(false);
}

// The level's clock does not run under a full-screen advert.
void AdsManager::HoldGameTime() { eng::Time::SetHeld(sdk::AdCard::Showing() > 0); }

bool AdsManager::IsShowingFullScreenAd() const { return sdk::AdCard::Showing() > 0; }

// The gap is counted from the end of the advert, not its start: shown at 100 and closed at 130
// with a gap of 15, the next paced interstitial may come at 145.
void AdsManager::FullScreenEnded() {
    LastTimeShowFullScreenAd = Now();
    HoldGameTime();
}

// A known key is updated in place and so keeps its position, which Compete uses to settle ties. An
// entry records the last load, not that the advert is still there to show; TryShow asks the
// adapter about that.
void AdsManager::SetLoaded(Collection& collection, const std::string& key, long long micros) {
    for (auto& [k, ad] : collection)
        if (k == key) {
            ad = {micros, Now()};
            return;
        }
    collection.emplace_back(key, LoadedAd{micros, Now()});
}

// An unknown key gives null, as does a network that is absent; TryShow treats both as not ready.
AdNetworkAdapter* AdsManager::Competitor(const std::string& key) const {
    if (key == "max") return max.Get();
    if (key == "ironSource") return ironSource.Get();
    return nullptr;
}

// Shows an advert if this adapter has one ready. OnCompleted comes by reference and is moved from
// only after the readiness check, so after a false return the caller can offer the same callback
// to the next network.
bool AdsManager::TryShow(AdNetworkAdapter* a, bool rewarded, std::function<void()>& OnCompleted) {
    if (!a || !(rewarded ? a->IsRewardedAdReady() : a->IsInterstitialAdReady())) return false;
    ++(rewarded ? rewardedShown : interstitialsShown);
    if (rewarded) a->ShowRewardedAd(std::move(OnCompleted));
    else a->ShowInterstitialAd();
    // Holds time at once, without waiting for LateUpdate.
    HoldGameTime();
    return true;
}

// Revenue only decides who is asked first. If the richer network is not ready the other one is
// tried, then the backups.
void AdsManager::Compete(const Collection& collection, bool rewarded, std::function<void()> OnCompleted) {
    // The request is dropped, not kept for later, and a rewarded caller's callback goes with it.
    if (IsShowingFullScreenAd()) {
        eng::Log::Info("ads") << "an advert is already showing";
        return;
    }
    // Until a competitor has recorded a load there is nothing to compare, so the backups are asked
    // directly.
    if (collection.empty()) {
        if (rewarded) ShowBackupRewardedAd(std::move(OnCompleted));
        else ShowBackupInterstitialAd();
        return;
    }
    // Pairwise in the order the keys came: the earlier one stays only when strictly
    // greater, so a tie goes to the key added later.
    size_t best = 0;
    // With max first at 12000 and ironSource at 9000, index 0 stays; with both at 12000 the strict
    // test fails and index 1 wins.
    for (size_t i = 1; i < collection.size(); ++i)
        if (!(collection[best].second.revenueMicros > collection[i].second.revenueMicros)) best = i;
    const std::string& bestKey = collection[best].first;
    // The rival is named even when the collection has a single entry, so a network without a
    // recorded load still gets its chance below.
    const std::string otherKey = bestKey == "max" ? "ironSource" : "max";
    AdNetworkAdapter* first = Competitor(bestKey);
    AdNetworkAdapter* other = Competitor(otherKey);
    if (TryShow(first, rewarded, OnCompleted)) {
        // The loser's advert may have gone stale meanwhile: load it afresh.
        for (const auto& [k, ad] : collection)
            if (k == otherKey && other && Now() - ad.loadTime > adTimeOut) {
                // With adTimeOut at 30, an advert loaded at 100 is requested again at 131 but not
                // at 130. This happens only after the winner was shown, so the rival is not
                // reloaded when it is itself about to be tried.
                if (rewarded) other->LoadRewardedAd();
                else other->LoadInterstitialAd();
            }
        return;
    }
    // OnCompleted is still whole here, since the failed attempt above did not move it.
    if (TryShow(other, rewarded, OnCompleted)) return;
    if (rewarded) ShowBackupRewardedAd(std::move(OnCompleted));
    else ShowBackupInterstitialAd();
}

// All checks run when the queue drains, so no-ads set in the meantime still counts. With a gap of
// 15 and the last advert at 100, a request at 110 is dropped and one at 115 goes on. Passing
// ignoreAdDuration skips the gap only, not the no-ads check or the test for an advert already
// showing.
void AdsManager::ShowInterstitialAd(bool ignoreAdDuration) {
    ExecuteOnMainThread->Enqueue([this, ignoreAdDuration] {
        if (isNoAds) return;
        if (!ignoreAdDuration && AdDuration > Now() - LastTimeShowFullScreenAd) return;  // too soon
        // The interval restarts even when no network can show one.
        LastTimeShowFullScreenAd = Now();
        Compete(InterstitialAdCollection, false, nullptr);
    });
}

void AdsManager::ShowRewardedAd(std::function<void()> OnCompleted) {
    // The lambda is mutable so that the callback can be moved out of it into Compete; in a const
    // closure std::move would only copy it.
    ExecuteOnMainThread->Enqueue([this, OnCompleted = std::move(OnCompleted)]() mutable {
        // Offered even to no-ads players; always restarts the interstitial interval.
        LastTimeShowFullScreenAd = Now();
        Compete(RewardedAdCollection, true, std::move(OnCompleted));
    });
}

// Not paced: it neither reads nor restarts the interval. It bypasses Compete, so it has to check
// for a showing advert itself, and when MAX has no first interstitial it goes straight to the
// backups without asking IronSource.
void AdsManager::ShowFirstInterstitialAd() {
    ExecuteOnMainThread->Enqueue([this] {
        if (isNoAds) return;
        if (IsShowingFullScreenAd()) return;
        if (MAXMediation* m = max.Get(); m && m->IsFirstInterstitialAdReady()) {
            ++interstitialsShown;
            m->ShowFirstInterstitialAd();
            HoldGameTime();
            return;
        }
        ShowBackupInterstitialAd();
    });
}

// Does not check whether an advert is already up; Compete and ShowFirstInterstitialAd do that
// before calling.
void AdsManager::ShowBackupInterstitialAd() {
    AdNetworkAdapter* order[2] = {vendorAds.Get(), admob.Get()};
    if (BackupAdNetwork == BackupAdNetworkType::Admob) std::swap(order[0], order[1]);
    // TryShow takes its callback by reference, so an empty one must exist even though
    // interstitials never use it.
    std::function<void()> none;
    for (AdNetworkAdapter* a : order)
        if (TryShow(a, false, none)) return;
    eng::Log::Info("ads") << "Interstitial Ad is not ready";
}

// Both attempts share the one OnCompleted, and only the network that shows an advert takes it.
void AdsManager::ShowBackupRewardedAd(std::function<void()> OnCompleted) {
    AdNetworkAdapter* order[2] = {vendorAds.Get(), admob.Get()};
    if (BackupAdNetwork == BackupAdNetworkType::Admob) std::swap(order[0], order[1]);
    for (AdNetworkAdapter* a : order)
        if (TryShow(a, true, OnCompleted)) return;
    // Nothing more: the caller's completion never runs.
    eng::Log::Info("ads") << "Rewarded Ad is not ready";
}

// Uses the same boundary as ShowInterstitialAd: with a gap of 15, exactly 15 seconds elapsed
// counts as ready.
bool AdsManager::IsInterstitialAdReady() const {
    bool any = false;
    for (AdNetworkAdapter* a : Adapters()) any = any || a->IsInterstitialAdReady();
    return any && AdDuration <= Now() - LastTimeShowFullScreenAd;
}

// Rewarded adverts are not paced, so one ready network is enough.
bool AdsManager::IsRewardedAdReady() const {
    for (AdNetworkAdapter* a : Adapters())
        if (a->IsRewardedAdReady()) return true;
    return false;
}

// The hold is worked out from the cards on screen, so the call changes nothing if the adapter
// showed no advert.
void AdsManager::ShowAppOpenAd(bool ignoreAdDuration) {
    if (AdmobMediation* a = admob.Get()) a->ShowAppOpenAd(ignoreAdDuration);
    HoldGameTime();
}

void AdsManager::ShowCollabsibleBannerAd() {
    if (isNoAds) return;
    // Noted before either branch so that BannerRoomPixels keeps the last banner's room while the
    // new one is on its way.
    bannerAskedAt_ = eng::Time::realtimeAsDouble();
    AdmobMediation* a = admob.Get();
    // In this mode ShowNormalBannerAd returns early, so this class does not bring up the MAX
    // banner and there is none to hide here.
    if (IsUseFullCollapsibleBanner) {
        if (a) a->CreateBannerView();
        return;
    }
    if (MAXMediation* m = max.Get()) m->HideBannerAd();
    if (a) a->ShowBannerAd();
}

void AdsManager::ShowNormalBannerAd() {
    if (isNoAds || IsUseFullCollapsibleBanner) return;  // the collapsible banner stays
    bannerAskedAt_ = eng::Time::realtimeAsDouble();
    if (AdmobMediation* a = admob.Get()) {
        // Hiding alone is not enough: a pending refresh is stopped too, so that the collapsible
        // banner does not return over the normal one.
        a->HideBannerAd();
        a->StopRefreshBannerAd();
    }
    if (MAXMediation* m = max.Get()) m->ShowBannerAd();
}

float AdsManager::BannerTopPixels() const { return sdk::BannerStrip::TopEdgePixels(sdk::StripKind::Banner); }

// Not a plain getter: it updates the remembered room and times, which is why Update calls it every
// frame even though it ignores the result.
float AdsManager::BannerRoomPixels() {
    const float top = BannerTopPixels();
    const double now = eng::Time::realtimeAsDouble();
    const int screen[2] = {eng::Screen::width(), eng::Screen::height()};
    // A height in pixels measured at another screen size no longer fits, so a change of size
    // forgets it.
    if (isNoAds || screen[0] != bannerRoomScreen_[0] || screen[1] != bannerRoomScreen_[1]) bannerRoom_ = 0;
    bannerRoomScreen_[0] = screen[0];
    bannerRoomScreen_[1] = screen[1];
    if (top > 0) {
        bannerRoom_ = top;
        bannerSeenAt_ = now;
    } else if (!(now - bannerSeenAt_ <= kBannerWaitSeconds) && !(now - bannerAskedAt_ <= kBannerWaitSeconds)) {
        // Both waits must have run out. A banner last seen at 20 and a new one asked for at 22
        // keep the room until 27.
        bannerRoom_ = 0;  // none on show for a while and none on its way (no fill, adverts off)
    }
    return isNoAds ? 0.0f : bannerRoom_;
}

void AdsManager::ShowMRecAd() {
    // Checked here to avoid queueing for nothing, and again inside because no-ads may be set
    // before the queue drains.
    if (isNoAds) return;
    ExecuteOnMainThread->Enqueue([this] {
        if (isNoAds) return;
        if (MAXMediation* m = max.Get()) m->ShowMRecAd();
    });
}

// Goes through the same queue as ShowMRecAd, so a show followed by a hide is carried out in that
// order.
void AdsManager::HideMRecAd() {
    ExecuteOnMainThread->Enqueue([this] {
        if (MAXMediation* m = max.Get()) m->HideMRecAd();
    });
}

void AdsManager::PlaceMRecAd(const eng::Rect* screenPixels) {
    if (MAXMediation* m = max.Get()) m->PlaceMRec(screenPixels);
}

// Takes effect at once and is stored, so Awake finds it at the next start. Rewarded adverts stay
// available.
void AdsManager::SetNoAds() {
    isNoAds = true;
    eng::Prefs::SetInt(NoAdsKey, 1);
    if (AdmobMediation* a = admob.Get()) {
        a->HideBannerAd();
        a->StopRefreshBannerAd();
    }
    if (MAXMediation* m = max.Get()) {
        m->HideBannerAd();
        // The medium rectangle is an advert like the banners: no-ads takes it off too.
        m->HideMRecAd();
    }
}

void AdsManager::SetExpireNoAds1Day() {
    // Before the store has started nobody knows what the player owns: a purchaser would
    // get adverts back. The expiry waits for the store's answer.
    expiryWaitsForStore_ = true;
    ApplyExpiry();
}

// Does nothing until the store is initialised, and leaves the flag set so that Update tries again.
// After that it runs once: owning any one of the three products keeps no-ads on, otherwise the
// flag and its stored copy are cleared.
void AdsManager::ApplyExpiry() {
    IAPManager* iap = IAPManager::Existing();
    if (!iap || !iap->IsInitialized()) return;
    expiryWaitsForStore_ = false;
    if (iap->IsPurchased(Product_ID::NO_ADS) || iap->IsPurchased(Product_ID::BONUS_PACK) ||
        iap->IsPurchased(Product_ID::OPTIMAL_CHOICE_PACK))
        return;
    isNoAds = false;
    eng::Prefs::SetInt(NoAdsKey, 0);
    // With no-ads lifted, the adapters are told to set up their adverts now, not at the next
    // start.
    for (AdNetworkAdapter* a : {static_cast<AdNetworkAdapter*>(max.Get()), static_cast<AdNetworkAdapter*>(ironSource.Get()),
                                static_cast<AdNetworkAdapter*>(vendorAds.Get()), static_cast<AdNetworkAdapter*>(admob.Get())})
        if (a) a->InitializeAllAds();
}

void AdsManager::SetBackupNetwork(int id) {
    // Any other id is ignored and the current choice stays; the check must come before the cast,
    // which would accept every number.
    if (id == 0 || id == 1) BackupAdNetwork = static_cast<BackupAdNetworkType>(id);
}

void AdsManager::ResetCountUserCloseBanner() {
    if (AdmobMediation* a = admob.Get()) a->ResetCountUserCloseBanner();
}

namespace {
// These labels are also the keys OpenTestTool searches by, so the list and the openers must share
// them.
constexpr const char* kMaxTool = "MAX debugger";
constexpr const char* kIronSourceTool = "IronSource test suite";
constexpr const char* kAdmobTool = "AdMob inspector";

// The closure keeps a Ref, not a raw pointer, because the panel may ask for status lines after the
// adapter is gone.
template <class A> sdk::TestModePanel::Tool Tool(const char* label, const eng::Ref<A>& adapter) {
    eng::Ref<A> ref = adapter;
    return {label, [ref] {
                A* a = ref.Get();
                return a ? a->StatusLines() : std::vector<std::string>{"The network is gone"};
            }};
}
}  // namespace

void AdsManager::EnableTestMode() {
    testMode = true;
    if (IronSourceMediation* is = ironSource.Get()) is->EnableTestSuite();
    eng::Log::Info("ads") << "test mode: the Ads test button opens the MAX debugger, the IronSource test suite and "
                             "the AdMob inspector";
    // Held as a Ref for the same reason: the opener button may outlive the manager, and then gets
    // an empty list.
    eng::Ref<AdsManager> self(this);
    sdk::TestModePanel::ShowOpener([self] {
        AdsManager* m = self.Get();
        return m ? m->TestTools() : std::vector<sdk::TestModePanel::Tool>{};
    });
}

std::vector<sdk::TestModePanel::Tool> AdsManager::TestTools() const {
    std::vector<sdk::TestModePanel::Tool> tools;
    if (max.Get()) tools.push_back(Tool(kMaxTool, max));
    // The test suite opens only once test mode has enabled it.
    if (IronSourceMediation* is = ironSource.Get(); is && is->testSuiteEnabled) tools.push_back(Tool(kIronSourceTool, ironSource));
    if (admob.Get()) tools.push_back(Tool(kAdmobTool, admob));
    return tools;
}

// Opens the panel with all the tools and the matching one selected. A label that is not listed,
// such as the test suite before test mode, opens nothing.
void AdsManager::OpenTestTool(const std::string& label) {
    std::vector<sdk::TestModePanel::Tool> tools = TestTools();
    for (size_t i = 0; i < tools.size(); ++i)
        if (tools[i].label == label) {
            sdk::TestModePanel::Open(std::move(tools), i);
            return;
        }
}

void AdsManager::OnOpenMAXTestMode() {
    if (MAXMediation* m = max.Get()) m->ShowMediationDebugger();
    OpenTestTool(kMaxTool);
}
void AdsManager::OnOpenISTestMode() {
    if (IronSourceMediation* is = ironSource.Get()) is->ShowTestSuite();
    OpenTestTool(kIronSourceTool);
}
void AdsManager::OnOpenAdmobTestMode() {
    if (AdmobMediation* a = admob.Get()) a->ShowAdInspector();
    OpenTestTool(kAdmobTool);
}

void AdsManager::ImmersiveAdsHandleAdPaidEvent(long long micros, const std::string& currency) {
    // Filled in the order of AdRevenue's members; the three blanks are network, unit and
    // placement, which native adverts do not report here.
    TrackRevenue({"immersive", "native", "", "", "", micros, currency});
}

namespace {
// Micros as the decimal amount the records carry; the sums stay in micros.
double Amount(long long micros) { return static_cast<double>(micros) / 1e6; }
}  // namespace

// The total and the log line come first, so they are kept even when there is no ServicesManager to
// send the events.
void AdsManager::TrackRevenue(const AdRevenue& r) {
    revenueMicros[r.source] += r.micros;
    // For example, 12500 micros are sent as 0.0125.
    const double value = Amount(r.micros);
    std::string adjustSource = "admob_sdk";
    if (r.source == "max") {
        adjustSource = "applovin_max_sdk";
        eng::Log::Info("ads") << "Interstitial Ad Revenue: " << value;
    } else if (r.source == "ironSource") {
        adjustSource = "ironsource_sdk";
        eng::Log::Info("ads") << "ironSource Ad Revenue: " << value;
    } else if (r.source == "immersive") {
        eng::Log::Info("ads") << "Track Immersive Ad Revenue: " << value << " - " << r.currency;
    } else {
        const char* what = r.adFormat == "app open"   ? "App Open"
                           : r.adFormat == "rewarded" ? "Rewarded"
                           : r.adFormat == "interstitial" ? "Interstitial"
                                                          : "Banner";
        eng::Log::Info("ads") << "Track " << what << " Ad Revenue: " << value << " - " << r.adNetwork;
    }
    ServicesManager* s = ServicesManager::Existing();
    if (!s) return;
    // Only the two competing networks send ad_impression from here; AdMob and immersive revenue
    // goes to Adjust alone.
    if (r.source == "max" || r.source == "ironSource") {
        nlohmann::json p{{"ad_platform", r.source == "max" ? "AppLovin" : "ironSource"},
                         {"ad_source", r.adNetwork},
                         {"ad_unit_name", r.adUnit},
                         {"ad_format", r.adFormat},
                         {"currency", "USD"},
                         {"value", value}};
        s->SendEventToFirebase("ad_impression", p.dump());
    }
    nlohmann::json revenue{{"source", adjustSource}, {"revenue", value}, {"currency", r.currency}};
    // Immersive revenue carries no network details, so those keys are left out instead of being
    // sent empty. AdMob's unit is left out as well.
    if (r.source != "immersive") {
        revenue["network"] = r.adNetwork;
        if (!r.adUnit.empty() && r.source != "admob") revenue["unit"] = r.adUnit;
        if (!r.placement.empty()) revenue["placement"] = r.placement;
    }
    s->SendEventToAdjust("ad_revenue", revenue.dump());
    // A second Adjust event under the configurable key, carrying just the amount and the currency.
    s->SendEventToAdjust(adImpressionKeyAdjust, nlohmann::json{{"revenue", value}, {"currency", r.currency}}.dump());
}

}  // namespace TALMIRO
