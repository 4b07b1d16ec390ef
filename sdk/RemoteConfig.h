#pragma once
// The stand-in remote configuration service: defaults registered first, a fetch of
// the remote document over the network (HttpFetch on a worker, never on the main
// thread), activation of what was fetched, values read as text.
//
// The document is a JSON object of keys to values (text, numbers or booleans; they
// are read as text):
//   {"adduration": "30", "ad_timeout": 10, "use_full_collapsible_banner": true}
// Its address comes from --remote-config URL, else from sdk.json's
// {"remoteConfig": {"url": ..., "timeout": 5, "maxBytes": 65536}}; without one nothing
// is fetched. Addresses are https (plain http on loopback), or file:// for the
// documents bundled under the game's assets. A document that arrives whole and reads
// as an object is kept in the data folder (remote_config.json); a fetch that fails
// (no network, a time-out, an error status, too large, not JSON) falls back to that
// copy, with one line, when there is one.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace eng {
class HttpWorker;
}

namespace sdk {

class RemoteConfig {
public:
    enum class FetchStatus { Success, Failure, Pending };
    struct FetchResult {
        FetchStatus status = FetchStatus::Pending;
        bool fromCache = false;
        std::string error;
    };
    struct Settings {
        std::string url;
        double timeout = 5;
        long long maxBytes = 64 * 1024;
    };

    explicit RemoteConfig(std::filesystem::path dataDir);
    ~RemoteConfig();

    // The address and limits of this run: --remote-config over sdk.json's.
    static Settings CurrentSettings();
    static constexpr const char* kCacheFile = "remote_config.json";

    void SetDefaults(std::map<std::string, std::string> defaults);
    // `done` runs on the worker thread once the fetch has ended.
    void FetchAsync(const Settings& settings, std::function<void(const FetchResult&)> done);
    // Makes the last fetched document the active one; false when nothing was fetched.
    bool Activate();
    // Defaults overlaid by the active document.
    std::map<std::string, std::string> All() const;
    std::optional<std::string> GetValue(const std::string& key) const;
    double LastFetchTime() const;
    // Reads a document's text: false (with why) when it is not an object of plain values.
    static bool ParseDocument(const std::string& text, std::map<std::string, std::string>& out, std::string& why);

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<eng::HttpWorker> worker_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> defaults_, fetched_, active_;
    bool hasFetched_ = false;
    double fetchTime_ = 0;
};

}  // namespace sdk
