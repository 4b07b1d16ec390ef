// The character rig in a real level: it hangs between its hands, follows a dragged
// hand with a swing and settles, and falls as one piece when it lets go.
#include <algorithm>

#include "engine/physics/Rigidbody2D.h"
#include "game/puzzle/Node.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

using eng::Vec2;

namespace puzzletest {

namespace {
// Needs a player with a body that carries a Rigidbody2D; nothing is checked for null here.
float BodySpeed(PlayerController* p) { return p->body->GetComponent<eng::Rigidbody2D>()->velocity().Length(); }
}  // namespace

TEST_F(PlayScene, TheBodyHangsBetweenTheHandsAndComesToRest) {
    Play(5);
    ASSERT_NE(player(), nullptr);
    // The body starts wherever the prefab puts it, so it gets three seconds to stop moving before
    // anything is measured.
    Seconds(3);
    Vec2 body = player()->GetBodyPos();
    EXPECT_GT(body.x, left()->Position2D().x);
    EXPECT_LT(body.x, right()->Position2D().x);
    // Both hands hold nodes at y = 2 in the fixture level, so the body has to be below y = 1.
    EXPECT_LT(body.y, 2 - 1.0f) << "the body hangs well below the hands";
    EXPECT_LT(BodySpeed(player()), 0.05f);
    EXPECT_TRUE(left()->IsKinematic() && right()->IsKinematic());
    // Each arm runs from its hand to the body.
    auto& arm = player()->leftRender->positions;
    // Point 0 is the hand's end and point 1 the body's. The hand's end has a loose tolerance of
    // 0.4, while the body's end must match the body's position.
    ASSERT_EQ(arm.size(), 2u);
    EXPECT_LT(Vec2::Distance(arm[0].xy(), left()->Position2D()), 0.4f);
    EXPECT_LT(Vec2::Distance(arm[1].xy(), body), 1e-3f);
    EXPECT_FALSE(player()->IsReadHand());
}

TEST_F(PlayScene, ADraggedHandPullsTheBodyWhichSwingsThenSettles) {
    Play(5);
    Seconds(2);
    float startX = player()->GetBodyPos().x;
    Press({0, 2});
    // The right hand leaves n1 at (0, 2) for f0 at (3, 2). That is 5 from the left hand at (-2,
    // 2), well within reach, so the latch is not refused.
    MoveTo({0, 2}, {3, 2}, 0.3);
    Release({3, 2});
    Seconds(0.3);
    // Index 3 in the level's listNodes is f0, after n0, n1 and n2.
    ASSERT_EQ(right()->currentNode->nodeId, 3) << "released on the first finish node";
    EXPECT_TRUE(right()->IsKinematic());
    EXPECT_FALSE(right()->isMove);
    // The peak is tracked on each of the 300 frames because a swing cannot be seen from the final
    // position alone.
    float farthest = startX;
    for (int i = 0; i < 5 * 60; ++i) {
        Frame();
        farthest = std::max(farthest, player()->GetBodyPos().x);
    }
    float rest = player()->GetBodyPos().x;
    EXPECT_GT(rest, startX + 1.0f) << "the body followed the hand";
    EXPECT_GT(farthest, rest + 0.1f) << "it swung past its rest on the way";
    EXPECT_LT(BodySpeed(player()), 0.1f) << "and settled";
}

TEST_F(PlayScene, LettingGoInEmptySpaceDropsTheWholeRigWithoutTearingTheArms) {
    Play(5);
    Seconds(1);
    float startY = player()->GetBodyPos().y;
    Press({0, 2});
    // The release point is over 3 units from n0 and n2 and about 4.6 from the hand's own node, so
    // neither the 1.2 latch radius nor the 1.5 fallback can catch it.
    MoveTo({0, 2}, {-3.5f, 5}, 0.2);
    Release({-3.5f, 5});
    Seconds(0.2);
    EXPECT_FALSE(left()->IsKinematic());
    EXPECT_FALSE(right()->IsKinematic());
    EXPECT_TRUE(gc()->IsLockHande);
    float widest = 0;
    for (int i = 0; i < 60; ++i) {
        Frame();
        widest = std::max(widest, Vec2::Distance(left()->Position2D(), right()->Position2D()));
    }
    EXPECT_LT(player()->GetBodyPos().y, startY - 2) << "the body falls with the hands";
    // One unit over the arm length is where RestStretch starts to answer Over.
    EXPECT_LT(widest, left()->armLength + 1) << "a plain fall must not count as over-stretching";
    Seconds(1.5);
    // With no current level the text "replayed" stands in, so the check fails with a readable
    // message instead of dereferencing null.
    EXPECT_EQ(level() ? level()->Outcome() : std::string("replayed"), "drop-loss");
}

}  // namespace puzzletest
