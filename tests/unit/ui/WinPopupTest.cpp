// The win popup's rules that no scenario reaches cheaply: the beat-mode button's next
// level, and the get-it button taken once at the tap.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/menu/ComingSoonPopup.h"
#include "game/screens/UIController.h"
#include "game/results/WinPopup.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

using puzzletest::PlayScene;

namespace {
// Looks the popup up on every call and dereferences without a check, so the controller and its
// popup must already exist.
WinPopup& Win() { return *UIController::Instance->winPopup.Get(); }
}  // namespace

TEST_F(PlayScene, TheBeatButtonFollowsTheNextLevelRuleAfterAnAdvertLevel) {
    struct Case { bool adsLevel; int current; int expectLow, expectHigh; };
    // Both bounds are inclusive: level 7 must lead to exactly 8, the same level played as an
    // advert level must stay at 7, and 120 may land anywhere from 30 to 39.
    const Case cases[] = {{false, 7, 8, 8}, {true, 7, 7, 7}, {false, 120, 30, 39}};
    for (const Case& c : cases) {
        // The floor of 9 applies to the level 7 cases; for 120 the biggest level is 120 itself.
        SectionSettings::SetBiggestPlayLevel(std::max(c.current, 9));
        // Starting each case from zero lets the coin check below catch a second payment as well as
        // a missing one.
        SectionSettings::SetCoin(0);
        Play(c.current);
        GameController::currentLevelID = c.current;
        GameController::IsPlayAdsLevel = c.adsLevel;
        GameController::currentAdsLevelId = 60;
        Win().OnOpen();
        Seconds(1.5);
        Win().OnPlayVambo();
        // No frame runs between the two taps, so the second arrives before any timed closing can
        // progress.
        Win().OnPlayVambo();  // a second tap leads nowhere else
        Seconds(0.5);
        EXPECT_GE(GameController::currentLevelID, c.expectLow) << c.current << (c.adsLevel ? " (advert level)" : "");
        EXPECT_LE(GameController::currentLevelID, c.expectHigh) << c.current;
        EXPECT_FALSE(GameController::IsPlayAdsLevel);
        EXPECT_EQ(SectionSettings::Coin(), WinPopup::kBeatModeCoins) << "paid once";
        EXPECT_FALSE(Win().IsOpen());
        // The cases share one scene, so a popup left open here would carry over into the next.
        if (auto* p = UIController::Instance->comingSoonPopup.Get()) p->OnClickClose();
        Seconds(0.3);
    }
}

TEST_F(PlayScene, TheGetItButtonIsTakenAtTheTap) {
    SectionSettings::SetBiggestPlayLevel(9);
    Play(9);
    GameController::currentLevelID = 9;
    Win().OnOpen();
    Seconds(1.5);
    ASSERT_FALSE(Win().levelIsPass);
    auto* button = Win().getItButton->GetComponent<eng::Button>();
    ASSERT_TRUE(button->interactable);
    Win().OnClickGetIt();
    EXPECT_FALSE(button->interactable) << "disabled at the tap";
    // Called in the same frame as the get-it tap; the popup is still open right after and must be
    // closed half a second later.
    Win().OnClickNextLevel();
    EXPECT_TRUE(Win().IsOpen()) << "next still works while the advert has not paid";
    Seconds(0.5);
    EXPECT_FALSE(Win().IsOpen());
}
