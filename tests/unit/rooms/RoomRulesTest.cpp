// The room game's rules on their own: the coin schedule, the room locks, the depth
// order and the swipe test.
#include <gtest/gtest.h>

#include "game/rooms/RoomRules.h"

TEST(RoomRules, TheFloorHoldsWhatTheTimeAwayEarnedAndNoMore) {
    struct Case { double minutes; int onFloor; int spawn; };
    const Case cases[] = {
        {4, 0, 0}, {4.99, 0, 0}, {5, 0, 1}, {12, 0, 2}, {12, 2, 0}, {12, 1, 1}, {100, 0, 20}, {104.9, 0, 20},
        {105, 0, 20}, {600, 0, 20}, {600, 20, 0}, {600, 25, 0}, {-30, 0, 0},  // a clock set back earns nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoomRules::CoinsToSpawn(c.minutes, c.onFloor), c.spawn) << c.minutes << " min, " << c.onFloor << " lying";
}

TEST(RoomRules, RoomsOpenWithTheProgress) {
    struct Case { int room, progress; bool open; };
    const Case cases[] = {{1, 1, true}, {2, 29, false}, {2, 30, true}, {3, 59, false}, {3, 60, true}, {3, 30, false}};
    for (const Case& c : cases) EXPECT_EQ(RoomRules::IsRoomOpen(c.room, c.progress), c.open) << c.room << " at " << c.progress;
}

TEST(RoomRules, LowerOnScreenIsDrawnInFront) {
    EXPECT_EQ(RoomRules::SortingOrder(2.5f, 0), 4997);
    EXPECT_EQ(RoomRules::SortingOrder(-1.5f, 0), 5001);
    EXPECT_EQ(RoomRules::SortingOrder(0.4f, 0.3f), 4999);   // whole part, toward zero
    EXPECT_EQ(RoomRules::SortingOrder(0.2f, 1), 5000);
    EXPECT_GT(RoomRules::SortingOrder(-2, 0), RoomRules::SortingOrder(1, 0));
}

TEST(RoomRules, ASwipeIsAQuickMoveBetweenTwoFrames) {
    struct Case { eng::Vec2 from, to; double elapsed; bool left, right, up, down; };
    const Case cases[] = {
        {{100, 100}, {115, 100}, 0.1, false, true, false, false},
        {{100, 100}, {115, 100}, 0.4, false, false, false, false},   // too late after the press
        {{100, 100}, {110, 100}, 0.1, false, false, false, false},   // 10 px is not more than 10
        {{100, 100}, {85, 100}, 0.3, true, false, false, false},
        {{100, 100}, {120, 80}, 0.2, false, true, false, true},      // both axes in one frame
        {{100, 100}, {100, 130}, 0.05, false, false, true, false},
    };
    for (const Case& c : cases) {
        const RoomRules::Swipe s = RoomRules::CheckSwipe(c.from, c.to, c.elapsed, 10, 0.3f);
        EXPECT_EQ(s.left, c.left);
        EXPECT_EQ(s.right, c.right);
        EXPECT_EQ(s.up, c.up);
        EXPECT_EQ(s.down, c.down);
    }
}

TEST(RoomRules, WanderingAlwaysPicksAnotherSpot) {
    for (int current = 0; current < 5; ++current)
        for (int i = 0; i < 50; ++i) {
            const int next = RoomRules::OtherSpot(5, current);
            EXPECT_NE(next, current);
            EXPECT_GE(next, 0);
            EXPECT_LT(next, 5);
        }
    EXPECT_EQ(RoomRules::OtherSpot(1, 0), 0);  // one spot: stays, never loops
}
