// Bodies, kinematic moves, type switches and joints.
#include <cmath>

#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "tests/unit/physics/PhysicsTestSupport.h"

using namespace eng;
using phys_test::PhysicsTest;

namespace {

// A hand (kinematic) with a dynamic box hanging 1 m below it from a limited hinge.
struct HangingRig {
    Node* hand;
    Rigidbody2D* handBody;
    Node* weight;
    HingeJoint2D* hinge;
};

}  // namespace

class BodyJointTest : public PhysicsTest {
protected:
    HangingRig Rig(float lower, float upper) {
        HangingRig r;
        r.hand = Make("Hand", {0, 0});
        r.handBody = Body(r.hand, RigidbodyType2D::Kinematic);
        Circle(r.hand, 0.2f);
        r.weight = Make("Weight", {0, -1});
        Rigidbody2D* w = Body(r.weight, RigidbodyType2D::Dynamic);
        w->SetLinearDrag(1.5f);  // so it settles while the hand holds still
        Box(r.weight, {0.4f, 0.4f});
        r.hinge = r.weight->AddComponent<HingeJoint2D>();
        r.hinge->connectedBody = r.handBody;
        r.hinge->anchor = {0, 1};  // at the hand
        r.hinge->enableCollision = false;
        r.hinge->SetLimits(lower, upper);
        r.hinge->SetUseLimits(true);
        return r;
    }
};

TEST_F(BodyJointTest, MovePositionDragsHingedBodyAndHingeStaysInsideItsLimits) {
    struct Case {
        float lower, upper, speed;  // metres per second to the right
        bool limited;
    };
    float unlimitedSwing = 0;
    for (Case c : {Case{-20, 20, 3, false}, Case{-20, 20, 3, true}, Case{5, 30, 2, true}, Case{0, 0, 2, true}}) {
        SCOPED_TRACE(testing::Message() << "limits " << c.lower << ".." << c.upper << (c.limited ? "" : " off"));
        scene.Clear();
        HangingRig r = Rig(c.lower, c.upper);
        r.hinge->SetUseLimits(c.limited);
        Step();
        ASSERT_TRUE(r.hinge->IsCreated());
        float worst = 0, swing = 0;
        Vec2 target;
        for (int i = 1; i <= 180; ++i) {
            if (i <= 30) target = {c.speed * 0.02f * i, 0};  // drag, then hold still
            r.handBody->MovePosition(target);
            Step();
            // The kinematic move lands on its target and leaves no velocity behind.
            EXPECT_NEAR(r.hand->Position().x, target.x, 1e-4f);
            EXPECT_NEAR(r.handBody->velocity().x, 0, 1e-6f);
            float a = r.hinge->jointAngle();
            worst = std::max({worst, c.lower - a, a - c.upper});
            swing = std::max(swing, std::fabs(a));
        }
        if (!c.limited) {
            unlimitedSwing = swing;
            continue;
        }
        // Box2D solves a limit against a pendulum's pivot softly: a short overshoot
        // while jerked, then it rests inside the range.
        EXPECT_LT(worst, 8.0f);
        EXPECT_LT(swing, unlimitedSwing) << "the limits do act";
        float rest = r.hinge->jointAngle();
        EXPECT_GE(rest, c.lower - 0.5f);
        EXPECT_LE(rest, c.upper + 0.5f);
        // The weight came along and hangs under the hand.
        EXPECT_NEAR(Vec2::Distance(r.weight->TransformPoint({0, 1}), r.hand->Position().xy()), 0, 0.05f);
        EXPECT_NEAR(r.weight->Position().x, target.x + std::sin(rest * kDeg2Rad), 0.1f);
    }
}

TEST_F(BodyJointTest, KinematicHandSwitchedToDynamicFallsWithItsGravityScale) {
    for (float scale : {1.0f, 2.2f, 5.0f}) {
        SCOPED_TRACE(scale);
        scene.Clear();
        Node* hand = Make("Hand", {0, 10});
        Rigidbody2D* rb = Body(hand, RigidbodyType2D::Kinematic, scale);
        rb->SetAngularDrag(0);
        Circle(hand, 0.25f);
        Step(5);
        EXPECT_FLOAT_EQ(hand->Position().y, 10) << "kinematic bodies ignore gravity";
        rb->SetKinematic(false);
        Step(50);  // one second
        const float t = 1, g = 9.81f;
        // Box2D's semi-implicit integration lands within ~2% of the closed form.
        float expectedDrop = 0.5f * g * scale * t * t;
        EXPECT_NEAR(10 - hand->Position().y, expectedDrop, expectedDrop * 0.03f);
        EXPECT_NEAR(rb->velocity().y, -g * scale * t, 0.01f * g * scale);
        EXPECT_NEAR(rb->position().y, hand->Position().y, 1e-5f) << "node follows the body";
    }
}

TEST_F(BodyJointTest, GameMovesOfANodeReachTheBodyAndDynamicChildrenSimulateInWorldSpace) {
    Node* platform = Make("Platform", {0, 0});
    Node* ball = Make("Ball", {0, 5}, platform);
    Rigidbody2D* rb = Body(ball, RigidbodyType2D::Dynamic, 0);
    Circle(ball, 0.5f);
    Step();
    // The game teleports the parent: the body goes with it.
    platform->SetPosition2D({10, 0});
    Step();
    EXPECT_NEAR(rb->position().x, 10, 1e-4f);
    // Its own velocity then carries it in world space, whatever the parent does.
    rb->SetVelocity({1, 0});
    Step(50);
    EXPECT_NEAR(ball->Position().x, 11, 0.01f);
    EXPECT_NEAR(ball->LocalPosition().x, 1, 0.01f);
}

TEST_F(BodyJointTest, DestroyingTheConnectedBodyBreaksTheJointCleanly) {
    // A chain of three links hanging from the world; the middle link is destroyed.
    Rigidbody2D* prev = nullptr;
    std::vector<Node*> links;
    for (int i = 0; i < 3; ++i) {
        Node* n = Make("Link" + std::to_string(i), {0, -1.0f * i});
        Body(n, RigidbodyType2D::Dynamic);
        Box(n, {0.2f, 0.8f});
        auto* h = n->AddComponent<HingeJoint2D>();
        h->connectedBody = prev;
        h->anchor = {0, 0.5f};
        prev = n->GetComponent<Rigidbody2D>();
        links.push_back(n);
    }
    Step(10);
    auto* lastHinge = links[2]->GetComponent<HingeJoint2D>();
    ASSERT_TRUE(lastHinge->IsCreated());
    float topY = links[0]->Position().y;
    scene.Destroy(links[1]);
    Step();
    EXPECT_FALSE(lastHinge->IsCreated());
    EXPECT_TRUE(lastHinge->IsBroken());
    Step(50);
    EXPECT_LT(links[2]->Position().y, -5) << "the loose link falls";
    EXPECT_NEAR(links[0]->Position().y, topY, 0.05f) << "the top link still hangs";
    // Re-enabling the broken joint does not reconnect it to a stale pointer.
    lastHinge->SetEnabled(false);
    lastHinge->SetEnabled(true);
    Step();
    EXPECT_FALSE(lastHinge->IsCreated());
}

TEST_F(BodyJointTest, DisabledBodyComesBackWithItsJoint) {
    HangingRig r = Rig(-30, 30);
    Step();
    r.hand->SetActive(false);
    Step();
    EXPECT_FALSE(r.hinge->IsCreated());
    r.hand->SetActive(true);
    Step();
    EXPECT_TRUE(r.hinge->IsCreated()) << "a disabled body is not a destroyed one";
}

TEST_F(BodyJointTest, InstantiatedRigGetsItsOwnBodiesAndJoints) {
    HangingRig r = Rig(-10, 10);
    Node* root = Make("Rig", {0, 0});
    r.hand->SetParent(root);
    r.weight->SetParent(root);
    Step();
    Node* copy = scene.Instantiate(*root, nullptr, {5, 0, 0}, 0);
    Step();
    auto* copyHinge = copy->FindDeep("Weight")->GetComponent<HingeJoint2D>();
    auto* copyHand = copy->FindDeep("Hand")->GetComponent<Rigidbody2D>();
    ASSERT_NE(copyHinge, nullptr);
    EXPECT_EQ(copyHinge->connectedBody.Get(), copyHand) << "the reference follows the clone";
    EXPECT_TRUE(copyHinge->IsCreated());
    EXPECT_NE(copyHand->Handle(), r.handBody->Handle());
    // Moving the copy's hand leaves the original alone.
    copyHand->MovePosition({7, 0});
    Step(30);
    EXPECT_NEAR(r.weight->Position().x, 0, 0.01f);
    EXPECT_GT(copy->FindDeep("Weight")->Position().x, 6);
    scene.Destroy(copy);
    Step();
    EXPECT_TRUE(r.hinge->IsCreated());
}

TEST_F(BodyJointTest, DistanceJointHoldsItsLengthAndMaxDistanceOnlyLetsItSlacken) {
    for (bool maxOnly : {false, true}) {
        SCOPED_TRACE(maxOnly);
        scene.Clear();
        Node* anchor = Make("Anchor", {0, 0});
        Rigidbody2D* anchorBody = Body(anchor, RigidbodyType2D::Kinematic);
        Node* ball = Make("Ball", {2, 0});
        Body(ball, RigidbodyType2D::Dynamic, 0);
        Circle(ball, 0.2f);
        auto* j = ball->AddComponent<DistanceJoint2D>();
        j->connectedBody = anchorBody;
        j->SetMaxDistanceOnly(maxOnly);
        Step();
        EXPECT_NEAR(j->distance(), 2, 1e-4f) << "configured from the start pose";
        // The anchor closes in: a rod pushes the ball away, a rope goes slack.
        anchorBody->MovePosition({1, 0});
        Step(20);
        float d = Vec2::Distance(ball->Position().xy(), anchor->Position().xy());
        EXPECT_NEAR(d, maxOnly ? 1.0f : 2.0f, 0.05f);
        // Pulled away, both hold the length.
        anchorBody->MovePosition({-2, 0});
        Step(40);
        d = Vec2::Distance(ball->Position().xy(), anchor->Position().xy());
        EXPECT_NEAR(d, 2, 0.05f);
    }
}

TEST_F(BodyJointTest, ABodyAtRestThatTheGameMovesWakesUpAndSoDoesWhatRestedOnIt) {
    // A box asleep on the ground with another asleep on top of it. Lifting the lower
    // one (as a level reset does) must let it fall from its new place, and the upper
    // one, now standing on nothing, must fall too rather than float where it slept.
    Ground(0);
    Node* lower = Make("Lower", {0, 0.25f});
    Rigidbody2D* lowerBody = Body(lower, RigidbodyType2D::Dynamic);
    Box(lower, {0.5f, 0.5f});
    Node* upper = Make("Upper", {0, 0.75f});
    Rigidbody2D* upperBody = Body(upper, RigidbodyType2D::Dynamic);
    Box(upper, {0.5f, 0.5f});
    Step(120);
    ASSERT_TRUE(lowerBody->IsSleeping());
    ASSERT_TRUE(upperBody->IsSleeping());

    lower->SetPosition2D({3, 4});
    Step(90);
    EXPECT_NEAR(lower->Position().x, 3, 0.05f);
    EXPECT_NEAR(lower->Position().y, 0.25f, 0.05f) << "fell from where it was put";
    EXPECT_NEAR(upper->Position().y, 0.25f, 0.05f) << "fell once its support was gone";
}

// Two springs from two fixed hands to one body, the body started above the hands: plain
// springs make a stable truss it stands on, pull-only springs go slack and let it drop
// until it hangs below, where they pull again.
TEST_F(BodyJointTest, PullOnlySpringsNeverHoldABodyUpFromBelow) {
    for (bool pullOnly : {false, true}) {
        SCOPED_TRACE(pullOnly);
        scene.Clear();
        Rigidbody2D* left = Body(Make("Left", {-1, 0}), RigidbodyType2D::Kinematic);
        Rigidbody2D* right = Body(Make("Right", {1, 0}), RigidbodyType2D::Kinematic);
        Node* ball = Make("Ball", {0, 2});
        Body(ball, RigidbodyType2D::Dynamic);
        Circle(ball, 0.2f);
        SpringJoint2D* springs[2];
        for (int i = 0; i < 2; ++i) {
            auto* s = ball->AddComponent<SpringJoint2D>();
            s->connectedBody = i == 0 ? left : right;
            s->autoConfigureDistance = false;
            s->SetDistance(2.3f);
            s->SetSpring(0.85f, 0.25f);
            s->pullOnly = pullOnly;
            springs[i] = s;
        }
        Step(2);
        if (pullOnly) {
            EXPECT_TRUE(springs[0]->IsSlack()) << "pushed closer than its length";
        }
        Step(400);
        float y = ball->Position().y;
        if (pullOnly) {
            EXPECT_LT(y, -2.0f);
            EXPECT_FALSE(springs[0]->IsSlack()) << "hanging, it pulls";
            EXPECT_NEAR(ball->Position().x, 0, 0.05f);
        } else {
            EXPECT_GT(y, 0.5f) << "the fault the flag exists for: a body standing on its springs";
        }
    }
}
