#pragma once
// What the settings buttons do, wherever they sit (the title screen's group, the
// settings panel of level select): flip a stored switch and make it heard at once, restore
// purchases, open the privacy policy, switch the language.
#include <string>

class SettingSwitches {
public:
    // Each returns the new value of the switch.
    static bool ToggleMusic();    // music fades in or out over 1 second
    static bool ToggleSound();    // the effects channel goes quiet or comes back
    static bool ToggleVibrate();  // a buzz when it is turned on
    // The game speaks the next language it has (kept as the player's choice); every
    // label that shows a string-table key reads it at once. Returns its code.
    static std::string NextLanguage();
    // A successful restore that finds the no-ads purchase switches adverts off.
    static void RestorePurchases();
    static void OpenPrivacyPolicy();
};
