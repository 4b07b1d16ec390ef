// Scenario step of the revive offer a trap opens:
//
//   {"revive": "accept"}   revives as a completed rewarded advert would
//   {"revive": "decline"}  refuses, as "No thanks" does once it can be pressed
//
// Both fail when no offer is open. The offer freezes game time, so a scenario waits
// for it with "frames" (or "wait_until", which counts real frames).
#include "game/checks/RegisterGameChecks.h"
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"
#include "game/results/RevivePopup.h"
#include "game/screens/UIController.h"

namespace {

bool ReviveStep(eng::StepContext& c, const nlohmann::json& step) {
    const auto& v = step["revive"];
    std::string answer = v.is_string() ? v.get<std::string>() : "";
    if (answer != "accept" && answer != "decline")
        return c.Fail("\"revive\" must be \"accept\" or \"decline\"");
    UIController* ui = UIController::Instance;
    RevivePopup* r = ui ? ui->revivePopup.Get() : nullptr;
    if (!r || !r->IsOpen()) return c.Fail("no revive offer is open");
    if (answer == "accept") {
        r->Accept();
    } else {
        r->allowClickClose = true;
        r->OnExit();
    }
    c.Frame();
    return true;
}

}  // namespace

void RegisterTrapScenarioSteps() {
    eng::StepRegistry::Add("revive", ReviveStep, {});
}
