// What scenarios can read about the coin counter and the coin fly, and a step that
// starts a fly the way a payout button does:
//
//   {"coin_fly": 9}                        fly 9 coins from the screen centre
//   {"coin_fly": 200, "from": "NextButton"} from a UI element's position
//   {"assert": ["Coins.counterText == \"109\"", "Coins.iconsInFlight == 8", "UI.IsFlyingCoin == true"]}
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/scenario/Probes.h"
#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"
#include "engine/ui/EventSystem.h"
#include "game/checks/RegisterGameChecks.h"
#include "game/coins/CoinContainer.h"
#include "game/coins/FlyViewManager.h"
#include "game/screens/UIController.h"

namespace {
using eng::ProbeValue;

// Registers a probe under "Coins." that looks up the UIController at each read and passes it to
// the reader. Readers may therefore take a reference without a null check, but must still check
// the parts they fetch from it.
template <class F> void Coins(const std::string& name, F read) {
    eng::Probes::Register("Coins." + name, [read] {
        UIController* ui = UIController::Instance;
        return ui ? read(*ui) : ProbeValue{};
    });
}

bool CoinFlyStep(eng::StepContext& c, const nlohmann::json& step) {
    const auto& n = step["coin_fly"];
    // The count must be a JSON integer: 9 is accepted, 9.5 or "9" is not.
    if (!n.is_number_integer()) return c.Fail("write it as {\"coin_fly\": 9}, optionally with \"from\": an element");
    UIController* ui = UIController::Instance;
    if (!ui) return c.Fail("no UIController in this scene");
    // Used as it stands when the step has no "from"; a "from" that is not a string or matches no
    // element fails the step instead of falling back to the centre.
    eng::Vec3 from{eng::Screen::width() * 0.5f, eng::Screen::height() * 0.5f, 0};
    if (step.contains("from")) {
        if (!step["from"].is_string()) return c.Fail("\"from\" names a UI element");
        eng::Node* e = eng::EventSystem::FindElement(c.scene(), step["from"].get<std::string>());
        if (!e) return c.Fail("no element \"" + step["from"].get<std::string>() + "\"");
        from = e->Position();
    }
    // The step passes as soon as this call returns; it does not wait for the fly to end. A
    // scenario that needs the end can watch UI.IsFlyingCoin.
    ui->StartFlyViewCoin(from, n.get<int>());
    return true;
}
}  // namespace

void RegisterCoinChecks() {
    eng::Probes::Register("UI.IsFlyingCoin", [] {
        UIController* ui = UIController::Instance;
        return ui ? ProbeValue(ui->IsFlyingCoin()) : ProbeValue{};
    });
    Coins("counterText", [](UIController& u) {
        CoinContainer* c = u.coinContainer.Get();
        // Empty when the counter or its text object is absent, which differs from a counter
        // showing an empty string.
        return c && c->CoinText() ? ProbeValue(c->CoinText()->text) : ProbeValue{};
    });
    Coins("counterShown", [](UIController& u) {
        CoinContainer* c = u.coinContainer.Get();
        // A missing counter reads as false here, not as an empty value.
        return ProbeValue(c && c->node()->ActiveInHierarchy());
    });
    Coins("iconsInFlight", [](UIController& u) {
        FlyViewManager* f = u.FlyViewManager.Get();
        return f ? ProbeValue(double(f->IconsInFlight())) : ProbeValue{};
    });
    Coins("valueInFlight", [](UIController& u) {
        FlyViewManager* f = u.FlyViewManager.Get();
        return f ? ProbeValue(f->coinFake) : ProbeValue{};
    });
    // Lists the optional key that CoinFlyStep reads beside "coin_fly".
    eng::StepRegistry::Add("coin_fly", CoinFlyStep, {"from"});
}
