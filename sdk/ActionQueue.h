#pragma once
// A thread-safe FIFO of parameterless actions. The services put the answers of the
// stand-in SDKs here from whatever thread those arrive on; the owner drains it on the
// main thread once a frame, oldest first, until it is empty (an action queued while
// draining runs in the same drain).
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
    }
    // Returns how many actions ran.
    int Drain() {
        int ran = 0;
        for (;;) {
            std::function<void()> next;
            {
                std::lock_guard lock(mutex_);
                if (actions_.empty()) return ran;
                next = std::move(actions_.front());
                actions_.pop_front();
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
    }

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> actions_;
};

}  // namespace sdk
