#pragma once
// Builds level select in code: the header, the back and remove-ads buttons, and the
// recycling grid with its row template (three LevelCellViews) and footer template.
// Names: "LevelSelect", "LevelGrid", "BackButton", "LevelSelectRemoveAds"; each level
// cell is named "Level N" while it shows level N.
namespace eng {
class Scene;
}
class UIController;

class LevelSelectScreen {
public:
    static void Build(eng::Scene& scene, UIController& ui);
};
