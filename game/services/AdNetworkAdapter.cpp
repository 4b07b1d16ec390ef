/*
 * Carries a network's answers from the SDK thread to the main thread and keeps the timed retries
 * of failed loads. An answer goes through the function Poster returns into the queue; Tick drains
 * that queue, then starts the loads that have come due. RetryLater feeds the retry list, and
 * OnDestroy drops whatever is still waiting.
 */
#include "game/services/AdNetworkAdapter.h"

#include "engine/core/TypeBuilder.h"

#include <algorithm>

#include "game/services/AdsManager.h"
#include "sdk/DeviceClock.h"

namespace TALMIRO {

GLOAM_DEFINE_COMPONENT(AdNetworkAdapter)

namespace {
constexpr int kMaxRetryExponent = 6;
}

float AdNetworkAdapter::RetryDelay(int failures) {
    // The lower clamp keeps the shift valid: a count of 0 or less gives 1 second.
    return static_cast<float>(1 << std::clamp(failures, 0, kMaxRetryExponent));
}

float AdNetworkAdapter::Now() { return static_cast<float>(sdk::DeviceClock::Now()); }

AdsManager* AdNetworkAdapter::Manager() const { return AdsManager::Existing(); }

void AdNetworkAdapter::CreateNetwork(eng::Color accent, sdk::TestAdNetwork::Listener listener) {
    network_ = sdk::TestAdNetwork::Create(NetworkKey(), NetworkName(), accent, std::move(listener));
}

std::function<void(std::function<void()>)> AdNetworkAdapter::Poster() const {
    // Held weakly: an answer after this adapter is gone goes nowhere.
    std::weak_ptr<sdk::ActionQueue> weak = ExecuteOnMainThread;
    return [weak](std::function<void()> work) {
        if (auto q = weak.lock()) q->Enqueue(std::move(work));
    };
}

void AdNetworkAdapter::RetryLater(int& attempt, std::function<void()> load) {
    // Counted before the delay is worked out, so the first failure waits 2 seconds, not 1.
    ++attempt;
    retries_.push_back({Now() + RetryDelay(attempt), std::move(load)});
}

void AdNetworkAdapter::PayReward() {
    // Once: the callback is taken before it runs, so a second report pays nothing.
    if (auto reward = std::move(OnRewardEarned)) {
        // A moved-from std::function may still hold something, so it is emptied by hand, and
        // before the call, so that a callback stored by reward() itself survives.
        OnRewardEarned = nullptr;
        if (AdsManager* m = Manager()) ++m->rewardsPaid;
        reward();
    }
}

std::vector<std::string> AdNetworkAdapter::StatusLines() const {
    auto ready = [](bool r) { return std::string(r ? "ready" : "not ready"); };
    std::vector<std::string> lines{"SDK initialised: " + std::string(isInitialized ? "yes" : "no"),
                                   "Interstitial: " + ready(IsInterstitialAdReady()),
                                   "Rewarded: " + ready(IsRewardedAdReady()),
                                   "Loads waiting to retry: " + std::to_string(retries_.size())};
    long long micros = 0;
    if (AdsManager* m = Manager())
        if (auto it = m->revenueMicros.find(NetworkKey()); it != m->revenueMicros.end()) micros = it->second;
    // Whole micros as a decimal amount, exactly.
    std::string cents = std::to_string(micros % 1000000);
    // The fraction is padded to six digits: 1050000 micros split into 1 and "50000", shown as
    // 1.050000.
    lines.push_back("Revenue this run: " + std::to_string(micros / 1000000) + "." + std::string(6 - cents.size(), '0') +
                    cents + " USD");
    return lines;
}

void AdNetworkAdapter::Tick() {
    ExecuteOnMainThread->Drain();
    if (retries_.empty()) return;
    const double now = Now();
    // Due loads are taken out first and run after the loop: a load that called RetryLater would
    // grow retries_ and invalidate the iterator.
    std::vector<std::function<void()>> due;
    for (auto it = retries_.begin(); it != retries_.end();) {
        if (it->at <= now) {
            due.push_back(std::move(it->load));
            it = retries_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& load : due) load();
}

void AdNetworkAdapter::OnDestroy() {
    OnRewardEarned = nullptr;
    ExecuteOnMainThread->Clear();
    retries_.clear();
}

}  // namespace TALMIRO
