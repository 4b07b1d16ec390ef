#pragma once
// Where the pack popups stand: which screen is under them and which other popups are
// open, and the fade-in they share.
namespace eng {
class CanvasGroup;
}

class PopupPlaces {
public:
    static bool MenuActive();
    static bool HudActive();
    static bool WinActive();
    // A popup of the title screen other than the coin shop is open (the medium
    // rectangle advert stays away while one is).
    static bool OtherMenuPopupActive();
    // Alpha to 1 over half a second, on real time.
    static void FadeIn(eng::CanvasGroup* group);
};
