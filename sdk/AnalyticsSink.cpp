/*
 * Writes events as flushed JSON lines and counts them by name, with one mutex guarding the stream,
 * the counters and the token. Send builds the line before it takes the lock, counts the event,
 * lets RotateIfDue swap the stream when needed and then writes. Counting does not depend on the
 * file: before Open, after Close or when the file could not be opened, Send stops after the
 * counters.
 */
#include "sdk/AnalyticsSink.h"

#include <sys/stat.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace sdk {

AnalyticsSink& AnalyticsSink::Get() {
    static AnalyticsSink sink;
    return sink;
}

AnalyticsSink::~AnalyticsSink() { Close(); }

void AnalyticsSink::Open(const std::filesystem::path& dir) {
    std::lock_guard lock(mutex_);
    if (out_) std::fclose(out_);
    file_ = dir / "analytics.jsonl";
    out_ = std::fopen(file_.string().c_str(), "ab");
    counts_.clear();
    total_ = 0;
    warned_ = false;
    pushToken_.clear();
    if (!out_) eng::Log::Error("sdk") << "cannot append analytics events to " << file_.string() << "; they are counted only";
}

void AnalyticsSink::Close() {
    std::lock_guard lock(mutex_);
    if (out_) std::fclose(out_);
    out_ = nullptr;
}

void AnalyticsSink::Send(const std::string& service, const std::string& name) {
    Send(service, name, nlohmann::json());
}

void AnalyticsSink::Send(const std::string& service, const std::string& name, const nlohmann::json& params) {
    double t = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Built as JSON, so any event name is written safely escaped.
    nlohmann::json event{{"t", t}, {"service", service}, {"name", name}};
    // The two-argument Send passes a null value, which is no object, so its line has no "params"
    // key.
    if (params.is_object() && !params.empty()) event["params"] = params;
    std::string line = event.dump() + "\n";
    std::lock_guard lock(mutex_);
    ++counts_[name];
    ++total_;
    if (!out_) return;
    RotateIfDue();
    // RotateIfDue closes the old stream and may fail to open the new one, so out_ has to be
    // checked again.
    if (!out_) return;
    if (std::fwrite(line.data(), 1, line.size(), out_) != line.size() || std::fflush(out_) != 0) {
        if (!warned_) eng::Log::Error("sdk") << "writing " << file_.string() << " failed; events are counted only";
        warned_ = true;
    }
}

void AnalyticsSink::SetRotateBytes(long bytes) {
    std::lock_guard lock(mutex_);
    rotateBytes_ = bytes > 0 ? bytes : kRotateBytes;
}

void AnalyticsSink::RotateIfDue() {
    struct stat mine{}, named{};
    if (fstat(fileno(out_), &mine) != 0) return;
    // Moved means the path is gone or names another file than the open stream, as after another
    // process renamed it. Then only a reopen is needed; a rename here would push the fresh file
    // over the ".1" just made.
    const bool moved = stat(file_.c_str(), &named) != 0 || named.st_ino != mine.st_ino || named.st_dev != mine.st_dev;
    // The size is checked before the write, so with a cap of 1000 a file of 999 bytes still takes
    // a whole line and the next event rotates it.
    if (!moved && mine.st_size < rotateBytes_) return;
    if (!moved) {
        std::error_code ec;
        std::filesystem::rename(file_, file_.string() + ".1", ec);
        if (ec) {
            if (!warned_) eng::Log::Error("sdk") << "cannot rotate " << file_.string() << " (" << ec.message() << ")";
            warned_ = true;
            return;  // goes on appending: an event is worth more than the cap
        }
    }
    std::fclose(out_);
    out_ = std::fopen(file_.string().c_str(), "ab");
    if (!out_) eng::Log::Error("sdk") << "cannot append analytics events to " << file_.string() << "; they are counted only";
}

int AnalyticsSink::Count(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = counts_.find(name);
    return it == counts_.end() ? 0 : it->second;
}

int AnalyticsSink::Total() const {
    std::lock_guard lock(mutex_);
    return total_;
}

std::map<std::string, int> AnalyticsSink::Counts() const {
    std::lock_guard lock(mutex_);
    return counts_;
}

std::filesystem::path AnalyticsSink::File() const {
    std::lock_guard lock(mutex_);
    return file_;
}

void AnalyticsSink::SetPushToken(const std::string& service, const std::string& token) {
    {
        // The lock must end before Send, which takes the same non-recursive mutex.
        std::lock_guard lock(mutex_);
        pushToken_ = token;
    }
    Send(service, "push_token");
}

bool AnalyticsSink::HasPushToken() const {
    std::lock_guard lock(mutex_);
    return !pushToken_.empty();
}

}  // namespace sdk
