#pragma once
// Builds the screens around play in code: the loading bar, the title screen with its
// character, the level select screen, the offline notice and the coming-soon panel.
// Element names are stable so scenarios can tap them ("PlayButton", "SettingButton").
namespace eng {
class Scene;
}

class UIController;

class MenuScreens {
public:
    static void Build(eng::Scene& scene, UIController& ui);
};
