/*
 * Flips the vibration setting back and forth and compares the platform's buzz count with its value
 * at the start, as other tests may already have raised it.
 */
#include "game/meta/Vibration.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "game/meta/SectionSettings.h"
#include "tests/unit/meta/MetaTestSupport.h"

TEST(Vibration, ToggleBuzzesOnlyWhenSwitchingOn) {
    metatest::StoreScope store("vibration");
    int before = eng::Platform::VibrationCount();
    EXPECT_FALSE(Vibration::ToggleVibrateSetting());  // fresh install: on, so this turns it off
    EXPECT_FALSE(SectionSettings::VibrateEnable());
    EXPECT_EQ(eng::Platform::VibrationCount(), before);
    EXPECT_TRUE(Vibration::ToggleVibrateSetting());
    EXPECT_TRUE(SectionSettings::VibrateEnable());
    EXPECT_EQ(eng::Platform::VibrationCount(), before + 1);

    // The beat mode's pop ignores the setting.
    Vibration::ToggleVibrateSetting();
    // The toggle just above switched off silently, so the second buzz counted below can only come
    // from this call.
    Vibration::VibratePop();
    EXPECT_TRUE(Vibration::IsInitialized());
    EXPECT_EQ(eng::Platform::VibrationCount(), before + 2);
}
