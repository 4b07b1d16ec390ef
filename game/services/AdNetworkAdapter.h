#pragma once
// What the four advert network adapters share: the network they wrap (a stand-in
// SDK answering on its own thread), their main-thread queue, the retry rule of failed
// loads, the reward callback of the advert on show, and the vocabulary AdsManager
// speaks to each of them.
//
// Every answer of the network is put on ExecuteOnMainThread and run at this adapter's
// next frame, so nothing the SDK thread says touches the scene, the collections of
// AdsManager or a game callback from that thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "sdk/ActionQueue.h"
#include "sdk/TestAdNetwork.h"

namespace TALMIRO {

class AdsManager;

class AdNetworkAdapter : public eng::Component {
    GLOAM_COMPONENT(AdNetworkAdapter)
public:
    bool isInitialized = false;
    int retryInterstitialAttempt = 0;
    int retryRewardedAttempt = 0;
    std::function<void()> OnRewardEarned;
    std::shared_ptr<sdk::ActionQueue> ExecuteOnMainThread = std::make_shared<sdk::ActionQueue>();

    virtual void LoadAdsSettings() {}
    virtual void Initialize() {}
    virtual void InitializeAllAds() {}
    virtual void LoadInterstitialAd() {}
    virtual bool IsInterstitialAdReady() const { return false; }
    virtual void ShowInterstitialAd() {}
    virtual void LoadRewardedAd() {}
    virtual bool IsRewardedAdReady() const { return false; }
    virtual void ShowRewardedAd(std::function<void()> OnCompleted) { (void)OnCompleted; }

    // The network's name as its adverts show it ("MAX"), and its configuration key ("max").
    virtual const char* NetworkName() const { return "network"; }
    virtual const char* NetworkKey() const { return ""; }
    sdk::TestAdNetwork* Network() const { return network_.get(); }

    // The retry rule of every adapter: after the c-th failed load in a row, the same
    // load again in 2^min(6, c) seconds (2, 4, 8 ... 64, 64).
    static float RetryDelay(int failures);
    // Loads waiting for their retry time.
    size_t PendingRetries() const { return retries_.size(); }
    // What the network's test tool lists: initialised, what is ready, retries waiting,
    // revenue so far; each adapter adds its own formats.
    virtual std::vector<std::string> StatusLines() const;

    // Once a frame, driven by AdsManager's frame (one call for the four adapters
    // instead of four components' frames): drains the queue, runs the retries due.
    virtual void Tick();
    void OnDestroy() override;

protected:
    // Makes the network; its listener's calls arrive on the SDK thread.
    void CreateNetwork(eng::Color accent, sdk::TestAdNetwork::Listener listener);
    // From any thread: `work` runs on the main thread at this adapter's next frame, or
    // never once the adapter is gone.
    std::function<void(std::function<void()>)> Poster() const;
    // Counts a failed load in `attempt` and runs `load` again after the retry delay.
    void RetryLater(int& attempt, std::function<void()> load);
    // The stored reward callback, run once and cleared.
    void PayReward();
    AdsManager* Manager() const;
    // The pacing clock (sdk::DeviceClock).
    static float Now();

    std::shared_ptr<sdk::TestAdNetwork> network_;

private:
    struct Retry {
        double at;
        std::function<void()> load;
    };
    std::vector<Retry> retries_;
};

}  // namespace TALMIRO
