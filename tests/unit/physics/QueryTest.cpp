// Ray, line and point queries; layer masks; ignored pairs; edge colliders that move.
#include <algorithm>

#include "tests/unit/physics/PhysicsTestSupport.h"

using namespace eng;
using phys_test::ContactLog;
using phys_test::PhysicsTest;

// An empty fixture gives these tests a suite name of their own, while the scene and the Make, Box,
// Circle, Body and Step helpers come from PhysicsTest. GoogleTest builds a new fixture object for
// every test, but the settings in Physics2D are static and do not belong to it.
class QueryTest : public PhysicsTest {};

TEST_F(QueryTest, RaycastAndOverlapHonourLayerMasksAndTriggerSetting) {
    // All boxes sit on the x axis, so a ray from the origin meets a box at its centre minus half
    // its width: Near at 2 - 0.5 = 1.5, Far at 3.5, Sensor at 5.5, and the small ignored box at 1
    // - 0.25 = 0.75.
    Node* near = Make("Near", {2, 0});
    near->layer = 8;
    Box(near, {1, 1});
    Node* far = Make("Far", {4, 0});
    Box(far, {1, 1});
    Node* sensor = Make("Sensor", {6, 0});
    Box(sensor, {1, 1}, true);
    Node* ignored = Make("IgnoreRaycast", {1, 0});
    ignored->layer = Physics2D::kIgnoreRaycastLayer;
    Box(ignored, {0.5f, 0.5f});
    Step();

    struct Case {
        const char* what;
        int mask;
        bool hitTriggers;
        const char* first;  // nullptr: no hit
        float distance;
    };
    const int all = Physics2D::kAllLayers;
    // Each mask changes which box comes first: all layers let the ignored box at 0.75 win, and
    // clearing bit 8 takes Near out, so the ray goes on to Far at 3.5.
    for (Case c : {Case{"default mask skips the ignore-raycast layer", Physics2D::kDefaultRaycastLayers, true, "Near", 1.5f},
                   Case{"everything", all, true, "IgnoreRaycast", 0.75f},
                   Case{"layer 8 masked out", Physics2D::kDefaultRaycastLayers & ~(1 << 8), true, "Far", 3.5f},
                   Case{"only layer 8", 1 << 8, true, "Near", 1.5f},
                   Case{"a layer nobody uses", 1 << 20, true, nullptr, 0}}) {
        SCOPED_TRACE(c.what);
        // A static setting, so it stays in force for later queries until it is written again.
        Physics2D::queriesHitTriggers = c.hitTriggers;
        RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 100, c.mask);
        if (!c.first) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.node()->name, c.first);
        EXPECT_NEAR(hit.distance, c.distance, 0.02f);
        // The fraction is the share of the ray's length of 100, so a hit at 1.5 gives 0.015.
        EXPECT_NEAR(hit.fraction, c.distance / 100, 1e-3f);
        EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    }

    auto names = [](const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.node()->name);
        return out;
    };
    // Without a mask argument the ignore-raycast layer is skipped, which is why the nearest box of
    // all is not in the list.
    EXPECT_EQ(names(Physics2D::RaycastAll({0, 0}, {1, 0})), (std::vector<std::string>{"Near", "Far", "Sensor"}))
        << "nearest first";
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(names(Physics2D::RaycastAll({0, 0}, {1, 0})), (std::vector<std::string>{"Near", "Far"}));
    // Switched back on so that the remaining queries of this test run with triggers included.
    Physics2D::queriesHitTriggers = true;
    // Near's left face is at 1.5: a line to 1.4 stops short of it and one to 1.6 ends just inside.
    // Both cross the ignored box on the way and pass over it.
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {1.4f, 0})) << "a line stops at its end";
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {1.6f, 0}).node(), near);

    // Starting inside a collider reports it at distance 0.
    RaycastHit2D inside = Physics2D::Raycast({4, 0}, {1, 0});
    EXPECT_EQ(inside.node(), far);
    EXPECT_EQ(inside.distance, 0);

    EXPECT_EQ(Physics2D::OverlapPoint({2, 0})->node(), near);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}, ~(1 << 8)), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
    // The point lies in the gap between Near, ending at 2.5, and Far, starting at 3.5, so each is
    // 0.5 away. A radius of 0.6 reaches both and 0.4 reaches neither. The single query may return
    // either one, so the check does not depend on the order.
    Collider2D* touched = Physics2D::OverlapCircle({3, 0}, 0.6f);
    ASSERT_NE(touched, nullptr);
    EXPECT_TRUE(touched->node() == near || touched->node() == far);
    EXPECT_EQ(Physics2D::OverlapCircleAll({3, 0}, 0.6f).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapCircleAll({3, 0}, 0.4f).size(), 0u);
}

TEST_F(QueryTest, CapsuleFindsWhatACircleSweptAlongASegmentTouches) {
    // Small sensors off a segment from (0,0) to (4,0); a circle of 0.3 swept along it.
    Node* onPath = Make("OnPath", {2, 0});
    // Every sensor is 0.1 from centre to side. Grazed has its lower side at 0.25, within the
    // radius of 0.3; Beside starts at 0.5, too high; PastTheEnd starts at 4.4, beyond the round
    // cap that ends at 4.3.
    Box(onPath, {0.2f, 0.2f}, true);
    Node* grazed = Make("Grazed", {1, 0.35f});
    Box(grazed, {0.2f, 0.2f}, true);
    Node* beside = Make("Beside", {3, 0.6f});
    Box(beside, {0.2f, 0.2f}, true);
    Node* past = Make("PastTheEnd", {4.5f, 0});
    Box(past, {0.2f, 0.2f}, true);
    Step();
    auto names = [](std::vector<Collider2D*> cs) {
        std::vector<std::string> out;
        for (Collider2D* c : cs) out.push_back(c->node()->name);
        // Sorted by name, so the comparison does not rest on the order in which the query finds
        // colliders.
        std::sort(out.begin(), out.end());
        return out;
    };
    struct Case {
        Vec2 from, to;
        std::vector<std::string> expected;
    };
    // The reversed segment must find the same sensors. The one ending at 1.5 reaches only to 1.8,
    // short of OnPath's side at 1.9. Equal ends make the capsule a plain circle, a length of zero
    // that must still work.
    for (const Case& k : {Case{{0, 0}, {4, 0}, {"Grazed", "OnPath"}},
                          Case{{4, 0}, {0, 0}, {"Grazed", "OnPath"}},
                          Case{{0, 0}, {1.5f, 0}, {"Grazed"}},
                          Case{{2, 0}, {2, 0}, {"OnPath"}},
                          Case{{0, -1}, {4, -1}, {}}}) {
        SCOPED_TRACE(testing::Message() << k.from.x << "," << k.from.y << " -> " << k.to.x << "," << k.to.y);
        EXPECT_EQ(names(Physics2D::OverlapCapsuleAll(k.from, k.to, 0.3f)), k.expected);
    }
    // Neither end is near the sensor: only the way between touches it.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 0.3f).empty());
    EXPECT_TRUE(Physics2D::OverlapCircleAll({4, 0}, 0.3f).empty());
}

TEST_F(QueryTest, ClosestPointIsOnTheSurfaceOrThePointItselfInside) {
    Node* box = Make("Box", {0, 0});
    BoxCollider2D* c = Box(box, {2, 2});
    Step();
    struct Case {
        Vec2 p, expected;
    };
    // The box reaches 1 from its centre on both axes. A point off a side lands on that side, (3,
    // 3) goes to the corner (1, 1), and a point inside comes back unchanged.
    for (Case k : {Case{{5, 0}, {1, 0}}, Case{{0, -3}, {0, -1}}, Case{{3, 3}, {1, 1}}, Case{{0.2f, 0.1f}, {0.2f, 0.1f}}}) {
        Vec2 q = c->ClosestPoint(k.p);
        EXPECT_NEAR(q.x, k.expected.x, 0.02f);
        EXPECT_NEAR(q.y, k.expected.y, 0.02f);
    }
}

TEST_F(QueryTest, IgnoredPairsAndLayersPassThrough) {
    // None is the control: it shows that the ball does land on this ground when nothing is
    // ignored, so falling through in the other modes comes from the ignore call.
    enum class Ignore { None, Pair, Layers, PairAfterLanding };
    for (Ignore mode : {Ignore::None, Ignore::Pair, Ignore::Layers, Ignore::PairAfterLanding}) {
        SCOPED_TRACE(static_cast<int>(mode));
        scene.Clear();
        // Layer ignores are static and outlive the scene. Without this reset the Layers round
        // would carry over into PairAfterLanding, where the ball has to land first.
        Physics2D::ResetSettings();
        Node* ground = Ground(0);
        ground->layer = 9;
        Node* ball = Make("Ball", {0, 1});
        ball->layer = 10;
        Body(ball, RigidbodyType2D::Dynamic);
        Collider2D* ballCollider = Circle(ball, 0.3f);
        ContactLog* log = ball->AddComponent<ContactLog>();
        Collider2D* groundCollider = ground->GetComponent<Collider2D>();
        if (mode == Ignore::Pair) Physics2D::IgnoreCollision(ballCollider, groundCollider);
        if (mode == Ignore::Layers) Physics2D::IgnoreLayerCollision(9, 10);
        Step(50);
        if (mode == Ignore::PairAfterLanding) {
            ASSERT_EQ(log->collisionEnter, 1);
            Physics2D::IgnoreCollision(ballCollider, groundCollider);
            // Asked with the two colliders swapped: the pair has no order.
            EXPECT_TRUE(Physics2D::GetIgnoreCollision(groundCollider, ballCollider));
            Step(50);
            EXPECT_EQ(log->collisionExit, 1) << "an ignored pair ends its contact";
        }
        if (mode == Ignore::None) {
            EXPECT_NEAR(ball->Position().y, 0.3f, 0.05f);
            EXPECT_EQ(log->collisionEnter, 1);
        } else {
            EXPECT_LT(ball->Position().y, -1);
        }
    }
}

TEST_F(QueryTest, EdgeColliderMovedEveryFrameCollidesAtItsNewPlace) {
    Node* floor = Make("Floor", {0, 0});
    auto* edge = floor->AddComponent<EdgeCollider2D>();
    ContactLog* floorLog = floor->AddComponent<ContactLog>();
    Node* ball = Make("Ball", {3, 2});
    Body(ball, RigidbodyType2D::Dynamic);
    Circle(ball, 0.25f);
    // The default edge is far from the ball; the game redraws it under the ball every
    // frame, sliding sideways, the way arms and laser beams are redrawn.
    std::vector<Vec2> pts(3);
    for (int frame = 0; frame < 150; ++frame) {
        // The flat part runs from x0 to x0 + 8 and slides from -5..3 to about -2..6, so the ball
        // at x = 3 has it underneath throughout.
        float x0 = -5 + 0.02f * frame;
        pts[0] = {x0, 0};
        pts[1] = {x0 + 8, 0};
        pts[2] = {x0 + 16, 0.5f};
        edge->SetPoints(pts);
        // Seen by queries at once, before any step.
        RaycastHit2D hit = Physics2D::Raycast({x0 + 4, 5}, {0, -1});
        // The ray comes down at x0 + 4, the middle of the flat part. That is at most about 1.98,
        // left of the ball's side at 2.75, so it meets the edge and not the ball.
        ASSERT_TRUE(hit) << "frame " << frame;
        EXPECT_NEAR(hit.point.y, 0, 0.02f);
        Frames(1);
    }
    EXPECT_NEAR(ball->Position().y, 0.25f, 0.03f) << "rests on the edge";
    EXPECT_EQ(floorLog->collisionEnter, 1) << "redrawing the edge does not restart the contact";
    EXPECT_EQ(floorLog->collisionExit, 0);
    // Moved away from under the ball, the contact ends and the ball falls.
    pts = {{20, 0}, {30, 0}};
    edge->SetPoints(pts);
    Frames(60);
    EXPECT_EQ(floorLog->collisionExit, 1);
    EXPECT_LT(ball->Position().y, -1);
}

TEST_F(QueryTest, DegenerateShapesAreLeftOutWithoutHarm) {
    // Data can hold any numbers; Box2D asserts on some of them.
    Node* n = Make("Bad", {0, 0});
    // Four shapes without a usable extent: a box of zero width, three points on one line, a
    // negative radius and an edge whose two points coincide. The components stay on the node, but
    // none may get a shape in the world.
    Box(n, {0, 1});
    auto* poly = n->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {1, 0}, {2, 0}});  // a line, no area
    Circle(n, -1);
    auto* edge = n->AddComponent<EdgeCollider2D>();
    edge->SetPoints(std::vector<Vec2>{{0, 0}, {0, 0}});
    Step();
    for (Collider2D* c : n->GetComponentsInChildren<Collider2D>()) EXPECT_FALSE(c->IsInWorld());
    // A concave polygon is split and still collides everywhere inside.
    Node* l = Make("L", {10, 0});
    auto* lshape = l->AddComponent<PolygonCollider2D>();
    // An L with a foot 3 wide and 1 high and an upright 1 wide and 3 high. The points are local
    // and the node is at x = 10, so the queries below probe (2.5, 0.5) in the foot, (0.5, 2.5) in
    // the upright and (2, 2) in the notch.
    lshape->SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
    Step();
    EXPECT_TRUE(Physics2D::OverlapPoint({12.5f, 0.5f}));
    EXPECT_TRUE(Physics2D::OverlapPoint({10.5f, 2.5f}));
    EXPECT_FALSE(Physics2D::OverlapPoint({12, 2})) << "the notch is empty";
}

// A level's rig is made at its prefab pose and put on its pegs in the same frame; a
// ray cast before the next fixed step (a laser's Update) must see it on the pegs, not
// at the pose it was made in.
TEST_F(QueryTest, QueriesSeeWhereTheGameMovedBodiesBeforeTheNextStep) {
    Node* rig = Make("Rig", {0, 0});
    // With no gravity the rig stays where it is put, so the position after the last step can be
    // checked exactly.
    Body(rig, RigidbodyType2D::Dynamic, 0);
    Circle(rig, 0.5f);
    Node* crate = Make("Crate", {0, 3});
    Box(crate, {1, 1});
    Step();
    rig->SetPosition2D({5, 0});
    crate->SetPosition2D({-5, 3});
    // Taken before the first query, to show afterwards that none of them advanced the simulation.
    const uint64_t steps = World().StepCount();

    // This ray runs up x = 0 from -2 to 8, through the old places of both the rig and the crate.
    EXPECT_FALSE(Physics2D::Raycast({0, -2}, {0, 1}, 10)) << "nothing is left where the two were";
    RaycastHit2D hit = Physics2D::Raycast({5, -2}, {0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.node(), rig);
    // From -2 up to the underside of the circle at -0.5.
    EXPECT_NEAR(hit.distance, 1.5f, 0.02f);
    EXPECT_EQ(Physics2D::OverlapPoint({-5, 3}), crate->GetComponent<BoxCollider2D>()) << "a static collider moves too";
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 1.5f}, 2.5f).size(), 0u);
    EXPECT_EQ(World().StepCount(), steps) << "a query syncs, it does not step";

    // The next step goes on from there, undisturbed.
    Step();
    // The step must start from the new pose and not write the old one back to the nodes.
    EXPECT_NEAR(rig->Position().x, 5, 1e-4f);
    EXPECT_NEAR(crate->Position().x, -5, 1e-4f);
}
