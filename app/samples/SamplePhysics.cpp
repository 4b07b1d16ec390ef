// `gloamreach --sample physics`: hinged chains swinging from two anchors, a rig hanging
// from two kinematic hands that swing for a while and then let go, and loose boxes on
// the ground. --debug-physics draws the shapes, joints and contacts over it.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Reflect.h"
#include "app/samples/Samples.h"
#include "engine/core/SampleRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Builds a small physics scene and registers it as the "physics" sample. The registered lambda
// lays out clouds, floor, chains, rig and boxes, then the camera that frames them. BuildRig makes
// a body hung by springs from two hands and hands every piece to SampleRigDriver. The driver moves
// or frees the hands in FixedUpdate and redraws the arms between body and hands in LateUpdate.
// These constants are shared by the builders and the driver, so a restarted cycle puts the rig
// back exactly where it was built.
constexpr float kHandX = 1.3f, kHandY = 3.0f;
constexpr eng::Vec2 kBodyStart{0, 1.5f};
// Used both as the spring anchors and as the drawn arm ends, so the arms start where the springs
// pull. The left side negates x.
constexpr float kShoulderX = 0.28f, kShoulderY = 0.35f;  // on the body, in its frame
constexpr float kFloorTop = -4.75f;
constexpr float kLinkLength = 0.6f, kLinkWidth = 0.15f;

// Swings the rig's hands side to side, then drops them, then starts again; draws the
// arms from the shoulders to the hands every frame, as the character's arms are.
class SampleRigDriver : public eng::Component {
    GLOAM_COMPONENT(SampleRigDriver)
public:
    // BuildRig fills all of these references; each is checked for null before use, so a missing
    // piece only drops its own part of the work.
    eng::Ref<eng::Rigidbody2D> left, right;
    eng::Ref<eng::Node> body, leftLook, rightLook;
    eng::Ref<eng::EdgeCollider2D> leftArm, rightArm;
    eng::Ref<eng::LineRenderer> leftLine, rightLine;
    // Never wound back: the 8 second cycle is taken from it with fmod, while the sway reads it
    // directly.
    float time = 0;

    void FixedUpdate() override {
        time += eng::Time::deltaTime();
        eng::Rigidbody2D* l = left.Get();
        eng::Rigidbody2D* r = right.Get();
        if (!l || !r) return;
        // From 0 to 5 s the hands are driven, from 5 to 5.2 s only the left one is loose, and from
        // then until 8 s both fall.
        float cycle = std::fmod(time, 8.0f);
        if (cycle < 5) {
            // A hand is dynamic here only on the first driven step after a drop. Reset makes it
            // kinematic again, so this runs once per cycle, and not at all in the first, as
            // BuildRig starts the hands kinematic.
            if (!l->isKinematic()) Reset(*l, {-kHandX, kHandY});
            if (!r->isKinematic()) Reset(*r, {kHandX, kHandY});
            // The phase does not restart with the cycle: at time 8 the sway is sin(12), about
            // -0.54, so the left hand heads for x = -1.84 straight after its reset to -1.3.
            float sway = std::sin(time * 1.5f) * 1.0f;
            l->MovePosition({-kHandX + sway, kHandY});
            // The right hand also bobs half a unit, at twice the sway's frequency, so the body is
            // tilted as well as carried.
            r->MovePosition({kHandX + sway, kHandY + 0.5f * std::sin(time * 3)});
        } else {
            l->SetKinematic(false);
            if (cycle > 5.2f) r->SetKinematic(false);
        }
    }

    void LateUpdate() override {
        eng::Node* b = body.Get();
        if (!b) return;
        DrawArm(*b, -1, left.Get(), leftLook.Get(), leftLine.Get(), leftArm.Get());
        DrawArm(*b, 1, right.Get(), rightLook.Get(), rightLine.Get(), rightArm.Get());
    }

private:
    static void DrawArm(eng::Node& b, float side, eng::Rigidbody2D* hand, eng::Node* look, eng::LineRenderer* line,
                        eng::EdgeCollider2D* edge) {
        if (!hand) return;
        // Taken through the body's transform, so the shoulder follows its tilt as well as its
        // position.
        eng::Vec2 shoulder = b.TransformPoint({side * kShoulderX, kShoulderY});
        eng::Vec2 at = hand->node()->Position().xy();
        eng::Vec2 d = at - shoulder;
        // The palm faces away from the body, along the arm.
        if (look && d.Length() > 0.2f) look->SetRotation(std::atan2(d.y, d.x) * eng::kRad2Deg - 90.0f);
        if (line) line->SetPositions({{shoulder.x, shoulder.y, 0}, {at.x, at.y, 0}});
        // The line above takes world points, but the collider wants them in its own node's frame,
        // hence the conversion.
        if (edge) edge->SetPoints({edge->node()->InverseTransformPoint(at), edge->node()->InverseTransformPoint(shoulder)});
    }

    // Takes hold of a dropped hand again and clears the speed and turn it gained in the fall. The
    // body goes back too, otherwise the springs would start the cycle stretched from wherever it
    // landed. With both hands dropped the body is reset twice in one step, with the same result.
    void Reset(eng::Rigidbody2D& hand, eng::Vec2 at) {
        hand.SetKinematic(true);
        hand.SetVelocity({});
        hand.SetAngularVelocity(0);
        hand.node()->SetPosition2D(at);
        hand.node()->SetRotation(0);
        if (eng::Node* b = body.Get()) {
            b->SetPosition2D(kBodyStart);
            b->SetRotation(0);
            if (auto* rb = b->GetComponent<eng::Rigidbody2D>()) {
                rb->SetVelocity({});
                rb->SetAngularVelocity(0);
            }
        }
    }
};

// The parents passed in this sample all stand at the origin, so `at` can be read as a world
// position.
eng::Node* MakeNode(eng::Scene& s, const std::string& name, eng::Vec2 at, eng::Node* parent = nullptr) {
    eng::Node* n = s.CreateNode(name, parent);
    n->SetPosition2D(at);
    return n;
}

eng::SpriteRenderer* AddSprite(eng::Node* n, const std::string& path, const std::string& layer, int order = 0) {
    auto* sr = n->AddComponent<eng::SpriteRenderer>();
    sr->SetSprite(path);
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    return sr;
}

// A picture on a child of `n`, scaled (and turned) without touching the body's node.
eng::Node* AddLook(eng::Scene& s, eng::Node* n, const std::string& path, float scale, const std::string& layer,
                   int order = 0) {
    eng::Node* look = s.CreateNode("Look", n);
    look->SetLocalScale({scale, scale, 1});
    AddSprite(look, path, layer, order);
    return look;
}

void BuildChain(eng::Scene& s, eng::Node* root, eng::Vec2 top, int links, float swing) {
    eng::Node* anchor = MakeNode(s, "Anchor", top, root);
    AddLook(s, anchor, "Sprites/Level/free_node", 0.55f, "Level", 2);
    eng::Rigidbody2D* prev = nullptr;
    for (int i = 0; i < links; ++i) {
        // Links are placed by their centres, half a length down: 0.3 below `top` for the first,
        // 0.9 for the second, so neighbouring ends meet at 0.6.
        eng::Node* link = MakeNode(s, "Link" + std::to_string(i), {top.x, top.y - kLinkLength * (i + 0.5f)}, root);
        auto* rb = link->AddComponent<eng::Rigidbody2D>();
        // Only the lowest link gets a push; the hinges pass the motion up the chain.
        if (i == links - 1) rb->SetVelocity({swing, 0});
        link->AddComponent<eng::BoxCollider2D>()->SetSize({kLinkWidth, kLinkLength});
        auto* hinge = link->AddComponent<eng::HingeJoint2D>();
        // Null for the first link, since the anchor node is only a picture and has no rigidbody.
        hinge->connectedBody = prev;
        // The link's own top end, which is also the bottom end of the link before it.
        hinge->anchor = {0, kLinkLength * 0.5f};
        hinge->SetLimits(-60, 60);
        // The first link may turn freely about the anchor; the others are held within 60 degrees
        // either way so the chain cannot fold up.
        hinge->SetUseLimits(i > 0);
        // The stone column art is four times as tall as it is wide, like a link.
        AddLook(s, link, "Sprites/Level/wall", kLinkWidth, "Level", 1);
        prev = rb;
    }
}

void BuildRig(eng::Scene& s, eng::Node* world) {
    eng::Node* rig = MakeNode(s, "Rig", {0, 0}, world);
    eng::Node* body = MakeNode(s, "Body", kBodyStart, rig);
    body->tag = "Player";
    auto* bodyRb = body->AddComponent<eng::Rigidbody2D>();
    bodyRb->SetMass(2);
    body->AddComponent<eng::BoxCollider2D>()->SetSize({0.85f, 1.25f});
    AddSprite(body, "Character/Body/0", "Character", 2);
    auto* driver = rig->AddComponent<SampleRigDriver>();
    driver->body = body;
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        eng::Node* hand = MakeNode(s, side == 0 ? "LeftHand" : "RightHand", {sign * kHandX, kHandY}, rig);
        hand->tag = "Hand";
        auto* rb = hand->AddComponent<eng::Rigidbody2D>();
        rb->SetBodyType(eng::RigidbodyType2D::Kinematic);
        // Matters only after the driver lets go, because a kinematic body ignores gravity.
        rb->SetGravityScale(2.2f);
        hand->AddComponent<eng::CircleCollider2D>()->SetRadius(0.25f);
        eng::Node* look = AddLook(s, hand, "Shops/ItemHandsNormal/Normal", 0.75f, "Character", 6);
        // The body carries one spring per hand and nothing else holds it up, so it follows the
        // hands as they move.
        auto* spring = body->AddComponent<eng::SpringJoint2D>();
        spring->connectedBody = rb;
        spring->anchor = {sign * kShoulderX, kShoulderY};
        spring->SetSpring(3, 0.4f);

        // Stays at the origin; DrawArm supplies the end points each frame.
        eng::Node* armNode = MakeNode(s, side == 0 ? "LeftArm" : "RightArm", {0, 0}, rig);
        armNode->tag = "Arm";
        auto* edge = armNode->AddComponent<eng::EdgeCollider2D>();
        // A trigger detects overlap without pushing, so the arms don't shove the boxes or the body
        // they cross.
        edge->SetTrigger(true);
        auto* line = armNode->AddComponent<eng::LineRenderer>();
        line->texture.path = "Character/Arms/0";
        line->textureMode = eng::LineTextureMode::Tile;
        line->textureScale = {0.78f, 1};
        line->startWidth = 0.3f;
        line->endWidth = 0.34f;
        line->numCapVertices = 4;
        line->sortingLayerName = "Character";
        // Behind the body at 2 and the hands at 6, which hides both ends of the arm.
        line->sortingOrder = 1;
        (side == 0 ? driver->left : driver->right) = rb;
        (side == 0 ? driver->leftLook : driver->rightLook) = look;
        (side == 0 ? driver->leftArm : driver->rightArm) = edge;
        (side == 0 ? driver->leftLine : driver->rightLine) = line;
    }
}

// Fits the scene's box (x and y ranges, world units) on the screen, whatever its shape.
void BuildCamera(eng::Scene& s, float left, float right, float bottom, float top) {
    eng::Node* camNode = s.CreateNode("Main Camera");
    camNode->tag = "MainCamera";
    auto* cam = camNode->AddComponent<eng::Camera>();
    cam->backgroundColor = eng::Color::FromBytes(0xda, 0xf5, 0xfe);
    // The floor of 1 avoids dividing by a zero height.
    float aspect = eng::Screen::width() / static_cast<float>(std::max(1, eng::Screen::height()));
    // Orthographic size is half the visible height. The sample's box is 8.6 by 12.55: on a screen
    // half as wide as tall the width decides, 4.3 / 0.5 = 8.6, while on a square one the height
    // does, 6.275.
    cam->orthographicSize = std::max((top - bottom) * 0.5f, (right - left) * 0.5f / aspect);
    camNode->SetPosition({(left + right) * 0.5f, (bottom + top) * 0.5f, -10});
}

}  // namespace

GLOAM_DEFINE_COMPONENT(SampleRigDriver)

namespace app {

void RegisterPhysicsSample() {
    eng::SampleRegistry::Add("physics", "hinged chains, a rig hanging from two hands, loose boxes", [](eng::Scene& s) {
        eng::Node* world = MakeNode(s, "PhysicsSample", {0, 0});
        for (int i = 0; i < 3; ++i) {
            eng::Node* cloud = MakeNode(s, "Cloud" + std::to_string(i), {-2.6f + 2.7f * i, 5.2f - 1.6f * (i % 2)}, world);
            AddLook(s, cloud, "Sprites/Level/cloud", 0.8f + 0.2f * (i % 2), "Background");
        }

        // Centred half its 0.5 thickness below kFloorTop, so the collider's upper face lies
        // exactly at -4.75.
        eng::Node* floor = MakeNode(s, "Floor", {0, kFloorTop - 0.25f}, world);
        floor->tag = "Platform";
        floor->AddComponent<eng::BoxCollider2D>()->SetSize({8.4f, 0.5f});
        // The ground strip's grass edge sits 0.18 below the top of its picture.
        eng::Node* ground = MakeNode(s, "Ground", {0, kFloorTop + 0.18f - 0.5f}, world);
        auto* groundSprite = AddSprite(ground, "Sprites/Level/ground", "Level");
        groundSprite->drawMode = eng::SpriteDrawMode::Tiled;
        groundSprite->size = {9.6f, 1};
        // Spans -7.35 to -5.35, overlapping the ground strip's bottom at -5.57 and reaching below
        // the camera box's edge at -5.65, so no gap shows.
        eng::Node* soil = MakeNode(s, "Soil", {0, kFloorTop - 1.6f}, world);
        auto* soilSprite = AddSprite(soil, "UI/white", "Background");
        soilSprite->drawMode = eng::SpriteDrawMode::Sliced;
        soilSprite->size = {9.6f, 2};
        soilSprite->color = eng::Color::FromBytes(0xb7, 0x7a, 0x4b);

        eng::Node* chains = MakeNode(s, "Chains", {0, 0}, world);
        // The opposite signs of the pushes send both chains towards the middle first.
        BuildChain(s, chains, {-2.9f, 6.2f}, 8, 4);
        BuildChain(s, chains, {2.9f, 6.2f}, 6, -3);

        BuildRig(s, world);

        // A framed panel, shrunk to the box, reads as a small crate.
        const eng::Color tints[] = {eng::Color::White(), eng::Color::FromBytes(0xff, 0xd2, 0xad),
                                    eng::Color::FromBytes(0xc6, 0xc7, 0xff)};
        for (int i = 0; i < 6; ++i) {
            // Heights repeat every three boxes, -3.6, -2.9 and -2.2, all clear of the floor, so
            // the tilted boxes drop and tumble at the start.
            eng::Node* box = MakeNode(s, "Box" + std::to_string(i), {-2.5f + i * 1.0f, -3.6f + 0.7f * (i % 3)}, world);
            box->SetRotation(i * 17.0f);
            box->AddComponent<eng::Rigidbody2D>();
            box->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
            AddLook(s, box, "UI/panel", 0.5f / 4.0f, "Default")->GetComponent<eng::SpriteRenderer>()->color = tints[i % 3];
        }

        BuildCamera(s, -4.3f, 4.3f, kFloorTop - 0.9f, 6.9f);
    });
}

}  // namespace app
