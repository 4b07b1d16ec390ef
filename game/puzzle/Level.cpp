/*
 * Runs a puzzle level from its setup to the judgement of a fall. A drag goes through StartMove,
 * OnMove and StopMove in that order, sharing IsMoving, CurrentHandMove and selectedNode. A release
 * either latches the hand to the selected node and asks CheckWin, or lets the body fall through
 * AfterDrop and OnceLanded to CheckWin2, which picks the end sequence. FixedUpdate measures the
 * arms between drags and can end the level by itself. Much of this is delayed through tweens, so
 * callbacks that need the level hold a Ref and look it up again, and the controller's IsEnding
 * marks that an ending has been chosen.
 */
#include "game/puzzle/Level.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/HandController.h"
#include "game/puzzle/HandTutorial.h"
#include "game/puzzle/RuleTips.h"
#include "game/puzzle/Feature.h"
#include "game/puzzle/Items.h"
#include "game/puzzle/SpecialLevelCamera.h"
#include "game/objects/Trap.h"
#include "game/puzzle/Node.h"
#include "game/puzzle/PlayEvents.h"
#include "game/puzzle/PlayerController.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/puzzle/PuzzleRules.h"
#include "game/shared/Utils.h"

GLOAM_DEFINE_COMPONENT(Level)

void Level::Reflect(eng::TypeBuilder<Level>& t) {
    // State that changes during play, such as IsMoving, nTutorial and listNodeFinish, is not
    // listed here; Init gives those three their starting values.
    t.Field("player", &Level::player)
        .Field("listNodes", &Level::listNodes)
        .Field("items", &Level::items)
        .Field("traps", &Level::traps)
        .Field("endingFeatures", &Level::endingFeatures)
        .Field("skeletons", &Level::skeletons)
        .Field("animGirls", &Level::animGirls)
        .Field("animNvps", &Level::animNvps)
        .Field("particles", &Level::particles)
        .Field("listHide", &Level::listHide)
        .Field("spItems", &Level::spItems)
        .Field("spItemActive", &Level::spItemActive)
        .Field("hasLose2", &Level::hasLose2)
        .Field("strTitle", &Level::strTitle)
        .Field("anim_Win", &Level::anim_Win)
        .Field("anim_Lose", &Level::anim_Lose)
        .Field("sound_Win", &Level::sound_Win)
        .Field("sound_Lose", &Level::sound_Lose)
        .Field("flip_Win", &Level::flip_Win)
        .Field("flip_Lose", &Level::flip_Lose)
        .Field("loop_Win", &Level::loop_Win)
        .Field("loop_Lose", &Level::loop_Lose)
        .Field("timeDelayWin", &Level::timeDelayWin)
        .Field("timeDelayLose", &Level::timeDelayLose)
        .Field("listLineHint", &Level::listLineHint)
        .Field("handTutorial", &Level::handTutorial)
        .Field("listBroken", &Level::listBroken)
        .Field("listLightning", &Level::listLightning)
        .Field("finishPos", &Level::finishPos)
        .Field("winPos", &Level::winPos)
        .Field("losePos", &Level::losePos)
        .Field("losePos2", &Level::losePos2)
        .Field("targetPos", &Level::targetPos);
}

using eng::Vec2;
using eng::Vec3;

namespace {
GameController* GC() { return GameController::Instance; }
}  // namespace

// Null when the level has no player. GetSelectedNode then measures from the dragged hand itself,
// and OnMove skips its stretch check.
HandController* Level::OtherHand(const HandController* hand) const {
    if (auto* p = player.Get()) return p->Other(hand);
    return nullptr;
}

// The end sequences build their default animation and sound names from this number, so an ads
// level uses its own id there and not currentLevelID.
int Level::PlayedLevelNumber() const {
    return GameController::IsPlayAdsLevel ? GameController::currentAdsLevelId : GameController::currentLevelID;
}

void Level::Init() {
    if (!player.Get()) player = node()->GetComponentInChildren<PlayerController>(true);
    if (auto* sp = spItems.Get()) {
        sp->node()->SetActive(false);
        eng::Ref<eng::SpriteRenderer> ref(sp);
        // The icon stays hidden until this call has moved it to ItemPos, so it is not seen at the
        // spot where the level placed it. The sprite is held by Ref because it may be gone by
        // then.
        eng::Tweens::DelayedCall(
            0.03f,
            [ref] {
                auto* s = ref.Get();
                auto* gc = GC();
                if (!s || !gc) return;
                Vec2 p = gc->ItemPos();
                s->node()->SetActive(true);
                s->node()->SetPosition({p.x, p.y, 0});
                Utils::FadeSpriteRenderer(s, 1, true);
            },
            true)
            .SetTarget(node());
    }
    for (size_t i = 0; i < items.size(); ++i)
        if (auto* it = items[i].Get()) it->Id = static_cast<int>(i);
    // An empty entry is skipped but still uses up its number, so the number given is the index in
    // listNodes and changes if the list is reordered.
    for (size_t i = 0; i < listNodes.size(); ++i)
        if (auto* n = listNodes[i].Get()) n->SetID(static_cast<int>(i));
    // Cleared first so that a second Init does not list the same finish nodes twice.
    listNodeFinish.clear();
    for (auto& r : listNodes)
        if (Node* n = r.Get(); n && n->nodeType == NodeType::Finish) listNodeFinish.push_back(n);
    IsMoving = false;
    nTutorial = 0;
    if (auto* p = player.Get()) p->PlaceOnNodes();
    DressBystanders();
}

// The gift waits for a drag in progress to end: opened under a moving hand it would lock
// the finger out while the hand went on following it.
void Level::OfferGift(eng::Ref<Level> self) {
    Level* lv = self.Get();
    if (!lv) return;
    // While the drag lasts this tries again every 0.1 s, each time with a fresh tween tied to the
    // level's node.
    if (lv->IsMoving) {
        eng::Tweens::DelayedCall(0.1f, [self] { OfferGift(self); }, true).SetTarget(lv->node());
        return;
    }
    // Tested after the wait, because the level may have ended while the hand was still being
    // dragged.
    if (GameController* gc = GC(); !gc || gc->IsEnding) return;
    if (PlayEvents* screens = PlayEvents::Current()) screens->OfferGift();
}

void Level::MatchItemIcon() {
    // The item icon is made as a gem's; a level whose only goal is coins shows a coin
    // there, lit the same way once they are all taken. Art a level names is its own.
    eng::SpriteRenderer* icon = spItems.Get();
    if (!icon || items.empty() || spItemActive.path != "Sprites/Objects/icon_gem_active") return;
    // A single empty entry or an item of another kind keeps the gem, so a level that mixes coins
    // and stars does not get the coin.
    for (auto& r : items)
        if (Items* it = r.Get(); !it || it->itemsType != ItemsType::CoinGroup) return;
    icon->SetSprite("Sprites/Objects/icon_coin");
    spItemActive = eng::SpritePath("Sprites/Objects/icon_coin_active");
}

void Level::Start() {
    MatchItemIcon();
    // Level numbers that leave 3 when divided by 5, such as 3, 8 and 13, offer the gift after half
    // a second, provided no loss is counted yet and the level is not a replay.
    if (!GameController::IsPlaySpecialLevel && GC() && GC()->countLose == 0 && GameController::currentLevelID % 5 == 3 &&
        !GC()->levelIsReplay) {
        eng::Tweens::DelayedCall(0.5f, [self = eng::Ref<Level>(this)] { OfferGift(self); }, true).SetTarget(node());
    }
    if (auto* p = player.Get()) {
        p->ChangeHandType();
        p->ChangeBodyType();
    }
}

void Level::DressBystanders() {
    // Bystanders have looks of their own, never one the player can wear, and are
    // dressed as the level is made so their very first frame shows the right one.
    skillNameNVPs = {"nc-2", "nc-3"};
    skillNameGirls = {"nc-4", "nc-5", "nc-6"};
    int nvp = eng::Random::Range(0, static_cast<int>(skillNameNVPs.size()) - 1);
    int girl = eng::Random::Range(0, static_cast<int>(skillNameGirls.size()) - 1);
    auto apply = [](std::vector<eng::Ref<eng::SkeletonAnimation>>& list, const std::string& skin) {
        for (auto& r : list) {
            eng::SkeletonAnimation* s = r.Get();
            if (!s) continue;
            eng::Node* parent = s->node()->Parent();
            // An inactive parent is switched on just for the skin change and then off again, so a
            // bystander that should be hidden stays hidden. Only the parent's own flag is looked
            // at, not those of nodes above it.
            bool wasActive = !parent || parent->ActiveSelf();
            if (parent && !wasActive) parent->SetActive(true);
            s->SetSkin(skin);
            if (parent && !wasActive) parent->SetActive(false);
        }
    };
    apply(animNvps, skillNameNVPs[static_cast<size_t>(nvp)]);
    apply(animGirls, skillNameGirls[static_cast<size_t>(girl)]);
}

// Frees the node the hand hung on, so GetNode may return it and CheckWin no longer counts it. The
// hand keeps its currentNode, which OnMove and StopMove need to tell where it came from.
void Level::StartMove(HandController* hand) {
    IsMoving = true;
    CurrentHandMove = hand;
    if (hand)
        if (Node* n = hand->currentNode.Get()) {
            n->ShowRender(true);
            n->hasHand = false;
        }
    PuzzleFx::PlaySound("sfx_tay_co_gian");
}

// Describes each entry of listNodes as a spot and lets PuzzleRules::SelectNode choose from the
// dragged hand, the anchored hand and the arm length. The answer is an index used directly on
// listNodes, so spots must keep the same length and order. A negative answer gives null, which
// StopMove treats as a drop.
Node* Level::GetSelectedNode(int nodeId) {
    HandController* hand = CurrentHandMove.Get();
    if (!hand) return nullptr;
    HandController* other = OtherHand(hand);
    Vec2 anchored = other ? other->Position2D() : hand->Position2D();
    std::vector<PuzzleRules::NodeSpot> spots;
    spots.reserve(listNodes.size());
    int ownIndex = -1;
    Node* own = hand->currentNode.Get();
    for (size_t i = 0; i < listNodes.size(); ++i) {
        Node* n = listNodes[i].Get();
        // A node gone from the level can be neither chosen nor shift the others' indexes.
        if (!n || !n->node()->ActiveInHierarchy()) {
            // The placeholder lies far away and counts as taken. With three nodes and the middle
            // one hidden, spots still has three entries, and a pick of 2 is still the third node.
            spots.push_back({{1e9f, 1e9f}, -1, true});
            continue;
        }
        if (n == own) ownIndex = static_cast<int>(i);
        spots.push_back({n->Position2D(), n->nodeId, n->hasHand});
    }
    int pick = PuzzleRules::SelectNode(spots, hand->Position2D(), anchored, hand->armLength, nodeId, ownIndex);
    return pick >= 0 ? listNodes[static_cast<size_t>(pick)].Get() : nullptr;
}

// Finds a node without a hand less than 10 units from the point; exactly 10 is too far. The loop
// does not stop at a match, so among several the one latest in listNodes is returned. Null if
// there is none.
Node* Level::GetNode(float x, float y) {
    Node* found = nullptr;
    for (auto& r : listNodes) {
        Node* n = r.Get();
        if (n && !n->hasHand && Vec2::Distance(n->Position2D(), {x, y}) < 10) found = n;
    }
    return found;
}

void Level::UnfocusAll() {
    for (auto& r : listNodes)
        if (Node* n = r.Get()) n->Focus(false);
}

// Acts only when the state differs from the player's folowState, because both OnMove and
// FixedUpdate call it over and over and the head animation and sound would otherwise restart each
// time. Values other than 1 and 2 do nothing; the callers handle the normal pose themselves.
void Level::SetStretchState(int state) {
    PlayerController* p = player.Get();
    if (!p) return;
    if (state == 1 && p->folowState != FolowState::Max1) {
        p->folowState = FolowState::Max1;
        p->SetReadHand(true);
        p->PlayHead("z-lose-max3", true);
    } else if (state == 2 && p->folowState != FolowState::Max2) {
        p->folowState = FolowState::Max2;
        p->SetReadHand(true);
        p->PlayHead("z-lose-max4", true);
        PuzzleFx::PlaySound("sfx_keo_tay_dau_" + std::to_string(eng::Random::Range(1, 2)));
    }
}

void Level::OnMove() {
    HandController* hand = CurrentHandMove.Get();
    if (!IsMoving || !hand) return;
    Node* own = hand->currentNode.Get();
    // The id -1 stands for a hand that hangs on no node. The choice is made anew on each call, so
    // StopMove latches to whatever the last OnMove found.
    selectedNode = GetSelectedNode(own ? own->nodeId : -1);
    Node* sel = selectedNode.Get();
    for (auto& r : listNodes)
        if (Node* n = r.Get()) n->Focus(n == sel);
    PlayerController* p = player.Get();
    HandController* other = OtherHand(hand);
    // Selection and focus are already up to date here; without a second hand only the stretch
    // check is left out.
    if (!p || !other) return;
    float d = Vec2::Distance(hand->Position2D(), other->Position2D());
    // A drag cannot lose the level by stretching: whatever lies beyond Max1 shows the Max2 warning
    // here. The loss is decided in FixedUpdate, after the hand has been released.
    switch (PuzzleRules::DragStretch(d, hand->armLength)) {
        case PuzzleRules::Stretch::Normal:
            p->SetReadHand(false);
            p->HeadFolow(hand);
            break;
        case PuzzleRules::Stretch::Max1: SetStretchState(1); break;
        default: SetStretchState(2); break;
    }
}

void Level::FixedUpdate() {
    GameController* gc = GC();
    PlayerController* p = player.Get();
    if (!gc || !p) return;
    HandController* l = p->leftHand.Get();
    HandController* r = p->rightHand.Get();
    // Measures the hands only at rest, since OnMove does it during a drag, and uses RestStretch,
    // which can also answer Over.
    if (!IsMoving && l && r) {
        float d = Vec2::Distance(l->Position2D(), r->Position2D());
        switch (PuzzleRules::RestStretch(d, l->armLength)) {
            case PuzzleRules::Stretch::Normal:
                p->SetReadHand(false);
                p->HeadBe();
                break;
            case PuzzleRules::Stretch::Max1: SetStretchState(1); break;
            case PuzzleRules::Stretch::Max2: SetStretchState(2); break;
            case PuzzleRules::Stretch::Over:
                // The end is decided once: a fall that is already being judged (or a
                // win under way) must not be turned into a loss by arms flying apart.
                if (gc->IsEnding || !gc->IsPlaying || *overStretched_) break;
                *overStretched_ = true;
                // Set before the two-second wait, so that CheckWin and OfferGift return early and
                // CheckWin2 chooses no second ending while the fall plays.
                gc->IsEnding = true;
                *outcome_ = "overstretch";
                p->PlayHead("z-roi" + std::to_string(eng::Random::Range(1, 4)), false);
                p->SetKimanticAll(false, 5);
                eng::Tweens::DelayedCall(
                    2.0f,
                    [] {
                        if (auto* g = GC()) g->OnEndGame(false);
                    },
                    true)
                    .SetTarget(node());
                break;
        }
    }
    // ItemPos is read again at each step, so the icon goes after it if it moves. The velocity
    // starts from zero each time and is not kept, unlike the camera's velocity member.
    if (auto* sp = spItems.Get()) {
        Vec2 target = gc->ItemPos();
        Vec2 v{};
        float dt = eng::Time::deltaTime();
        Vec2 now = eng::Mathf::SmoothDamp(sp->node()->Position().xy(), target, v, dt, 1e30f, dt);
        sp->node()->SetPosition({now.x, now.y, 0});
    }
}

void Level::LateUpdate() {
    // A special level's camera follows the body, once a drawn frame (see SpecialLevelCamera).
    GameController* gc = GC();
    PlayerController* p = player.Get();
    eng::Camera* cam = eng::Camera::main();
    if (!GameController::IsPlaySpecialLevel || !gc || !p || !cam) return;
    const float bodyY = p->GetBodyPos().y;
    // The opening picture already shows where the character hangs; the follow takes over.
    if (!*cameraPlaced_) {
        SpecialLevelCamera::Place(*cam, bodyY, velocity);
        *cameraPlaced_ = true;
        return;
    }
    // While a finger drags a hand the picture holds still: the hand goes where the finger
    // points through the camera, so a moving picture would slide the aimed peg away.
    if (gc->isMove) {
        // Cleared so that the follow starts from rest after the drag and does not resume with its
        // old speed.
        velocity = {};
        return;
    }
    if (gc->IsLive()) SpecialLevelCamera::Follow(*cam, bodyY, velocity, eng::Time::deltaTime());
}

// Ends the drag by latching to selectedNode or, if there is none, by dropping the body. A second
// call does nothing because IsMoving is already false.
void Level::StopMove() {
    if (!IsMoving) return;
    IsMoving = false;
    if (auto* p = player.Get()) {
        p->HeadBe();
        p->SetReadHand(false);
    }
    HandController* hand = CurrentHandMove.Get();
    if (!hand) return;
    GameController* gc = GC();
    if (Node* sel = selectedNode.Get()) {
        // A hint is used up only when the hand has changed node; going back to its own peg keeps
        // the current hint. The next line follows 0.2 s later through DoHint.
        if (gc && gc->isHint && sel != hand->currentNode.Get()) {
            if (auto* t = handTutorial.Get()) t->StopHint();
            eng::Ref<Level> self(this);
            eng::Tweens::DelayedCall(
                0.2f,
                [self] {
                    if (auto* lv = self.Get()) lv->DoHint();
                },
                true)
                .SetTarget(node());
        }
        eng::Ref<Level> self(this);
        // CheckWin is handed over as a callback, since it reads currentNode and hasHand of both
        // hands and these must describe the new latch.
        hand->SwithNode(sel, [self] {
            if (auto* lv = self.Get()) lv->CheckWin();
        });
        sel->ShowRender(false);
        // Without this, a later release with no OnMove before it would latch to this old node.
        selectedNode.Reset();
        UnfocusAll();
        return;
    }
    if (auto* p = player.Get()) p->SetKimanticHandDelay2(hand, 2.2f);
    RuleTips::Met(RuleTips::Rule::LetGoDrops);
    // Taken at the moment of release, before the fall moves the bodies, because this is the pose
    // OnRevive puts back.
    if (GameController::IsPlaySpecialLevel) RecordBodies();
    if (gc) gc->IsLockHande = true;
    AfterDrop(0.2f, true);
}

// Waits firstDelay, then GetWaitTime, then for the landing. The second wait is worked out only
// after the first, from where the body is by then. Without a finishPos it is 2 s, so a firstDelay
// of 0.2 gives 2.2 s before the first look at the landing.
void Level::AfterDrop(float firstDelay, bool offerRevive) {
    eng::Ref<Level> self(this);
    eng::Tweens::DelayedCall(firstDelay, [self, offerRevive] {
        Level* lv = self.Get();
        if (!lv) return;
        eng::Tweens::DelayedCall(lv->GetWaitTime(), [self, offerRevive] {
            if (Level* lv1 = self.Get()) lv1->OnceLanded([self, offerRevive] {
            Level* lv2 = self.Get();
            GameController* gc = GC();
            if (!lv2 || !gc) return;
            PlayerController* p = lv2->player.Get();
            eng::Node* fin = lv2->finishPos.Get();
            bool won = p && fin && p->hasWin(fin->Position().xy());
            // A revive is offered only on a special level, while no ending has been chosen and the
            // body is not on the pad.
            if (offerRevive && !gc->IsEnding && GameController::IsPlaySpecialLevel && !won) {
                PlayEvents* screens = PlayEvents::Current();
                // When AskRevive returns true the answer arrives through OnRevive, so CheckWin2
                // must not run here as well. If it returns false, or there are no screens, the
                // fall is judged right away.
                if (screens && screens->AskRevive([self](bool revived) {
                        if (auto* lv3 = self.Get()) lv3->OnRevive(revived);
                    }))
                    return;
            }
            lv2->CheckWin2(false);
            });
        }).SetTarget(lv->node());
    }).SetTarget(node());
}

void Level::OnceLanded(std::function<void()> judge, float waited) {
    // The landing is judged where the picture shows the body come down, not where it
    // happens to be mid-fall: while it still falls the judgement waits a little, for at
    // most kMostLandingWait seconds. A body that has come down on the pad and slides
    // about on it has landed.
    PlayerController* p = player.Get();
    eng::Node* b = p ? p->body.Get() : nullptr;
    eng::Rigidbody2D* rb = b ? b->GetComponent<eng::Rigidbody2D>() : nullptr;
    // Only vertical speed counts, in either direction, so a body bouncing upwards is still waited
    // for. Without a player, body or rigidbody nothing counts as falling and judge runs at once.
    const bool falling = rb && std::fabs(rb->velocity().y) > PuzzleRules::kLandedSpeed;
    if (!falling || waited >= PuzzleRules::kMostLandingWait) {
        judge();
        return;
    }
    eng::Ref<Level> self(this);
    // Looks again after kLandingStep and adds it to waited, which is what makes the limit work:
    // after four looks waited is about 0.2. If the level is gone by then, judge is not called.
    eng::Tweens::DelayedCall(kLandingStep, [self, judge, waited] {
        if (Level* lv = self.Get()) lv->OnceLanded(judge, waited + kLandingStep);
    }).SetTarget(node());
}

// Replaces the record of any earlier release, so a revive returns to the latest one. Speeds are
// not stored because OnRevive sets them to zero.
void Level::RecordBodies() {
    recorded_->clear();
    PlayerController* p = player.Get();
    if (!p) return;
    for (auto* rb : p->node()->GetComponentsInChildren<eng::Rigidbody2D>(true))
        recorded_->push_back({rb, rb->node()->Position().xy(), rb->node()->Rotation()});
}

void Level::OnRevive(bool revived) {
    if (!revived) {
        CheckWin2(false);
        return;
    }
    GameController* gc = GC();
    PlayerController* p = player.Get();
    if (!gc || !p) return;
    // CheckWin and CheckWin2 return early while IsEnding is set, and StopMove had set IsLockHande
    // for the fall, so both are reset before play goes on.
    gc->IsEnding = false;
    gc->isMove = false;
    gc->IsLockHande = false;
    p->SetKimanticAll(true, 5);
    p->ChangeArmLength(PuzzleRules::kReviveArmLength);
    for (Recorded& r : *recorded_) {
        eng::Rigidbody2D* rb = r.body.Get();
        if (!rb) continue;
        // Without zeroing both speeds a body would carry the motion of its fall into the restored
        // pose. The z value is taken from the node, as only x and y were recorded.
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
        rb->node()->SetPosition({r.position.x, r.position.y, rb->node()->Position().z});
        rb->node()->SetRotation(r.rotation);
    }
    // Comes after the loop so that the camera is placed by the restored height of the body, not by
    // where it fell.
    if (auto* cam = eng::Camera::main()) SpecialLevelCamera::Place(*cam, p->GetBodyPos().y, velocity);
    // A hand that still has a node is latched to it again; one without takes a free node near the
    // body, if there is one. StartMove cleared hasHand, so it is set again here, which also stops
    // GetNode from giving the second hand the same free node.
    for (HandController* h : {p->leftHand.Get(), p->rightHand.Get()}) {
        if (!h) continue;
        if (Node* n = h->currentNode.Get()) {
            h->SwithNode(n, {});
            n->hasHand = true;
        } else {
            Vec2 b = p->GetBodyPos();
            if (Node* free = GetNode(b.x, b.y)) {
                h->SwithNode(free, {});
                free->hasHand = true;
            }
        }
    }
    p->RefreshType();
    p->PlayHead("z-01-be", true);
    p->FadeShow();
}

// Depends on the height of the body at the time of the call, so callers ask just before they wait.
// Falls back to 2 s without a player or finishPos.
float Level::GetWaitTime() const {
    PlayerController* p = player.Get();
    eng::Node* f = finishPos.Get();
    if (!p || !f) return 2.0f;
    return PuzzleRules::WaitTime(p->GetBodyPos().y, f->Position().y);
}

// Needs both hands on a node and lets PuzzleRules::IsReached decide from the finish flags and node
// ids. Reaching is not yet the win: the body is let go, and CheckWin2 tests whether it came down
// at finishPos. IsEnding must stay false here, or CheckWin2 would return before choosing an
// ending.
void Level::CheckWin() {
    GameController* gc = GC();
    PlayerController* p = player.Get();
    if (!gc || !p || gc->IsEnding) return;
    HandController* l = p->leftHand.Get();
    HandController* r = p->rightHand.Get();
    Node* ln = l ? l->currentNode.Get() : nullptr;
    Node* rn = r ? r->currentNode.Get() : nullptr;
    if (!ln || !rn) return;
    bool lf = ln->hasHand && ln->nodeType == NodeType::Finish;
    bool rf = rn->hasHand && rn->nodeType == NodeType::Finish;
    if (!PuzzleRules::IsReached(lf, ln->nodeId, rf, rn->nodeId)) return;
    gc->IsLockHande = true;
    *outcome_ = "reached";
    RuleTips::Met(RuleTips::Rule::GoldenPegDrop);
    eng::Ref<Level> self(this);
    eng::Tweens::DelayedCall(0.5f, [self] {
        Level* lv = self.Get();
        if (!lv) return;
        if (auto* pc = lv->player.Get()) pc->LetGoSteady(2.2f);
        eng::Tweens::DelayedCall(lv->GetWaitTime(), [self] {
            if (auto* lv2 = self.Get()) lv2->CheckWin2(false);
        }).SetTarget(lv->node());
    }).SetTarget(node());
}

void Level::DropHand(HandController* hand) {
    GameController* gc = GC();
    if (gc) gc->IsLockHande = true;
    if (auto* p = player.Get()) p->SetKimanticHandDelay2(hand, 2.2f);
    // No bodies were recorded for this fall, so there is nothing a revive could restore.
    AfterDrop(0.2f, false);
}

// Reports a loss after 0.2 s unless the player has a finish node; a missing player counts as a
// loss too. It goes straight to OnEndGame, without CheckWin2 and its end sequences.
void Level::CheckEnd() {
    PlayerController* p = player.Get();
    if (p && p->HasFinishNode()) return;
    eng::Tweens::DelayedCall(
        0.2f,
        [] {
            if (auto* g = GC()) g->OnEndGame(false);
        },
        true)
        .SetTarget(node());
}

void Level::StopAction() {
    for (auto& r : skeletons)
        if (auto* s = r.Get()) s->timeScale = 0;
    for (auto& r : particles)
        if (auto* ps = r.Get()) ps->Pause();
}

// Nodes and the listHide entries fade out, while the item icon is switched off at once. A running
// hint is stopped first so that it does not point at nodes that are fading.
void Level::HideAllNode() {
    GameController* gc = GC();
    if (gc && gc->isHint)
        if (auto* t = handTutorial.Get()) t->StopHint();
    for (auto& r : listNodes)
        if (Node* n = r.Get()) n->FadeOut(1);
    if (auto* sp = spItems.Get()) sp->node()->SetActive(false);
    for (auto& r : listHide)
        if (eng::Node* n = r.Get()) Utils::FadeHide(n, 1);
}

void Level::OnHint() { DoHint(); }

void Level::DoHint() {
    HandTutorial* t = handTutorial.Get();
    if (nTutorial >= static_cast<int>(listLineHint.size())) return;
    // While a hint is still moving the call is ignored and the counter stays, so no line is
    // skipped.
    if (t && t->IsMove) return;
    eng::LineRenderer* line = listLineHint[static_cast<size_t>(nTutorial)].Get();
    if (t && line) t->Hint(line);
    // Counts on even when the entry is empty, so the next call gets past it. With two lines the
    // first call uses index 0, the second index 1, and the third returns at the size test.
    nTutorial += 1;
}
