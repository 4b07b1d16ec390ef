/*
 * Passes buzz requests on to the platform and flips the stored vibration setting.
 */
#include "game/meta/Vibration.h"

#include "engine/platform/Platform.h"
#include "game/meta/SectionSettings.h"

void Vibration::Init() { initialized_ = true; }

void Vibration::Vibrate() { eng::Platform::Vibrate(); }

void Vibration::VibratePop() {
    if (!initialized_) Init();
    eng::Platform::VibratePop();
}

bool Vibration::ToggleVibrateSetting() {
    bool on = !SectionSettings::VibrateEnable();
    SectionSettings::SetVibrateEnable(on);
    // Comes after the store, and only for switching on, so switching off stays silent.
    if (on) Vibrate();
    return on;
}
