/*
 * Switches between the main menu and play, covers changes with a screen fade, and passes stock
 * changes on to the HUD. Each switch updates the linked screens and then records the new uiState.
 * Linked parts are checked before use, so a scene may leave some of them out.
 */
#include "game/ui/UIController.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/ui/GamePlay.h"
#include "game/ui/RevivePopup.h"
#include "game/ui/WinPopup.h"

GLOAM_DEFINE_COMPONENT(UIController)

void UIController::Reflect(eng::TypeBuilder<UIController>& t) {
    t.Field("gamePlay", &UIController::gamePlay)
        .Field("winPopup", &UIController::winPopup)
        .Field("revivePopup", &UIController::revivePopup)
        .Field("_fadeScreen", &UIController::_fadeScreen)
        .Field("mainMenu", &UIController::mainMenu);
}

void UIController::Awake() {
    Instance = this;
    uiState = UIState::Main;
}

void UIController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The level is cleared before the HUD and win popup close and the menu appears.
void UIController::ShowMain() {
    if (auto* gc = GameController::Instance) gc->ClearLevel();
    if (auto* hud = gamePlay.Get()) hud->OnClose();
    if (auto* w = winPopup.Get()) w->OnClose();
    if (auto* m = mainMenu.Get()) m->SetActive(true);
    uiState = UIState::Main;
}

void UIController::ShowLevel() {
    // Level select arrives with its own screen; until then the main menu stands in.
    ShowMain();
    // Must follow ShowMain, which sets the state to Main.
    uiState = UIState::SelectLevel;
}

void UIController::ShowGamePlay() {
    if (auto* m = mainMenu.Get()) m->SetActive(false);
    if (auto* hud = gamePlay.Get()) hud->OnOpen();
    uiState = UIState::GamePlay;
    // Loading comes last, when the HUD is already open and the state says GamePlay.
    if (auto* gc = GameController::Instance) gc->LoadLevel();
}

void UIController::StartFadeScreen(std::function<void()> callback) {
    // A count rather than a flag, so with two overlapping fades IsFading stays true until both
    // have reached their callback.
    ++fading_;
    eng::Ref<UIController> self(this);
    eng::CanvasGroup* cover = _fadeScreen.Get();
    // Runs when the cover is opaque, or after the delay if there is none. It starts the 0.1 s
    // uncovering, lowers the count, then calls back; if the controller is gone, the callback is
    // dropped.
    auto finish = [self, callback] {
        UIController* ui = self.Get();
        if (!ui) return;
        eng::CanvasGroup* c = ui->_fadeScreen.Get();
        if (c) {
            eng::Ref<eng::CanvasGroup> cref(c);
            eng::Tweens::Value(1, 0, 0.1f, [cref](float a) {
                if (auto* g = cref.Get()) g->alpha = a;
            })
                .SetEase(eng::Ease::Flash)
                .SetUpdate(true)
                .OnComplete([cref] {
                    // The cover's node is switched off only after it is fully transparent.
                    if (auto* g = cref.Get()) g->node()->SetActive(false);
                });
        }
        --ui->fading_;
        if (callback) callback();
    };
    if (!cover) {
        // No cover in this scene (tests, tools): the callback still runs, a moment later.
        eng::Tweens::DelayedCall(0.15f, finish, true);
        return;
    }
    cover->node()->SetActive(true);
    eng::Ref<eng::CanvasGroup> cref(cover);
    // Starts from the present alpha, so a cover that is already half visible doesn't jump back to
    // clear.
    eng::Tweens::Value(cover->alpha, 1, 0.15f, [cref](float a) {
        if (auto* g = cref.Get()) g->alpha = a;
    })
        .SetEase(eng::Ease::Flash)
        .SetUpdate(true)
        .OnComplete(finish);
}

void UIController::OpenRevive(std::function<void(bool)> callback) {
    if (auto* r = revivePopup.Get()) {
        r->OnOpen(std::move(callback));
        return;
    }
    // Without the popup there is nobody to accept: the offer is declined.
    if (callback) callback(false);
}

void UIController::ShowGif() { eng::Log::Info("ui") << "gift popup asked for (not in this build yet)"; }

void UIController::OpenShop() { eng::Log::Info("ui") << "shop asked for (not in this build yet)"; }

// The delta is added without a clamp; OnClickHint checks that the stock is above zero before
// passing -1.
void UIController::OnHintChanged(int delta) {
    SectionSettings::SetHint(SectionSettings::Hint() + delta);
    if (auto* hud = gamePlay.Get()) hud->UpdateUIButtonHint();
}

void UIController::OnPowerUpChanged(int delta) {
    SectionSettings::SetPowerUp(SectionSettings::PowerUp() + delta);
    // Redrawn after the new value is stored, because the HUD reads its number from
    // SectionSettings.
    if (auto* hud = gamePlay.Get()) hud->UpdateUIButtonPowerUp();
}
