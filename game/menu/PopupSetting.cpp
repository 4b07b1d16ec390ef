/*
 * Folds the group of setting buttons in and out and keeps the switches' pictures in step with
 * SectionSettings. The gear leads to Show or OnExit, and both go through Play, which starts the
 * button animations and blocks further requests until a delayed call clears isPlaySettingAnim.
 * Click handlers are added once by EnsureWired, whichever of Start and Show comes first.
 */
#include "game/menu/PopupSetting.h"

#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/widgets/BaseButton.h"
#include "game/menu/SettingSwitches.h"
#include "game/widgets/TweenAnimation.h"

GLOAM_DEFINE_COMPONENT(PopupSetting)

void PopupSetting::Reflect(eng::TypeBuilder<PopupSetting>& t) {
    t.Field("listSettingButton", &PopupSetting::listSettingButton)
        .Field("buttonMusic", &PopupSetting::buttonMusic)
        .Field("buttonSound", &PopupSetting::buttonSound)
        .Field("buttonVibrate", &PopupSetting::buttonVibrate)
        .Field("buttonRestore", &PopupSetting::buttonRestore)
        .Field("buttonZeph", &PopupSetting::buttonZeph)
        .Field("buttonLanguage", &PopupSetting::buttonLanguage)
        .Field("musicImage", &PopupSetting::musicImage)
        .Field("musicEnableSprite", &PopupSetting::musicEnableSprite)
        .Field("musicDisableSprite", &PopupSetting::musicDisableSprite)
        .Field("soundImage", &PopupSetting::soundImage)
        .Field("soundEnableSprite", &PopupSetting::soundEnableSprite)
        .Field("soundDisableSprite", &PopupSetting::soundDisableSprite)
        .Field("vibrateImage", &PopupSetting::vibrateImage)
        .Field("vibrateEnableSprite", &PopupSetting::vibrateEnableSprite)
        .Field("vibrateDisableSprite", &PopupSetting::vibrateDisableSprite);
}

namespace {
// An unset button is skipped. The listener holds a Ref instead of the raw pointer, so a click
// after the panel is gone does nothing.
template <class F> void Wire(eng::Ref<BaseButton>& b, PopupSetting* panel, F fn) {
    BaseButton* button = b.Get();
    if (!button) return;
    eng::Ref<PopupSetting> ref(panel);
    button->onClick.AddListener([ref, fn] {
        if (PopupSetting* p = ref.Get()) (p->*fn)();
    });
}
}  // namespace

void PopupSetting::EnsureWired() {
    // Without this flag Start and Show would each add listeners, and one tap would toggle a switch
    // twice, back to where it was. A button still unset on the first call is not picked up later.
    if (*wired_) return;
    *wired_ = true;
    Wire(buttonMusic, this, &PopupSetting::OnMusicButtonClick);
    Wire(buttonSound, this, &PopupSetting::OnSoundButtonClick);
    Wire(buttonVibrate, this, &PopupSetting::OnVibrateButtonClick);
    Wire(buttonRestore, this, &PopupSetting::OnRestoreButtonClick);
    Wire(buttonZeph, this, &PopupSetting::OnPolicyButtonClick);
    Wire(buttonLanguage, this, &PopupSetting::OnLanguageButtonClick);
}

void PopupSetting::Start() {
    EnsureWired();
    UpdateState();
}

// Leaving the screen folds the group at once, so it comes back folded.
void PopupSetting::OnDisable() {
    // Makes the delayed call of a running Play outdated: started with 5, it finds 6 or more and
    // leaves isPlaySettingAnim to whichever Play came after.
    ++*serial_;
    isPlaySettingAnim = false;
    settingGroupShowing = false;
    for (auto& b : listSettingButton)
        if (BaseButton* button = b.Get()) {
            // Stopped before the scale is set, or a tween still running on the button could
            // overwrite the folded state.
            eng::TweenManager::KillTarget(button->node());
            button->node()->SetLocalScale({0, 0, 1});
        }
}

void PopupSetting::Show() {
    if (isPlaySettingAnim) return;
    EnsureWired();
    // Settings may have changed while the group was folded, so the pictures are refreshed before
    // it unfolds.
    UpdateState();
    Play("Out", true);
}

void PopupSetting::OnExit() {
    if (isPlaySettingAnim) return;
    Play("In", false);
}

void PopupSetting::OnClickGear() {
    // Checked before the sound as well, so taps during the animation are silent.
    if (isPlaySettingAnim) return;
    if (settingGroupShowing) {
        PuzzleFx::PlaySound("sfx_btn_setting_close");
        OnExit();
    } else {
        PuzzleFx::PlaySound("sfx_btn_setting_show");
        Show();
    }
}

void PopupSetting::Play(const char* animation, bool showing) {
    isPlaySettingAnim = true;
    // Set as the animation starts, so it tells where the group is heading, not whether it has
    // arrived.
    settingGroupShowing = showing;
    for (auto& b : listSettingButton)
        if (BaseButton* button = b.Get()) TweenAnimation::Restart(button->node(), animation);
    const int serial = ++*serial_;
    eng::Ref<PopupSetting> self(this);
    eng::Tweens::DelayedCall(kAnimSeconds, [self, serial] {
        PopupSetting* p = self.Get();
        if (p && *p->serial_ == serial) p->isPlaySettingAnim = false;
    }, true).SetTarget(node());
}

void PopupSetting::UpdateState() {
    auto show = [](eng::Ref<eng::Image>& img, bool on, const eng::SpritePath& yes, const eng::SpritePath& no) {
        eng::Image* i = img.Get();
        if (!i) return;
        const std::string& path = on ? yes.path : no.path;
        // With no off picture, switching off keeps the current sprite and the tint drops to an
        // alpha of 0.35; switching on brings back white.
        if (!path.empty()) i->SetSprite(path);
        // A switch without its own off picture dims instead.
        if (no.path.empty() || no.path == yes.path) i->color = on ? eng::Color::White() : eng::Color{1, 1, 1, 0.35f};
    };
    show(musicImage, SectionSettings::MusicEnable(), musicEnableSprite, musicDisableSprite);
    show(soundImage, SectionSettings::SoundEnable(), soundEnableSprite, soundDisableSprite);
    show(vibrateImage, SectionSettings::VibrateEnable(), vibrateEnableSprite, vibrateDisableSprite);
}

void PopupSetting::OnMusicButtonClick() {
    SettingSwitches::ToggleMusic();
    // UpdateState reads the settings anew, so it has to follow the toggle.
    UpdateState();
}

void PopupSetting::OnSoundButtonClick() {
    SettingSwitches::ToggleSound();
    UpdateState();
}

void PopupSetting::OnVibrateButtonClick() {
    SettingSwitches::ToggleVibrate();
    UpdateState();
}

void PopupSetting::OnRestoreButtonClick() { SettingSwitches::RestorePurchases(); }

void PopupSetting::OnPolicyButtonClick() { SettingSwitches::OpenPrivacyPolicy(); }

void PopupSetting::OnLanguageButtonClick() { SettingSwitches::NextLanguage(); }
