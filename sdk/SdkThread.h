#pragma once
// The thread the stand-in SDKs answer on. Real advert, store and analytics SDKs call
// back from threads of their own; so do these, so the main-thread queues of the
// services are really used.
//
// Work is posted with a delay on the run's unscaled clock (the virtual clock when
// headless, so scripted runs are repeatable). Once a frame the main thread calls
// Pump(now): the work that is due runs on the SDK thread while the main thread waits,
// so the answers of a frame always land before the next frame starts.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sdk {

class SdkThread {
public:
    static SdkThread& Get();
    ~SdkThread();

    // Runs `work` on the SDK thread at the first Pump at or after now + delay.
    void Post(double delaySeconds, std::function<void()> work);
    // Main thread, once a frame. `now` in seconds of the unscaled clock.
    void Pump(double now);
    // Drops everything not yet run (a fresh game in the same process).
    void Reset();
    size_t Pending() const;
    bool OnSdkThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    SdkThread();
    void Loop();

    struct Item {
        double due;
        long long order;
        std::function<void()> work;
    };
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<Item> pending_;
    std::vector<std::function<void()>> batch_;
    bool batchReady_ = false;
    bool stop_ = false;
    double now_ = 0;
    long long order_ = 0;
    std::thread thread_;
};

}  // namespace sdk
