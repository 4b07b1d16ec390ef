#include "sdk/SdkConfig.h"
#include "sdk/RegisterSdk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/platform/RunMode.h"

namespace sdk {

void RegisterSdkOption() {
    eng::RunModeRegistry::AddOption(
        "--sdk-config", "FILE", "how the stand-in advert, store and analytics SDKs behave", [](const eng::CommandLine& c) {
            const std::string file = c.Value("--sdk-config").value_or("");
            std::error_code ec;
            if (!file.empty() && std::filesystem::is_regular_file(file, ec)) return true;
            eng::Log::Error("app") << "--sdk-config needs a readable JSON file, got '" << file << "'"
                                   << (file.empty() ? "" : std::filesystem::exists(file, ec) ? " (not a file)" : " (no such file)");
            return false;
        });
    eng::RunModeRegistry::AddOption("--remote-config", "URL",
                                    "where remote configuration is fetched from (https; http only on 127.0.0.1 or ::1)");
}

namespace {

using json = nlohmann::json;

// A number from `min` to `max` (both inclusive).
bool Number(const json& obj, const char* key, double& out, double min, std::string& err, double max = 1e9) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    const double v = it->is_number() ? it->get<double>() : -1;
    if (!it->is_number() || !std::isfinite(v) || v < min || v > max) {
        err = std::string("\"") + key + "\" must be a number from " + std::to_string(static_cast<int>(min)) + " to " +
              std::to_string(static_cast<long long>(max));
        return false;
    }
    out = v;
    return true;
}

// Same contract as Number for a named choice. `parse` maps text to the enum; a value that is not a
// string and an unknown word end in the same error, with `choices` as the list shown to the user.
template <class E, class F> bool Outcome(const json& obj, const char* key, E& out, F parse, const char* choices,
                                         std::string& err) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    std::optional<E> v = it->is_string() ? parse(it->template get<std::string>()) : std::nullopt;
    if (!v) {
        err = std::string("\"") + key + "\" must be one of " + choices;
        return false;
    }
    out = *v;
    return true;
}

bool Revenue(const json& obj, std::optional<std::vector<long long>>& out, std::string& err) {
    auto it = obj.find("revenue");
    if (it == obj.end()) return true;
    const char* what = "\"revenue\" must be an amount from 0 (US dollars) or a list of them";
    std::vector<long long> micros;
    auto take = [&](const json& v) {
        if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1e6) return false;
        // Kept as whole millionths from here on, so sums never round.
        micros.push_back(std::llround(v.get<double>() * 1e6));
        return true;
    };
    if (it->is_array()) {
        if (it->empty()) return err = what, false;
        for (const json& v : *it)
            if (!take(v)) return err = what, false;
    } else if (!take(*it)) {
        return err = what, false;
    }
    out = micros;
    return true;
}

bool Flag(const json& obj, const char* key, std::optional<bool>& out, std::string& err) {
    auto f = obj.find(key);
    if (f == obj.end()) return true;
    if (!f->is_boolean()) return err = std::string("\"") + key + "\" must be true or false", false;
    out = f->get<bool>();
    return true;
}

bool ReadNetwork(const std::string& name, const json& n, NetworkOverride& o, std::string& err) {
    if (!n.is_object()) return err = "the entry of network \"" + name + "\" must be an object", false;
    for (auto& [key, v] : n.items())
        if (key != "loadDelay" && key != "fill" && key != "failLoads" && key != "failCode" && key != "revenue" &&
            key != "currency" && key != "banners")
            return err = "unknown key \"" + key + "\" for network \"" + name +
                         "\" (loadDelay, fill, failLoads, failCode, revenue, currency, banners)",
                   false;
    double delay = o.loadDelay.value_or(0), fails = o.failLoads.value_or(0), code = o.failCode.value_or(0);
    if (n.contains("loadDelay")) {
        if (!Number(n, "loadDelay", delay, 0, err)) return false;
        o.loadDelay = delay;
    }
    if (n.contains("failLoads")) {
        if (!Number(n, "failLoads", fails, 0, err, 1e6)) return false;
        o.failLoads = static_cast<int>(fails);
    }
    if (n.contains("failCode")) {
        if (!Number(n, "failCode", code, 0, err) || code > 3 || code != std::floor(code))
            return err = "\"failCode\" must be 0, 1, 2 or 3", false;
        o.failCode = static_cast<int>(code);
    }
    if (auto c = n.find("currency"); c != n.end()) {
        if (!c->is_string() || c->get<std::string>().size() != 3)
            return err = "\"currency\" must be a three-letter code such as \"USD\"", false;
        o.currency = c->get<std::string>();
    }
    return Revenue(n, o.revenueMicros, err) && Flag(n, "fill", o.fill, err) && Flag(n, "banners", o.banners, err);
}

}  // namespace

const std::vector<std::string>& SdkConfig::NetworkKeys() {
    static const std::vector<std::string> keys{"max", "ironSource", "admob", "vendor"};
    return keys;
}

NetworkConfig SdkConfig::Network(const std::string& key) const {
    NetworkConfig n;
    n.loadDelay = loadDelay;
    n.fill = fill;
    n.failLoads = failLoads;
    n.revenueMicros = revenueMicros;
    n.banners = banners;
    auto it = networks.find(key);
    if (it == networks.end()) return n;
    const NetworkOverride& o = it->second;
    n.loadDelay = o.loadDelay.value_or(n.loadDelay);
    n.fill = o.fill.value_or(n.fill);
    n.failLoads = o.failLoads.value_or(n.failLoads);
    n.failCode = o.failCode.value_or(n.failCode);
    n.revenueMicros = o.revenueMicros.value_or(n.revenueMicros);
    n.currency = o.currency.value_or(n.currency);
    n.banners = o.banners.value_or(n.banners);
    return n;
}

// These words are the ones AdOutcomeFrom reads, so both functions have to change together.
const char* ToText(AdOutcome o) {
    switch (o) {
        case AdOutcome::Completed: return "completed";
        case AdOutcome::Closed: return "closed";
        case AdOutcome::NoFill: return "no-fill";
    }
    // Reached only for a value outside the enum; the parser does not accept this text back.
    return "?";
}

const char* ToText(PurchaseOutcome o) {
    switch (o) {
        case PurchaseOutcome::Success: return "success";
        case PurchaseOutcome::Cancel: return "cancel";
        case PurchaseOutcome::Fail: return "fail";
    }
    return "?";
}

// The match is exact, so "Completed" with a capital is refused, and Outcome reports it with the
// accepted words.
std::optional<AdOutcome> AdOutcomeFrom(const std::string& t) {
    if (t == "completed") return AdOutcome::Completed;
    if (t == "closed") return AdOutcome::Closed;
    if (t == "no-fill") return AdOutcome::NoFill;
    return std::nullopt;
}

// Counterpart of the PurchaseOutcome version of ToText, under the same rule: a new outcome needs
// its word in both.
std::optional<PurchaseOutcome> PurchaseOutcomeFrom(const std::string& t) {
    if (t == "success") return PurchaseOutcome::Success;
    if (t == "cancel") return PurchaseOutcome::Cancel;
    if (t == "fail") return PurchaseOutcome::Fail;
    return std::nullopt;
}

SdkConfig& SdkConfig::Current() {
    static SdkConfig config;
    return config;
}

bool SdkConfig::Apply(const json& doc, std::string& err) {
    if (!doc.is_object()) return err = "expected a JSON object", false;
    SdkConfig next = *this;
    for (const auto& [key, v] : doc.items())
        if (key != "adverts" && key != "networks" && key != "store" && key != "analytics" && key != "remoteConfig" &&
            key != "comment")
            return err = "unknown key \"" + key + "\"", false;
    if (auto a = doc.find("adverts"); a != doc.end()) {
        if (!a->is_object()) return err = "\"adverts\" must be an object", false;
        double failLoads = next.failLoads;
        std::optional<std::vector<long long>> revenue;
        if (!Number(*a, "loadDelay", next.loadDelay, 0, err) || !Number(*a, "watchSeconds", next.watchSeconds, 0, err) ||
            !Revenue(*a, revenue, err) || !Number(*a, "failLoads", failLoads, 0, err, 1e6))
            return false;
        if (revenue) next.revenueMicros = *revenue;
        next.failLoads = static_cast<int>(failLoads);
        for (auto [name, flag] : {std::pair<const char*, bool*>{"fill", &next.fill}, {"banners", &next.banners},
                                  {"testMode", &next.testMode}}) {
            auto f = a->find(name);
            if (f == a->end()) continue;
            if (!f->is_boolean()) return err = std::string("\"") + name + "\" must be true or false", false;
            *flag = f->get<bool>();
        }
        const char* ads = "\"completed\", \"closed\", \"no-fill\"";
        if (!Outcome(*a, "rewarded", next.rewarded, AdOutcomeFrom, ads, err) ||
            !Outcome(*a, "interstitial", next.interstitial, AdOutcomeFrom, ads, err) ||
            !Outcome(*a, "appOpen", next.appOpen, AdOutcomeFrom, ads, err))
            return false;
    }
    if (auto ns = doc.find("networks"); ns != doc.end()) {
        if (!ns->is_object()) return err = "\"networks\" must map network names to their behaviour", false;
        const auto& keys = NetworkKeys();
        for (auto& [name, n] : ns->items()) {
            if (std::find(keys.begin(), keys.end(), name) == keys.end())
                return err = "unknown network \"" + name + "\" (max, ironSource, admob, vendor)", false;
            if (!ReadNetwork(name, n, next.networks[name], err)) return false;
        }
    }
    if (auto s = doc.find("store"); s != doc.end()) {
        if (!s->is_object()) return err = "\"store\" must be an object", false;
        if (!Number(*s, "initDelay", next.storeInitDelay, 0, err)) return false;
        if (!Outcome(*s, "purchase", next.purchase, PurchaseOutcomeFrom, "\"success\", \"cancel\", \"fail\"", err))
            return false;
        if (auto p = s->find("prices"); p != s->end()) {
            if (!p->is_object()) return err = "\"prices\" must map product ids to price texts", false;
            for (auto& [id, price] : p->items()) {
                if (!price.is_string()) return err = "the price of \"" + id + "\" must be text", false;
                next.prices[id] = price.get<std::string>();
            }
        }
        if (auto r = s->find("refunded"); r != s->end()) {
            if (!r->is_array()) return err = "\"refunded\" must be a list of product ids", false;
            next.refunded.clear();
            for (auto& id : *r) {
                if (!id.is_string()) return err = "\"refunded\" must be a list of product ids", false;
                next.refunded.insert(id.get<std::string>());
            }
        }
    }
    if (auto an = doc.find("analytics"); an != doc.end()) {
        if (!an->is_object()) return err = "\"analytics\" must be an object", false;
        double limit = next.analyticsQueueLimit;
        if (!Number(*an, "readyDelay", next.analyticsReadyDelay, 0, err) || !Number(*an, "queueLimit", limit, 1, err))
            return false;
        next.analyticsQueueLimit = static_cast<int>(std::min(limit, 100000.0));
    }
    if (auto rc = doc.find("remoteConfig"); rc != doc.end()) {
        if (!rc->is_object()) return err = "\"remoteConfig\" must be an object", false;
        if (auto u = rc->find("url"); u != rc->end()) {
            if (!u->is_string()) return err = "\"remoteConfig.url\" must be text", false;
            next.remoteConfigUrl = u->get<std::string>();
        }
        double maxBytes = static_cast<double>(next.remoteConfigMaxBytes);
        if (!Number(*rc, "timeout", next.remoteConfigTimeout, 0, err) || !Number(*rc, "maxBytes", maxBytes, 1, err))
            return false;
        next.remoteConfigTimeout = std::clamp(next.remoteConfigTimeout, 0.1, 60.0);
        next.remoteConfigMaxBytes = static_cast<long long>(std::min(maxBytes, 4.0 * 1024 * 1024));
    }
    *this = next;
    return true;
}

void SdkConfig::Load(const std::filesystem::path& dataDir, bool headless) {
    SdkConfig& c = Current();
    c = SdkConfig{};
    if (headless) {
        c.rewarded = c.interstitial = c.appOpen = AdOutcome::NoFill;
        c.banners = false;
    }
    std::filesystem::path file = dataDir / "sdk.json";
    if (auto given = eng::CommandLine::Current().Value("--sdk-config")) file = *given;
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) return;
    auto useDefaults = [&](const std::string& why) {
        eng::Log::Error("sdk") << file.string() << " " << why << "; using the default behaviour";
    };
    // Only a regular file is read: a folder, a pipe or a device in its place is not.
    if (status.type() != std::filesystem::file_type::regular) return useDefaults("is not a file");
    constexpr std::uintmax_t kMaxBytes = 1 << 20;
    if (std::filesystem::file_size(file, ec) > kMaxBytes) return useDefaults("is larger than 1 MB");
    std::ifstream in(file, std::ios::binary);
    if (!in) return useDefaults("cannot be read");
    json doc;
    try {
        doc = json::parse(in);
    } catch (const json::exception& e) {  // bad syntax, and numbers too large to hold (1e999)
        return useDefaults(std::string("is not valid JSON (") + e.what() + ")");
    }
    std::string err;
    bool applied = false;
    try {
        applied = c.Apply(doc, err);
    } catch (const json::exception& e) {
        err = e.what();
    }
    if (!applied)
        eng::Log::Error("sdk") << file.string() << ": " << err << "; using the default behaviour";
    else
        eng::Log::Info("sdk") << "stand-in SDKs set from " << file.string();
}

}  // namespace sdk
