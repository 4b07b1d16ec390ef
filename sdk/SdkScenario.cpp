// Scenario support for the stand-in SDKs: an "sdk" step that scripts how adverts and
// purchases end from now on, and "Sdk.*" probes.
//
//   {"sdk": {"rewarded": "completed" | "closed" | "no-fill", "purchase": "success" | "cancel" | "fail"}}
//   {"sdk": {"interstitial": "completed", "banners": true, "refunded": ["gloamreach_noads"]}}
//   {"sdk": {"networks": {"max": {"revenue": 0.004}, "vendor": {"fill": false}}}}
//   {"sdk": {"only": "vendor"}}       that network fills, the other three do not
//   {"focus": false}                  the game goes to the background (the window lost the focus)
//   {"focus": true, "away": 14400}    and comes back, after that many seconds away
//
// Without a script a headless run fills no advert (see SdkConfig).
//
//   Sdk.lastAdvert            "rewarded", "interstitial" or "none"
//   Sdk.lastAdvertOutcome     "completed", "closed", "showing" or "none"
//   Sdk.lastAdvertNetwork     the name of the network that showed it ("MAX"), or "none"
//   Sdk.shownBy.<network>     full-screen adverts that network showed (max, ironSource, admob, vendor)
//   Sdk.banner.<network>      that network's banner is on screen; Sdk.mrec.<network> its medium rectangle
//   Sdk.nativeImpressions     native adverts shown this run
//   Sdk.testPanel             the test tool on show in the test-mode panel, or "none";
//   Sdk.testPanelLine.<n>     line n (from 1) of its report, or "none"; Sdk.testOpener: the Ads test button is there
//   Sdk.advertsShown          full-screen adverts shown this run
//   Sdk.advertShowing, Sdk.bannerShowing, Sdk.mrecShowing, Sdk.confirmSheetShowing
//   Sdk.receipts              every receipt as product:state, oldest first
//   Sdk.receipt.<product id>  the state of the product's newest receipt, or "none"
//   Sdk.events                analytics events sent this run
//   Sdk.events.<name>         of that name
#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/scenario/Probes.h"
#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"
#include <algorithm>

#include "sdk/AdCard.h"
#include "sdk/DeviceClock.h"
#include "sdk/NativeAdView.h"
#include "sdk/RegisterSdk.h"
#include "sdk/AnalyticsSink.h"
#include "sdk/BannerStrip.h"
#include "sdk/ConfirmSheet.h"
#include "sdk/ReceiptBook.h"
#include "sdk/SdkConfig.h"
#include "sdk/SdkRun.h"
#include "sdk/TestAdNetwork.h"
#include "sdk/TestModePanel.h"

namespace sdk {

namespace {

using json = nlohmann::json;

bool SdkStep(eng::StepContext& c, const json& step) {
    const json& v = step["sdk"];
    if (!v.is_object()) return c.Fail("\"sdk\" must be an object, for example {\"rewarded\": \"closed\"}");
    json doc = json::object();
    for (auto& [key, value] : v.items()) {
        if (key == "rewarded" || key == "interstitial" || key == "appOpen" || key == "fill" || key == "banners" ||
            key == "failLoads" || key == "loadDelay" || key == "watchSeconds" || key == "revenue")
            doc["adverts"][key] = value;
        else if (key == "networks")
            doc["networks"] = value;
        else if (key == "only") {
            const auto& keys = SdkConfig::NetworkKeys();
            if (!value.is_string() || std::find(keys.begin(), keys.end(), value.get<std::string>()) == keys.end())
                return c.Fail("\"only\" names one network: max, ironSource, admob or vendor");
            for (const std::string& k : keys) doc["networks"][k]["fill"] = k == value.get<std::string>();
        }
        else if (key == "purchase" || key == "refunded" || key == "prices")
            doc["store"][key] = value;
        else
            return c.Fail("unknown key \"" + key + "\" in an sdk step (rewarded, interstitial, appOpen, fill, banners, "
                          "failLoads, loadDelay, watchSeconds, revenue, networks, only, purchase, refunded, prices)");
    }
    std::string err;
    if (!SdkConfig::Current().Apply(doc, err)) return c.Fail(err);
    return true;
}

std::vector<Receipt> ReadReceipts() {
    ReceiptBook book;
    book.Open(SdkRun::DataDir() / "settings.sqlite");
    return book.All();
}

bool Showing(bool (*test)()) { return eng::Scene::Current() && test(); }

// The game leaves the foreground and comes back, as a window losing and regaining the
// focus does; "away" is how long the device was away from the game meanwhile.
bool FocusStep(eng::StepContext& c, const json& step) {
    if (!step["focus"].is_boolean()) return c.Fail("\"focus\" must be true (back in the foreground) or false");
    double away = 0;
    if (step.contains("away")) {
        if (!step["away"].is_number() || step["away"].get<double>() < 0)
            return c.Fail("\"away\" must be a number of seconds from 0");
        away = step["away"].get<double>();
    }
    DeviceClock::Advance(away);
    eng::Platform::SetFocus(step["focus"].get<bool>());
    c.Frame();
    return true;
}

template <class F> void RegisterByNetwork(const std::string& prefix, F get) {
    eng::Probes::RegisterPrefix(
        prefix,
        [get](const std::string& key) -> std::optional<eng::ProbeValue> {
            const auto& keys = SdkConfig::NetworkKeys();
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) return std::nullopt;
            return get(key);
        },
        [] { return SdkConfig::NetworkKeys(); });
}

}  // namespace

void RegisterSdkScenario() {
    eng::StepRegistry::Add("sdk", SdkStep);
    eng::StepRegistry::Add("focus", FocusStep, {"away"});
    eng::Probes::Register("Sdk.lastAdvertNetwork", [] { return eng::ProbeValue(TestAdNetwork::LastNetwork()); });
    RegisterByNetwork("Sdk.shownBy.", [](const std::string& k) { return eng::ProbeValue(double(TestAdNetwork::ShownBy(k))); });
    RegisterByNetwork("Sdk.banner.", [](const std::string& k) {
        return eng::ProbeValue(eng::Scene::Current() && BannerStrip::IsShowing(StripKind::Banner, k));
    });
    RegisterByNetwork("Sdk.mrec.", [](const std::string& k) {
        return eng::ProbeValue(eng::Scene::Current() && BannerStrip::IsShowing(StripKind::MRec, k));
    });
    eng::Probes::Register("Sdk.testPanel", [] { return eng::ProbeValue(TestModePanel::ShowingTool()); });
    eng::Probes::RegisterPrefix(
        "Sdk.testPanelLine.",
        [](const std::string& n) -> std::optional<eng::ProbeValue> {
            if (n.empty() || n.size() > 2 || n.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
            const std::vector<std::string> lines = TestModePanel::ShowingLines();
            const size_t i = std::stoul(n);
            return eng::ProbeValue(i >= 1 && i <= lines.size() ? lines[i - 1] : std::string("none"));
        },
        [] { return std::vector<std::string>{"1", "2", "3"}; });
    eng::Probes::Register("Sdk.testOpener", [] { return eng::ProbeValue(TestModePanel::OpenerShowing()); });
    eng::Probes::Register("Sdk.nativeImpressions",
                          [] { return eng::ProbeValue(double(NativeAdView::TotalImpressions())); });
    eng::Probes::Register("Sdk.lastAdvert", [] { return eng::ProbeValue(TestAdNetwork::LastFormat()); });
    eng::Probes::Register("Sdk.lastAdvertOutcome", [] { return eng::ProbeValue(TestAdNetwork::LastOutcome()); });
    eng::Probes::Register("Sdk.advertsShown", [] { return eng::ProbeValue(double(TestAdNetwork::ShownCount())); });
    eng::Probes::Register("Sdk.advertShowing", [] {
        return eng::ProbeValue(Showing([] { return eng::Scene::Current()->FindObjectOfType<AdCard>() != nullptr; }));
    });
    eng::Probes::Register("Sdk.bannerShowing",
                          [] { return eng::ProbeValue(BannerStrip::IsShowing(StripKind::Banner)); });
    eng::Probes::Register("Sdk.mrecShowing", [] { return eng::ProbeValue(BannerStrip::IsShowing(StripKind::MRec)); });
    eng::Probes::Register("Sdk.confirmSheetShowing", [] { return eng::ProbeValue(ConfirmSheet::IsShowing()); });
    eng::Probes::Register("Sdk.receipts", [] {
        std::string s;
        for (const Receipt& r : ReadReceipts()) s += (s.empty() ? "" : ",") + r.productId + ":" + r.state;
        return eng::ProbeValue(s);
    });
    eng::Probes::RegisterPrefix(
        "Sdk.receipt.",
        [](const std::string& id) -> std::optional<eng::ProbeValue> {
            std::string state = "none";
            for (const Receipt& r : ReadReceipts())
                if (r.productId == id) state = r.state;
            return eng::ProbeValue(state);
        },
        [] {
            std::vector<std::string> ids;
            for (const Receipt& r : ReadReceipts()) ids.push_back(r.productId);
            return ids;
        });
    eng::Probes::Register("Sdk.events", [] { return eng::ProbeValue(double(AnalyticsSink::Get().Total())); });
    eng::Probes::RegisterPrefix(
        "Sdk.events.",
        [](const std::string& name) -> std::optional<eng::ProbeValue> {
            return eng::ProbeValue(double(AnalyticsSink::Get().Count(name)));
        },
        [] {
            std::vector<std::string> names;
            for (auto& [name, n] : AnalyticsSink::Get().Counts()) names.push_back(name);
            return names;
        });
}

}  // namespace sdk
