#pragma once
// One of the character's two hands. It rests (kinematic) on its node, follows the
// finger while dragged (never further than the arm length from the other hand),
// slides onto a node to latch, and falls (dynamic) when the character lets go.
#include <functional>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzle/HandMode.h"
#include "game/shared/HandType.h"

class Level;
class Node;

class HandController : public eng::Component {
    GLOAM_COMPONENT(HandController)
public:
    struct Ray2D {
        eng::Vec2 origin;
        eng::Vec2 direction;
    };

    ::HandMode HandMode = ::HandMode::Left;
    eng::Ref<Node> currentNode;
    float armLength = 7.5f;
    bool isMove = false;
    eng::Ref<eng::Node> pointMove;
    eng::Ref<Level> level;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<eng::SkeletonAnimation> skeleton;  // latch highlight
    eng::Ref<eng::SkeletonAnimation> inpact;    // skin animation shown while shocked
    eng::Ref<eng::Rigidbody2D> rigidbody;
    eng::Vec2 velocity;
    Ray2D rayHand;
    eng::Ref<HandController> handStart;

    static void Reflect(eng::TypeBuilder<HandController>& t);

    void Start() override;
    void FixedUpdate() override;

    void MouseDown(eng::Vec2 pos);
    void MouseDrag(eng::Vec2 pos);
    void MouseUp(eng::Vec2 pos);
    // How far short of the finger a hand may be at the lift before it finishes the reach.
    static constexpr float kCatchUpSlack = 0.05f;
    void PlaceAt(eng::Vec2 p);  // the hand and its drag target, at once
    bool IsKinematic() const;
    void SwithNode(Node* node, std::function<void()> callback);
    void SwithNode2(Node* node, std::function<void()> callback);
    void MoveTarget(eng::Vec2 target, float time, std::function<void()> callback);
    void SetRigidbodyKinematic(bool enable, float gravityScale);
    void ChangHandType();
    static std::string GetAnimationName(HandType handType);
    void Highlight();
    void OnComplete(eng::TrackEntry& entry);
    void InPact();
    void UnInPact();
    void Refresh();

    // The partner hand of the same character (nullptr outside a rig).
    HandController* OtherHand() const;
    eng::Vec2 Position2D() const { return node()->Position().xy(); }

private:
    void SetScaleKeepingFacing(float s);
    int highlightListener_ = 0;
    // The hand's place at the last physics step, the start of the next sweep.
    eng::Vec2 lastStep_;
    bool hasLastStep_ = false;
};
