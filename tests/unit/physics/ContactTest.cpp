// Trigger and collision callbacks: counts, what they carry, and handlers that change
// the world under the dispatch.
#include "tests/unit/physics/PhysicsTestSupport.h"

using namespace eng;
using phys_test::ContactLog;
using phys_test::PhysicsTest;

namespace {

// A game collider that listens for itself: its own type, so it must never be taken for
// one of the plain physics components, which have nothing to hear.
class ListeningCircle : public CircleCollider2D {
public:
    int stays = 0;
    void OnCollisionStay2D(const Collision2D& c) override {
        ++stays;
        lastNormal = c.contactCount > 0 ? c.contacts[0].normal : Vec2{};
    }
    Vec2 lastNormal;
};

}  // namespace

class ContactTest : public PhysicsTest {
protected:
    // A static trigger "trap" at the origin.
    ContactLog* Trap() {
        Node* trap = Make("Trap", {0, 0});
        trap->tag = "Trap";
        Box(trap, {1, 1}, true);
        return trap->AddComponent<ContactLog>();
    }
};

TEST_F(ContactTest, TriggerReportsEnterOnceAndExitOnceWithTheTag) {
    // Dynamic bodies are Box2D's business; kinematic ones against static triggers are
    // found by the layer itself (Box2D makes no contact there). Both must read the same.
    for (RigidbodyType2D type : {RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic}) {
        SCOPED_TRACE(static_cast<int>(type));
        scene.Clear();
        ContactLog* trap = Trap();
        Node* hand = Make("Hand", {0, 3});
        hand->tag = "Hand";
        Rigidbody2D* rb = Body(hand, type, 0);
        Circle(hand, 0.25f);
        ContactLog* handLog = hand->AddComponent<ContactLog>();
        for (int i = 0; i < 60; ++i) {  // through the trap and out below, 0.1 m a step
            rb->MovePosition({0, 3 - 0.1f * (i + 1)});
            Step();
        }
        EXPECT_EQ(trap->triggerEnter, 1);
        EXPECT_EQ(trap->triggerExit, 1);
        EXPECT_GT(trap->triggerStay, 5);
        EXPECT_EQ(trap->otherTags, (std::vector<std::string>{"Hand", "exit:Hand"}));
        EXPECT_EQ(handLog->triggerEnter, 1) << "both sides hear it";
        EXPECT_EQ(handLog->otherTags.front(), "Trap");
        EXPECT_EQ(trap->collisionEnter + handLog->collisionEnter, 0) << "a trigger is never a collision";
    }
}

TEST_F(ContactTest, SwitchingTheBodyTypeInsideATriggerIsNotALeave) {
    ContactLog* trap = Trap();
    Node* hand = Make("Hand", {0, 0});
    Rigidbody2D* rb = Body(hand, RigidbodyType2D::Kinematic, 0);
    Circle(hand, 0.25f);
    Step(3);
    ASSERT_EQ(trap->triggerEnter, 1);
    rb->SetKinematic(false);  // a hand let go while inside a coin, say
    Step(3);
    rb->SetKinematic(true);
    Step(3);
    EXPECT_EQ(trap->triggerEnter, 1);
    EXPECT_EQ(trap->triggerExit, 0);
    // A real leave after a switch is still reported.
    rb->SetKinematic(false);
    rb->MovePosition({0, 5});
    Step(4);
    EXPECT_EQ(trap->triggerExit, 1);
}

TEST_F(ContactTest, ChildColliderReportsToItsOwnNodeAndToTheBodysNode) {
    ContactLog* trap = Trap();
    Node* body = Make("Body", {0, 3});
    Body(body, RigidbodyType2D::Dynamic);
    ContactLog* bodyLog = body->AddComponent<ContactLog>();
    Node* arm = Make("Arm", {0, 3}, body);
    arm->tag = "Arm";
    Circle(arm, 0.2f);
    ContactLog* armLog = arm->AddComponent<ContactLog>();
    Step(60);
    EXPECT_EQ(trap->triggerEnter, 1);
    EXPECT_EQ(trap->otherTags.front(), "Arm") << "the collider's tag, not the body's";
    EXPECT_EQ(armLog->triggerEnter, 1);
    EXPECT_EQ(bodyLog->triggerEnter, 1);
}

TEST_F(ContactTest, CollisionCarriesOtherColliderContactPointAndRelativeVelocity) {
    Node* ground = Ground(0);
    ContactLog* groundLog = ground->AddComponent<ContactLog>();
    Node* ball = Make("Ball", {0, 2});
    ball->tag = "Player";
    Body(ball, RigidbodyType2D::Dynamic);
    Circle(ball, 0.5f);
    ContactLog* ballLog = ball->AddComponent<ContactLog>();
    Step(60);
    ASSERT_EQ(ballLog->collisionEnter, 1);
    ASSERT_EQ(groundLog->collisionEnter, 1);
    const Collision2D& seenByBall = ballLog->lastEnter;
    EXPECT_EQ(seenByBall.node, ground);
    EXPECT_EQ(seenByBall.tag(), "Platform");
    EXPECT_EQ(seenByBall.rigidbody, nullptr) << "the ground is a static collider";
    ASSERT_GE(seenByBall.contactCount, 1);
    EXPECT_NEAR(seenByBall.contacts[0].point.y, 0, 0.05f);
    EXPECT_NEAR(seenByBall.contacts[0].normal.y, 1, 1e-3f) << "from the ground into the ball";
    // Fell 1.5 m: about 5.4 m/s at impact. From the ball the ground rises at it.
    EXPECT_NEAR(seenByBall.relativeVelocity.y, 5.4f, 0.4f);
    EXPECT_NEAR(groundLog->lastEnter.relativeVelocity.y, -5.4f, 0.4f);
    EXPECT_NEAR(groundLog->lastEnter.contacts[0].normal.y, -1, 1e-3f);
    EXPECT_EQ(groundLog->lastEnter.tag(), "Player");
    EXPECT_GT(ballLog->collisionStay, 10) << "resting keeps reporting";
    EXPECT_EQ(ballLog->collisionExit, 0);
}

TEST_F(ContactTest, HandlersMayDestroyDisableOrMoveTheOtherSideDuringDispatch) {
    // Run under ASan: none of these may touch freed memory, and the exits that follow
    // a disable arrive exactly once.
    struct Case {
        const char* name;
        std::function<void(Scene&, Collider2D*)> act;
        int expectedExits;  // -1: the scene is gone
    };
    std::vector<Case> cases = {
        {"destroy the other node", [](Scene& s, Collider2D* o) { s.Destroy(o->node()); }, 3},
        {"disable the other collider", [](Scene&, Collider2D* o) { o->SetEnabled(false); }, 3},
        {"deactivate the other node", [](Scene&, Collider2D* o) { o->node()->SetActive(false); }, 3},
        // What is left is a static collider inside a static trigger: not a contact.
        {"destroy the other body only", [](Scene& s, Collider2D* o) { s.Destroy(o->attachedRigidbody()); }, 3},
        {"make the other static",
         [](Scene&, Collider2D* o) { o->attachedRigidbody()->SetBodyType(RigidbodyType2D::Static); }, 3},
        {"clear the whole scene", [](Scene& s, Collider2D*) { s.Clear(); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.Clear();
        ContactLog* trap = Trap();
        // A second listener on the trap node runs after the one that acts.
        ContactLog* second = trap->node()->AddComponent<ContactLog>();
        Ref<ContactLog> trapRef(trap), secondRef(second);
        trap->onEnter = [&](ContactLog&, Collider2D* other) { c.act(scene, other); };
        for (int i = 0; i < 3; ++i) {
            Node* ball = Make("Ball" + std::to_string(i), {0.3f * i - 0.3f, 1.5f + 0.01f * i});
            ball->tag = "Player";
            Body(ball, RigidbodyType2D::Dynamic);
            Circle(ball, 0.2f);
            ball->AddComponent<ContactLog>();
        }
        Step(60);
        if (c.expectedExits < 0) {
            EXPECT_EQ(trapRef.Get(), nullptr);
            continue;
        }
        ASSERT_NE(secondRef.Get(), nullptr);
        EXPECT_EQ(second->triggerEnter, 3) << "every ball enters once, also for the listener after the actor";
        EXPECT_EQ(second->triggerExit, c.expectedExits);
    }
}

TEST_F(ContactTest, StaysReachEveryListenerWhereverItSits) {
    // A ball resting on the ground, with the listener in a different place each time.
    // Pairs nobody can hear are skipped; none of these may be taken for one.
    enum class Where { GroundOnly, BallAfterItLanded, BallsOwnColliderType };
    for (Where where : {Where::GroundOnly, Where::BallAfterItLanded, Where::BallsOwnColliderType}) {
        SCOPED_TRACE(static_cast<int>(where));
        scene.Clear();
        Node* ground = Ground(0);
        Node* ball = Make("Ball", {0, 0.6f});
        Body(ball, RigidbodyType2D::Dynamic);
        ListeningCircle* own = nullptr;
        if (where == Where::BallsOwnColliderType) {
            own = ball->AddComponent<ListeningCircle>();
            own->SetRadius(0.5f);
        } else {
            Circle(ball, 0.5f);
        }
        ContactLog* groundLog = where == Where::GroundOnly ? ground->AddComponent<ContactLog>() : nullptr;
        Step(30);
        ContactLog* late = where == Where::BallAfterItLanded ? ball->AddComponent<ContactLog>() : nullptr;
        Step(20);
        switch (where) {
            case Where::GroundOnly:
                EXPECT_EQ(groundLog->collisionEnter, 1);
                EXPECT_GE(groundLog->collisionStay, 40);
                break;
            case Where::BallAfterItLanded:
                EXPECT_EQ(late->collisionEnter, 0) << "it came after the touch";
                EXPECT_EQ(late->collisionStay, 20) << "one Stay a step from the moment it is there";
                break;
            case Where::BallsOwnColliderType:
                EXPECT_GE(own->stays, 40);
                EXPECT_NEAR(own->lastNormal.y, 1, 1e-3f) << "the collision is filled in for it";
                break;
        }
    }
}
