/*
 * Tells the shop popups which screens are showing and gives them a common fade-in.
 */
#include "game/shop/PopupPlaces.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shop/BonusPopup.h"
#include "game/hud/GamePlay.h"
#include "game/menu/MainMenu.h"
#include "game/shop/ShopPopup.h"
#include "game/screens/UIController.h"
#include "game/results/WinPopup.h"

namespace {
// Takes a pointer to one of UIController's reference fields, so one test serves every screen. A
// missing controller or an unset reference counts as not active.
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

void PopupPlaces::FadeIn(eng::CanvasGroup* group) {
    if (!group) return;
    eng::Ref<eng::CanvasGroup> ref(group);
    // Starts at the present alpha, so a group already at 1 shows no fade. It uses unscaled time
    // and so also runs while the game clock stands.
    eng::Tweens::Value(group->alpha, 1, 0.5f, [ref](float a) {
        if (auto* g = ref.Get()) g->alpha = a;
    }).SetUpdate(true);
}
