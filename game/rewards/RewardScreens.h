#pragma once
// Builds the reward screens in code: the daily reward calendar, the lucky wheel, the
// rating request (with the controller that decides when it shows) and the settings
// panel of level select, and links them to the UIController. Element names are stable so
// scenarios can tap them ("DailyPopup/Panel/ClaimButton", "LuckySpin/SpinButton").
namespace eng {
class Scene;
}

class UIController;

class RewardScreens {
public:
    // After MenuScreens: it adds a mark to the menu's daily button and the settings
    // gear to level select.
    static void Build(eng::Scene& scene, UIController& ui);
};
