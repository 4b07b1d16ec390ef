#pragma once
// One stand-in advert network. Each of the four networks the game mediates between is
// one of these under its own key ("max", "ironSource", "admob", "vendor"), configured
// on its own (SdkConfig::Network) and drawing its own test card and strips, named for
// the network and the format, so whoever plays sees which network served.
//
// It speaks the way a mediation SDK does: initialise, load a format for an ad unit,
// ask whether that unit is ready, show it, and hear back through listener callbacks
// that arrive on the SDK thread (never the caller's). Loads answer after the network's
// delay and fail as configured (its first N loads of a format with its error code, or
// "no fill"). Each loaded advert carries its revenue, in whole millionths of the
// network's currency. A shown interstitial, rewarded or app-open advert is the test
// advert card; banners and the medium rectangle are strips on the overlay.
//
// Listener calls, in order, for a shown full-screen advert: onShown, onPaid, then
// (a rewarded one watched to the end) onRewardEarned, then onClosed.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "sdk/AdFormat.h"
#include "sdk/BannerStrip.h"

namespace sdk {

// What a loaded (or shown) advert is.
struct AdInfo {
    std::string network;   // as the network names itself on its card ("MAX")
    std::string unitId;
    std::string kind;      // "interstitial", "rewarded", "app open", "banner", "collapsible banner", "mrec"
    long long revenueMicros = 0;
    std::string currency = "USD";
};

class TestAdNetwork : public std::enable_shared_from_this<TestAdNetwork> {
public:
    struct Listener {
        std::function<void()> onInitialized;
        std::function<void(AdFormat, const AdInfo&)> onLoaded;
        std::function<void(AdFormat, const std::string& unit, int code, const std::string& message)> onLoadFailed;
        std::function<void(AdFormat, const AdInfo&)> onShown;
        std::function<void(AdFormat, const std::string& unit, const std::string& error)> onShowFailed;
        std::function<void(AdFormat, const AdInfo&)> onPaid;
        std::function<void(AdFormat, const AdInfo&)> onRewardEarned;
        std::function<void(AdFormat, const AdInfo&)> onClosed;
        // Banners and the medium rectangle.
        std::function<void(StripKind, const AdInfo&)> onStripLoaded;
        std::function<void(StripKind, int code, const std::string& message)> onStripLoadFailed;
        std::function<void(StripKind)> onStripClosedByUser;
    };

    // `key` picks the configuration; `name` is what its cards say; `accent` tints them.
    static std::shared_ptr<TestAdNetwork> Create(std::string key, std::string name, eng::Color accent,
                                                 Listener listener);

    const std::string& Key() const { return key_; }
    const std::string& Name() const { return name_; }
    void Initialize();
    bool IsInitialized() const;
    void Load(AdFormat format, const std::string& unit);
    bool IsReady(AdFormat format, const std::string& unit) const;
    // What the unit has loaded (ready or not); nullopt when nothing.
    std::optional<AdInfo> Loaded(AdFormat format, const std::string& unit) const;
    // Drops what the unit has loaded (a load in flight still answers).
    void Discard(AdFormat format, const std::string& unit);
    // Main thread. Not ready: onShowFailed (on the SDK thread).
    void Show(AdFormat format, const std::string& unit);

    // Strips. Load answers on the SDK thread; Show, Hide and IsShowing on the main thread.
    void LoadStrip(StripKind kind, const std::string& unit);
    bool IsStripLoaded(StripKind kind) const;
    void ShowStrip(StripKind kind);
    void HideStrip(StripKind kind);
    bool IsStripShowing(StripKind kind) const;

    // What the last shown full-screen advert was and how it ended ("none" before any):
    // "rewarded", "interstitial", "app open"; "completed", "closed", "showing"; and the
    // name of the network that showed it.
    static std::string LastFormat();
    static std::string LastOutcome();
    static std::string LastNetwork();
    static int ShownCount();
    static int ShownBy(const std::string& key);
    // A fresh game: nothing shown, and each network's first loads fail again as configured.
    static void ResetRun();

private:
    TestAdNetwork(std::string key, std::string name, eng::Color accent, Listener listener)
        : key_(std::move(key)), name_(std::move(name)), accent_(accent), listener_(std::move(listener)) {}
    struct Slot {
        bool loading = false;
        std::optional<AdInfo> loaded;
    };
    static std::string SlotKey(AdFormat format, const std::string& unit);
    // The answer to the next load of `what`: an error code and message, or the advert's revenue.
    bool NextLoad(const std::string& what, int& code, std::string& message, long long& revenue) const;
    void Ended(AdFormat format, const AdInfo& info, bool watchedToEnd);
    int StripIndex(StripKind kind) const { return kind == StripKind::MRec ? 1 : 0; }

    std::string key_, name_;
    eng::Color accent_;
    Listener listener_;
    mutable std::mutex mutex_;
    bool initialized_ = false;
    std::map<std::string, Slot> slots_;
    // The banner (either kind) and the medium rectangle: loaded, and the kind loaded.
    bool stripLoading_[2] = {false, false};
    std::optional<AdInfo> stripLoaded_[2];
    StripKind stripKind_[2] = {StripKind::Banner, StripKind::MRec};
};

}  // namespace sdk
