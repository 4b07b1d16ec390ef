/*
 * Passes what happens in the puzzle on to the screens, so that the play code needs to know just
 * the PlayEvents interface. Level texts, notices and the hint offer go to GamePlay, while changes
 * of screen, fades, the win popup, revives and gifts go through UIController. Both are looked up
 * by Instance on each call, so nothing is held between calls and a scene without screens is
 * allowed. The methods that return bool tell the caller whether there was a screen to take the
 * request.
 */
#include "game/screens/ScreenPlayEvents.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/GamePlay.h"
#include "game/results/WinPopup.h"
#include "game/screens/UIController.h"
#include "game/shop/UnlockRandomItem.h"

// Built on the first call and shared from then on. The object has no fields of its own, so nothing
// has to be reset between scenes.
ScreenPlayEvents& ScreenPlayEvents::Shared() {
    static ScreenPlayEvents events;
    return events;
}

void ScreenPlayEvents::LevelLoading() {
    if (auto* hud = GamePlay::Instance)
        if (auto* offer = hud->_unlockRandomItem.Get()) offer->TryGetRandomItem();
}

void ScreenPlayEvents::PlayerTouched() {
    if (auto* hud = GamePlay::Instance)
        if (auto* offer = hud->_unlockRandomItem.Get()) offer->Hide();
}

void ScreenPlayEvents::ShowLevelNumber(const eng::Words& text) {
    if (auto* hud = GamePlay::Instance) hud->SetLevelText(text);
}

void ScreenPlayEvents::ShowLevelTitle(const eng::Words& text, bool fresh) {
    if (auto* hud = GamePlay::Instance) {
        hud->SetTitleText(text);
        // A fresh title also clears the HUD's isbroken flag; a title that is merely shown again
        // leaves it as it was.
        if (fresh) hud->isbroken = false;
    }
}

void ScreenPlayEvents::ShowHud() {
    if (auto* hud = GamePlay::Instance) {
        hud->ShowGamePlay();
        hud->RefreshButtons();
    }
}

void ScreenPlayEvents::HideHud() {
    if (auto* hud = GamePlay::Instance) hud->HideUiGamePlay();
}

void ScreenPlayEvents::ShowNotice(const eng::Words& text, float seconds) {
    if (auto* hud = GamePlay::Instance) hud->ShowToast(text, seconds);
}

// Gives the screen bounds of both HUD bars, or false. The two rectangles are written together at
// the end, so after a false answer they still hold what the caller put in.
bool ScreenPlayEvents::HudBars(eng::Rect& top, eng::Rect& bottom) const {
    GamePlay* hud = GamePlay::Instance;
    if (!hud || hud->isHiddenUIGamePlay || !hud->node()->ActiveInHierarchy()) return false;
    eng::Node* topBar = hud->top.Get();
    eng::Node* bottomBar = hud->bottom.Get();
    // One bar isn't enough: if either is missing or inactive anywhere up its parents, the answer
    // is false.
    if (!topBar || !bottomBar || !topBar->ActiveInHierarchy() || !bottomBar->ActiveInHierarchy()) return false;
    auto* topRect = topBar->GetComponent<eng::RectTransform>();
    auto* bottomRect = bottomBar->GetComponent<eng::RectTransform>();
    if (!topRect || !bottomRect) return false;
    top = topRect->ScreenBounds();
    bottom = bottomRect->ScreenBounds();
    return true;
}

// True means that the controller switched to the play screen, which also loads the level. On false
// nothing was loaded, and that is left to the caller.
bool ScreenPlayEvents::EnterPlay() {
    UIController* ui = UIController::Instance;
    if (!ui) return false;
    ui->ShowGamePlay();
    return true;
}

bool ScreenPlayEvents::OnPlayScreen() const {
    UIController* ui = UIController::Instance;
    return ui && ui->uiState == UIState::GamePlay;
}

bool ScreenPlayEvents::OnTitleScreen() const {
    UIController* ui = UIController::Instance;
    return ui && ui->uiState == UIState::Main;
}

// On false the step is neither run nor kept, so the caller has to do it itself. On true it runs
// later, once the cover is up.
bool ScreenPlayEvents::FadeAround(std::function<void()> between) {
    UIController* ui = UIController::Instance;
    if (!ui) return false;
    ui->StartFadeScreen(std::move(between));
    return true;
}

void ScreenPlayEvents::OpenWin() {
    if (auto* ui = UIController::Instance)
        if (auto* w = ui->winPopup.Get()) w->OnOpen();
}

// The answer may come during this call: with no revive popup the controller declines at once. On
// false there was no controller and the answer is not called at all.
bool ScreenPlayEvents::AskRevive(std::function<void(bool)> answer) {
    UIController* ui = UIController::Instance;
    if (!ui) return false;
    ui->OpenRevive(std::move(answer));
    return true;
}

void ScreenPlayEvents::OfferGift() {
    if (auto* ui = UIController::Instance) ui->ShowGif();
}
