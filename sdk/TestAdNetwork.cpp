/*
 * Plays an advert network whose answers are all posted to the SDK thread. Initialize and Load post
 * work that changes the flags under the instance's mutex and then calls the listener with the
 * mutex released. Show uses up a loaded advert, puts up a card and lets the card's callback lead
 * to Ended, which reports payment, reward and closing. A record shared by all instances keeps the
 * last format, its outcome and the counts for the run, under a mutex of its own.
 */
#include "sdk/TestAdNetwork.h"

#include "engine/core/Log.h"
#include "sdk/AdCard.h"
#include "sdk/BannerStrip.h"
#include "sdk/SdkConfig.h"
#include "sdk/SdkOverlay.h"
#include "sdk/SdkThread.h"

namespace sdk {

namespace {

struct RunRecord {
    std::mutex mutex;
    std::string lastFormat = "none";
    std::string lastOutcome = "none";
    int shown = 0;
    // Slot 0 is interstitial and slot 1 rewarded, as Index gives them.
    int loadsAnswered[2] = {0, 0};  // per format
};

RunRecord& Record() {
    static RunRecord r;
    return r;
}

int Index(AdFormat f) { return f == AdFormat::Rewarded ? 1 : 0; }

}  // namespace

const char* ToText(AdFormat f) { return f == AdFormat::Rewarded ? "rewarded" : "interstitial"; }

std::shared_ptr<TestAdNetwork> TestAdNetwork::Create(std::string name, Listener listener) {
    return std::shared_ptr<TestAdNetwork>(new TestAdNetwork(std::move(name), std::move(listener)));
}

void TestAdNetwork::Initialize() {
    // The posted work holds a shared pointer, so the network lives until its answer has run. This
    // needs an instance owned by a shared_ptr, which Create provides.
    auto self = shared_from_this();
    SdkThread::Get().Post(SdkConfig::Current().loadDelay, [self] {
        {
            std::lock_guard lock(self->mutex_);
            // A second Initialize still posts work, but onInitialized is called once per instance.
            if (self->initialized_) return;
            self->initialized_ = true;
        }
        if (self->listener_.onInitialized) self->listener_.onInitialized();
    });
}

bool TestAdNetwork::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void TestAdNetwork::Load(AdFormat format) {
    {
        std::lock_guard lock(mutex_);
        // One advert per format is held or on its way. A repeated Load returns without any
        // listener call, so a caller must not wait for one.
        if (loaded_[Index(format)] || loading_[Index(format)]) return;
        loading_[Index(format)] = true;
    }
    auto self = shared_from_this();
    SdkThread::Get().Post(SdkConfig::Current().loadDelay, [self, format] {
        // The configuration is read when the load answers, so a script applied during the delay
        // still decides the result.
        const SdkConfig& c = SdkConfig::Current();
        std::string error;
        {
            std::lock_guard lock(Record().mutex);
            // The count goes up with each answer, failed or not. With failLoads at 2 the counts 0
            // and 1 fail, and the third load, at count 2, gets through.
            if (Record().loadsAnswered[Index(format)]++ < c.failLoads) error = "network error (test)";
        }
        AdOutcome scripted = format == AdFormat::Rewarded ? c.rewarded : c.interstitial;
        // A network error takes precedence, so a load that fails this way is not reported as no
        // fill.
        if (error.empty() && (!c.fill || scripted == AdOutcome::NoFill)) error = "no fill";
        {
            std::lock_guard lock(self->mutex_);
            // Both flags are settled before the listener hears of it, so a callback can call Load
            // again at once to retry.
            self->loading_[Index(format)] = false;
            self->loaded_[Index(format)] = error.empty();
        }
        if (!error.empty()) {
            if (self->listener_.onLoadFailed) self->listener_.onLoadFailed(format, error);
        } else if (self->listener_.onLoaded) {
            self->listener_.onLoaded(format, c.revenue);
        }
    });
}

bool TestAdNetwork::IsReady(AdFormat format) const {
    // A scripted "no fill" also empties what was loaded before it was scripted.
    AdOutcome scripted = format == AdFormat::Rewarded ? SdkConfig::Current().rewarded : SdkConfig::Current().interstitial;
    // The loaded flag itself stays set, so the advert is ready again once the script no longer
    // says no fill.
    if (scripted == AdOutcome::NoFill) return false;
    std::lock_guard lock(mutex_);
    return initialized_ && loaded_[Index(format)];
}

void TestAdNetwork::Show(AdFormat format) {
    auto self = shared_from_this();
    if (!IsReady(format)) {
        SdkThread::Get().Post(0, [self, format] {
            if (self->listener_.onShowFailed) self->listener_.onShowFailed(format, "no advert loaded");
        });
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // A load pays for one showing. The next Show of this format fails until another Load has
        // succeeded.
        loaded_[Index(format)] = false;
    }
    {
        std::lock_guard lock(Record().mutex);
        Record().lastFormat = ToText(format);
        // Written before the card exists, because Ended replaces it with the final outcome and may
        // run before Show returns.
        Record().lastOutcome = "showing";
        ++Record().shown;
    }
    const SdkConfig& c = SdkConfig::Current();
    std::optional<AdOutcome> scripted;
    // Left empty when a player is at the screen, so the card gets no scripted ending.
    if (SdkOverlay::Scripted()) scripted = format == AdFormat::Rewarded ? c.rewarded : c.interstitial;
    eng::Log::Info("sdk") << name_ << ": showing the test " << ToText(format) << " advert";
    // Posted ahead of the card, so onShown keeps its place before the calls that Ended posts, even
    // when both are due in the same Pump.
    SdkThread::Get().Post(0, [self, format] {
        if (self->listener_.onShown) self->listener_.onShown(format);
    });
    // The card does not keep the network alive. If the network is gone when the card ends, the
    // callback does nothing.
    std::weak_ptr<TestAdNetwork> weak = self;
    AdCard* card = AdCard::Show(format == AdFormat::Rewarded, c.watchSeconds, scripted, [weak, format](bool watched) {
        if (auto n = weak.lock()) n->Ended(format, watched);
    });
    // Without a card no callback would come, so the advert is ended here as closed early and the
    // listener still gets onClosed.
    if (!card) Ended(format, false);
}

void TestAdNetwork::Ended(AdFormat format, bool watchedToEnd) {
    {
        std::lock_guard lock(Record().mutex);
        Record().lastOutcome = watchedToEnd ? "completed" : "closed";
    }
    double revenue = SdkConfig::Current().revenue;
    auto self = shared_from_this();
    // One piece of work makes all the calls, which fixes their order. Payment is reported for an
    // advert closed early too; the reward needs a rewarded format watched to the end.
    SdkThread::Get().Post(0, [self, format, watchedToEnd, revenue] {
        if (self->listener_.onPaid) self->listener_.onPaid(format, revenue);
        if (format == AdFormat::Rewarded && watchedToEnd && self->listener_.onRewardEarned)
            self->listener_.onRewardEarned(format);
        if (self->listener_.onClosed) self->listener_.onClosed(format);
    });
}

void TestAdNetwork::ShowBanner(bool collapsible) {
    // With banners switched off, a request to show also takes down a strip that is already up.
    if (!SdkConfig::Current().banners) return HideBanner();
    BannerStrip::Show(collapsible ? StripKind::CollapsibleBanner : StripKind::Banner);
}
void TestAdNetwork::HideBanner() { BannerStrip::Hide(StripKind::Banner); }
bool TestAdNetwork::IsBannerShowing() const { return BannerStrip::IsShowing(StripKind::Banner); }
void TestAdNetwork::ShowMRec() {
    if (!SdkConfig::Current().banners) return HideMRec();
    BannerStrip::Show(StripKind::MRec);
}
void TestAdNetwork::HideMRec() { BannerStrip::Hide(StripKind::MRec); }
bool TestAdNetwork::IsMRecShowing() const { return BannerStrip::IsShowing(StripKind::MRec); }

std::string TestAdNetwork::LastFormat() {
    std::lock_guard lock(Record().mutex);
    return Record().lastFormat;
}
std::string TestAdNetwork::LastOutcome() {
    std::lock_guard lock(Record().mutex);
    return Record().lastOutcome;
}
int TestAdNetwork::ShownCount() {
    std::lock_guard lock(Record().mutex);
    return Record().shown;
}
void TestAdNetwork::ResetRun() {
    std::lock_guard lock(Record().mutex);
    Record().lastFormat = Record().lastOutcome = "none";
    // Clearing loadsAnswered makes the configured load failures start over for both formats.
    Record().shown = Record().loadsAnswered[0] = Record().loadsAnswered[1] = 0;
}

}  // namespace sdk
