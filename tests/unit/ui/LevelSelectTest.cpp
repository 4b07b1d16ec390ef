// Level select's rules: each cell's state for the progress, and the row an opening
// jumps to (centred, or the end of the list among the last rows).
#include <gtest/gtest.h>

#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/levelselect/LevelCellView.h"
#include "game/levelselect/LevelRowCellView.h"
#include "game/levelselect/ListLevel.h"
#include "game/screens/UIController.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

using puzzletest::PlayScene;
using State = LevelCellView::State;

TEST_F(PlayScene, LevelCellStatesFollowTheProgressTheAdvertUnlocksAndTheAllWonFlag) {
    struct Case { int biggest; bool winAll; std::vector<int> unlocked; int id; State want; };
    const Case cases[] = {
        {1, false, {}, 1, State::Current},
        {1, false, {}, 2, State::Locked},
        {40, false, {}, 39, State::Passed},
        {40, false, {}, 40, State::Current},
        {40, false, {55}, 55, State::AdsUnlocked},
        {40, false, {30}, 30, State::Passed},  // an old advert unlock below the progress is just passed
        {120, false, {}, 120, State::Current},
        {120, true, {}, 120, State::Passed},
        {119, true, {}, 120, State::Locked},  // the flag alone passes nothing beyond the progress
    };
    for (const Case& c : cases) {
        SectionSettings::SetBiggestPlayLevel(c.biggest);
        SectionSettings::SetIsWinAll(c.winAll);
        SectionSettings::SetListLevelActive(c.unlocked);
        EXPECT_EQ(LevelCellView::StateOf(c.id), c.want) << "level " << c.id << " at progress " << c.biggest;
    }
}

TEST_F(PlayScene, OpeningCentresTheCurrentRowOrShowsTheEndAmongTheLastThreeRows) {
    ListLevel* list = UIController::Instance->listLevel.Get();
    ASSERT_NE(list, nullptr);
    struct Case { int current; int row; float offset; };
    const Case cases[] = {{1, 0, 0.5f}, {60, 19, 0.5f}, {100, 33, 0.5f}, {111, 36, 0.5f},
                          {112, 39, 1.0f}, {115, 39, 1.0f}, {120, 39, 1.0f}};
    for (const Case& c : cases) {
        GameController::currentLevelID = c.current;
        ListLevel::Jump j = list->OpeningJump(false, false);
        EXPECT_EQ(j.row, c.row) << c.current;
        EXPECT_FLOAT_EQ(j.offset, c.offset) << c.current;
    }
    GameController::currentLevelID = 100;
    EXPECT_EQ(list->OpeningJump(true, false).row, 0) << "scroll to first";
    SectionSettings::SetBiggestPlayLevel(115);
    EXPECT_EQ(list->OpeningJump(false, true).row, 39) << "a first opening follows the progress, not the current level";
}

TEST_F(PlayScene, TheGridHasFortyRowsAndAFooterAndACellPastLevel120ShowsNothing) {
    ListLevel* list = UIController::Instance->listLevel.Get();
    UIController::Instance->ShowLevel();
    Frame(2);
    EXPECT_EQ(list->TotalRow, 40);
    EXPECT_EQ(list->_data.size(), 41u) << "forty rows and the footer";
    // A wider grid's last row would ask for numbers past 120: those cells stay empty.
    auto* templ = list->rowCellViewTemplate.Get();
    ASSERT_NE(templ, nullptr);
    std::vector<LevelCellView*> cells;
    for (auto& c : templ->rowCellViews) cells.push_back(c.Get());
    ASSERT_EQ(cells.size(), 3u);
    cells[0]->SetData(list->_data, 120);
    cells[1]->SetData(list->_data, 121);
    EXPECT_TRUE(cells[0]->container->ActiveSelf());
    EXPECT_FALSE(cells[1]->container->ActiveSelf());
}
