#pragma once
// The character of a level: a physics body hanging from the two hands, a skeletal
// head, arms drawn (and collided) from the body to the hands every frame, and a
// separate figure that takes over the whole rig for the end animations.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Reflect.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzle/FolowState.h"

class HandController;
namespace eng {
class HingeJoint2D;
}

class PlayerController : public eng::Component {
    GLOAM_COMPONENT(PlayerController)
public:
    eng::Ref<eng::Node> character;
    eng::Ref<HandController> leftHand, rightHand;
    eng::Ref<eng::LineRenderer> leftRender, rightRender;
    eng::Ref<eng::SkeletonAnimation> anim;
    eng::Ref<eng::SkeletonAnimation> skeletonHead;
    eng::Ref<eng::EdgeCollider2D> leftEdgeCollider2D, rightEdgeCollider2D;
    eng::Ref<eng::Node> body;
    eng::Ref<eng::Node> nodeLeftHand, nodeRightHand;
    eng::SpritePath read;                      // the arm texture of the stretch warning
    std::vector<eng::SpritePath> Materials;    // arm texture per SkinType value
    eng::Ref<eng::SpriteRenderer> renderBody;
    std::vector<eng::SpritePath> spBodys;      // body picture per SkinType value
    eng::Ref<eng::SkeletonAnimation> eletric;
    FolowState folowState = FolowState::Normal;
    eng::SpritePath normal;
    bool isRing = false;
    eng::Vec3 pos;
    eng::Ref<eng::Node> trans;

    static void Reflect(eng::TypeBuilder<PlayerController>& t);

    void Start() override;
    void Update() override;

    void ChangeHandType();
    void ChangeBodyType();
    void SetReadHand(bool active);
    bool IsReadHand() const { return *isRed_; }
    void HeadFolow(HandController* handmove);
    void HeadBe();
    std::string GetHeadAnimnationName() const;
    static std::string HeadAnimationFor(FolowState state);
    static std::string HeadSkinFor(int skinValue);
    // Puts skin `skinValue` on a character's pictures: the arm texture (kept in `normal`)
    // on both arm lines, the body picture and the heads' skin. The playing character and
    // the title screen's copy both dress this way. False when the skin has no arm texture.
    static bool WearSkin(int skinValue, const std::vector<eng::SpritePath>& armTextures,
                         const std::vector<eng::SpritePath>& bodies, eng::LineRenderer* leftArm,
                         eng::LineRenderer* rightArm, eng::SpriteRenderer* body,
                         std::initializer_list<eng::SkeletonAnimation*> heads, eng::SpritePath& normal);
    void PlayHead(const std::string& name, bool loop);

    void SetKimanticAll(bool value, float gravityScale);
    void SetKimanticHandDelay(HandController* hand, float gravityScale);
    void SetKimanticHandDelay2(HandController* hand, float gravityScale);
    void SetKimanticHandDelay3(HandController* hand, float gravityScale);
    // Both golden pegs held: the character lets go of both at once from a standstill, so
    // it drops straight down under the pegs however it was swinging.
    void LetGoSteady(float gravityScale);
    void SetKimantic(bool value, float gravityScale);
    void ChangeArmLength(float length);
    void ChangeType();
    void ChangeType2();
    void RefreshType();
    bool HasFinishNode() const;
    bool hasWin(eng::Vec2 finishPos) const;
    HandController* GetHandInNode(int nodeId) const;
    eng::Vec2 GetBodyPos() const;
    void InPact(HandController* hand);
    void UnInPact(HandController* hand);
    void BodyInPact();
    void UnBodyInPact();
    void DoWin(eng::Vec2 position, const std::string& animation, bool loop, bool flip);
    void DoLose(eng::Vec2 position, const std::string& animation, bool loop, bool flip);
    void DoloseTrap(eng::Vec2 position, const std::string& animation, bool loop, bool flip);
    void SwithObject(float time, std::function<void()> action);
    void SetAnimation(const std::string& name, bool loop);
    void FadeShow();
    void MoveTowards(eng::Node* object, eng::Node* target, float duration, std::function<void()> complete);
    bool IsNomal() const;
    // Hinge limits eased shut (both to 0 over 0.5 s) or opened to a small play (±2 over 0.3 s).
    void FadeJointAngleLimits(eng::HingeJoint2D* hinge);
    void FadeJointAngleLimits2(eng::HingeJoint2D* hinge);
    // Alpha from 0 to 1 (show) or 1 to 0 over `duration`, then `action`.
    void FadeSkeletonAnimation(eng::SkeletonAnimation* skeleton, bool show, float duration, std::function<void()> action);
    void FadeSpriteRenderer(eng::SpriteRenderer* sprite, bool show, float duration, std::function<void()> action);

    // Level set-up: each hand onto its node (marked taken), the body hanging at rest
    // below them, nothing moving. Level files then only name the two start nodes.
    void PlaceOnNodes();
    // The hand of this character that is not `hand`.
    HandController* Other(const HandController* hand) const;
    // Whether the end figure has taken over from the rig.
    bool IsFigureShown() const;

private:
    void LetGo(HandController* hand, float gravityScale, float delay, bool heavier);
    void DrawArm(eng::Node* attach, HandController* hand, eng::LineRenderer* line, eng::EdgeCollider2D* edge);
    void EndAnimation(eng::Vec2 position, const std::string& animation, bool loop, bool flip);
    eng::RuntimeOnly<bool> isRed_;
    eng::RuntimeOnly<bool> armsHidden_;
};
