/*
 * Drives a scene by hand for the physics tests and records the contact callbacks it produces. A
 * test places nodes with the builders, adds bodies, colliders and perhaps a ContactLog, then
 * advances the clock and runs the scene, and reads positions or counters afterwards. Time, the
 * physics settings and the current scene are shared by the whole process, so the fixture sets them
 * up afresh for each test. Builders work on the fixture's one scene, and the pointers they return
 * must not be used once it is cleared.
 */
#pragma once
// Shared fixture for the physics tests: a scene driven at 1/60 s frames, or at exact
// fixed steps, and small builders for bodies and colliders.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace phys_test {

// Counts contact callbacks and remembers what the other side looked like.
class ContactLog : public eng::Component {
    GLOAM_COMPONENT(ContactLog)
public:
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
    // One list in order of arrival for triggers and collisions alike: enters add the plain tag,
    // exits add it behind "exit:", stays add nothing. A single pass by a node tagged Hand gives
    // "Hand", "exit:Hand".
    std::vector<std::string> otherTags;
    // Overwritten by each collision enter; trigger enters leave it alone.
    eng::Collision2D lastEnter;
    std::function<void(ContactLog&, eng::Collider2D*)> onEnter;  // runs on either kind of enter

    void OnTriggerEnter2D(eng::Collider2D* other) override {
        ++triggerEnter;
        otherTags.push_back(other->tag());
        // Runs last, after the count and the tag are stored, because the handler may destroy the
        // other side or clear the scene this log lives in.
        if (onEnter) onEnter(*this, other);
    }
    void OnTriggerStay2D(eng::Collider2D*) override { ++triggerStay; }
    void OnTriggerExit2D(eng::Collider2D* other) override {
        ++triggerExit;
        otherTags.push_back("exit:" + other->tag());
    }
    void OnCollisionEnter2D(const eng::Collision2D& c) override {
        ++collisionEnter;
        lastEnter = c;
        otherTags.push_back(c.tag());
        if (onEnter) onEnter(*this, c.collider);
    }
    void OnCollisionStay2D(const eng::Collision2D&) override { ++collisionStay; }
    void OnCollisionExit2D(const eng::Collision2D& c) override {
        ++collisionExit;
        otherTags.push_back("exit:" + c.tag());
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Time::Reset();
        // Reset here and again in TearDown, so a test neither starts from settings changed
        // elsewhere nor leaves its own behind.
        eng::Physics2D::ResetSettings();
        scene.MakeCurrent();
    }
    void TearDown() override {
        scene.Clear();
        eng::Physics2D::ResetSettings();
    }
    // One frame of exactly one fixed step.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The frame's length and the advance of the real clock are kept equal, so 50 calls
            // make one simulated second.
            eng::Time::BeginFrame(0.02, eng::Time::realtimeAsDouble() + 0.02);
            scene.Frame();
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // These frames are shorter than the 0.02 s fixed step, so some pass without one: six
            // frames last 0.1 s, which is five steps. Use Step where a test counts steps.
            eng::Time::BeginFrame(1.0 / 60, eng::Time::realtimeAsDouble() + 1.0 / 60);
            scene.Frame();
        }
    }
    eng::Node* Make(const std::string& name, eng::Vec2 pos, eng::Node* parent = nullptr) {
        eng::Node* n = scene.CreateNode(name, parent);
        n->SetPosition2D(pos);
        return n;
    }
    // Adds no collider, so one has to be added separately for the body to touch anything. A
    // gravity scale of 0 lets a dynamic body stay where it is put.
    eng::Rigidbody2D* Body(eng::Node* n, eng::RigidbodyType2D type, float gravityScale = 1) {
        auto* rb = n->AddComponent<eng::Rigidbody2D>();
        rb->SetBodyType(type);
        rb->SetGravityScale(gravityScale);
        return rb;
    }
    eng::BoxCollider2D* Box(eng::Node* n, eng::Vec2 size, bool trigger = false) {
        auto* c = n->AddComponent<eng::BoxCollider2D>();
        c->SetSize(size);
        c->SetTrigger(trigger);
        return c;
    }
    eng::CircleCollider2D* Circle(eng::Node* n, float radius, bool trigger = false) {
        auto* c = n->AddComponent<eng::CircleCollider2D>();
        c->SetRadius(radius);
        c->SetTrigger(trigger);
        return c;
    }
    eng::Node* Ground(float y = 0, float width = 40) {
        // The box is 1 high, so its centre goes half a metre down to put the top surface at y. It
        // gets no Rigidbody2D, which makes it a static collider.
        eng::Node* g = Make("Ground", {0, y - 0.5f});
        g->tag = "Platform";
        Box(g, {width, 1});
        return g;
    }
    eng::PhysicsWorld& World() { return scene.Module<eng::PhysicsWorld>(); }

    eng::Scene scene;
};

}  // namespace phys_test
