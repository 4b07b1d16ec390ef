// What scenarios can read about the in-level HUD: its texts, whether its bars show,
// which buttons are enabled, the message line and how its canvas follows the screen.
// Null while there is no HUD.
//
//   {"assert": ["HUD.title == \"More levels are on the way!\"", "HUD.lightningEnabled == false"]}
#include "game/checks/RegisterGameChecks.h"
#include <functional>
#include <string>

#include "engine/scenario/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Level.h"
#include "game/hud/GamePlay.h"

namespace {

using eng::ProbeValue;

void Hud(const std::string& name, std::function<ProbeValue(GamePlay&)> read) {
    eng::Probes::Register("HUD." + name, [read = std::move(read)] {
        GamePlay* g = GamePlay::Instance;
        return g ? read(*g) : ProbeValue{};
    });
}

ProbeValue Enabled(const eng::Ref<eng::Button>& b) {
    const eng::Button* button = b.Get();
    return button ? ProbeValue(button->interactable && button->node()->ActiveInHierarchy()) : ProbeValue{};
}

}  // namespace

void RegisterHudProbes() {
    Hud("levelText", [](GamePlay& g) { return ProbeValue(g.LevelText()); });
    Hud("title", [](GamePlay& g) { return ProbeValue(g.TitleText()); });
    // The HUD is open and its two bars show.
    Hud("barsShown", [](GamePlay& g) { return ProbeValue(g.node()->ActiveInHierarchy() && !g.isHiddenUIGamePlay); });
    // How far the bottom bar stands above the screen's bottom (canvas units): 0 unless a banner shows.
    Hud("bottomLift", [](GamePlay& g) {
        auto* rt = g.bottom ? g.bottom->GetComponent<eng::RectTransform>() : nullptr;
        return ProbeValue(double(rt ? rt->anchoredPosition.y : 0.0f));
    });
    // The lightning was used on this attempt (isbroken).
    Hud("lightningUsed", [](GamePlay& g) { return ProbeValue(g.isbroken); });
    // The level's objects the lightning would still smash or strike.
    Hud("lightningTargets", [](GamePlay&) {
        auto* gc = GameController::Instance;
        Level* lv = gc ? gc->currentLevel() : nullptr;
        if (!lv) return ProbeValue{};
        int n = 0;
        for (const auto* list : {&lv->listBroken, &lv->listLightning})
            for (auto& r : *list)
                if (eng::Node* o = r.Get(); o && o->ActiveInHierarchy()) ++n;
        return ProbeValue(double(n));
    });
    Hud("replayEnabled", [](GamePlay& g) { return Enabled(g.replayButton); });
    Hud("hintEnabled", [](GamePlay& g) { return Enabled(g.hintButton); });
    Hud("lightningEnabled", [](GamePlay& g) { return Enabled(g.powerButton); });
    Hud("skipEnabled", [](GamePlay& g) { return Enabled(g.skipButton); });
    // The message line's text while it shows, "" otherwise.
    Hud("toast", [](GamePlay& g) { return ProbeValue(g.ToastShown() ? g.ToastText() : std::string()); });
    // The HUD canvas's match: 0 follows the screen's width, 1 its height.
    eng::Probes::Register("HUD.canvasMatch", [] {
        GameController* gc = GameController::Instance;
        eng::CanvasScaler* scaler = gc ? gc->_canvasScaler.Get() : nullptr;
        return scaler ? ProbeValue(double(scaler->matchWidthOrHeight)) : ProbeValue{};
    });
}
