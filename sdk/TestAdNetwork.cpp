/*
 * Plays an advert network without any real adverts: loads are answered after a delay with the
 * fill, error and revenue that SdkConfig gives for this network's key. Answers and listener
 * callbacks are posted to SdkThread, while full-screen adverts and strips are drawn through AdCard
 * and BannerStrip. A full-screen advert goes from Load through IsReady and Show to Ended, and one
 * load serves one show; a loaded strip stays loaded when shown. Each network guards its slots with
 * its own mutex, and one run record, shared by the networks and behind a second mutex, feeds the
 * static getters until ResetRun.
 */
#include "sdk/TestAdNetwork.h"

#include "engine/core/Log.h"
#include "sdk/AdCard.h"
#include "sdk/SdkConfig.h"
#include "sdk/SdkOverlay.h"
#include "sdk/SdkThread.h"

namespace sdk {

namespace {

struct RunRecord {
    std::mutex mutex;
    std::string lastFormat = "none";
    std::string lastOutcome = "none";
    std::string lastNetwork = "none";
    int shown = 0;
    std::map<std::string, int> shownBy;        // by network key
    // For example "max/rewarded/u1" for a unit "u1", so each unit counts its own first failures
    // and its own turns through the revenue list.
    std::map<std::string, int> loadsAnswered;  // by network key and what was loaded
};

RunRecord& Record() {
    static RunRecord r;
    return r;
}

// A code outside 0 to 2, not just 3, reads as "no fill".
const char* ErrorText(int code) {
    switch (code) {
        case 0: return "internal error";
        case 1: return "invalid request";
        case 2: return "network error";
        default: return "no fill";
    }
}

AdOutcome Scripted(AdFormat f) {
    const SdkConfig& c = SdkConfig::Current();
    return f == AdFormat::Rewarded ? c.rewarded : f == AdFormat::AppOpen ? c.appOpen : c.interstitial;
}

// The text is also part of the load counter's key, so a banner and a collapsible banner of the
// same unit are counted apart.
const char* StripText(StripKind k) {
    return k == StripKind::MRec ? "mrec" : k == StripKind::CollapsibleBanner ? "collapsible banner" : "banner";
}

}  // namespace

// SlotKey builds on these texts, so two formats must not share one, or their slots would merge.
const char* ToText(AdFormat f) {
    switch (f) {
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::AppOpen: return "app open";
        default: return "interstitial";
    }
}

// Other methods call shared_from_this, which needs an owning shared_ptr, so an instance has to be
// created this way.
std::shared_ptr<TestAdNetwork> TestAdNetwork::Create(std::string key, std::string name, eng::Color accent,
                                                     Listener listener) {
    return std::shared_ptr<TestAdNetwork>(
        new TestAdNetwork(std::move(key), std::move(name), accent, std::move(listener)));
}

std::string TestAdNetwork::SlotKey(AdFormat format, const std::string& unit) {
    return std::string(ToText(format)) + "/" + unit;
}

void TestAdNetwork::Initialize() {
    auto self = shared_from_this();
    SdkThread::Get().Post(SdkConfig::Current().Network(key_).loadDelay, [self] {
        {
            std::lock_guard lock(self->mutex_);
            // Repeated calls each post an answer, but only the first to run reports onInitialized.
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

// Decides the answer of one load and counts it, so it must be called once per answer. With
// failLoads 2 and revenues 4000 and 1000, answers 0 and 1 fail with failCode, answer 2 pays 4000,
// answer 3 pays 1000 and answer 4 pays 4000 again.
bool TestAdNetwork::NextLoad(const std::string& what, int& code, std::string& message, long long& revenue) const {
    const NetworkConfig n = SdkConfig::Current().Network(key_);
    int answered = 0;
    {
        std::lock_guard lock(Record().mutex);
        answered = Record().loadsAnswered[key_ + "/" + what]++;
    }
    // Scripted failures come before the fill switch, so a network that does not fill still reports
    // failCode for its first failLoads answers. A code of -1 stands for success.
    if (answered < n.failLoads) code = n.failCode;
    else if (!n.fill) code = 3;
    else code = -1;
    if (code >= 0) {
        message = ErrorText(code);
        return false;
    }
    // Revenues are taken in turn, one loaded advert after another.
    int fills = answered - n.failLoads;
    revenue = n.revenueMicros.empty() ? 0 : n.revenueMicros[static_cast<size_t>(fills) % n.revenueMicros.size()];
    return true;
}

void TestAdNetwork::Load(AdFormat format, const std::string& unit) {
    const std::string slot = SlotKey(format, unit);
    {
        std::lock_guard lock(mutex_);
        Slot& s = slots_[slot];
        // A request for a slot that is already loaded or loading is dropped without a callback;
        // the listener hears only of the load under way.
        if (s.loaded || s.loading) return;
        s.loading = true;
    }
    auto self = shared_from_this();
    // The delay is fixed at the request, but fill, failures and revenue are read when the answer
    // runs, so a scenario step in between still changes the result. The captured pointer keeps the
    // network alive until then.
    SdkThread::Get().Post(SdkConfig::Current().Network(key_).loadDelay, [self, format, unit, slot] {
        int code = -1;
        std::string message;
        long long revenue = 0;
        bool ok = self->NextLoad(slot, code, message, revenue);
        if (ok && Scripted(format) == AdOutcome::NoFill) ok = false, code = 3, message = ErrorText(3);
        AdInfo info{self->name_, unit, ToText(format), revenue, SdkConfig::Current().Network(self->key_).currency};
        {
            std::lock_guard lock(self->mutex_);
            Slot& s = self->slots_[slot];
            s.loading = false;
            if (ok) s.loaded = info;
        }
        // The lock is released by now, so the listener can call back into this network, for
        // instance to load again.
        if (!ok) {
            if (self->listener_.onLoadFailed) self->listener_.onLoadFailed(format, unit, code, message);
        } else if (self->listener_.onLoaded) {
            self->listener_.onLoaded(format, info);
        }
    });
}

bool TestAdNetwork::IsReady(AdFormat format, const std::string& unit) const {
    // A scripted "no fill", or the network no longer filling, also empties what was
    // loaded before it was scripted.
    if (Scripted(format) == AdOutcome::NoFill || !SdkConfig::Current().Network(key_).fill) return false;
    std::lock_guard lock(mutex_);
    auto it = slots_.find(SlotKey(format, unit));
    // An advert may load before initialization has been answered, but it is not ready until then.
    return initialized_ && it != slots_.end() && it->second.loaded.has_value();
}

// Reports what the slot holds, even when IsReady says false because of a scripted "no fill".
std::optional<AdInfo> TestAdNetwork::Loaded(AdFormat format, const std::string& unit) const {
    std::lock_guard lock(mutex_);
    auto it = slots_.find(SlotKey(format, unit));
    return it == slots_.end() ? std::nullopt : it->second.loaded;
}

// A load still under way is not cancelled and fills the slot again when it succeeds.
void TestAdNetwork::Discard(AdFormat format, const std::string& unit) {
    std::lock_guard lock(mutex_);
    auto it = slots_.find(SlotKey(format, unit));
    if (it != slots_.end()) it->second.loaded.reset();
}

void TestAdNetwork::Show(AdFormat format, const std::string& unit) {
    auto self = shared_from_this();
    std::optional<AdInfo> info;
    if (IsReady(format, unit)) {
        std::lock_guard lock(mutex_);
        info = std::move(slots_[SlotKey(format, unit)].loaded);
        // Moving from an optional leaves it engaged, so without the reset the slot would still
        // count as loaded.
        slots_[SlotKey(format, unit)].loaded.reset();
    }
    if (!info) {
        SdkThread::Get().Post(0, [self, format, unit] {
            if (self->listener_.onShowFailed) self->listener_.onShowFailed(format, unit, "no advert loaded");
        });
        return;
    }
    {
        std::lock_guard lock(Record().mutex);
        Record().lastFormat = ToText(format);
        Record().lastOutcome = "showing";
        Record().lastNetwork = name_;
        ++Record().shown;
        ++Record().shownBy[key_];
    }
    std::optional<AdOutcome> scripted;
    if (SdkOverlay::Scripted()) scripted = Scripted(format);
    eng::Log::Info("sdk") << name_ << ": showing the test " << ToText(format) << " advert of " << unit;
    // Posted before the card is made, so that onShown is queued ahead of the callbacks from Ended,
    // even if the card ends at once.
    SdkThread::Get().Post(0, [self, format, shown = *info] {
        if (self->listener_.onShown) self->listener_.onShown(format, shown);
    });
    // The card must not keep the network alive; if the network is gone when the card ends, nothing
    // is reported.
    std::weak_ptr<TestAdNetwork> weak = self;
    AdCard::Request request{name_, ToText(format), format == AdFormat::Rewarded, accent_,
                      SdkConfig::Current().watchSeconds};
    AdCard* card = AdCard::Show(request, scripted, [weak, format, shown = *info](bool watched) {
        if (auto n = weak.lock()) n->Ended(format, shown, watched);
    });
    // Without a card the show still ends, as closed early, so the listener gets its onClosed.
    if (!card) Ended(format, *info, false);
}

void TestAdNetwork::Ended(AdFormat format, const AdInfo& info, bool watchedToEnd) {
    {
        std::lock_guard lock(Record().mutex);
        Record().lastOutcome = watchedToEnd ? "completed" : "closed";
    }
    auto self = shared_from_this();
    // Payment is reported even for an advert closed early. The reward comes before onClosed, so a
    // listener knows by the close whether it was earned.
    SdkThread::Get().Post(0, [self, format, info, watchedToEnd] {
        if (self->listener_.onPaid) self->listener_.onPaid(format, info);
        if (format == AdFormat::Rewarded && watchedToEnd && self->listener_.onRewardEarned)
            self->listener_.onRewardEarned(format, info);
        if (self->listener_.onClosed) self->listener_.onClosed(format, info);
    });
}

void TestAdNetwork::LoadStrip(StripKind kind, const std::string& unit) {
    const int i = StripIndex(kind);
    {
        std::lock_guard lock(mutex_);
        // Only a load under way blocks a new one. A strip that is already loaded can be loaded
        // again: success replaces it, failure leaves it in place.
        if (stripLoading_[i]) return;
        stripLoading_[i] = true;
    }
    auto self = shared_from_this();
    SdkThread::Get().Post(SdkConfig::Current().Network(key_).loadDelay, [self, kind, unit, i] {
        int code = -1;
        std::string message;
        long long revenue = 0;
        bool ok = self->NextLoad(std::string(StripText(kind)) + "/" + unit, code, message, revenue);
        if (ok && !SdkConfig::Current().Network(self->key_).banners) ok = false, code = 3, message = ErrorText(3);
        AdInfo info{self->name_, unit, StripText(kind), revenue, SdkConfig::Current().Network(self->key_).currency};
        {
            std::lock_guard lock(self->mutex_);
            self->stripLoading_[i] = false;
            // The kind is kept beside the advert because ShowStrip must show the kind that was
            // loaded, which can differ from the kind asked for when both share an index.
            if (ok) self->stripLoaded_[i] = info, self->stripKind_[i] = kind;
        }
        if (!ok) {
            if (self->listener_.onStripLoadFailed) self->listener_.onStripLoadFailed(kind, code, message);
        } else if (self->listener_.onStripLoaded) {
            self->listener_.onStripLoaded(kind, info);
        }
    });
}

bool TestAdNetwork::IsStripLoaded(StripKind kind) const {
    std::lock_guard lock(mutex_);
    return stripLoaded_[StripIndex(kind)].has_value();
}

void TestAdNetwork::ShowStrip(StripKind kind) {
    StripKind loadedKind = kind;
    {
        std::lock_guard lock(mutex_);
        // Unlike Show, this returns silently when nothing is loaded.
        if (!stripLoaded_[StripIndex(kind)]) return;
        loadedKind = stripKind_[StripIndex(kind)];
    }
    BannerStrip* strip = BannerStrip::Show(loadedKind, key_, name_, accent_);
    // A strip that already has its handler keeps it.
    if (!strip || strip->onClosedByUser) return;
    std::weak_ptr<TestAdNetwork> weak = shared_from_this();
    strip->onClosedByUser = [weak, loadedKind] {
        auto self = weak.lock();
        if (!self) return;
        SdkThread::Get().Post(0, [self, loadedKind] {
            if (self->listener_.onStripClosedByUser) self->listener_.onStripClosedByUser(loadedKind);
        });
    };
}

void TestAdNetwork::HideStrip(StripKind kind) { BannerStrip::Hide(kind, key_); }
bool TestAdNetwork::IsStripShowing(StripKind kind) const { return BannerStrip::IsShowing(kind, key_); }

std::string TestAdNetwork::LastFormat() {
    std::lock_guard lock(Record().mutex);
    return Record().lastFormat;
}
std::string TestAdNetwork::LastOutcome() {
    std::lock_guard lock(Record().mutex);
    return Record().lastOutcome;
}
std::string TestAdNetwork::LastNetwork() {
    std::lock_guard lock(Record().mutex);
    return Record().lastNetwork;
}
int TestAdNetwork::ShownCount() {
    std::lock_guard lock(Record().mutex);
    return Record().shown;
}
int TestAdNetwork::ShownBy(const std::string& key) {
    std::lock_guard lock(Record().mutex);
    // Uses find so that asking about an unknown network gives 0 without adding an entry.
    auto it = Record().shownBy.find(key);
    return it == Record().shownBy.end() ? 0 : it->second;
}
// Clearing loadsAnswered makes failLoads and the revenue turns start afresh. Slots held by
// existing networks are not touched.
void TestAdNetwork::ResetRun() {
    std::lock_guard lock(Record().mutex);
    Record().lastFormat = Record().lastOutcome = Record().lastNetwork = "none";
    Record().shown = 0;
    Record().shownBy.clear();
    Record().loadsAnswered.clear();
}

}  // namespace sdk
