/*
 * Runs queued jobs in order on one thread. Submit wraps a fetch as a job for Post, Loop takes jobs
 * from the front, and the mutex guards the queue, the running count and the stop flag, while
 * cancel_ is atomic because transfers read it without the lock.
 */
#include "engine/platform/HttpWorker.h"

#include <chrono>
#include <exception>

#include "engine/core/Log.h"

namespace eng {

HttpWorker::HttpWorker() { thread_ = std::thread([this] { Loop(); }); }

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    // Set before the join, which would otherwise wait for the current transfer to run its full
    // course.
    cancel_ = true;
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void HttpWorker::Submit(HttpFetch::Request request, Done done) {
    Post([request = std::move(request), done = std::move(done)](const std::atomic<bool>& cancel) {
        HttpFetch::Result result = HttpFetch::Run(request, &cancel);
        if (done && !cancel) done(result);
    });
}

void HttpWorker::Post(std::function<void(const std::atomic<bool>& cancel)> work) {
    if (!work) return;
    {
        std::lock_guard lock(mutex_);
        if (stop_) return;
        jobs_.push_back({std::move(work)});
    }
    wake_.notify_one();
}

size_t HttpWorker::Busy() const {
    std::lock_guard lock(mutex_);
    return jobs_.size() + static_cast<size_t>(running_);
}

bool HttpWorker::WaitIdle(double seconds) const {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, std::chrono::duration<double>(seconds),
                          [this] { return jobs_.empty() && running_ == 0; });
}

void HttpWorker::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        ++running_;
        // The job runs unlocked, so it may itself call Post or Busy without a deadlock.
        lock.unlock();
        try {
            job.work(cancel_);
        } catch (const std::exception& e) {
            Log::Error("net") << "a download's answer threw: " << e.what();
        }
        lock.lock();
        // Lowered even after a caught exception, so WaitIdle still sees the worker become idle.
        --running_;
        idle_.notify_all();
    }
}

}  // namespace eng
