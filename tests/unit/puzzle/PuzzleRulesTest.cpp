// The thresholds that decide a latch, a warning, a fall, a touch and the screen fit.
#include <gtest/gtest.h>

#include <vector>

#include "game/puzzle/PuzzleRules.h"

using eng::Vec2;
using Spot = PuzzleRules::NodeSpot;

namespace {
// The arm length is 7.5, and the distances written out as plain numbers below rely on that.
constexpr float kArm = PuzzleRules::kDefaultArmLength;

// The anchored hand sits at the origin; the dragged hand is wherever the case says.
int Select(const std::vector<Spot>& nodes, Vec2 dragged, int ownId = -1, int ownIndex = -1) {
    // The two trailing arguments describe the node the dragged hand already holds: its id, then
    // its index in the list. Both default to -1, meaning it holds none.
    return PuzzleRules::SelectNode(nodes, dragged, {0, 0}, kArm, ownId, ownIndex);
}
}  // namespace

TEST(PuzzleRulesSelectNode, NearerFreeNodeWinsAndTheLatchRadiusIsStrict) {
    // Hand at (5, 0): node 0 is 1.0 away, node 1 1.3 away (outside the radius anyway).
    EXPECT_EQ(Select({{{6.3f, 0}, 0, false}, {{5, 1.0f}, 1, false}}, {5, 0}), 1);
    // Exactly 1.2 away is not a candidate.
    EXPECT_EQ(Select({{{5, 1.2f}, 0, false}}, {5, 0}), -1);
    // A tie keeps the node listed first.
    EXPECT_EQ(Select({{{5, 0.5f}, 0, false}, {{5, -0.5f}, 1, false}}, {5, 0}), 0);
}

TEST(PuzzleRulesSelectNode, NodesOutOfReachOrTakenAreSkipped) {
    struct Case {
        const char* what;
        Spot node;
        int ownId;
        int expected;
    };
    // The hand is held at full stretch so that nodes 0.7 and 0.8 further out are both inside the
    // 1.2 latch radius. Only the reach limit of 7.5 + 0.8 = 8.3 from the anchored hand can then
    // tell them apart.
    const Vec2 hand{kArm, 0};
    const std::vector<Case> cases = {
        {"within armLength + 0.8 of the anchored hand", {{kArm + 0.7f, 0}, 0, false}, -1, 0},
        {"exactly armLength + 0.8 away is out of reach", {{kArm + 0.8f, 0}, 0, false}, -1, -1},
        {"a node another hand holds", {{kArm, 0.3f}, 0, true}, -1, -1},
        {"the hand's own node, still marked as held", {{kArm, 0.3f}, 4, true}, 4, 0},
    };
    // The result is an index into the list, not a node id: the own node has id 4 but is the sole
    // entry, so 0 is expected.
    for (const Case& c : cases) EXPECT_EQ(Select({c.node}, hand, c.ownId), c.expected) << c.what;
}

TEST(PuzzleRulesSelectNode, FallsBackToTheOwnNodeWithinOnePointFive) {
    // The own node is too far for the latch radius (1.4) but within 1.5 of the hand.
    std::vector<Spot> nodes{{{3, 0}, 0, false}, {{1.6f, 0}, 1, false}};
    // Node 0 is about 1.98 away and the own node 1.4, so the normal search finds nothing and the
    // fallback returns the own index. At exactly 1.5 the fallback fails too, because its limit is
    // strict.
    EXPECT_EQ(Select(nodes, {1.6f, 1.4f}, 1, 1), 1);
    EXPECT_EQ(Select(nodes, {1.6f, 1.5f}, 1, 1), -1);
}

TEST(PuzzleRulesStretch, WarningBandsWhileDraggingAndAtRest) {
    using S = PuzzleRules::Stretch;
    // Each distance goes through both functions, since one value can mean different things: 7.2 is
    // already Max2 in a drag but still Max1 at rest. The pairs sit on either side of each limit to
    // pin which side owns it. The first rest limit excludes 6.8 itself, while the others include
    // their own value. At 8.5 a drag still reports Max2, and only the resting hand is Over.
    struct Case {
        float d;
        S drag, rest;
    };
    // L = 7.5: dragging warns from 6.5 (Max1) and 7.2 (Max2); at rest from beyond 6.8,
    // 7.5 and 8.5 (the fall).
    const std::vector<Case> cases = {
        {6.49f, S::Normal, S::Normal}, {6.5f, S::Max1, S::Normal}, {6.8f, S::Max1, S::Normal},
        {6.81f, S::Max1, S::Max1},     {7.19f, S::Max1, S::Max1},  {7.2f, S::Max2, S::Max1},
        {7.5f, S::Max2, S::Max2},      {8.49f, S::Max2, S::Max2},  {8.5f, S::Max2, S::Over},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PuzzleRules::DragStretch(c.d, kArm), c.drag) << "drag at " << c.d;
        EXPECT_EQ(PuzzleRules::RestStretch(c.d, kArm), c.rest) << "rest at " << c.d;
    }
}

TEST(PuzzleRulesTouch, ClampAndHandChoice) {
    // The offset (12, 16) has length 20 and direction (0.6, 0.8). Cut to 7.5 it becomes (4.5, 6),
    // so the point lands at (5.5, 7) with its direction kept.
    Vec2 far = PuzzleRules::ClampToArm({1, 1}, {1 + 12, 1 + 16}, kArm);  // 20 units away
    EXPECT_NEAR(Vec2::Distance(far, {1, 1}), kArm, 1e-4f);
    EXPECT_NEAR(far.x, 1 + kArm * 0.6f, 1e-4f);
    EXPECT_NEAR(far.y, 1 + kArm * 0.8f, 1e-4f);
    Vec2 near{2, 3};
    // A point about 2.24 away is inside the arm's length and must come back unchanged, not pushed
    // out to full length.
    EXPECT_EQ(PuzzleRules::ClampToArm({1, 1}, near, kArm).x, near.x);

    // The nearer hand is picked. Only a strictly shorter distance to the right hand switches to
    // it, so 0.01 off the middle is enough.
    EXPECT_FALSE(PuzzleRules::PicksRightHand({0, 5}, {-2, 0}, {2, 0})) << "a tie keeps the left hand";
    EXPECT_TRUE(PuzzleRules::PicksRightHand({0.01f, 5}, {-2, 0}, {2, 0}));
    EXPECT_FALSE(PuzzleRules::PicksRightHand({-30, -30}, {-2, 0}, {2, 0}));
}

TEST(PuzzleRulesHead, DirectionAndTheOneUnitDownLine) {
    // The head is one above the body, so the line between up and down, one unit below the head,
    // falls at y = 0. A target exactly on it counts as down.
    const Vec2 body{0, 0}, head{0, 1};
    EXPECT_EQ(PuzzleRules::HeadDirection({-1, 0}, body, head), FolowState::DownLeft) << "exactly one below is down";
    EXPECT_EQ(PuzzleRules::HeadDirection({-1, 0.01f}, body, head), FolowState::UpLeft);
    EXPECT_EQ(PuzzleRules::HeadDirection({0, 5}, body, head), FolowState::UpRight) << "level with the body is right";
    EXPECT_EQ(PuzzleRules::HeadDirection({3, -4}, body, head), FolowState::DownRight);
}

TEST(PuzzleRulesEnd, WaitTimeWinRadiusAndReach) {
    // Only the size of the gap counts, so 2 and -3 give 1 in either order. A gap of 40 would give
    // 8 in proportion but stops at 2.
    EXPECT_FLOAT_EQ(PuzzleRules::WaitTime(2, -3), 1.0f);
    EXPECT_FLOAT_EQ(PuzzleRules::WaitTime(-3, 2), 1.0f);
    EXPECT_FLOAT_EQ(PuzzleRules::WaitTime(40, 0), 2.0f);
    EXPECT_FALSE(PuzzleRules::IsNear({4.5f, 0}, {0, 0}, PuzzleRules::kWinRadius)) << "4.5 exactly is outside";
    EXPECT_TRUE(PuzzleRules::IsNear({4.49f, 0}, {0, 0}, PuzzleRules::kWinRadius));
    // Both hands must be on finish nodes, and those nodes must have different ids.
    EXPECT_TRUE(PuzzleRules::IsReached(true, 2, true, 3));
    EXPECT_FALSE(PuzzleRules::IsReached(true, 2, true, 2)) << "two hands on one finish node";
    EXPECT_FALSE(PuzzleRules::IsReached(true, 2, false, 3));
}

TEST(PuzzleRulesScreen, NarrowScreensWidenTheViewAndPickTheCanvasMatch) {
    struct Case {
        int w, h;
        float ortho;  // from an authored 10
        int match;    // 0 width, 1 height, -1 the scene's own
    };
    const std::vector<Case> cases = {
        {1080, 2400, 10 / 0.9f, 0},
        {1080, 1920, 10, 1},
        {1080, 2160, 10, -1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PuzzleRules::FittedOrthoSize(10, c.w, c.h), c.ortho, 1e-4f) << c.w << "x" << c.h;
        float aspect = static_cast<float>(c.w) / static_cast<float>(c.h);
        // The match is chosen from the aspect rounded to two decimals, so 0.5625 is passed as
        // 0.56. An unrounded value would not be the input these cases describe.
        EXPECT_EQ(PuzzleRules::CanvasMatchFor(static_cast<float>(static_cast<int>(aspect * 100 + 0.5f)) / 100), c.match)
            << c.w << "x" << c.h;
    }
}
