// The controller's side of a level's life: progress on a win, one end per level,
// what follows the last numbered level, and a level file that is not there.
#include "game/meta/SectionSettings.h"
#include "game/hud/GamePlay.h"
#include "game/levelselect/LevelCellView.h"
#include "game/results/WinPopup.h"
#include "game/screens/UIController.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

namespace puzzletest {

TEST_F(PlayScene, AWinRaisesTheProgressOnlyFromTheFrontier) {
    struct Case {
        int level, biggestBefore, biggestAfter;
        bool winAll;
    };
    const Case cases[] = {
        {3, 5, 5, false},       // replaying an old level
        {5, 5, 6, false},       // the level at the frontier
        {119, 119, 120, false},
        {120, 120, 120, true},  // the last numbered level: no level 121, the game is won
    };
    for (const Case& c : cases) {
        SectionSettings::SetBiggestPlayLevel(c.biggestBefore);
        SectionSettings::SetIsWinAll(false);
        Play(c.level);
        ASSERT_TRUE(gc()->IsPlaying) << c.level;
        gc()->OnEndGame(true);
        EXPECT_EQ(SectionSettings::BiggestPlayLevel(), c.biggestAfter) << c.level;
        EXPECT_EQ(SectionSettings::IsWinAll(), c.winAll) << c.level;
        EXPECT_FALSE(gc()->IsPlaying);
        EXPECT_TRUE(gc()->IsEnding);
    }
}

TEST_F(PlayScene, AWinBeyondTheFrontierCountsForThatLevelAloneAndMovesNoProgress) {
    // Progress at 52, level 59 played out of order (given on the command line) and won.
    SectionSettings::SetBiggestPlayLevel(52);
    Play(59);
    ASSERT_TRUE(gc()->IsPlaying);
    gc()->OnEndGame(true);
    EXPECT_EQ(SectionSettings::BiggestPlayLevel(), 52) << "52 to 58 were never won";
    Seconds(1.5);  // the win popup is up
    WinPopup* win = UIController::Instance ? UIController::Instance->winPopup.Get() : nullptr;
    ASSERT_TRUE(win && win->IsOpen());
    EXPECT_FALSE(win->levelIsPass) << "a first win of 59, paid as one";
    EXPECT_EQ(win->rewardText->text, "+50");
    EXPECT_EQ(LevelCellView::StateOf(55), LevelCellView::State::Locked);
    EXPECT_EQ(LevelCellView::StateOf(52), LevelCellView::State::Current);
    EXPECT_EQ(LevelCellView::StateOf(59), LevelCellView::State::AdsUnlocked) << "open, shown with its pass";
    EXPECT_TRUE(LevelCellView::OpenBeyondFrontier(59));
    // NEXT from there plays 60 and still opens nothing in between.
    win->OnClose();
    gc()->OnNextLevel();
    EXPECT_EQ(GameController::currentLevelID, 60);
    EXPECT_EQ(SectionSettings::BiggestPlayLevel(), 52);
    // A skip at the frontier still opens the next level.
    GameController::currentLevelID = 52;
    gc()->OnNextLevel();
    EXPECT_EQ(SectionSettings::BiggestPlayLevel(), 53);
}

TEST_F(PlayScene, OnlyTheFirstEndOfALevelCounts) {
    SectionSettings::SetBiggestPlayLevel(4);
    Play(4);
    gc()->OnEndGame(false);
    gc()->OnEndGame(false);
    gc()->OnEndGame(true);
    EXPECT_EQ(gc()->countLose, 1);
    EXPECT_EQ(SectionSettings::BiggestPlayLevel(), 4) << "a late win after the loss is ignored";
    // The loss replays the same level under the fade, keeping the count.
    Seconds(1);
    ASSERT_NE(level(), nullptr);
    EXPECT_TRUE(gc()->IsPlaying);
    EXPECT_EQ(GameController::currentLevelID, 4);
    EXPECT_EQ(gc()->countLose, 1);
}

TEST_F(PlayScene, AfterTheLastNumberedLevelARandomEarlierOneIsPlayedButNotSaved) {
    SectionSettings::SetBiggestPlayLevel(120);
    for (int i = 0; i < 12; ++i) {
        GameController::currentLevelID = 120;
        SectionSettings::SetCurrentLevel(120);
        gc()->OnNextLevel();
        EXPECT_GE(GameController::currentLevelID, 30);
        EXPECT_LE(GameController::currentLevelID, 39);
        EXPECT_EQ(SectionSettings::CurrentLevel(), 120);
        EXPECT_EQ(gc()->countLose, 0);
    }
    EXPECT_EQ(SectionSettings::BiggestPlayLevel(), 120);
}

TEST_F(PlayScene, AMissingLevelFileLeavesNoLevelAndOneLogLine) {
    Play(5);
    warnings.clear();
    Play(999);
    EXPECT_EQ(level(), nullptr);
    EXPECT_FALSE(gc()->IsPlaying);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Levels/level_999"), std::string::npos) << warnings[0];
    ASSERT_NE(GamePlay::Instance, nullptr);
    EXPECT_EQ(GamePlay::Instance->TitleText(), GameController::kNoLevelTitle) << "the player is told, not left guessing";
    // The scene goes on, and touches find nothing to move.
    Press({0, 2});
    Release({1, 2});
    Seconds(0.5);
    EXPECT_FALSE(gc()->isMove);
    // The next level is there again (past the last level, one of the replays from 30 to 39).
    gc()->OnNextLevel();
    Frame();
    EXPECT_NE(level(), nullptr);
    EXPECT_GE(GameController::currentLevelID, 30);
    EXPECT_LE(GameController::currentLevelID, 39);
}

}  // namespace puzzletest
