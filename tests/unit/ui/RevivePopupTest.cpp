// The revive offer's exits: whatever is tapped when, its callback runs once and the
// game is not left frozen.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/results/RevivePopup.h"
#include "game/screens/UIController.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

using puzzletest::PlayScene;

namespace {
RevivePopup& Revive() { return *UIController::Instance->revivePopup.Get(); }
}  // namespace

TEST_F(PlayScene, ARevivePaidDuringTheScaleUpRunsTheCallbackOnceAndNeverFreezesTheGame) {
    Play(5);
    std::vector<bool> answers;
    UIController::Instance->OpenRevive([&](bool revived) { answers.push_back(revived); });
    Seconds(0.2);
    Revive().OnExit();
    EXPECT_TRUE(answers.empty()) << "no thanks cannot close it before it is allowed";
    Revive().Accept();  // the advert paid while the popup was still scaling in
    ASSERT_EQ(answers, (std::vector<bool>{true}));
    Seconds(1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1) << "the scale-up's end found the offer gone";
    EXPECT_FALSE(Revive().Counting());
    EXPECT_FALSE(Revive().IsOpen());
    Revive().Accept();
    Revive().allowClickClose = true;
    Revive().OnExit();
    Seconds(6);
    EXPECT_EQ(answers.size(), 1u) << "later taps and the old count-down answer nothing";
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(PlayScene, DecliningOrHidingTheFrozenOfferRestoresTheTimeScale) {
    Play(5);
    int declined = 0, revived = 0;
    auto cb = [&](bool r) { ++(r ? revived : declined); };
    UIController::Instance->OpenRevive(cb);
    Seconds(1.2);
    ASSERT_TRUE(Revive().Counting());
    ASSERT_FLOAT_EQ(eng::Time::timeScale(), 0);
    Revive().OnExit();
    EXPECT_EQ(declined, 1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    Revive().Accept();
    EXPECT_EQ(revived, 0) << "an offer already declined grants nothing";

    // A new offer, then the popup is hidden by something else mid-count: the game runs on.
    UIController::Instance->OpenRevive(cb);
    Seconds(1.2);
    ASSERT_FLOAT_EQ(eng::Time::timeScale(), 0);
    Revive().node()->SetActive(false);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(Revive().Counting());
}
