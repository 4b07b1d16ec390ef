/*
 * Answers which screens are showing by looking them up through UIController on each call, so a
 * missing controller or screen reads as not showing.
 */
#include "game/ui/PopupPlaces.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/BonusPopup.h"
#include "game/ui/GamePlay.h"
#include "game/ui/MainMenu.h"
#include "game/ui/ShopPopup.h"
#include "game/ui/UIController.h"
#include "game/ui/WinPopup.h"

namespace {
// The hierarchy check also covers parents: a screen switched on under a parent that is off counts
// as not showing.
template <class T> bool Active(eng::Ref<T> UIController::*field) {
    auto* ui = UIController::Instance;
    T* c = ui ? (ui->*field).Get() : nullptr;
    return c && c->node()->ActiveInHierarchy();
}
}  // namespace

bool PopupPlaces::MenuActive() { return Active(&UIController::mainMenu); }
bool PopupPlaces::HudActive() { return Active(&UIController::gamePlay); }
bool PopupPlaces::WinActive() { return Active(&UIController::winPopup); }
bool PopupPlaces::OtherMenuPopupActive() {
    return Active(&UIController::bonusPopup) || Active(&UIController::shopPopup);
}

// The tween starts from the group's present alpha, so a caller that wants a full fade sets it to 0
// first.
void PopupPlaces::FadeIn(eng::CanvasGroup* group) {
    if (!group) return;
    eng::Ref<eng::CanvasGroup> ref(group);
    eng::Tweens::Value(group->alpha, 1, 0.5f, [ref](float a) {
        if (auto* g = ref.Get()) g->alpha = a;
    }).SetUpdate(true);
}
