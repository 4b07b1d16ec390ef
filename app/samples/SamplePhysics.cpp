// `gloamreach --sample physics`: hinged chains swinging from the world, a rig hanging
// from two kinematic hands that swing for a while and then let go, and loose boxes on
// a floor. Shown through the physics overlay (--debug-physics).
#include <cmath>
#include <string>

#include "engine/core/Reflect.h"
#include "engine/core/SampleRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"

namespace {

// Swings the rig's hands side to side, then drops them, then starts again.
class SampleRigDriver : public eng::Component {
    GLOAM_COMPONENT(SampleRigDriver)
public:
    eng::Ref<eng::Rigidbody2D> left, right;
    eng::Ref<eng::Node> body;
    eng::Ref<eng::EdgeCollider2D> leftArm, rightArm;
    float time = 0;
    void FixedUpdate() override {
        time += eng::Time::deltaTime();
        eng::Rigidbody2D* l = left.Get();
        eng::Rigidbody2D* r = right.Get();
        if (!l || !r) return;
        float cycle = std::fmod(time, 8.0f);
        if (cycle < 5) {
            if (!l->isKinematic()) Reset(*l, {-1.5f, 3});
            if (!r->isKinematic()) Reset(*r, {1.5f, 3});
            float sway = std::sin(time * 1.5f) * 1.5f;
            l->MovePosition({-1.5f + sway, 3});
            r->MovePosition({1.5f + sway, 3 + 0.5f * std::sin(time * 3)});
        } else {
            l->SetKinematic(false);
            if (cycle > 5.2f) r->SetKinematic(false);
        }
    }
    void LateUpdate() override {
        // The arms are redrawn every frame, as the character's arms are.
        eng::Node* b = body.Get();
        if (!b) return;
        if (auto* a = leftArm.Get(); a && left.Get()) a->SetPoints({left->position(), b->Position().xy()});
        if (auto* a = rightArm.Get(); a && right.Get()) a->SetPoints({right->position(), b->Position().xy()});
    }

private:
    void Reset(eng::Rigidbody2D& hand, eng::Vec2 at) {
        hand.SetKinematic(true);
        hand.SetVelocity({});
        hand.SetAngularVelocity(0);
        hand.node()->SetPosition2D(at);
        if (eng::Node* b = body.Get()) {
            b->SetPosition2D({0, 1.5f});
            b->SetRotation(0);
            if (auto* rb = b->GetComponent<eng::Rigidbody2D>()) rb->SetVelocity({});
        }
    }
};

eng::Node* MakeNode(eng::Scene& s, const std::string& name, eng::Vec2 at, eng::Node* parent = nullptr) {
    eng::Node* n = s.CreateNode(name, parent);
    n->SetPosition2D(at);
    return n;
}

void BuildChain(eng::Scene& s, eng::Node* root, eng::Vec2 top, int links, float swing) {
    eng::Rigidbody2D* prev = nullptr;
    for (int i = 0; i < links; ++i) {
        eng::Node* link = MakeNode(s, "Link" + std::to_string(i), {top.x, top.y - 0.6f * i - 0.3f}, root);
        auto* rb = link->AddComponent<eng::Rigidbody2D>();
        if (i == links - 1) rb->SetVelocity({swing, 0});
        link->AddComponent<eng::BoxCollider2D>()->SetSize({0.15f, 0.6f});
        auto* hinge = link->AddComponent<eng::HingeJoint2D>();
        hinge->connectedBody = prev;
        hinge->anchor = {0, 0.3f};
        hinge->SetLimits(-60, 60);
        hinge->SetUseLimits(i > 0);
        prev = rb;
    }
}

}  // namespace

GLOAM_REGISTER_COMPONENT(SampleRigDriver)

GLOAM_SAMPLE(physics, "hinged chains, a rig hanging from two hands, loose boxes", [](eng::Scene& s) {
    eng::Node* world = MakeNode(s, "PhysicsSample", {0, 0});
    eng::Node* floor = MakeNode(s, "Floor", {0, -4}, world);
    floor->tag = "Platform";
    floor->AddComponent<eng::BoxCollider2D>()->SetSize({12, 0.5f});

    eng::Node* chains = MakeNode(s, "Chains", {0, 0}, world);
    BuildChain(s, chains, {-4, 5}, 8, 4);
    BuildChain(s, chains, {4, 5}, 6, -3);

    // The rig: a body hanging from two kinematic hands by springy arms.
    eng::Node* rig = MakeNode(s, "Rig", {0, 0}, world);
    eng::Node* body = MakeNode(s, "Body", {0, 1.5f}, rig);
    body->tag = "Player";
    auto* bodyRb = body->AddComponent<eng::Rigidbody2D>();
    bodyRb->SetMass(2);
    body->AddComponent<eng::BoxCollider2D>()->SetSize({0.8f, 1.1f});
    auto* driver = rig->AddComponent<SampleRigDriver>();
    driver->body = body;
    for (int side = 0; side < 2; ++side) {
        float x = side == 0 ? -1.5f : 1.5f;
        eng::Node* hand = MakeNode(s, side == 0 ? "LeftHand" : "RightHand", {x, 3}, rig);
        hand->tag = "Hand";
        auto* rb = hand->AddComponent<eng::Rigidbody2D>();
        rb->SetBodyType(eng::RigidbodyType2D::Kinematic);
        rb->SetGravityScale(2.2f);
        hand->AddComponent<eng::CircleCollider2D>()->SetRadius(0.25f);
        auto* arm = body->AddComponent<eng::SpringJoint2D>();
        arm->connectedBody = rb;
        arm->anchor = {x * 0.2f, 0.45f};
        arm->SetSpring(3, 0.4f);
        eng::Node* armNode = MakeNode(s, side == 0 ? "LeftArm" : "RightArm", {0, 0}, rig);
        armNode->tag = "Arm";
        auto* edge = armNode->AddComponent<eng::EdgeCollider2D>();
        edge->SetTrigger(true);
        (side == 0 ? driver->left : driver->right) = rb;
        (side == 0 ? driver->leftArm : driver->rightArm) = edge;
    }

    for (int i = 0; i < 6; ++i) {
        eng::Node* box = MakeNode(s, "Box" + std::to_string(i), {-2.5f + i * 1.0f, -1 + 0.7f * (i % 3)}, world);
        box->SetRotation(i * 17.0f);
        box->AddComponent<eng::Rigidbody2D>();
        box->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    }
});
