#pragma once
// The native-advert holder of the native-ad SDK: put on a screen's node, it fetches a
// native advert (from the AdMob stand-in's configuration: its delay, fill, failures
// and revenue, with "banners" as for every advert that is not full screen), draws it
// as a card that fills the node (the network's name, a headline, an install button,
// the AD mark) and reports a paid event each time a fetched advert is first shown.
//
//   auto* ad = node->AddComponent<sdk::NativeAdView>();
//   ad->onPaid = [](long long micros, const std::string& currency) { ... };
//   ad->Fetch();
//
// The fetch answers on the SDK thread; the answer is taken up on the main thread at
// the view's next frame, where the card is built and onPaid runs. Hide() and Show()
// keep the fetched advert and only take the card off the screen and put it back.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"

namespace eng {
class Node;
}

namespace sdk {

class NativeAdView : public eng::Component {
    GLOAM_COMPONENT(NativeAdView)
public:
    // Paid: the value in millionths of `currency`.
    std::function<void(long long micros, const std::string& currency)> onPaid;

    void Fetch();
    void Show();
    void Hide();
    bool IsLoaded() const { return loaded_; }
    // Loaded, not hidden and on an active node.
    bool IsShowing() const;
    int Fetches() const { return fetches_; }
    int Impressions() const { return impressions_; }

    void Update() override;
    void OnDestroy() override;

    // Every holder's impressions this run (probes).
    static int TotalImpressions() { return totalImpressions_; }
    static void ResetRun();

private:
    struct Answer {
        std::mutex mutex;
        bool ready = false;
        bool filled = false;
        long long micros = 0;
        std::string currency;
        std::string error;
        int fetch = 0;  // which fetch it answers
    };
    void Build();
    void Reveal();
    std::shared_ptr<Answer> answer_ = std::make_shared<Answer>();
    eng::Ref<eng::Node> card_;
    bool loaded_ = false;
    bool hidden_ = false;
    bool paidForThis_ = false;
    long long micros_ = 0;
    std::string currency_;
    int fetches_ = 0;
    int impressions_ = 0;
    static inline int totalImpressions_ = 0;
};

}  // namespace sdk
