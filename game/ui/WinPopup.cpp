/*
 * Opening tells the bridge a menu or win screen is active, refreshes the random offer, notes
 * whether this level was passed before and records the win. The two click handlers then do their
 * work under the screen fade, or at once when there is no UIController. They share leaving_, so
 * the first press of either button locks out both until OnOpen clears it. OnClose only clears the
 * bridge flag and hides the node.
 */
#include "game/ui/WinPopup.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/services/Bridge.h"
#include "game/ui/RateController.h"
#include "game/ui/UIController.h"
#include "game/ui/UnlockRandomItem.h"

GLOAM_DEFINE_COMPONENT(WinPopup)

void WinPopup::Reflect(eng::TypeBuilder<WinPopup>& t) {
    t.Field("nextButton", &WinPopup::nextButton).Field("_unlockRandomItem", &WinPopup::_unlockRandomItem);
}

void WinPopup::OnOpen() {
    if (Bridge* bridge = Bridge::Instance()) bridge->SetIsMenuOrWinActive(true);
    node()->SetActive(true);
    leaving_ = false;
    if (auto* offer = _unlockRandomItem.Get()) offer->TryGetRandomItem();
    // True on the last level only: with a total of 50, level 50 sets it and 49 does not.
    // OnClickNextLevel then calls ShowLevel instead of NextLevel.
    checkoutSelect = GameController::currentLevelID == SectionSettings::TotalLevel();
    auto* gc = GameController::Instance;
    const auto& passed = GameController::listLevelPass;
    // Has to be read before AddLevelPass records this win, or a first win would count as a repeat
    // in the OnLevelWon call.
    levelIsPass = std::find(passed.begin(), passed.end(), GameController::currentLevelID) != passed.end();
    if (gc) gc->AddLevelPass(GameController::IsPlayAdsLevel ? GameController::currentAdsLevelId
                                                             : GameController::currentLevelID);
    RateController::OnLevelWon(GameController::PlayedLevelNumber(), !levelIsPass);
    if (auto* b = nextButton.Get()) {
        // Starts at zero size, waits half a second and grows for a quarter, so the button is full
        // size 0.75 seconds after opening.
        b->SetLocalScale({0, 0, 1});
        eng::Tweens::Scale(b, eng::Vec3{1, 1, 1}, 0.25f).SetEase(eng::Ease::OutBack).SetDelay(0.5f);
    }
}

void WinPopup::OnClose() {
    if (Bridge* bridge = Bridge::Instance()) bridge->SetIsMenuOrWinActive(false);
    node()->SetActive(false);
}

void WinPopup::OnClickNextLevel() {
    // One press leads on; a second one while the fade runs would skip a level.
    if (leaving_ || !node()->ActiveInHierarchy()) return;
    leaving_ = true;
    eng::Ref<WinPopup> self(this);
    auto under = [self] {
        WinPopup* w = self.Get();
        // The fade may outlive the popup; then neither the level change nor the advert happens.
        if (!w) return;
        if (w->checkoutSelect) {
            if (auto* ui = UIController::Instance) ui->ShowLevel();
            w->OnClose();
            if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(false);
            return;
        }
        w->NextLevel();
        if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(false);
    };
    if (auto* ui = UIController::Instance) ui->StartFadeScreen(under);
    else under();
}

void WinPopup::OnClickReplayLevel() {
    if (leaving_) return;
    leaving_ = true;
    eng::Ref<WinPopup> self(this);
    auto under = [self] {
        // The replay does not depend on the popup still existing; only the closing does.
        if (auto* gc = GameController::Instance) gc->OnReplay();
        if (auto* w = self.Get()) w->OnClose();
    };
    if (auto* ui = UIController::Instance) ui->StartFadeScreen(under);
    else under();
    // Asked for right after the fade is started, not inside its callback as the next-level path
    // does.
    if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(false);
}

void WinPopup::NextLevel() {
    auto* gc = GameController::Instance;
    if (gc) {
        if (GameController::IsPlaySpecialLevel || GameController::IsPlayAdsLevel) {
            // A special or ads level has no successor of its own: both flags are dropped first,
            // then play returns to BiggestPlayLevel.
            GameController::IsPlaySpecialLevel = false;
            GameController::IsPlayAdsLevel = false;
            gc->ChangeLevel(SectionSettings::BiggestPlayLevel());
            gc->OnReplay();
        } else {
            gc->OnNextLevel();
        }
    }
    OnClose();
}
