#pragma once
// A thread that runs web fetches (and work around them) one after another, so a download never holds up a
// frame. Each job's answer is handed to its callback on the worker thread; owners put
// it on their main-thread queue. Destroying the worker stops the transfer under way
// (within a fraction of a second), drops the jobs not started and joins the thread.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/platform/HttpFetch.h"

namespace eng {

class HttpWorker {
public:
    using Done = std::function<void(const HttpFetch::Result&)>;
    HttpWorker();
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void Submit(HttpFetch::Request request, Done done);
    // Any work that belongs with the downloads (checking a cached file, a download
    // and what follows it); `cancel` is set when the worker is going away.
    void Post(std::function<void(const std::atomic<bool>& cancel)> work);
    // Jobs waiting or running.
    size_t Busy() const;
    // Blocks until every job has finished (tests, benchmarks), at most `seconds`.
    bool WaitIdle(double seconds) const;

private:
    void Loop();
    struct Job {
        std::function<void(const std::atomic<bool>& cancel)> work;
    };
    mutable std::mutex mutex_;
    mutable std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    int running_ = 0;
    bool stop_ = false;
    std::atomic<bool> cancel_{false};
    std::thread thread_;
};

}  // namespace eng
