#pragma once
// The settings panel of level select: a gear that folds out music, sound, vibration,
// restore purchases, the privacy policy and the language (its name in itself), each button flying out on its "Out"
// animation and back on its "In" one. A fold or unfold takes half a second, during
// which the gear does nothing.
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

class BaseButton;

class PopupSetting : public eng::Component {
    GLOAM_COMPONENT(PopupSetting)
public:
    static constexpr float kAnimSeconds = 0.5f;

    std::vector<eng::Ref<BaseButton>> listSettingButton;
    eng::Ref<BaseButton> buttonMusic, buttonSound, buttonVibrate, buttonRestore, buttonZeph, buttonLanguage;
    eng::Ref<eng::Image> musicImage;
    eng::SpritePath musicEnableSprite, musicDisableSprite;
    eng::Ref<eng::Image> soundImage;
    eng::SpritePath soundEnableSprite, soundDisableSprite;
    eng::Ref<eng::Image> vibrateImage;
    eng::SpritePath vibrateEnableSprite, vibrateDisableSprite;
    bool isPlaySettingAnim = false;
    bool settingGroupShowing = false;

    static void Reflect(eng::TypeBuilder<PopupSetting>& t);

    void Start() override;
    void OnDisable() override;

    void Show();
    void OnExit();
    // The gear: unfolds when folded, folds when unfolded.
    void OnClickGear();
    void UpdateState();
    void ResetZoomSetting() { isPlaySettingAnim = false; }
    void OnMusicButtonClick();
    void OnSoundButtonClick();
    void OnVibrateButtonClick();
    void OnRestoreButtonClick();
    void OnPolicyButtonClick();
    void OnLanguageButtonClick();

private:
    void EnsureWired();
    void Play(const char* animation, bool showing);
    eng::RuntimeOnly<bool> wired_;
    eng::RuntimeOnly<int> serial_;
};
