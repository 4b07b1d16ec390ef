#pragma once
// A thread-safe FIFO of parameterless actions. The services put the answers of the
// stand-in SDKs here from whatever thread those arrive on; the owner drains it on the
// main thread once a frame, oldest first, until it is empty (an action queued while
// draining runs in the same drain).
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

namespace sdk {

class ActionQueue {
public:
    void Enqueue(std::function<void()> action) {
        if (!action) return;
        std::lock_guard lock(mutex_);
        actions_.push_back(std::move(action));
        count_.store(actions_.size(), std::memory_order_release);
    }
    // Returns how many actions ran.
    int Drain() {
        // Most frames nothing came: no lock for those.
        if (count_.load(std::memory_order_acquire) == 0) return 0;
        int ran = 0;
        for (;;) {
            std::function<void()> next;
            {
                std::lock_guard lock(mutex_);
                if (actions_.empty()) return ran;
                next = std::move(actions_.front());
                actions_.pop_front();
                count_.store(actions_.size(), std::memory_order_release);
            }
            next();
            ++ran;
        }
    }
    size_t Size() const {
        std::lock_guard lock(mutex_);
        return actions_.size();
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        actions_.clear();
        count_.store(0, std::memory_order_release);
    }

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> actions_;
    std::atomic<size_t> count_{0};
};

}  // namespace sdk
