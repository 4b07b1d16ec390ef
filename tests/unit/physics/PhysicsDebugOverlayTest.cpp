// The --debug-physics overlay: what the physics world hands the debug draw lists.
#include <algorithm>
#include <cmath>

#include "engine/render/DebugDraw.h"
#include "engine/render/PhysicsDebugOverlay.h"
#include "tests/unit/physics/PhysicsTestSupport.h"

using namespace eng;
using phys_test::PhysicsTest;

namespace {

// Compares each axis on its own with a strict bound, so a difference of exactly eps on either axis
// is already too far.
bool Near(Vec2 a, Vec2 b, float eps = 1e-3f) { return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps; }

// Accepts the two ends in either order, because the direction a line was drawn in does not matter
// here. Both ends must match, so a longer line running over the same stretch does not count.
bool HasLine(Vec2 a, Vec2 b, float eps = 1e-3f) {
    for (const auto& l : DebugDraw::Lines())
        if ((Near(l.a, a, eps) && Near(l.b, b, eps)) || (Near(l.a, b, eps) && Near(l.b, a, eps))) return true;
    return false;
}

}  // namespace

// The overlay switch and the draw lists are static and outlive a test's scene, so this fixture
// resets both around each test.
class PhysicsDebugOverlayTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        DebugDraw::Clear();
    }
    void TearDown() override {
        // Switched off before the base fixture clears the scene. A test may end with the overlay
        // still installed, or stop early at an assertion, and the next one must not inherit it.
        PhysicsDebugOverlay::SetInstalled(false);
        DebugDraw::Clear();
        PhysicsTest::TearDown();
    }
    void Collect() {
        // Starting from empty lists lets a test compare the line counts of two calls in a row.
        DebugDraw::Clear();
        DebugDraw::Collect();
    }
};

TEST_F(PhysicsDebugOverlayTest, ShowsShapesJointsAndContactsOnceWhileInstalled) {
    // A width of 4 centred on x = 0 puts the top edge from (-2, 0) to (2, 0), the line looked for
    // below.
    Ground(0, 4);
    Node* crate = Make("Crate", {-1, 0.25f});
    Body(crate, RigidbodyType2D::Dynamic);
    Box(crate, {0.5f, 0.5f});
    Node* post = Make("Post", {1.5f, 2});
    Circle(post, 0.3f);
    // A weight on a hinge to a fixed point of the world, nowhere near the origin.
    Node* weight = Make("Weight", {3, 3});
    Body(weight, RigidbodyType2D::Dynamic, 0);
    Box(weight, {0.2f, 0.2f});
    // With no connectedBody the hinge holds to the world. The anchor is half a metre above the
    // weight's centre at (3, 3), which puts the pivot at (3, 3.5); zero gravity scale keeps the
    // weight there.
    weight->AddComponent<HingeJoint2D>()->anchor = {0, 0.5f};
    Step(30);

    PhysicsDebugOverlay::SetInstalled(true);
    PhysicsDebugOverlay::SetInstalled(true);
    Collect();
    const size_t lines = DebugDraw::Lines().size();
    EXPECT_TRUE(HasLine({-2, 0}, {2, 0})) << "the ground's top edge";
    EXPECT_TRUE(HasLine({-1.25f, 0}, {-0.75f, 0}, 0.02f)) << "the resting crate's bottom edge";
    const auto& circles = DebugDraw::Circles();
    EXPECT_TRUE(std::any_of(circles.begin(), circles.end(),
                            [](const DebugDraw::Circle& c) { return Near(c.center, {1.5f, 2}) && c.radius == 0.3f; }));
    // The x range is the crate's footprint, -1.25 to -0.75, with a small margin. The post's circle
    // at y = 2 cannot pass for the contact dot.
    EXPECT_TRUE(std::any_of(circles.begin(), circles.end(), [](const DebugDraw::Circle& c) {
        return std::fabs(c.center.y) < 0.02f && c.center.x < -0.7f && c.center.x > -1.3f;
    })) << "a contact dot under the crate";
    EXPECT_TRUE(HasLine({3, 3}, {3, 3.5f})) << "the weight to its hinge";
    for (const auto& l : DebugDraw::Lines())
        EXPECT_FALSE(Near(l.a, {0, 0}, 0.01f) || Near(l.b, {0, 0}, 0.01f)) << "a world joint points at nothing";

    Collect();
    EXPECT_EQ(DebugDraw::Lines().size(), lines) << "installed twice, drawn once";
    PhysicsDebugOverlay::SetInstalled(false);
    Collect();
    EXPECT_TRUE(DebugDraw::Lines().empty());
    EXPECT_TRUE(DebugDraw::Circles().empty());
}

TEST_F(PhysicsDebugOverlayTest, DrawingASceneWithoutPhysicsLeavesItWithout) {
    Make("Decoration", {0, 0});
    PhysicsDebugOverlay::SetInstalled(true);
    Collect();
    // FindModule gives a pointer that can be null, so the absence of a physics world can be
    // tested.
    EXPECT_EQ(scene.FindModule<PhysicsWorld>(), nullptr);
    EXPECT_TRUE(DebugDraw::Lines().empty());
}
