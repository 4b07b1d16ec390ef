#include <gtest/gtest.h>

#include "engine/input/Input.h"

using eng::Input;
using eng::TouchPhase;
using eng::Vec2;

namespace {
struct InputQueueTest : ::testing::Test {
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};
}  // namespace

// A fast press: the press and three moves arrive within one frame. The press is read at
// its own position; the moves are the next frame's, ending at the last of them.
TEST_F(InputQueueTest, PressIsReadAtItsOwnPositionAndTheMovesFollowNextFrame) {
    Input::InjectMove({5, 5});  // a hover before the press belongs to the press's frame
    Input::InjectDown({100, 200});
    Input::InjectMove({130, 210});
    Input::InjectMove({160, 220});
    Input::InjectMove({180, 240});

    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 200));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 200));
    EXPECT_EQ(Input::Pending(), 3u);

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(180, 240));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(80, 40));
    EXPECT_EQ(Input::Pending(), 0u);
}

// A tap inside one frame and moves after the release: the release keeps its own
// position too, a frame after the press, and the later moves do not undo it.
TEST_F(InputQueueTest, ReleaseIsReadAtItsOwnPositionAFrameAfterThePress) {
    Input::InjectDown({10, 10});
    Input::InjectMove({20, 10});
    Input::InjectUp({30, 10});
    Input::InjectMove({90, 90});

    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(10, 10));

    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(30, 10));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(90, 90));
    EXPECT_EQ(Input::touchCount(), 0);
}
