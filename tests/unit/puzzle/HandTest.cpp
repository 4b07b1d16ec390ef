// The hands in a real level: how a dragged hand follows the finger, latching back onto
// its own node, a hand that starts to fall mid-slide, fading nodes, and the rig's
// skin, let-go and hinge helpers.
#include <cmath>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/Node.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

using eng::Vec2;

namespace puzzletest {

namespace {
// The fixture's nodes: n0 (-2, 2) and n1 (0, 2) hold the hands, n2 (-4, 2) is free,
// f0 (3, 2) and f1 (5, 2) are the finish nodes.
Node* NodeAt(Level* lv, size_t index) { return lv->listNodes.at(index).Get(); }
}  // namespace

// The finger is held far out of reach, so both limits come into play: the hand's speed on the way
// and the arm's length at the end. The largest step and reach are kept over all frames, because a
// jump or an overshoot in the middle would not show in the final position.
TEST_F(PlayScene, ADraggedHandTrailsTheFingerAtBoundedSpeedAndStopsAtTheArmLength) {
    Play(5);
    Seconds(1);
    // The left hand is not dragged, so its place after a second of settling is the fixed point the
    // reach is measured from.
    const Vec2 anchor = left()->Position2D();
    // 20 units from the other hand, up and to the right: (-2, 2) + 20 * (0.6, 0.8).
    const Vec2 finger{10, 18};
    Press({0, 2});
    ASSERT_TRUE(right()->isMove);
    const float maxStep = 100.0f / 60.0f + 1e-4f;
    Vec2 last = right()->Position2D();
    float worstStep = 0, worstReach = 0;
    // 40 frames at 100 units a second allow about 66 units of travel, far more than the way to the
    // clamp, so the hand has arrived when the loop ends.
    for (int i = 0; i < 40; ++i) {
        eng::Input::InjectMove(Screen(finger));
        Frame();
        Vec2 now = right()->Position2D();
        worstStep = std::max(worstStep, Vec2::Distance(now, last));
        worstReach = std::max(worstReach, Vec2::Distance(now, anchor));
        last = now;
    }
    EXPECT_LE(worstStep, maxStep) << "at most 100 units a second at 60 frames a second";
    EXPECT_LE(worstReach, left()->armLength + 1e-3f) << "never past the clamp on the way";
    Vec2 hand = right()->Position2D();
    // The arm length is 7.5, so the hand ends at (-2 + 4.5, 2 + 6) = (2.5, 8).
    EXPECT_NEAR(Vec2::Distance(hand, anchor), 7.5f, 1e-3f);
    EXPECT_NEAR(hand.x, -2 + 7.5f * 0.6f, 1e-3f) << "on the line towards the finger";
    EXPECT_NEAR(hand.y, 2 + 7.5f * 0.8f, 1e-3f);
    EXPECT_TRUE(player()->IsReadHand()) << "at full stretch the arms show the warning";
}

TEST_F(PlayScene, AHandReleasedOnItsOwnNodeLatchesAgainWithTheHighlight) {
    Play(5);
    Seconds(1);
    Node* own = NodeAt(level(), 1);
    Press({0, 2});
    EXPECT_FALSE(own->hasHand) << "the node is free while its hand is dragged";
    MoveTo({0, 2}, {0.4f, 2.3f}, 0.1);
    // The release point is 0.5 from the node (0.4 across, 0.3 up), so the hand has a short way to
    // slide back.
    Release({0.4f, 2.3f});
    int frames = 0;
    // The cap of 60 frames makes a slide that never ends fail the assertion below instead of
    // hanging the test.
    while (right()->isMove && frames < 60) {
        Frame();
        ++frames;
    }
    ASSERT_FALSE(right()->isMove) << "the slide back ends";
    EXPECT_EQ(right()->currentNode.Get(), own);
    EXPECT_TRUE(own->hasHand);
    EXPECT_TRUE(right()->IsKinematic());
    EXPECT_LT(Vec2::Distance(right()->Position2D(), own->Position2D()), 1e-3f);
    eng::Node* glow = right()->skeleton->node();
    EXPECT_TRUE(glow->ActiveSelf()) << "the latch highlight plays";
    EXPECT_FLOAT_EQ(right()->node()->LocalScale().x, 1.0f) << "back to normal size, facing kept";
    EXPECT_FLOAT_EQ(right()->node()->LocalScale().y, 1.0f);
    Seconds(3);
    EXPECT_FALSE(glow->ActiveSelf()) << "and hides itself once it has played";
    EXPECT_TRUE(gc()->IsLive());
}

TEST_F(PlayScene, AHandThatStartsToFallWhileSlidingOntoANodeKeepsFalling) {
    Play(5);
    Seconds(1);
    Node* finish = NodeAt(level(), 3);
    Press({0, 2});
    MoveTo({0, 2}, {2.3f, 2}, 0.2);
    Release({2.3f, 2});
    // The target node is set on release, 0.7 short of f0, but the node counts as held only when
    // the slide arrives. The checks below rely on that difference.
    ASSERT_EQ(right()->currentNode.Get(), finish) << "released near f0, the hand slides onto it";
    // A trap lets the character go before the slide has ended.
    player()->SetKimanticAll(false, 1);
    // Long enough for the hand to drop clearly below the node's height of 2 if nothing holds it.
    Seconds(0.4);
    EXPECT_FALSE(right()->IsKinematic());
    EXPECT_FALSE(finish->hasHand) << "the slide never arrived";
    EXPECT_LT(right()->Position2D().y, 2 - 0.3f) << "the hand falls instead of being pulled up to the node";
}

TEST_F(PlayScene, ANodeFadesOutOnlyOnceEvenWhenAskedTwice) {
    Play(5);
    Frame();
    Node* free = NodeAt(level(), 2);
    free->FadeOut(1);
    EXPECT_TRUE(free->isHide);
    // The first fade ends at 1 s. A second one started now would end at 1.5 s, so the check at 1.1
    // s tells the two apart.
    Seconds(0.5);
    free->FadeOut(1);  // must not start a second, later fade
    Seconds(0.6);
    EXPECT_FALSE(free->node()->ActiveSelf()) << "gone after the first fade's second";
    free->FadeOut(1);  // an inactive node is left alone
    EXPECT_FALSE(free->node()->ActiveSelf());
}

TEST_F(PlayScene, ANewArmSkinShowsAtOnceAlsoOverTheStretchWarning) {
    Play(5);
    Frame();
    // The warning is put on first, so the skin change has to replace the warning texture and clear
    // its state, not just set a skin on normal arms.
    player()->SetReadHand(true);
    // The choice is stored before ChangeBodyType is called, as that call takes no argument and
    // reads the stored skin.
    SectionSettings::SetCurrentSkinActive(static_cast<SkinType>(3));
    player()->ChangeBodyType();
    EXPECT_FALSE(player()->IsReadHand());
    ASSERT_GT(player()->Materials.size(), 3u);
    EXPECT_EQ(player()->leftRender->texture.path, player()->Materials[3].path);
    EXPECT_EQ(player()->rightRender->texture.path, player()->Materials[3].path);
    EXPECT_EQ(player()->renderBody->sprite.path, player()->spBodys[3].path);
    // Skeleton skin names count from 1 while the material and body lists count from 0, so skin 3
    // is "char-4".
    EXPECT_EQ(player()->skeletonHead->SkinName(), "char-4");
    EXPECT_EQ(player()->anim->SkinName(), "char-4");
    // The warning still paints over the new skin, and easing off restores it.
    player()->SetReadHand(true);
    EXPECT_EQ(player()->leftRender->texture.path, player()->read.path);
    player()->SetReadHand(false);
    EXPECT_EQ(player()->leftRender->texture.path, player()->Materials[3].path);
}

TEST_F(PlayScene, LettingGoWithoutAHandStartsWithEitherHandAboutHalfTheTime) {
    Play(5);
    Frame();
    int leftFirst = 0;
    const int runs = 200;
    for (int i = 0; i < runs; ++i) {
        // With no hand given, the player picks one at random. No frame runs inside the loop, so
        // the delayed release of the other hand cannot blur which one went first.
        player()->SetKimanticHandDelay3(nullptr, 1);
        bool l = !left()->IsKinematic(), r = !right()->IsKinematic();
        ASSERT_NE(l, r) << "exactly one hand lets go at once";
        if (l) ++leftFirst;
        // Pins both hands again, so that the next pass starts with neither let go.
        player()->SetKimanticAll(true, 1);
    }
    // The bounds are 60 and 140 of 200 runs. A fair pick averages 100 with a spread of about 7, so
    // a chance failure is very unlikely.
    EXPECT_GT(leftFirst, runs * 3 / 10);
    EXPECT_LT(leftFirst, runs * 7 / 10);
    Seconds(0.25);
    EXPECT_FALSE(left()->IsKinematic() || right()->IsKinematic()) << "the second hand follows after 0.2 s";
}

TEST_F(PlayScene, HingeLimitFadesCloseOrOpenTheLimitsOverTheirTime) {
    Play(5);
    Frame();
    struct Case {
        bool closing;
        float wait, lower, upper;
    };
    // Closing brings both limits to 0, opening leaves a play of 2 degrees either way. The three
    // frames run before the wait add 0.05 s to each time.
    for (Case c : {Case{true, 0.55f, 0, 0}, Case{false, 0.35f, -2, 2}}) {
        SCOPED_TRACE(c.closing ? "close" : "open");
        eng::Node* n = scene.CreateNode("Hinge");
        n->AddComponent<eng::Rigidbody2D>();
        auto* hinge = n->AddComponent<eng::HingeJoint2D>();
        // The start limits are uneven and wider than both targets, so each side has its own way to
        // go and the lower angle stays below its target until the fade ends.
        hinge->SetLimits(-30, 40);
        if (c.closing)
            player()->FadeJointAngleLimits(hinge);
        else
            player()->FadeJointAngleLimits2(hinge);
        Frame(3);
        EXPECT_LT(hinge->lowerAngle(), c.lower) << "still on its way";
        Seconds(c.wait);
        EXPECT_NEAR(hinge->lowerAngle(), c.lower, 1e-3f);
        EXPECT_NEAR(hinge->upperAngle(), c.upper, 1e-3f);
        if (c.closing) {
            EXPECT_TRUE(hinge->useLimits());
        }
        scene.Destroy(n);
    }
}

}  // namespace puzzletest
