// Names the puzzle builds from numbers and enumerations: end animations and sounds
// by level, the head's animations and skins, hand skins, special levels, rounding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/puzzle/GameController.h"
#include "game/puzzle/HandController.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/PlayerController.h"
#include "game/shared/TaskUtil.h"

// The animation names pad the level to two digits, so 5 is spelled "05" while 120 keeps its three.
// The number sits in the middle of the name, which makes a padding slip easy to miss until the rig
// is asked for an animation it does not have.
TEST(PuzzleNaming, EndAnimationsBySpelledLevelNumber) {
    struct Case {
        int level;
        std::string win, lose, lose2;
    };
    const std::vector<Case> cases = {
        {5, "z-05-1-win", "z-05-1-lose", "z-05-1-lose2"},
        {9, "z-09-1-win", "z-09-1-lose", "z-09-1-lose2"},
        {10, "z-10-1-win", "z-10-1-lose", "z-10-1-lose2"},
        {120, "z-120-1-win", "z-120-1-lose", "z-120-1-lose2"},
        // Beyond the 120 numbered levels: the win of level 1 and the losses of level 2.
        {130, "z-01-1-win", "z-02-1-lose", "z-02-1-lose2"},
    };
    // All three names are checked for one level together, because past the numbered levels the win
    // and the losses borrow from different levels: 130 wins as 01 but loses as 02.
    for (const Case& c : cases) {
        EXPECT_EQ(Level::GetAnimnationWin(c.level), c.win);
        EXPECT_EQ(Level::GetAnimnationLose(c.level), c.lose);
        EXPECT_EQ(Level::GetAnimnationLose2(c.level), c.lose2);
    }
    // Sound names take the number unpadded: level 7 is "lvl7" here but "07" in an animation name.
    EXPECT_EQ(Level::GetSoundWin(12), "sfx_win_lvl12");
    EXPECT_EQ(Level::GetSoundLose(7), "sfx_lose_lvl7");
}

// The levels are picked one by one rather than by range: 8 and 11 flip while 9 and 10 between them
// do not. Each outcome also has its own answer, as level 7 flips its win and first loss but not
// its second.
TEST(PuzzleNaming, FlipAndLoopLists) {
    for (int level : {7, 8, 11, 12, 16, 97, 118, 148}) EXPECT_TRUE(Level::Flip(level)) << level;
    for (int level : {1, 6, 9, 10, 119, 149}) EXPECT_FALSE(Level::Flip(level)) << level;
    for (int level : {7, 11, 106, 147}) EXPECT_TRUE(Level::FlipLose(level)) << level;
    EXPECT_FALSE(Level::FlipLose(8));
    EXPECT_FALSE(Level::FlipLose2(7));
    // Level 36 is the exception for the win alone; both of its losses still loop.
    EXPECT_FALSE(Level::Loop(36));
    EXPECT_TRUE(Level::Loop(35));
    EXPECT_TRUE(Level::LoopLose(36) && Level::LoopLose2(36));
}

TEST(PuzzleNaming, HeadAnimationsAndSkins) {
    EXPECT_EQ(PlayerController::HeadAnimationFor(FolowState::Normal), "z-04-be");
    EXPECT_EQ(PlayerController::HeadAnimationFor(FolowState::UpLeft), "z-04-up-left");
    EXPECT_EQ(PlayerController::HeadAnimationFor(FolowState::DownRight), "z-04-down-right");
    EXPECT_EQ(PlayerController::HeadAnimationFor(FolowState::Max2), "z-04-be") << "warnings are played by name";
    // Skin names count from one while the index counts from zero, so index 3 is "char-4".
    EXPECT_EQ(PlayerController::HeadSkinFor(0), "char-1");
    EXPECT_EQ(PlayerController::HeadSkinFor(3), "char-4");
}

TEST(PuzzleNaming, HandSkinAnimations) {
    EXPECT_EQ(HandController::GetAnimationName(HandType::Spiderman), "tay_spiderman");
    EXPECT_EQ(HandController::GetAnimationName(HandType::Pirate), "tay_cuop_bien");
    EXPECT_EQ(HandController::GetAnimationName(HandType::Cat), "tay_meo");
    EXPECT_EQ(HandController::GetAnimationName(HandType::Normal), "anim");
    // A number with no skin of its own, negative or too large, has to give the same name as
    // Normal.
    EXPECT_EQ(HandController::GetAnimationName(static_cast<HandType>(16)), "anim");
    EXPECT_EQ(HandController::GetAnimationName(static_cast<HandType>(-1)), "anim");
}

// A level maps to the nearest special level at or above it, so 9 gives 12 and 12 would be its own
// goal. Past the last one the answer stays at 167, as 500 shows.
TEST(PuzzleNaming, SpecialLevelForProgressAndHalfEvenRoundingOfTheScreenAspect) {
    const std::vector<std::pair<int, int>> cases = {{1, 2},    {2, 2},     {3, 8},     {8, 8},     {9, 12},
                                                    {14, 14},  {15, 20},   {21, 127},  {127, 127}, {128, 136},
                                                    {142, 142}, {143, 163}, {164, 167}, {500, 167}};
    for (auto [level, special] : cases) EXPECT_EQ(GameController::SpecialLevelFor(level), special) << level;
    // 0.125 is exact in binary, so 12.5 hundredths is a true tie and goes to the even 12. 0.5625,
    // the aspect of 1080 by 1920, is 56.25 hundredths and no tie.
    EXPECT_FLOAT_EQ(TaskUtil::Round(0.125f, 2), 0.12f);
    EXPECT_FLOAT_EQ(TaskUtil::Round(0.5625f, 2), 0.56f);
    EXPECT_FLOAT_EQ(TaskUtil::Round(2.5f, 0), 2.0f);
    EXPECT_FLOAT_EQ(TaskUtil::Round(3.5f, 0), 4.0f);
}
