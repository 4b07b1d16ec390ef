// The physics demo scene, run headlessly: it must be on screen and behave as shown.
#include <cmath>

#include "engine/core/SampleRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "tests/unit/physics/PhysicsTestSupport.h"

using namespace eng;
using phys_test::PhysicsTest;

// Builds the registered sample into the fixture's own scene, so the base class's frame helpers
// drive it. If the sample is not registered, the fatal assertion in SetUp keeps the test body from
// running.
class PhysicsSampleTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        const SampleInfo* sample = SampleRegistry::Find("physics");
        ASSERT_NE(sample, nullptr);
        sample->build(scene);
    }
    Node* Find(const char* path) {
        // A missing path is recorded as a failure under its name, but null is still returned, so
        // several nodes can be looked up before one fatal check.
        Node* n = scene.FindPath(path);
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    // The arm is drawn from the shoulder to the hand, so one end sits on the hand.
    static float ArmGap(Node* arm, Node* hand) {
        const auto& pts = arm->GetComponent<LineRenderer>()->positions;
        // Without exactly two points there is no hand end to measure. The huge gap then fails the
        // caller's upper bound instead of reading past the list.
        if (pts.size() != 2) return 1e9f;
        return Vec2::Distance(pts[1].xy(), hand->Position().xy());
    }
};

TEST_F(PhysicsSampleTest, ChainsAndRigAreInViewSwingThenTheRigFallsToTheGround) {
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    Node* body = Find("PhysicsSample/Rig/Body");
    Node* left = Find("PhysicsSample/Rig/LeftHand");
    Node* leftArm = Find("PhysicsSample/Rig/LeftArm");
    Node* lastLink = Find("PhysicsSample/Chains/Link7");
    Node* floor = Find("PhysicsSample/Floor");
    ASSERT_TRUE(body && left && leftArm && lastLink && floor);
    // Taken once before the scene moves; the last check of the test measures the fallen body
    // against this same rectangle.
    const Rect view = cam->WorldRect();
    EXPECT_GT(view.height, view.width) << "a portrait screen";
    for (Node* n : {body, left, lastLink, floor}) EXPECT_TRUE(view.Contains(n->Position().xy())) << n->Path();

    Frames(120);  // two seconds of swinging
    EXPECT_TRUE(left->GetComponent<Rigidbody2D>()->isKinematic());
    EXPECT_LT(body->Position().y, left->Position().y) << "the rig hangs from its hands";
    EXPECT_GT(body->Position().y, floor->Position().y + 2);
    EXPECT_LT(ArmGap(leftArm, left), 1e-3f);
    Vec2 anchor = Find("PhysicsSample/Chains/Anchor")->Position().xy();
    // This is the straight line from anchor to last link, so a bent chain measures shorter than
    // its full length. The lower bound catches a chain that has bunched up, the upper one a chain
    // whose links have drifted apart.
    float reach = Vec2::Distance(lastLink->Position().xy(), anchor);
    EXPECT_GT(reach, 3.5f) << "the hinges hold the chain together";
    EXPECT_LT(reach, 4.6f);

    // With the first 120 this makes 450 frames, and 450 / 60 = 7.5 s. Past 480 frames the hands
    // would be caught again and the checks below would no longer apply.
    Frames(330);  // to 7.5 s: let go at five seconds, caught again at eight
    EXPECT_FALSE(left->GetComponent<Rigidbody2D>()->isKinematic());
    // The node's position is the floor's centre, so a quarter metre is added to reach its surface.
    // The body's centre must end up above that, by less than a metre.
    const float floorTop = floor->Position().y + 0.25f;
    EXPECT_LT(body->Position().y, floorTop + 1.0f) << "the released rig lies on the ground";
    EXPECT_GT(body->Position().y, floorTop);
    EXPECT_LT(ArmGap(leftArm, left), 1e-3f) << "the arms follow the falling hands";
    EXPECT_TRUE(view.Contains(body->Position().xy()));
}
