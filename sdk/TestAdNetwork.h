#pragma once
// The stand-in advert network. It speaks the way a mediation SDK does: initialise,
// load a format, ask whether it is ready, show it, and hear back through listener
// callbacks that arrive on the SDK thread (never the caller's). Loads answer after
// the configured delay and fail as configured ("no fill", or a network error for the
// first N loads). A shown interstitial or rewarded advert is the test advert card;
// banners and the medium rectangle are strips on the overlay.
//
// Listener calls, in order, for a shown full-screen advert: onShown, onPaid, then
// (a rewarded one watched to the end) onRewardEarned, then onClosed.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace sdk {

enum class AdFormat { Interstitial, Rewarded };
const char* ToText(AdFormat f);

class TestAdNetwork : public std::enable_shared_from_this<TestAdNetwork> {
public:
    struct Listener {
        std::function<void()> onInitialized;
        std::function<void(AdFormat, double revenue)> onLoaded;
        std::function<void(AdFormat, const std::string& error)> onLoadFailed;
        std::function<void(AdFormat)> onShown;
        std::function<void(AdFormat, const std::string& error)> onShowFailed;
        std::function<void(AdFormat, double revenue)> onPaid;
        std::function<void(AdFormat)> onRewardEarned;
        std::function<void(AdFormat)> onClosed;
    };

    static std::shared_ptr<TestAdNetwork> Create(std::string name, Listener listener);

    const std::string& Name() const { return name_; }
    void Initialize();
    bool IsInitialized() const;
    void Load(AdFormat format);
    bool IsReady(AdFormat format) const;
    // Main thread. Not ready: onShowFailed (on the SDK thread).
    void Show(AdFormat format);

    // Strips; main thread.
    void ShowBanner(bool collapsible);
    void HideBanner();
    bool IsBannerShowing() const;
    void ShowMRec();
    void HideMRec();
    bool IsMRecShowing() const;

    // What the last shown full-screen advert was and how it ended ("none" before any):
    // "rewarded", "interstitial"; "completed", "closed", "showing".
    static std::string LastFormat();
    static std::string LastOutcome();
    static int ShownCount();
    // A fresh game: nothing shown, and each format's first loads fail again as configured.
    static void ResetRun();

private:
    TestAdNetwork(std::string name, Listener listener) : name_(std::move(name)), listener_(std::move(listener)) {}
    void Ended(AdFormat format, bool watchedToEnd);

    std::string name_;
    Listener listener_;
    mutable std::mutex mutex_;
    bool initialized_ = false;
    bool loaded_[2] = {false, false};
    bool loading_[2] = {false, false};
};

}  // namespace sdk
