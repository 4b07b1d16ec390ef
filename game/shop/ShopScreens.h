#pragma once
// Builds the shop's screens in code: the appearance shop with its three tabs and the
// special level cards, the gift popup, the coin shop, the bonus and optimal-choice
// pack offers, and the HUD's random skin offer; and links them to the UIController.
// Element names are stable so scenarios can tap them ("HandCell3", "Coin4050Button").
namespace eng {
class Scene;
}
class UIController;

class ShopScreens {
public:
    static void Build(eng::Scene& scene, UIController& ui);
};
