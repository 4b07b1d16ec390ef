#include "sdk/SdkConfig.h"
#include "sdk/RegisterSdk.h"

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

}  // namespace

const char* ToText(AdOutcome o) {
    switch (o) {
        case AdOutcome::Completed: return "completed";
        case AdOutcome::Closed: return "closed";
        case AdOutcome::NoFill: return "no-fill";
    }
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

std::optional<AdOutcome> AdOutcomeFrom(const std::string& t) {
    if (t == "completed") return AdOutcome::Completed;
    if (t == "closed") return AdOutcome::Closed;
    if (t == "no-fill") return AdOutcome::NoFill;
    return std::nullopt;
}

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
        if (key != "adverts" && key != "store" && key != "analytics" && key != "comment")
            return err = "unknown key \"" + key + "\"", false;
    if (auto a = doc.find("adverts"); a != doc.end()) {
        if (!a->is_object()) return err = "\"adverts\" must be an object", false;
        double failLoads = next.failLoads;
        if (!Number(*a, "loadDelay", next.loadDelay, 0, err) || !Number(*a, "watchSeconds", next.watchSeconds, 0, err) ||
            !Number(*a, "revenue", next.revenue, 0, err) || !Number(*a, "failLoads", failLoads, 0, err, 1e6))
            return false;
        next.failLoads = static_cast<int>(failLoads);
        for (auto [name, flag] : {std::pair<const char*, bool*>{"fill", &next.fill}, {"banners", &next.banners}}) {
            auto f = a->find(name);
            if (f == a->end()) continue;
            if (!f->is_boolean()) return err = std::string("\"") + name + "\" must be true or false", false;
            *flag = f->get<bool>();
        }
        const char* ads = "\"completed\", \"closed\", \"no-fill\"";
        if (!Outcome(*a, "rewarded", next.rewarded, AdOutcomeFrom, ads, err) ||
            !Outcome(*a, "interstitial", next.interstitial, AdOutcomeFrom, ads, err))
            return false;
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
        if (!Number(*an, "readyDelay", next.analyticsReadyDelay, 0, err)) return false;
    }
    *this = next;
    return true;
}

void SdkConfig::Load(const std::filesystem::path& dataDir, bool headless) {
    SdkConfig& c = Current();
    c = SdkConfig{};
    if (headless) {
        c.rewarded = c.interstitial = AdOutcome::NoFill;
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
