// What scenarios can read about the result popups:
//
//   "Win.open", "Win.revealed" (every button has come in), "Win.levelIsPass",
//   "Win.getItShown", "Win.getItEnabled", "Win.wonLevel", "Win.reward" (the next
//   button's "+50"), "GameController.TotalCoinEarned",
//   "Revive.counting", "Revive.ticks", "Revive.noThanks" (shown and tappable),
//   "Revive.fill", "Interstitial.requests" (asked of the service facade)
#include <string>

#include "engine/scenario/Probes.h"
#include "engine/ui/Button.h"
#include "game/checks/RegisterGameChecks.h"
#include "game/puzzle/GameController.h"
#include "game/services/Bridge.h"
#include "game/results/RevivePopup.h"
#include "game/screens/UIController.h"
#include "game/results/WinPopup.h"

namespace {
using eng::ProbeValue;

// Registers a probe on the win popup. The UI and its popup are looked up at each read, so the
// probe follows whichever UIController is current and gives an empty value when there is none.
template <class F> void Win(const std::string& name, F read) {
    eng::Probes::Register("Win." + name, [read] {
        UIController* ui = UIController::Instance;
        WinPopup* w = ui ? ui->winPopup.Get() : nullptr;
        return w ? read(*w) : ProbeValue{};
    });
}
template <class F> void Revive(const std::string& name, F read) {
    eng::Probes::Register("Revive." + name, [read] {
        UIController* ui = UIController::Instance;
        RevivePopup* r = ui ? ui->revivePopup.Get() : nullptr;
        return r ? read(*r) : ProbeValue{};
    });
}

// Active along with its parents, and scaled in almost fully: at 0.5 during a scale-in it is not
// shown yet, at 1 it is. The 0.99 leaves room for rounding. Only the node's own x scale is looked
// at, not its parents'.
bool Shown(const eng::Ref<eng::Node>& n) {
    eng::Node* node = n.Get();
    return node && node->ActiveInHierarchy() && node->LocalScale().x > 0.99f;
}
// Stricter than Shown: the node must also carry a Button that is interactable, so a button that is
// visible but disabled reads false.
bool Tappable(const eng::Ref<eng::Node>& n) {
    eng::Node* node = n.Get();
    auto* b = node ? node->GetComponent<eng::Button>() : nullptr;
    return Shown(n) && b && b->interactable;
}
}  // namespace

void RegisterResultChecks() {
    Win("open", [](WinPopup& w) { return ProbeValue(w.IsOpen()); });
    // The open check keeps a closed popup from reading as revealed, whatever state it still holds.
    Win("revealed", [](WinPopup& w) { return ProbeValue(w.IsOpen() && w.Revealed()); });
    Win("aside", [](WinPopup& w) { return ProbeValue(w.SteppedAside()); });
    Win("levelIsPass", [](WinPopup& w) { return ProbeValue(w.levelIsPass); });
    Win("getItShown", [](WinPopup& w) { return ProbeValue(w.IsOpen() && Shown(w.getItButton)); });
    Win("getItEnabled", [](WinPopup& w) { return ProbeValue(w.IsOpen() && Tappable(w.getItButton)); });
    Win("wonLevel", [](WinPopup& w) { return ProbeValue(double(w.WonLevel())); });
    // Reads the label's text, so a scenario compares with a string such as "+50", not a number; a
    // missing label gives an empty value.
    Win("reward", [](WinPopup& w) { return w.rewardText.Get() ? ProbeValue(w.rewardText->text) : ProbeValue{}; });
    eng::Probes::Register("GameController.TotalCoinEarned", [] {
        GameController* gc = GameController::Instance;
        return gc ? ProbeValue(double(gc->TotalCoinEarned())) : ProbeValue{};
    });
    // Not tied to the popup being open, unlike "noThanks" below.
    Revive("counting", [](RevivePopup& r) { return ProbeValue(r.Counting()); });
    Revive("ticks", [](RevivePopup& r) { return ProbeValue(double(r.Ticks())); });
    Revive("seconds", [](RevivePopup& r) {
        auto* t = r.secondsText.Get();
        return t ? ProbeValue(t->text) : ProbeValue{};
    });
    Revive("noThanks", [](RevivePopup& r) { return ProbeValue(r.IsOpen() && Tappable(r.btnNoThanks)); });
    Revive("fill", [](RevivePopup& r) {
        return r.imagefill.Get() ? ProbeValue(double(r.imagefill->fillAmount)) : ProbeValue{};
    });
    // The count belongs to the service facade, so it can be read with neither popup present.
    eng::Probes::Register("Interstitial.requests", [] {
        Bridge* b = Bridge::Instance();
        return b ? ProbeValue(double(b->interstitialRequests)) : ProbeValue{};
    });
}
