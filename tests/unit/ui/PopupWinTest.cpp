// The older win popup: its buttons come in one after the other and the rewarded offer
// is a hand or arm skin the player does not own, or nothing when every one is owned.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/widgets/BaseButton.h"
#include "game/results/PopupWin.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

using puzzletest::PlayScene;

namespace {
// Plain pointers into nodes that the scene holds, so a Built is good only while the scene keeps
// them. The buy button is a bare engine button, the other three are BaseButtons.
struct Built {
    PopupWin* popup;
    BaseButton *replay, *levels, *next;
    eng::Button* buy;
};
// Wires the popup's button fields by hand on a bare node tree. Every button hangs under the root,
// so switching the root off at the end hides them all and the first Show starts from a closed
// popup.
Built Build(eng::Scene& scene) {
    eng::Node* root = scene.CreateNode("PopupWin");
    Built b{};
    b.popup = root->AddComponent<PopupWin>();
    auto button = [&](const char* name) { return scene.CreateNode(name, root)->AddComponent<BaseButton>(); };
    b.replay = button("Replay");
    b.levels = button("Levels");
    b.next = button("Next");
    b.buy = scene.CreateNode("Buy", root)->AddComponent<eng::Button>();
    b.popup->btnReplay = b.replay;
    b.popup->btnLevels = b.levels;
    b.popup->btnNext = b.next;
    b.popup->btnBuyItem = b.buy;
    root->SetActive(false);
    return b;
}
}  // namespace

TEST_F(PlayScene, PopupWinRevealsItsButtonsInTurnAndOffersAnUnownedSkin) {
    Play(5);
    Built b = Build(scene);
    b.popup->Show(25);
    EXPECT_EQ(b.popup->coinReward, 25);
    // Read before any time passes: Show itself must have put the button at zero scale.
    EXPECT_EQ(b.next->node()->LocalScale().x, 0);
    ASSERT_GE(b.popup->currentItemType, 0) << "a fresh player owns almost nothing";
    // Type 0 makes ItemId a hand, any other type left here an arm skin; -1, no offer, has already
    // stopped the test.
    if (b.popup->currentItemType == 0) {
        auto v = GameController::GetListHandTypeInActive();
        EXPECT_NE(std::find(v.begin(), v.end(), static_cast<HandType>(b.popup->ItemId)), v.end());
    } else {
        auto v = GameController::GetListSkinTypeInActive();
        EXPECT_NE(std::find(v.begin(), v.end(), static_cast<SkinType>(b.popup->ItemId)), v.end());
    }
    // The waits add up: the checks fall 0.8, 1.4 and 1.7 seconds after Show.
    Seconds(0.5 + 0.3);
    EXPECT_NEAR(b.replay->node()->LocalScale().x, 1, 1e-3);
    EXPECT_LT(b.next->node()->LocalScale().x, 0.5f) << "next comes in after levels";
    Seconds(0.6);
    EXPECT_NEAR(b.next->node()->LocalScale().x, 1, 1e-3);
    Seconds(0.3);
    EXPECT_NEAR(b.buy->node()->LocalScale().x, 1, 1e-3) << "the offer comes in last";

    // Owning every skin leaves nothing to offer: the buy button goes.
    std::vector<HandType> hands;
    std::vector<SkinType> skins;
    // Ids 0 to 63 run well past the hands (0 to 15) and skins (0 to 11) in use, pack skins
    // included.
    for (int h = 0; h < 64; ++h) hands.push_back(static_cast<HandType>(h));
    for (int s = 0; s < 64; ++s) skins.push_back(static_cast<SkinType>(s));
    SectionSettings::SetListHandActive(hands);
    SectionSettings::SetListSkinActives(skins);
    // The same popup is shown again, so the first offer's type must give way to -1.
    b.popup->Show(0);
    EXPECT_EQ(b.popup->currentItemType, -1);
    EXPECT_FALSE(b.buy->node()->ActiveSelf());
}
