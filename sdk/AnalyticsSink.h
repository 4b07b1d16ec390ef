#pragma once
// Where the stand-in analytics SDKs send their events: one JSON line per event
// appended to analytics.jsonl in the data folder,
//   {"t": 1766630000.25, "service": "firebase", "name": "LevelLoaded_07"}
// with "t" in seconds since 1970 (UTC). Lines are flushed as they are written. The
// sink also counts the events of this run by name (probes). Any thread may send.
//
// The log is capped: once it reaches kRotateBytes it becomes analytics.jsonl.1
// (replacing the one before) and a fresh analytics.jsonl starts, so the folder never
// holds more than about twice that. A copy of the game sharing the folder notices the
// other's rotation and follows it to the fresh file.
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace sdk {

class AnalyticsSink {
public:
    static AnalyticsSink& Get();
    ~AnalyticsSink();

    // Starts a run: appends to `dir`/analytics.jsonl from now on, counts from zero.
    void Open(const std::filesystem::path& dir);
    void Close();
    void Send(const std::string& service, const std::string& name);
    // With parameters (a JSON object), written under "params" in the event's line.
    void Send(const std::string& service, const std::string& name, const nlohmann::json& params);
    // The attribution service's push token: held here, never written out; the log gets
    // a "push_token" event of `service` to say one arrived.
    void SetPushToken(const std::string& service, const std::string& token);
    bool HasPushToken() const;
    int Count(const std::string& name) const;
    int Total() const;
    std::map<std::string, int> Counts() const;
    std::filesystem::path File() const;
    static constexpr long kRotateBytes = 4L << 20;
    // Tests rotate sooner.
    void SetRotateBytes(long bytes);

private:
    AnalyticsSink() = default;
    // Under the lock: reopens after another copy's rotation, rotates when full.
    void RotateIfDue();
    long rotateBytes_ = kRotateBytes;
    mutable std::mutex mutex_;
    std::FILE* out_ = nullptr;
    std::filesystem::path file_;
    std::map<std::string, int> counts_;
    int total_ = 0;
    std::string pushToken_;
    bool warned_ = false;
};

}  // namespace sdk
