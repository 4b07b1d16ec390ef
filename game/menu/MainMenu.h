#pragma once
// The title screen: play, the fold-out settings group (music, sound, vibration,
// restore, privacy policy), shop, room, bonus pack, lucky spin, daily reward,
// remove-ads and the beat mode, with the character hanging in the middle.
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "game/widgets/BaseButton.h"

class PlayerView;
class CrossAdsEvent;

class MainMenu : public eng::Component {
    GLOAM_COMPONENT(MainMenu)
public:
    static constexpr float kScaleSeconds = 0.25f;
    static constexpr float kStagger = 0.2f;

    std::vector<eng::Ref<BaseButton>> listSettingButton;
    eng::Ref<BaseButton> buttonMusic, buttonSound, buttonVibrate, buttonRestore, buttonZeph;
    eng::Ref<BaseButton> removeAdsButton, btnBonus, btnLuckySpin, btnVambo;
    eng::Ref<eng::Image> musicImage;
    eng::SpritePath musicEnableSprite, musicDisableSprite;
    eng::Ref<eng::Image> soundImage;
    eng::SpritePath soundEnableSprite, soundDisableSprite;
    eng::Ref<eng::Image> vibrateImage;
    eng::SpritePath vibrateEnableSprite, vibrateDisableSprite;
    eng::Ref<PlayerView> playerView;
    // The cross-promotion frame above the play button.
    eng::Ref<CrossAdsEvent> crossAdsEvent;
    bool isPlaySettingAnim = false;
    bool settingGroupShowing = false;

    static void Reflect(eng::TypeBuilder<MainMenu>& t);


    void OnOpen();
    void OnClose();
    void UpdateState();
    void RemoveAdsButtonState(bool removeAds);
    void UpdateButtonBonusStatus();

    void OnPlay();
    void OnSetting();
    void OnMusicButtonClick();
    void OnSoundButtonClick();
    void OnVibrateButtonClick();
    void OnRestoreButtonClick();
    void OnPolicyButtonClick();
    void OnRemoveAds();
    void OnClickShowBonus();
    void OnClickShopBtn();
    void OnClickBtnRoom();
    void OnClickLuckySpin();
    void OnClickDailyBonus();
    void OnPlayVambo();
    void ResetZoomSetting() { isPlaySettingAnim = false; }

private:
    void EnsureWired();
    void Unfold();
    void Fold();
    void ScaleSettingGroup(bool show);
    eng::RuntimeOnly<bool> wired_;
    eng::RuntimeOnly<float> spinHomeY_;
};
