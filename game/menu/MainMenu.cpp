/*
 * Opens and closes the title screen and answers its buttons. OnOpen wires the buttons on first
 * use, refreshes everything that depends on saved settings and purchases, then starts the music
 * and adverts; OnClose undoes the visible parts and resets the settings group. Most handlers only
 * forward to UIController or SettingSwitches. The fold-out group is guarded by two flags:
 * settingGroupShowing says which way it is going or has gone, and isPlaySettingAnim blocks taps
 * while it moves.
 */
#include "game/menu/MainMenu.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/SectionSettings.h"
#include "game/meta/SoundManager.h"
#include "game/meta/Vibration.h"
#include "game/objects/ScaleObject.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/PlayerView.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/services/Bridge.h"
#include "game/services/Product_ID.h"
#include "game/rewards/DailyPopup.h"
#include "game/rewards/LuckySpin.h"
#include "game/menu/SettingSwitches.h"
#include "game/widgets/CrossAdsEvent.h"
#include "game/screens/UIController.h"

GLOAM_DEFINE_COMPONENT(MainMenu)

void MainMenu::Reflect(eng::TypeBuilder<MainMenu>& t) {
    t.Field("listSettingButton", &MainMenu::listSettingButton)
        .Field("buttonMusic", &MainMenu::buttonMusic)
        .Field("buttonSound", &MainMenu::buttonSound)
        .Field("buttonVibrate", &MainMenu::buttonVibrate)
        .Field("buttonRestore", &MainMenu::buttonRestore)
        .Field("buttonZeph", &MainMenu::buttonZeph)
        .Field("removeAdsButton", &MainMenu::removeAdsButton)
        .Field("btnBonus", &MainMenu::btnBonus)
        .Field("btnLuckySpin", &MainMenu::btnLuckySpin)
        .Field("btnVambo", &MainMenu::btnVambo)
        .Field("musicImage", &MainMenu::musicImage)
        .Field("musicEnableSprite", &MainMenu::musicEnableSprite)
        .Field("musicDisableSprite", &MainMenu::musicDisableSprite)
        .Field("soundImage", &MainMenu::soundImage)
        .Field("soundEnableSprite", &MainMenu::soundEnableSprite)
        .Field("soundDisableSprite", &MainMenu::soundDisableSprite)
        .Field("vibrateImage", &MainMenu::vibrateImage)
        .Field("playerView", &MainMenu::playerView)
        .Field("crossAdsEvent", &MainMenu::crossAdsEvent);
}

namespace {
// Ties a button's click to a MainMenu method. A missing button is skipped, and the listener holds
// a Ref, so a click after the menu is destroyed does nothing.
template <class F> void Wire(eng::Ref<BaseButton>& b, MainMenu* menu, F fn) {
    BaseButton* button = b.Get();
    if (!button) return;
    eng::Ref<MainMenu> ref(menu);
    button->onClick.AddListener([ref, fn] {
        if (MainMenu* m = ref.Get()) (m->*fn)();
    });
}

UIController* Ui() { return UIController::Instance; }
}  // namespace

void MainMenu::EnsureWired() {
    // OnOpen runs on each return to the menu. Without this guard the listeners would pile up, and
    // one tap would toggle a setting twice, leaving it as it was.
    if (*wired_) return;
    *wired_ = true;
    Wire(buttonMusic, this, &MainMenu::OnMusicButtonClick);
    Wire(buttonSound, this, &MainMenu::OnSoundButtonClick);
    Wire(buttonVibrate, this, &MainMenu::OnVibrateButtonClick);
    Wire(buttonRestore, this, &MainMenu::OnRestoreButtonClick);
    Wire(buttonZeph, this, &MainMenu::OnPolicyButtonClick);
    Wire(removeAdsButton, this, &MainMenu::OnRemoveAds);
    // The spin button's own height is recorded before UpdateButtonBonusStatus can move it, because
    // that method needs it to put the button back.
    if (auto* spin = btnLuckySpin.Get())
        if (auto* r = spin->GetComponent<eng::RectTransform>()) *spinHomeY_ = r->anchoredPosition.y;
    // Scaled to zero, the settings buttons start folded, which matches settingGroupShowing being
    // false.
    for (auto& b : listSettingButton)
        if (auto* button = b.Get()) button->node()->SetLocalScale({0, 0, 1});
}

void MainMenu::OnOpen() {
    // Has to come before UpdateButtonBonusStatus below, which reads the height recorded here.
    EnsureWired();
    if (Bridge* bridge = Bridge::Instance()) bridge->SetIsMenuOrWinActive(true);
    // Puts time back to normal speed in case the previous screen left it slowed or stopped.
    eng::Time::SetTimeScale(1);
    node()->SetActive(true);
    if (auto* v = playerView.Get()) {
        v->node()->SetActive(true);
        v->ChangeBodyType();
    }
    UpdateState();
    if (auto* gc = GameController::Instance) gc->ChangeState(GameState::Normal);
    RemoveAdsButtonState(SectionSettings::RemoveAds());
    UpdateButtonBonusStatus();
    if (auto* sm = SoundManager::Existing()) sm->PlayBackgroundSound(sm->listMusicMainMenu, true);
    if (auto* daily = Ui() ? Ui()->dailyPopup.Get() : nullptr) daily->OnMenuOpened();
    if (Bridge* bridge = Bridge::Instance()) {
        bridge->ShowInterstitialAd(false);
        bridge->ShowMRecAd();
        bridge->ShowCollabsibleBannerAd();
    }
    if (auto* cross = crossAdsEvent.Get()) cross->ShowCrossAds();
}

void MainMenu::OnClose() {
    if (Bridge* bridge = Bridge::Instance()) {
        bridge->SetIsMenuOrWinActive(false);
        bridge->HideMRecAd();
    }
    if (auto* cross = crossAdsEvent.Get()) cross->HideCrossAds();
    // Closing can cut a fold short, so the flags are cleared here rather than left to the
    // animation's callback. A flag left true would make OnSetting ignore taps at the next opening.
    isPlaySettingAnim = false;
    settingGroupShowing = false;
    for (auto& b : listSettingButton)
        if (auto* button = b.Get()) {
            // Killed before the scale is set, since a tween still running on the node would write
            // over the zero.
            eng::TweenManager::KillTarget(button->node());
            button->node()->SetLocalScale({0, 0, 1});
        }
    // OnSetting hides this button while the group is open, and its delayed call to bring it back
    // may not have come yet.
    if (auto* v = btnVambo.Get()) v->node()->SetActive(true);
    if (auto* v = playerView.Get()) v->node()->SetActive(false);
    node()->SetActive(false);
}

void MainMenu::UpdateState() {
    if (auto* img = musicImage.Get()) img->SetSprite(SectionSettings::MusicEnable() ? musicEnableSprite.path : musicDisableSprite.path);
    if (auto* img = soundImage.Get()) img->SetSprite(SectionSettings::SoundEnable() ? soundEnableSprite.path : soundDisableSprite.path);
    // Vibration uses a single picture and shows its off state by dropping to 35% opacity, where
    // music and sound swap sprites.
    if (auto* img = vibrateImage.Get())
        img->color = SectionSettings::VibrateEnable() ? eng::Color::White() : eng::Color{1, 1, 1, 0.35f};
}

void MainMenu::RemoveAdsButtonState(bool removeAds) {
    if (auto* b = removeAdsButton.Get()) b->node()->SetActive(!removeAds);
}

void MainMenu::UpdateButtonBonusStatus() {
    const bool owned = SectionSettings::IsBonus();
    BaseButton* bonus = btnBonus.Get();
    if (bonus) bonus->node()->SetActive(!owned);
    BaseButton* spin = btnLuckySpin.Get();
    // The bonus button has already been shown or hidden by now; only the move below needs both
    // buttons.
    if (!spin || !bonus) return;
    // The lucky spin takes the bonus button's place when the pack is owned.
    auto* spinRect = spin->GetComponent<eng::RectTransform>();
    auto* bonusRect = bonus->GetComponent<eng::RectTransform>();
    if (!spinRect || !bonusRect) return;
    // Written in both cases, so the spin button also returns to its own height if the pack is no
    // longer owned.
    spinRect->anchoredPosition.y = owned ? bonusRect->anchoredPosition.y : *spinHomeY_;
}

void MainMenu::OnPlay() {
    PuzzleFx::PlaySound("sfx_btn_play");
    // The level and both mode flags are static and may still hold values from an earlier game, so
    // they are set before ShowGamePlay runs.
    GameController::IsPlaySpecialLevel = false;
    GameController::IsPlayAdsLevel = false;
    GameController::currentLevelID = SectionSettings::BiggestPlayLevel();
    if (auto* ui = Ui()) ui->ShowGamePlay();
    if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(true);
}

void MainMenu::OnSetting() {
    // Taps during a fold or unfold are dropped, which keeps two opposite animations from running
    // on the same buttons.
    if (isPlaySettingAnim) return;
    if (!settingGroupShowing) {
        PuzzleFx::PlaySound("sfx_btn_setting_show");
        UpdateState();
        Unfold();
        if (auto* v = btnVambo.Get()) v->node()->SetActive(false);
        return;
    }
    PuzzleFx::PlaySound("sfx_btn_setting_close");
    Fold();
    eng::Ref<MainMenu> self(this);
    // The beat button returns one second after folding starts, so the settings buttons have time
    // to shrink away first.
    eng::Tweens::DelayedCall(
        1.0f,
        [self] {
            MainMenu* m = self.Get();
            // Unfolded again meanwhile: the beat button stays hidden behind the group.
            if (!m || m->settingGroupShowing) return;
            if (auto* v = m->btnVambo.Get()) v->node()->SetActive(true);
        },
        true)
        .SetTarget(node());
}

void MainMenu::Unfold() { ScaleSettingGroup(true); }

void MainMenu::Fold() { ScaleSettingGroup(false); }

// Unfolding grows the buttons first to last, folding shrinks them last to first; the
// animation ends when the last one to move is done.
void MainMenu::ScaleSettingGroup(bool show) {
    isPlaySettingAnim = true;
    settingGroupShowing = show;
    eng::Ref<MainMenu> self(this);
    const size_t n = listSettingButton.size();
    // With no buttons there is no last one to clear the flag, and OnSetting would stay blocked.
    if (n == 0) isPlaySettingAnim = false;
    for (size_t i = 0; i < n; ++i) {
        BaseButton* b = listSettingButton[i].Get();
        ScaleObject* s = b ? b->GetComponent<ScaleObject>() : nullptr;
        std::function<void()> done;
        // Only the last button to move carries the callback: index n - 1 when unfolding, index 0
        // when folding.
        if (i == (show ? n - 1 : 0)) done = [self] {
                if (MainMenu* m = self.Get()) m->isPlaySettingAnim = false;
            };
        // With five buttons, unfolding waits 0, 0.2, 0.4, 0.6 and 0.8 seconds from first to last
        // and ends at 0.8 + 0.25 = 1.05. Folding waits 0.2 for the last button up to 1.0 for the
        // first, and ends at 1.25.
        const float delay = kStagger * static_cast<float>(show ? i : n - i);
        // A missing button or one without a ScaleObject is passed over, but if it was the one
        // carrying the callback, that runs at once so the flag still clears.
        if (s) s->DoScale(delay, kScaleSeconds, show ? 1 : 0, done);
        else if (done) done();
    }
}

void MainMenu::OnMusicButtonClick() {
    SettingSwitches::ToggleMusic();
    // The toggle changes the setting and UpdateState then redraws the icons from SectionSettings,
    // so the menu holds no copy that could drift.
    UpdateState();
}

void MainMenu::OnSoundButtonClick() {
    SettingSwitches::ToggleSound();
    UpdateState();
}

void MainMenu::OnVibrateButtonClick() {
    SettingSwitches::ToggleVibrate();
    UpdateState();
}

void MainMenu::OnRestoreButtonClick() { SettingSwitches::RestorePurchases(); }

void MainMenu::OnPolicyButtonClick() { SettingSwitches::OpenPrivacyPolicy(); }

void MainMenu::OnRemoveAds() {
    // The empty callback means nothing is updated from here; RemoveAdsButtonState has to be called
    // for the button to disappear.
    if (auto* ui = Ui()) ui->PurchaseRemoveAds({});
}

void MainMenu::OnClickShowBonus() {
    if (auto* ui = Ui()) ui->OpenBonus();
}

void MainMenu::OnClickShopBtn() {
    if (auto* ui = Ui()) ui->OpenShop();
}

void MainMenu::OnClickBtnRoom() {
    // The popup is opened from the fade's callback, which looks the controller up again instead of
    // keeping a pointer to it.
    if (auto* ui = Ui()) ui->StartFadeScreen([] {
            if (auto* u = Ui()) u->OpenRoomPopup(false);
        });
}

void MainMenu::OnClickLuckySpin() {
    // Does nothing when there is no controller or no lucky spin popup is set on it.
    if (auto* spin = Ui() ? Ui()->luckySpin.Get() : nullptr) spin->OnOpen();
}

void MainMenu::OnClickDailyBonus() {
    if (auto* daily = Ui() ? Ui()->dailyPopup.Get() : nullptr) daily->OnOpen();
}

void MainMenu::OnPlayVambo() {
    // The beat mode's list opens over the menu, behind the fade.
    if (auto* ui = Ui()) ui->StartFadeScreen([] {
            if (auto* u = Ui()) u->OpenBeatModeList();
        });
}
