// Scenario support for the stand-in SDKs: an "sdk" step that scripts how adverts and
// purchases end from now on, and "Sdk.*" probes.
//
//   {"sdk": {"rewarded": "completed" | "closed" | "no-fill", "purchase": "success" | "cancel" | "fail"}}
//   {"sdk": {"interstitial": "completed", "banners": true, "refunded": ["gloamreach_noads"]}}
//
// Without a script a headless run fills no advert (see SdkConfig).
//
//   Sdk.lastAdvert            "rewarded", "interstitial" or "none"
//   Sdk.lastAdvertOutcome     "completed", "closed", "showing" or "none"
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
#include "sdk/AdCard.h"
#include "sdk/RegisterSdk.h"
#include "sdk/AnalyticsSink.h"
#include "sdk/BannerStrip.h"
#include "sdk/ConfirmSheet.h"
#include "sdk/ReceiptBook.h"
#include "sdk/SdkConfig.h"
#include "sdk/SdkRun.h"
#include "sdk/TestAdNetwork.h"

namespace sdk {

namespace {

using json = nlohmann::json;

bool SdkStep(eng::StepContext& c, const json& step) {
    const json& v = step["sdk"];
    if (!v.is_object()) return c.Fail("\"sdk\" must be an object, for example {\"rewarded\": \"closed\"}");
    json doc = json::object();
    for (auto& [key, value] : v.items()) {
        if (key == "rewarded" || key == "interstitial" || key == "fill" || key == "banners" || key == "failLoads" ||
            key == "loadDelay" || key == "watchSeconds")
            doc["adverts"][key] = value;
        else if (key == "purchase" || key == "refunded" || key == "prices")
            doc["store"][key] = value;
        else
            return c.Fail("unknown key \"" + key + "\" in an sdk step (rewarded, interstitial, fill, banners, failLoads, "
                          "loadDelay, watchSeconds, purchase, refunded, prices)");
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

}  // namespace

void RegisterSdkScenario() {
    eng::StepRegistry::Add("sdk", SdkStep);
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
