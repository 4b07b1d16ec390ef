// What scenarios can read about the screens around play, and the network switch:
//
//   {"network": false}     the device reports no network from now on (true: back)
//   {"assert": ["UI.state == \"Main\"", "UI.loading == false", "HUD.hintBadge == \"x3\""]}
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Platform.h"
#include "engine/scenario/Probes.h"
#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"
#include "game/checks/RegisterGameChecks.h"
#include "game/menu/ComingSoonPopup.h"
#include "game/hud/GamePlay.h"
#include "game/levelselect/ListLevel.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/MainMenu.h"
#include "game/menu/NoInternetPopup.h"
#include "game/screens/UIController.h"

namespace {
using eng::ProbeValue;

// The controller is looked up at every read and not at registration, so a probe can be registered
// before the UI exists and follows a replaced controller. With none there, it gives an empty
// ProbeValue.
template <class F> void Ui(const std::string& name, F read) {
    eng::Probes::Register("UI." + name, [read] {
        UIController* ui = UIController::Instance;
        return ui ? read(*ui) : ProbeValue{};
    });
}

const char* StateName(UIState s) {
    switch (s) {
        case UIState::GamePlay: return "GamePlay";
        case UIState::Main: return "Main";
        case UIState::SelectLevel: return "SelectLevel";
    }
    // Reached for a value outside the three cases, which makes UI.state read "".
    return "";
}

bool NetworkStep(eng::StepContext& c, const nlohmann::json& step) {
    const auto& v = step["network"];
    // Checked before the override is touched: 0 or "false" in the step fails and leaves the
    // network as it was.
    if (!v.is_boolean()) return c.Fail("write it as {\"network\": false} or {\"network\": true}");
    eng::Platform::SetReachabilityOverride(v.get<bool>() ? 2 : 0);
    c.Frame();
    return true;
}
}  // namespace

void RegisterUiChecks() {
    Ui("state", [](UIController& u) { return ProbeValue(std::string(StateName(u.uiState))); });
    Ui("loading", [](UIController& u) {
        LoadingScreen* l = u.loading.Get();
        // A missing loading screen reads as false, so "UI.loading == false" also holds before one
        // exists.
        return ProbeValue(l && l->IsRunning());
    });
    Ui("loadingProgress", [](UIController& u) {
        LoadingScreen* l = u.loading.Get();
        // 0 is also the answer without a loading screen, so it does not prove that one has
        // started.
        return ProbeValue(double(l ? l->Progress() : 0.0f));
    });
    Ui("mainMenu", [](UIController& u) {
        MainMenu* m = u.mainMenu.Get();
        return ProbeValue(m && m->node()->ActiveInHierarchy());
    });
    Ui("settingsShowing", [](UIController& u) {
        MainMenu* m = u.mainMenu.Get();
        // Without a menu this is an empty value, unlike UI.mainMenu, which turns a missing menu
        // into false.
        return m ? ProbeValue(m->settingGroupShowing) : ProbeValue{};
    });
    Ui("settingsAnimating", [](UIController& u) {
        MainMenu* m = u.mainMenu.Get();
        return m ? ProbeValue(m->isPlaySettingAnim) : ProbeValue{};
    });
    Ui("levelSelect", [](UIController& u) {
        ListLevel* l = u.listLevel.Get();
        return ProbeValue(l && l->node()->ActiveInHierarchy());
    });
    // The subject of the coming-soon panel while it is open, "" otherwise.
    Ui("comingSoon", [](UIController& u) {
        ComingSoonPopup* p = u.comingSoonPopup.Get();
        return ProbeValue(p && p->IsOpen() ? p->Subject() : std::string());
    });
    Ui("noInternet", [](UIController& u) {
        NoInternetPopup* p = u.noInternetPopup.Get();
        // The open flag alone is not enough: a popup under an inactive parent is not on the
        // screen.
        return ProbeValue(p && p->IsOpen() && p->node()->ActiveInHierarchy());
    });
    // The hint button's badge: "x3", "ads" while it offers an advert.
    eng::Probes::Register("HUD.hintBadge", [] {
        GamePlay* g = GamePlay::Instance;
        if (!g) return ProbeValue{};
        // The advert badge wins over the counter. ActiveSelf ignores the parents, so this reads
        // "ads" even while the HUD around the badge is hidden.
        if (g->adsPower.Get() && g->adsPower->ActiveSelf()) return ProbeValue(std::string("ads"));
        return ProbeValue(g->HintCounterText());
    });
    eng::StepRegistry::Add("network", NetworkStep);
}
