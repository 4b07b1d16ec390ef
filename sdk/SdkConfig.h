#pragma once
// How the stand-in SDKs behave: advert load delays, fill and failures, how a shown
// advert or a purchase ends when no player is there to decide (headless runs), store
// prices and refunds, analytics start-up. Read from `sdk.json` in the data folder, or
// from the file given with --sdk-config; scenario steps change it while a run goes on.
//
//   {
//     "adverts":   {"loadDelay": 0.5, "fill": true, "failLoads": 0, "watchSeconds": 5,
//                   "revenue": 0.002, "rewarded": "completed", "interstitial": "completed",
//                   "appOpen": "completed", "banners": true, "testMode": false},
//     "networks":  {"max":        {"fill": true, "loadDelay": 0.3, "revenue": [0.004, 0.001]},
//                   "ironSource": {"failLoads": 2, "failCode": 2, "currency": "USD"},
//                   "admob":      {"banners": false}, "vendor": {"fill": false}},
//     "store":     {"initDelay": 0.3, "purchase": "success",
//                   "prices": {"gloamreach_noads": "$2.99"}, "refunded": ["gloamreach_noads"]},
//     "analytics": {"readyDelay": 0.2, "queueLimit": 256},
//     "remoteConfig": {"url": "https://config.example/gloamreach.json", "timeout": 5, "maxBytes": 65536}
//   }
//
// Headless runs (scenarios, tests, screenshots) have nobody to watch an advert, so
// there no advert fills and no banner shows unless the file or a scenario step says
// how they go; a purchase's sheet answers as "purchase" says. Windowed, every advert
// fills and the player decides.
//
// Each advert network ("max", "ironSource", "admob", "vendor") behaves as "adverts"
// says unless its own entry under "networks" says otherwise: its load delay, fill,
// failed loads (the first N of each ad unit, answered with the error code failCode:
// 0 internal, 1 invalid request, 2 network error, 3 no fill), the revenue of each
// advert it loads (US dollars; a list is taken in turn, one advert after another) and
// the currency it reports, and whether its banners and medium rectangle fill.
// How a shown advert ends ("rewarded", "interstitial", "appOpen") is the player's
// part and the same whichever network serves it.
//
// A bad file or value gets one log line and the default.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace sdk {

// How a full-screen advert ends: watched to the end, closed early, or none to show.
enum class AdOutcome { Completed, Closed, NoFill };
// How the confirm sheet of a purchase ends.
enum class PurchaseOutcome { Success, Cancel, Fail };

const char* ToText(AdOutcome o);
const char* ToText(PurchaseOutcome o);
std::optional<AdOutcome> AdOutcomeFrom(const std::string& text);
std::optional<PurchaseOutcome> PurchaseOutcomeFrom(const std::string& text);

// What one advert network does, all fields decided.
struct NetworkConfig {
    double loadDelay = 0.5;
    bool fill = true;
    int failLoads = 0;
    int failCode = 2;
    std::vector<long long> revenueMicros{2000};  // millionths of the currency, per loaded advert, in turn
    std::string currency = "USD";
    bool banners = true;
};

// A network's own entry: what it leaves out comes from "adverts".
struct NetworkOverride {
    std::optional<double> loadDelay;
    std::optional<bool> fill;
    std::optional<int> failLoads;
    std::optional<int> failCode;
    std::optional<std::vector<long long>> revenueMicros;
    std::optional<std::string> currency;
    std::optional<bool> banners;
};

struct SdkConfig {
    // The networks an entry under "networks" may name.
    static const std::vector<std::string>& NetworkKeys();

    // Adverts.
    double loadDelay = 0.5;      // seconds from a load request to its answer
    bool fill = true;            // false: every load answers "no fill"
    int failLoads = 0;           // the first N loads of each format fail with a network error
    double watchSeconds = 5;     // the countdown of a full-screen advert
    std::vector<long long> revenueMicros{2000};  // what a loaded advert pays: 0.002 USD
    AdOutcome rewarded = AdOutcome::Completed;
    AdOutcome interstitial = AdOutcome::Completed;
    AdOutcome appOpen = AdOutcome::Completed;
    bool banners = true;         // banners, the medium rectangle and native adverts fill
    bool testMode = false;       // the networks' test tools, behind an "Ads test" button
    std::map<std::string, NetworkOverride> networks;
    // The behaviour of network `key` (one of NetworkKeys()).
    NetworkConfig Network(const std::string& key) const;
    // Store.
    double storeInitDelay = 0.3;
    PurchaseOutcome purchase = PurchaseOutcome::Success;
    std::map<std::string, std::string> prices;  // product id -> price text, over the built-in ones
    std::set<std::string> refunded;             // receipts refunded at the next store start
    // Analytics.
    double analyticsReadyDelay = 0.2;
    int analyticsQueueLimit = 256;  // events held until the service is ready; the oldest go first
    // Remote configuration (RemoteConfig): where the document is, and its limits.
    std::string remoteConfigUrl;
    double remoteConfigTimeout = 5;
    long long remoteConfigMaxBytes = 64 * 1024;

    // The current configuration of the run.
    static SdkConfig& Current();
    // Back to the defaults (those of a headless run when `headless`), then `sdk.json`
    // of `dataDir` or the --sdk-config file.
    static void Load(const std::filesystem::path& dataDir, bool headless);
    // Applies the keys present in `doc` (the file's form); false with a reason on a bad value.
    bool Apply(const nlohmann::json& doc, std::string& error);
};

}  // namespace sdk
