#include "sdk/RemoteConfig.h"

#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/AssetRoot.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/platform/HttpWorker.h"
#include "sdk/SdkConfig.h"

namespace sdk {

using json = nlohmann::json;

RemoteConfig::RemoteConfig(std::filesystem::path dataDir)
    : dataDir_(std::move(dataDir)), worker_(std::make_unique<eng::HttpWorker>()) {}

RemoteConfig::~RemoteConfig() { worker_.reset(); }

RemoteConfig::Settings RemoteConfig::CurrentSettings() {
    Settings s;
    const SdkConfig& c = SdkConfig::Current();
    s.url = c.remoteConfigUrl;
    s.timeout = c.remoteConfigTimeout;
    s.maxBytes = c.remoteConfigMaxBytes;
    if (auto given = eng::CommandLine::Current().Value("--remote-config")) s.url = *given;
    return s;
}

void RemoteConfig::SetDefaults(std::map<std::string, std::string> defaults) {
    std::lock_guard lock(mutex_);
    defaults_ = std::move(defaults);
}

bool RemoteConfig::ParseDocument(const std::string& text, std::map<std::string, std::string>& out, std::string& why) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return why = "not valid JSON", false;
    if (!doc.is_object()) return why = "not a JSON object of keys and values", false;
    out.clear();
    for (auto& [key, v] : doc.items()) {
        if (v.is_string()) out[key] = v.get<std::string>();
        else if (v.is_boolean()) out[key] = v.get<bool>() ? "true" : "false";
        else if (v.is_number_integer()) out[key] = std::to_string(v.get<long long>());
        else if (v.is_number()) out[key] = v.dump();
        else eng::Log::Warn("remote") << "remote value '" << key << "' is not text, a number or a boolean; left out";
    }
    return true;
}

void RemoteConfig::FetchAsync(const Settings& settings, std::function<void(const FetchResult&)> done) {
    eng::HttpFetch::Request r;
    r.url = settings.url;
    r.timeout = settings.timeout;
    r.connectTimeout = std::min(settings.timeout, 5.0);
    r.maxBytes = settings.maxBytes;
    r.fileRoots = {eng::AssetRoot::Get()};
    const std::filesystem::path cache = dataDir_ / kCacheFile;
    worker_->Submit(r, [this, cache, done, url = settings.url](const eng::HttpFetch::Result& res) {
        FetchResult out;
        std::map<std::string, std::string> doc;
        std::string why = res.error;
        bool ok = res.ok && ParseDocument(res.body, doc, why);
        if (ok) {
            // Kept whole or not at all: written aside, then renamed over the old copy.
            std::filesystem::path part = cache;
            part += ".part";
            {
                std::ofstream f(part, std::ios::binary | std::ios::trunc);
                f << res.body;
            }
            std::error_code ec;
            std::filesystem::rename(part, cache, ec);
            if (ec) {
                eng::Log::Warn("remote") << "cannot keep a copy of the remote configuration: " << ec.message();
                std::filesystem::remove(part, ec);
            }
        } else {
            if (!res.ok && res.status == 0 && why.empty()) why = "no answer";
            std::ifstream in(cache, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), {});
            std::string cacheWhy;
            if (in.is_open() && ParseDocument(text, doc, cacheWhy)) {
                eng::Log::Warn("remote") << "remote configuration fetch failed (" << why
                                         << "); using the copy kept from an earlier fetch";
                ok = true;
                out.fromCache = true;
            }
        }
        if (ok) {
            std::lock_guard lock(mutex_);
            fetched_ = std::move(doc);
            hasFetched_ = true;
            fetchTime_ = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
            out.status = FetchStatus::Success;
        } else {
            out.status = FetchStatus::Failure;
            out.error = why;
        }
        if (done) done(out);
    });
}

bool RemoteConfig::Activate() {
    std::lock_guard lock(mutex_);
    if (!hasFetched_) return false;
    active_ = fetched_;
    return true;
}

std::map<std::string, std::string> RemoteConfig::All() const {
    std::lock_guard lock(mutex_);
    std::map<std::string, std::string> all = defaults_;
    for (auto& [k, v] : active_) all[k] = v;
    return all;
}

std::optional<std::string> RemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::nullopt;
}

double RemoteConfig::LastFetchTime() const {
    std::lock_guard lock(mutex_);
    return fetchTime_;
}

}  // namespace sdk
