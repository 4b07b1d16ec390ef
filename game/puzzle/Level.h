#pragma once
// One playable level: everything placed in it, and the moment-to-moment rules of the
// puzzle (which node a dragged hand would latch onto, the stretch warning and the
// over-stretch fall, latch or drop on release, the end sequences, hints, lightning).
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

class Feature;
class HandController;
class HandTutorial;
class Items;
class Node;
class PlayerController;
class Trap;

class Level : public eng::Component {
    GLOAM_COMPONENT(Level)
public:
    eng::Ref<PlayerController> player;
    std::vector<eng::Ref<Node>> listNodes;
    std::vector<eng::Ref<Items>> items;
    std::vector<eng::Ref<Trap>> traps;
    std::vector<eng::Ref<Feature>> endingFeatures;
    std::vector<eng::Ref<eng::SkeletonAnimation>> skeletons;
    std::vector<eng::Ref<eng::SkeletonAnimation>> animGirls;
    std::vector<eng::Ref<eng::SkeletonAnimation>> animNvps;
    std::vector<eng::Ref<eng::ParticleSystem>> particles;
    std::vector<eng::Ref<eng::Node>> listHide;
    eng::Ref<eng::SpriteRenderer> spItems;
    eng::SpritePath spItemActive;
    bool hasLose2 = false;
    std::string strTitle;
    std::string anim_Win, anim_Lose;
    std::string sound_Win, sound_Lose;
    bool flip_Win = false, flip_Lose = false;
    bool loop_Win = false, loop_Lose = false;
    float timeDelayWin = 0.001f, timeDelayLose = 0.001f;
    std::vector<eng::Ref<eng::LineRenderer>> listLineHint;
    eng::Ref<HandTutorial> handTutorial;
    std::vector<eng::Ref<eng::Node>> listBroken;
    std::vector<eng::Ref<eng::Node>> listLightning;
    eng::Ref<eng::Node> finishPos;
    eng::Ref<eng::Node> winPos, losePos, losePos2;
    eng::Ref<eng::Node> targetPos;

    bool IsMoving = false;
    eng::Ref<HandController> CurrentHandMove;
    std::vector<eng::Ref<Node>> listNodeFinish;
    std::vector<std::string> skillNameNVPs;
    std::vector<std::string> skillNameGirls;
    eng::Ref<Node> selectedNode;
    int nTutorial = 0;
    eng::Vec3 velocity;

    static void Reflect(eng::TypeBuilder<Level>& t);

    void Init();
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void StartMove(HandController* hand);
    void OnMove();
    void StopMove();
    void CheckWin();
    void CheckWin2(bool iswin);
    void DropHand(HandController* hand);
    void CheckEnd();
    void StopAction();
    void HideAllNode();
    void OnHint();
    void DoHint();
    // Each kind of bystander gets one random look of its own.
    void DressBystanders();
    // The item icon shows the kind of item the level asks for.
    void MatchItemIcon();
    // Something the lightning would smash or strike is still standing.
    bool HasLightningTargets() const;
    void DoLightning();
    void DoBroken();
    void HideTrap();
    Node* GetSelectedNode(int nodeId);
    Node* GetNode(float x, float y);
    float GetWaitTime() const;

    // Naming conventions by level number.
    static std::string GetAnimnationWin(int level);
    static std::string GetAnimnationLose(int level);
    static std::string GetAnimnationLose2(int level);
    static bool Flip(int level);
    static bool FlipLose(int level);
    static bool FlipLose2(int level);
    static bool Loop(int level);
    static bool LoopLose(int level);
    static bool LoopLose2(int level);
    static std::string GetSoundWin(int level);
    static std::string GetSoundLose(int level);

    // Which end sequence the outcome check chose ("" until it ran).
    const std::string& Outcome() const { return *outcome_; }
    void SetOutcome(std::string outcome) { *outcome_ = std::move(outcome); }
    HandController* OtherHand(const HandController* hand) const;

private:
    static void OfferGift(eng::Ref<Level> self);
    void SetStretchState(int state);  // 0 normal, 1 Max1, 2 Max2
    void UnfocusAll();
    // After the let-go and the fall, judge the landing; a release in empty space on a
    // special level may offer a revive first, a hand carried off by a balloon never does.
    void AfterDrop(float firstDelay, bool offerRevive);
    // Calls `judge` once the body has come down (or after the longest wait for it).
    void OnceLanded(std::function<void()> judge, float waited = 0);
    static constexpr float kLandingStep = 0.05f;
    void RecordBodies();
    void OnRevive(bool revived);
    void PlayWin();
    void PlayItemLoss(Items* item);
    void PlayDropLoss();
    void SmashAll(const std::vector<eng::Ref<eng::Node>>& list, const std::string& effect);
    int PlayedLevelNumber() const;

    struct Recorded {
        eng::Ref<eng::Rigidbody2D> body;
        eng::Vec2 position;
        float rotation = 0;
    };
    eng::RuntimeOnly<std::vector<Recorded>> recorded_;
    eng::RuntimeOnly<std::string> outcome_;
    eng::RuntimeOnly<bool> overStretched_;
    eng::RuntimeOnly<bool> cameraPlaced_;
};
