// The same rig released the same way ends in the same state, bit for bit, run after
// run; the fixed hash catches accidental changes to stepping or syncing.
#include <cstring>

#include "engine/physics/SpringJoint2D.h"
#include "tests/unit/physics/PhysicsTestSupport.h"

using namespace eng;
using phys_test::PhysicsTest;

namespace {

uint64_t Mix(uint64_t h, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 4; ++i) {
        h ^= (bits >> (8 * i)) & 0xffu;
        h *= 0x100000001b3ull;  // FNV-1a
    }
    return h;
}

// Body hanging from two hands by spring joints (the arms), on a ground with a
// step; both hands let go after a second, and the rig tumbles for five more.
uint64_t RunRig() {
    Time::Reset();
    Scene scene;
    scene.MakeCurrent();
    auto make = [&](const char* name, Vec2 p) {
        Node* n = scene.CreateNode(name);
        n->SetPosition2D(p);
        return n;
    };
    Node* ground = make("Ground", {0, -6});
    ground->AddComponent<BoxCollider2D>()->SetSize({30, 1});
    Node* step = make("Step", {1.5f, -5});
    step->SetRotation(15);
    step->AddComponent<BoxCollider2D>()->SetSize({2, 1});

    std::vector<Rigidbody2D*> bodies;
    Node* body = make("Body", {0.2f, -1.5f});
    auto* bodyRb = body->AddComponent<Rigidbody2D>();
    body->AddComponent<BoxCollider2D>()->SetSize({0.8f, 1.2f});
    bodies.push_back(bodyRb);
    std::vector<Rigidbody2D*> hands;
    for (int side = 0; side < 2; ++side) {
        float x = side == 0 ? -1.2f : 1.2f;
        Node* hand = make(side == 0 ? "LeftHand" : "RightHand", {x, 0});
        auto* rb = hand->AddComponent<Rigidbody2D>();
        rb->SetBodyType(RigidbodyType2D::Kinematic);
        rb->SetGravityScale(2.2f);
        hand->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        hands.push_back(rb);
        bodies.push_back(rb);
        auto* arm = body->AddComponent<SpringJoint2D>();
        arm->connectedBody = rb;
        arm->anchor = {side == 0 ? -0.3f : 0.3f, 0.5f};
        arm->SetSpring(4, 0.3f);
    }
    for (int i = 0; i < 300; ++i) {
        if (i == 50) hands[0]->SetKinematic(false);
        if (i == 55) hands[1]->SetKinematic(false);
        if (i < 50) hands[0]->MovePosition({-1.2f + 0.01f * i, 0.005f * i});
        Time::BeginFrame(0.02, Time::realtimeAsDouble() + 0.02);
        scene.Frame();
    }
    uint64_t h = 0xcbf29ce484222325ull;
    for (Rigidbody2D* rb : bodies) {
        Vec3 p = rb->node()->Position();
        h = Mix(h, p.x);
        h = Mix(h, p.y);
        h = Mix(h, rb->node()->Rotation());
        h = Mix(h, rb->velocity().x);
        h = Mix(h, rb->velocity().y);
        h = Mix(h, rb->angularVelocity());
    }
    return h;
}

}  // namespace

TEST_F(PhysicsTest, ReleasedRigIsDeterministicAndMatchesItsRecordedState) {
    uint64_t first = RunRig();
    uint64_t second = RunRig();
    EXPECT_EQ(first, second);
    // Recorded once; a change here means the simulation itself changed.
    EXPECT_EQ(first, 0xe390f96a265f5edeull) << std::hex << "state hash 0x" << first;
    scene.MakeCurrent();
}
