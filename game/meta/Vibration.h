#pragma once
// The two kinds of buzz the game uses. The settings toggles vibrate once when the
// player switches vibration on; the beat mode pops briefly on its item taps without
// asking the setting.
class Vibration {
public:
    // The beat mode's start-up calls this before its first pop.
    static void Init();
    static bool IsInitialized() { return initialized_; }
    static void Vibrate();
    static void VibratePop();
    // The settings toggles: flips VibrateEnable, buzzes when it is now on, and returns
    // the new value for the game controller's OpenVibrate.
    static bool ToggleVibrateSetting();

private:
    static inline bool initialized_ = false;
};
