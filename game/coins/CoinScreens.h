#pragma once
// Builds the coin counter (balance, coin icon, plus button into the coin shop) and the
// layer the flying coins cross, on one canvas above the popups, and hands both to the
// UIController. Names: "CoinContainer", "CoinText", "CoinIcon", "CoinPlusButton",
// "FlyView"; each flying icon is a "CoinFly".
namespace eng {
class Scene;
}
class UIController;

class CoinScreens {
public:
    // Above the popups (20) and under the fade cover (30).
    static constexpr int kSortingOrder = 26;
    static void Build(eng::Scene& scene, UIController& ui);
};
