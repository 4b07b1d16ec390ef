/*
 * Turns each settings button into a change of stored state followed by its live effect, and keeps
 * nothing itself. The music and sound toggles read the stored flag, write its opposite and hand
 * that to the sound manager. Restoring purchases and opening the policy go through the bridge and
 * report on the game HUD.
 */
#include "game/menu/SettingSwitches.h"

#include "engine/core/Log.h"

#include "game/hud/GamePlay.h"
#include "game/meta/GameLanguage.h"
#include "game/meta/SectionSettings.h"
#include "game/meta/SoundManager.h"
#include "game/meta/Vibration.h"
#include "game/puzzle/GameController.h"
#include "game/services/Bridge.h"
#include "game/services/Product_ID.h"
#include "game/screens/UIController.h"

bool SettingSwitches::ToggleMusic() {
    const bool on = !SectionSettings::MusicEnable();
    SectionSettings::SetMusicEnable(on);
    // With no manager yet the stored flag is enough, because SoundManager::Start reads it to set
    // its volumes.
    if (auto* sm = SoundManager::Existing()) sm->OpenBGMusic(on);
    return on;
}

bool SettingSwitches::ToggleSound() {
    const bool on = !SectionSettings::SoundEnable();
    SectionSettings::SetSoundEnable(on);
    if (auto* sm = SoundManager::Existing()) sm->OpenSoundEffect(on);
    return on;
}

std::string SettingSwitches::NextLanguage() {
    // Next only looks the code up; the switch and the write happen in Set.
    const std::string code = GameLanguage::Next();
    GameLanguage::Set(code);
    eng::Log::Info("ui") << "language: " << code;
    return code;
}

bool SettingSwitches::ToggleVibrate() {
    // Vibration flips the setting itself, so only the result is passed on here.
    const bool on = Vibration::ToggleVibrateSetting();
    if (auto* gc = GameController::Instance) gc->OpenVibrate(on);
    return on;
}

namespace {
void Say(const char* key) {
    // Without a HUD the message is dropped.
    if (auto* hud = GamePlay::Instance) hud->ShowToast(eng::Tr(key), 2.5f);
}
}  // namespace

void SettingSwitches::RestorePurchases() {
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    bridge->RestorePurchase([] {
        Say("purchases_restored");
        // The callbacks capture nothing and look up each object when they run, so they do not rely
        // on pointers taken when the button was pressed.
        Bridge* b = Bridge::Instance();
        // A restored pack brings its arm skins back: the flags, the buttons and the
        // shop's arm cells follow the receipts.
        if (auto* ui = UIController::Instance) ui->UpdateUIRelatedIAP();
        // A restore without the no-ads purchase ends here, after the toast and the interface
        // update.
        if (!b || !b->IsPurchased(Product_ID::NO_ADS)) return;
        if (auto* gc = GameController::Instance) gc->OnRemoveAdsCallback();
        if (auto* ui = UIController::Instance) ui->RemoveAdsButtonState();
    }, [] { Say("restore_failed"); });
}

void SettingSwitches::OpenPrivacyPolicy() {
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    Say("opening_privacy_policy");
    bridge->PrivacyPolicy();
}
