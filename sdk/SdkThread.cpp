/*
 * Runs posted work on one background thread in step with the main thread. Post queues an item with
 * its due time; Pump moves the due items into batch_, wakes Loop and waits until Loop has run
 * them. One mutex guards the queue, the batch and the flags.
 */
#include "sdk/SdkThread.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace sdk {

SdkThread& SdkThread::Get() {
    static SdkThread thread;
    return thread;
}

SdkThread::SdkThread() { thread_ = std::thread([this] { Loop(); }); }

SdkThread::~SdkThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SdkThread::Post(double delaySeconds, std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(mutex_);
    // Delays count from the last Pump, and a negative one counts as 0. Posted at 10.0 with 0.5,
    // work is due at 10.5: a Pump at 10.4 leaves it, one at 10.6 runs it.
    pending_.push_back({now_ + std::max(0.0, delaySeconds), order_++, std::move(work)});
}

void SdkThread::Pump(double now) {
    std::unique_lock lock(mutex_);
    now_ = now;
    std::vector<Item> due;
    auto split = std::stable_partition(pending_.begin(), pending_.end(), [now](const Item& i) { return i.due > now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    pending_.erase(split, pending_.end());
    if (due.empty()) return;
    // Work due at the same time runs in the order it was posted, which keeps listener calls in
    // sequence.
    std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Item& i : due) batch_.push_back(std::move(i.work));
    batchReady_ = true;
    wake_.notify_all();
    done_.wait(lock, [this] { return !batchReady_ || stop_; });
}

void SdkThread::Reset() {
    std::lock_guard lock(mutex_);
    pending_.clear();
}

size_t SdkThread::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void SdkThread::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return batchReady_ || stop_; });
        if (stop_) return;
        std::vector<std::function<void()>> work;
        work.swap(batch_);
        // Callbacks may call Post, which takes this mutex. What they post waits for a later Pump,
        // even with no delay.
        lock.unlock();
        for (auto& w : work) {
            try {
                w();
            } catch (const std::exception& e) {
                eng::Log::Error("sdk") << "an SDK callback threw: " << e.what();
            }
        }
        lock.lock();
        batchReady_ = false;
        done_.notify_all();
    }
}

}  // namespace sdk
