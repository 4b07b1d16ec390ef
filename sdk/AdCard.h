#pragma once
// The full-screen test advert: a card over the whole game titled with the network that
// serves it ("MAX test advert"), in that network's colour, saying the format, with a
// countdown and a close button. A rewarded advert earns its reward only when the
// countdown has run out; closing it before that earns nothing. An interstitial can be
// closed at any time.
//
// With nobody at the screen (SdkOverlay::Scripted) the card still shows, runs its
// countdown and ends by itself as scripted: "completed" when the countdown ends,
// "closed" one second in (or at half the countdown when that is shorter).
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "sdk/SdkConfig.h"

namespace eng {
class Text;
class Node;
}  // namespace eng

namespace sdk {

class AdCard : public eng::Component {
    GLOAM_COMPONENT(AdCard)
public:
    struct Request {
        std::string network;  // "MAX"
        std::string format;   // "interstitial", "rewarded", "app open"
        bool rewarded = false;
        eng::Color accent = eng::Color::White();
        double seconds = 5;
    };
    // `onEnd(watchedToEnd)` runs once, on the main thread, when the card goes.
    static AdCard* Show(const Request& request, std::optional<AdOutcome> scripted,
                        std::function<void(bool watchedToEnd)> onEnd);
    // Cards on screen now, in any scene.
    static int Showing() { return live_; }

    bool rewarded = false;
    double total = 0;
    double remaining = 0;
    bool watchedToEnd = false;
    std::optional<AdOutcome> scripted;
    double shownFor = 0;

    void Update() override;
    void OnDestroy() override;
    // The close button.
    void Close();

private:
    void Refresh();
    std::function<void(bool)> onEnd_;
    static inline int live_ = 0;
    eng::Ref<eng::Text> count_, note_;
    eng::Ref<eng::Node> closeButton_;
    bool ended_ = false;
};

}  // namespace sdk
